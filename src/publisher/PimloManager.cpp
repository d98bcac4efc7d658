/*
 * Stands between the game and the publisher SDK: it opens and closes ads by name, swaps the banner
 * with the native areas, sends events, shows a short rising tip and decides what the back key
 * does. Awake sets the shared instance pointer, through which ExitPanelScript registers its panel
 * and switches ads, and attaches the SDK to the running engine. The channel name decides which
 * buttons appear and whether some ads are shown at all. Between calls the manager keeps the
 * pending banner hide and the button subscriptions.
 */
#include "publisher/PimloManager.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "publisher/VideoData.h"
#include "sdk/publisher/PublisherSdk.h"
#include "sdk/publisher/StandInAdViews.h"
#include "toolkit/localization/LocalizationEngine.h"

namespace quorvin::mox::publisher {

using sdk::publisher::AdResult;
using sdk::publisher::PublisherSdk;

namespace {
constexpr const char* NO_VIDEO_TIP = "沒有视频广告";
constexpr const char* VIDEO_FAILED_TIP = "打开视频失败";
constexpr const char* BANNER = "banner";
constexpr const char* STAND_IN_BADGE_ID = "AD/Badge";
constexpr const char* STAND_IN_TITLE_ID = "AD/Interstitial/Title";
constexpr const char* STAND_IN_BODY_ID = "AD/Interstitial/Body";
constexpr const char* STAND_IN_REWARDED_ID = "AD/Rewarded/Title";
constexpr const char* STAND_IN_COUNTDOWN_ID = "AD/Rewarded/Countdown";
constexpr const char* STAND_IN_WARNING_ID = "AD/Rewarded/Warning";
constexpr const char* STAND_IN_CLOSE_ID = "AD/Close";
constexpr const char* STAND_IN_BANNER_ID = "AD/Banner";
constexpr const char* STAND_IN_SPONSORED_ID = "AD/Sponsored";
constexpr const char* BOTTOM_NATIVE = "load_msg";
constexpr const char* MAIN_NATIVE = "mini_video";
constexpr float BANNER_HIDE_DELAY = 0.2f;
constexpr engine::Vec3 TIP_START{0, 300, 0};
constexpr engine::Vec3 TIP_END{0, 600, 0};
constexpr float TIP_RISE_SECONDS = 1;

// The areas are optional; a null one is skipped.
void SetActive(engine::ui::RectTransform* area, bool active) {
  if (area) area->gameObject().SetActive(active);
}
}  // namespace

void PimloManager::Awake() {
  instance = this;
  if (engine::Engine* e = engine::Engine::Current()) PublisherSdk::Attach(*e);
  m_LanguageChanged = nimbrel::localization::LocalizationEngine::OnLanguageChanged.Subscribe(
      [](nimbrel::localization::LocalizationEngine::Language) { LocalizeStandInAds(); });
  // Applied once right away, since a language loaded before the subscription sends no change to
  // it.
  LocalizeStandInAds();
}

void PimloManager::LocalizeStandInAds() {
  using nimbrel::localization::LocalizationEngine;
  // Before the table is read, the ads keep their English.
  if (LocalizationEngine::GetAllIDs().empty()) return;
  sdk::publisher::StandInAdTexts texts;
  // Pairs each text ID with the field it fills, so a further text needs an entry here as well as
  // its field.
  for (auto [id, text] : {std::pair{STAND_IN_BADGE_ID, &texts.badge},
                          {STAND_IN_TITLE_ID, &texts.interstitialTitle},
                          {STAND_IN_BODY_ID, &texts.interstitialBody},
                          {STAND_IN_REWARDED_ID, &texts.rewardedTitle},
                          {STAND_IN_COUNTDOWN_ID, &texts.countdown},
                          {STAND_IN_WARNING_ID, &texts.rewardedWarning},
                          {STAND_IN_CLOSE_ID, &texts.close},
                          {STAND_IN_BANNER_ID, &texts.banner},
                          {STAND_IN_SPONSORED_ID, &texts.sponsored}}) {
    *text = LocalizationEngine::GetText(id);
  }
  sdk::publisher::StandInAdViews::SetTexts(std::move(texts));
}

void PimloManager::Update() {
  if (engine::Input::GetBackKeyDown()) OnBackKey();
}

void PimloManager::OnDestroy() {
  // Another manager may have taken the pointer over in its own Awake; then it has to stay.
  if (instance == this) instance = nullptr;
}

bool PimloManager::GetChannel(const std::string& channel) const { return PublisherSdk::Channel() == channel; }

bool PimloManager::GetChannel() const { return GetChannel("sucai") || GetChannel("common"); }

void PimloManager::OnShowAdPlaque(const std::string& title, int level, std::function<void()>) {
  // The level only feeds the SDK's own test; when that refuses, nothing opens.
  if (PublisherSdk::MayOpen(title, level)) PublisherSdk::Open(title);
}

void PimloManager::OnShowAdPlaqueNoOppo(const std::string& title, int level, std::function<void()> callback) {
  // Together with OnShowAdPlaqueOppo this splits the calls by channel: on oppo this one only logs,
  // and elsewhere the other does nothing.
  if (GetChannel("oppo")) {
    engine::Log::Error("oppo插屏页面打开主动弹出");
    return;
  }
  OnShowAdPlaque(title, level, std::move(callback));
}

void PimloManager::OnShowAdPlaqueOppo(const std::string& title, int level, std::function<void()> callback) {
  if (GetChannel("oppo")) OnShowAdPlaque(title, level, std::move(callback));
}

// Plays an ad in exchange for the callback. On the sucai and common channels the callback runs at
// once without an ad; on others, if nothing is loaded, the player gets a tip and the callback
// isn't run.
void PimloManager::OnShowAd(const std::string& title, std::function<void()> callback) {
  if (GetChannel()) {
    if (callback) callback();
    return;
  }
  if (!PublisherSdk::IsLoaded(title)) {
    ShowTip(NO_VIDEO_TIP);
    return;
  }
  // The result may come after this manager is gone. The closure holds the callback itself, so that
  // still runs on success, while the event and the tip need the manager and are skipped if the
  // reference is empty.
  engine::Ref<PimloManager> self(this);
  PublisherSdk::Open(title, [self, title, callback = std::move(callback)](AdResult result, const std::string&) {
    if (result == AdResult::Success && callback) {
      callback();
      if (self) self->OnTjCustom("ad_video_ready", "ad_pos", title);
    } else if (self) {
      self->ShowTip(VIDEO_FAILED_TIP);
    }
  });
}

void PimloManager::CheckAdReady(const std::string& title, engine::GameObject* btn) const {
  bool ready = CheckAdReady(title);
  if (btn) btn->SetActive(ready);
}

bool PimloManager::CheckAdReady(const std::string& title) const { return PublisherSdk::IsLoaded(title); }

void PimloManager::ShowAdBanner() { PublisherSdk::Open(BANNER); }

void PimloManager::HideAdBanner() { PublisherSdk::Close(BANNER); }

void PimloManager::OnShowMSG(const std::string&) {
  SetActive(m_bottomHT, true);
  PublisherSdk::OpenNative(BOTTOM_NATIVE, m_bottomHT, false);
  // Keeps one wait at most: a second call restarts the delay rather than leaving two hides
  // pending.
  StopRoutine(m_BannerHide);
  m_BannerHide = StartRoutine(Co_HideBannerLater());
}

void PimloManager::OnHideMSG(const std::string& title) {
  SetActive(m_bottomHT, false);
  // A hide still waiting would take the banner away again right after it came back.
  StopRoutine(m_BannerHide);
  ShowAdBanner();
  PublisherSdk::Close(title);
}

// A routine, so the banner stays up for another 0.2 seconds after the native area opens, unless
// OnHideMSG stops the wait first.
engine::Routine PimloManager::Co_HideBannerLater() {
  co_await engine::WaitForSeconds{BANNER_HIDE_DELAY};
  HideAdBanner();
}

void PimloManager::OnShowOrrin() {
  SetActive(m_mainHT, true);
  PublisherSdk::OpenNative(MAIN_NATIVE, m_mainHT, true);
}

void PimloManager::OnHideOrrin() {
  SetActive(m_mainHT, false);
  PublisherSdk::Close(MAIN_NATIVE);
}

void PimloManager::OnTjCustom(const std::string& eventId) { PublisherSdk::SendEvent(eventId); }

void PimloManager::OnTjCustom(const std::string& eventId, const std::string& key, const std::string& value) {
  PublisherSdk::SendEvent(eventId, {{key, value}});
}

void PimloManager::OnTjStartLevel(int level) { PublisherSdk::LevelStart(std::to_string(level), ""); }
void PimloManager::OnTjLevelFail(int level) { PublisherSdk::LevelFail(std::to_string(level), ""); }
void PimloManager::OnTjStartWin(int level) { PublisherSdk::LevelFinish(std::to_string(level), ""); }

void PimloManager::ShowTip(const std::string& tip) {
  if (!Tip) return;
  engine::GameObject& notice = Tip->gameObject();
  // An earlier rise has to end first: with a second tip 0.4 seconds after the first, the old tween
  // would hide the notice 0.6 seconds into the new one.
  engine::Tweens::Kill(&notice);
  notice.SetActive(true);
  notice.transform().SetLocalPosition(TIP_START);
  Tip->SetText(tip);
  engine::TransformTweens::MoveLocal(notice.transform(), TIP_END, TIP_RISE_SECONDS).OnComplete([&notice] {
    notice.SetActive(false);
  });
}

bool PimloManager::IsTipShowing() const { return Tip && Tip->gameObject().activeSelf(); }

void PimloManager::HideTip() {
  if (!Tip) return;
  // The rise is stopped too, so it doesn't go on moving a hidden notice.
  engine::Tweens::Kill(&Tip->gameObject());
  Tip->gameObject().SetActive(false);
}

// Sets up the buttons for the channel: feedback shows only on vivo, more games and the extra text
// only on oppo. The agreement and privacy buttons keep their visibility and just get their
// actions. Any of the arguments may be null.
void PimloManager::OnShowBtnByChanel(engine::ui::Button* fkBtn, engine::ui::Button* moreGameBtn,
                                     engine::ui::Button* yhBtn, engine::ui::Button* ysBtn, engine::GameObject* fkPanel,
                                     engine::GameObject* oppoText) {
  bool oppo = GetChannel("oppo");
  if (fkBtn) {
    fkBtn->gameObject().SetActive(GetChannel("vivo"));
    // The panel is checked at the click, as it may have been destroyed since.
    m_FeedbackClick = fkBtn->OnClick.Subscribe([panel = engine::Ref<engine::GameObject>(fkPanel)] {
      if (panel) panel->SetActive(true);
    });
  }
  if (moreGameBtn) {
    moreGameBtn->gameObject().SetActive(oppo);
    m_MoreGamesClick = moreGameBtn->OnClick.Subscribe([] { PublisherSdk::OpenMoreGames(); });
  }
  if (oppoText) oppoText->SetActive(oppo);
  if (yhBtn) m_AgreementClick = yhBtn->OnClick.Subscribe([] { PublisherSdk::OpenUserAgreement(); });
  if (ysBtn) m_PrivacyClick = ysBtn->OnClick.Subscribe([] { PublisherSdk::OpenPrivacyPolicy(); });
}

// Each step gets the key only if those before it didn't use it: the open panel, the game's own
// handler, the SDK's exit dialog, then the panel here. With no dialog and no panel the key does
// nothing.
void PimloManager::OnBackKey() {
  // As a phone's back does, a second press closes the dialog the first one opened.
  if (ExitPanel && ExitPanel->activeSelf()) {
    ExitPanel->SetActive(false);
    return;
  }
  // The handler returns true when it has dealt with the key, which ends the chain.
  if (m_GameBackKey && m_GameBackKey()) return;
  if (PublisherSdk::HasExitDialog()) {
    PublisherSdk::OpenExitDialog();
    return;
  }
  if (!ExitPanel) return;
  // These close before the panel comes up, because activating it runs OnEnable, where
  // ExitPanelScript pauses the game and opens the bottom native ad.
  for (const char* name : {VideoData::p_next_win, VideoData::p_again_lose, VideoData::p_noNeed_box,
                           VideoData::p_ok_star, VideoData::p_next_star, VideoData::p_no_cup, VideoData::p_back_main,
                           VideoData::p_activity_fail, VideoData::v_InStar})
    PublisherSdk::Close(name);
  ExitPanel->SetActive(true);
}

}  // namespace quorvin::mox::publisher
