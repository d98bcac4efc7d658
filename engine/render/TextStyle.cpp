/*
 * Builds the font paths from one folder, adding a slash only where needed; an empty folder gives
 * bare file names.
 */
#include "engine/render/TextStyle.h"

namespace engine {

FontFiles FontFiles::InFolder(const std::string& folder) {
  std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  return {base + "Quicksand-Bold.ttf", base + "Quicksand-Medium.ttf", base + "wqy-microhei.ttc"};
}

}  // namespace engine
