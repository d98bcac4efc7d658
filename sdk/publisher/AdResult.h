#pragma once
#include <functional>
#include <string>

namespace sdk::publisher {

// How an opened placement ended: shown through (a rewarded video watched to the end), failed
// (closed early, or the network gave up), or nothing to show.
enum class AdResult { Success, Failed, NotReady };

// Receives the result and a short free-form explanation, on the main thread between frames.
using AdCallback = std::function<void(AdResult result, const std::string& details)>;

const char* ToString(AdResult result);

}  // namespace sdk::publisher
