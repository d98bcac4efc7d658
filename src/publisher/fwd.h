#pragma once
// The publisher classes that headers name without needing their definition.

namespace quorvin::mox::publisher {
class ExitPanelScript;
class PimloManager;
}  // namespace quorvin::mox::publisher
