#pragma once
// The process's one SDL2_mixer session, at one fixed format so decoded clips stay valid when it is
// reopened. Opened on the sound device when wanted and possible, else on SDL's dummy driver: clips
// still decode, nothing is heard.
namespace engine::detail {

class MixerSession final {
 public:
  // Opens (or reopens on the device) the mixer; true when it is open at all.
  static bool Open(bool wantDevice);
  static bool IsOpen();
  // Open on a device someone hears: not SDL's dummy driver, whether we chose it or the environment did.
  static bool IsAudible();
  // Of the session's format.
  static int BytesPerSecond();
};

}  // namespace engine::detail
