/*
 * Gives the words under which ad results are recorded, with "failed" for a value outside the enum.
 */
#include "sdk/publisher/AdResult.h"

namespace sdk::publisher {

const char* ToString(AdResult result) {
  switch (result) {
    case AdResult::Success: return "success";
    case AdResult::Failed: return "failed";
    case AdResult::NotReady: return "not_ready";
  }
  return "failed";
}

}  // namespace sdk::publisher
