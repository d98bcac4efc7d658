#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "toolkit/patterns/ProtectedSingletonBehaviour.h"

namespace nimbrel::ads::fakeads {

// What the fake ads share: a canvas on their own object that puts them on screen, and a pretend
// load of FAKE_LOADING_TIME seconds of game time, logged and announced by T::OnLoadSuccess.
template <class T>
class FakeAd : public patterns::ProtectedSingletonBehaviour<T> {
 public:
  static constexpr float FAKE_LOADING_TIME = 3.0f;

  static bool IsReady() { return T::Instance().m_Ready; }

 protected:
  explicit FakeAd(const char* readyMessage) : m_ReadyMessage(readyMessage) {}

  // Throws std::logic_error when the object has no canvas of its own.
  void Awake() override {
    m_Canvas = this->template GetComponent<engine::ui::Canvas>();
    if (!m_Canvas) throw std::logic_error("[Fake Ads] " + this->name() + " needs a canvas of its own");
    SetVisible(false);
    StartLoading();
  }

  void SetVisible(bool visible) {
    if (m_Canvas) m_Canvas->SetEnabled(visible);
  }
  void StartLoading() { this->StartRoutine(FakeLoading()); }

  // For the ads that close (T::Show and T::OnClose): shows the ad and ends once it has closed.
  static engine::Routine ShowAndWaitForClose() {
    T::Show();
    bool closed = false;
    engine::Subscription onClose = T::OnClose.Subscribe([&closed](auto&&...) { closed = true; });
    while (!closed) co_await engine::NextFrame{};
  }

  bool m_Ready = false;

 private:
  engine::Routine FakeLoading() {
    co_await engine::WaitForSeconds{FAKE_LOADING_TIME};
    m_Ready = true;
    engine::Log::Info(m_ReadyMessage);
    T::OnLoadSuccess.Raise();
  }

  const char* m_ReadyMessage;
  engine::ui::Canvas* m_Canvas = nullptr;
};

}  // namespace nimbrel::ads::fakeads
