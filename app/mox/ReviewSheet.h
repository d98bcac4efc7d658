#pragma once
// The review sheets: the real game played headless through every screen and its main states, in
// each language on a 9:16, a 9:19.5 and a 3:4 screen; one contact sheet PNG per state (its variants
// side by side: a column per language, a row per shape), the pictures under frames/, and
// index.html. --language and --size keep to one language and one size, --sheet-screens to some
// states.
#include "app/mox/Folders.h"
#include "app/mox/Options.h"

namespace mox_app {

class ReviewSheet final {
 public:
  ReviewSheet(Options options, Folders folders);

  // 0 when every picture asked for was taken and every sheet written; 1 otherwise (what is
  // missing is printed and marked on the sheets and in the index).
  int Run();

 private:
  Options m_Options;
  Folders m_Folders;
};

}  // namespace mox_app
