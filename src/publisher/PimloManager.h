#pragma once
// The one gateway from the game to the publisher's SDK: ad placements under the store channel's
// rules, statistics events, the floating notice, the native-ad areas and the back key.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/fwd.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/fwd.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace quorvin::mox::publisher {

class PimloManager final : public engine::Behaviour {
 public:
  static inline PimloManager* instance = nullptr;

  engine::ui::RectTransform* m_mainHT = nullptr;    // where the home screen's native ad goes
  engine::ui::RectTransform* m_bottomHT = nullptr;  // where the bottom native ad goes, over the banner's place
  engine::ui::Label* Tip = nullptr;                 // the floating notice
  engine::AudioSource* BGM = nullptr;               // the music, switched with the sound setting
  engine::GameObject* ExitPanel = nullptr;
  // Asked when the back key goes down and the exit panel is not up: true when the press went to
  // something of the game's own over the screens, and so goes no further. Null: nothing is.
  std::function<bool()> m_GameBackKey;

  // The SDK's channel is exactly `channel`.
  bool GetChannel(const std::string& channel) const;
  // Free-reward mode: the "sucai" and "common" channels grant rewards without ads.
  bool GetChannel() const;

  // Interstitials, when the publisher allows them at `level`; interstitials never report back,
  // so the callback is never run.
  void OnShowAdPlaque(const std::string& title, int level, std::function<void()> callback = nullptr);
  // As OnShowAdPlaque except on "oppo", whose interstitials open with the screens instead.
  void OnShowAdPlaqueNoOppo(const std::string& title, int level, std::function<void()> callback = nullptr);
  // As OnShowAdPlaque on "oppo" only.
  void OnShowAdPlaqueOppo(const std::string& title, int level, std::function<void()> callback = nullptr);

  // A rewarded video; `callback` is the reward, run only when the video was watched.
  void OnShowAd(const std::string& title, std::function<void()> callback);
  // Shows `btn` (may be null) only while the placement has an ad loaded.
  void CheckAdReady(const std::string& title, engine::GameObject* btn) const;
  bool CheckAdReady(const std::string& title) const;

  void ShowAdBanner();
  void HideAdBanner();
  // The bottom native ad takes the banner's place: the banner leaves 0.2 s of game time later.
  void OnShowMSG(const std::string& title);
  void OnHideMSG(const std::string& title);
  // The home screen's native ad.
  void OnShowOrrin();
  void OnHideOrrin();

  void OnTjCustom(const std::string& eventId);
  void OnTjCustom(const std::string& eventId, const std::string& key, const std::string& value);
  void OnTjStartLevel(int level);
  void OnTjLevelFail(int level);
  void OnTjStartWin(int level);

  // A short notice that rises and vanishes; a new one replaces one still rising.
  void ShowTip(const std::string& tip);
  bool IsTipShowing() const;
  void HideTip();
  // The settings screen's channel buttons; any may be null. Clicks are wired once however often
  // this runs.
  void OnShowBtnByChanel(engine::ui::Button* fkBtn, engine::ui::Button* moreGameBtn, engine::ui::Button* yhBtn,
                         engine::ui::Button* ysBtn, engine::GameObject* fkPanel, engine::GameObject* oppoText);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine Co_HideBannerLater();
  // Closes the exit panel when it is up (it covers everything); else the game's own screens may
  // take the press; else the store's exit dialog if it has one, or our exit panel over closed
  // interstitials.
  void OnBackKey();

  // The stand-in ads speak the player's language.
  static void LocalizeStandInAds();

  engine::RoutineId m_BannerHide;
  engine::Subscription m_LanguageChanged;
  engine::Subscription m_FeedbackClick;
  engine::Subscription m_MoreGamesClick;
  engine::Subscription m_AgreementClick;
  engine::Subscription m_PrivacyClick;
};

}  // namespace quorvin::mox::publisher
