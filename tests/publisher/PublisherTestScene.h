#pragma once
// A headless scene with the publisher glue wired as the game scene wires it: the two native-ad
// areas and the notice label, over a fresh publisher SDK stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "publisher/PimloManager.h"
#include "sdk/publisher/PublisherSdk.h"

struct PublisherTest : ::testing::Test {
  using PimloManager = quorvin::mox::publisher::PimloManager;
  using PublisherSdk = sdk::publisher::PublisherSdk;

  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    PublisherSdk::Reset();
    manager.m_bottomHT = &engine::ui::RectTransform::Create("BottomHT");
    manager.m_mainHT = &engine::ui::RectTransform::Create("MainHT");
    engine::ui::RectTransform& tip = engine::ui::RectTransform::Create("Tip");
    manager.Tip = &tip.gameObject().AddComponent<engine::ui::Label>();
    tip.gameObject().SetActive(false);
    engine::Device::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    engine::Device::SetUrlOpener(nullptr);
    engine::Log::SetEchoToStderr(true);
  }
  // The back key as the platform reports it: down for one frame.
  void PressBack() {
    engine::Input::PressBack();
    engine::Input::EndInput();
    driver.Step();
    engine::Input::EndInput();
  }

  void LoadAds() { driver.StepSeconds(3); }
  void WatchToTheEnd() { driver.StepSeconds(static_cast<float>(PublisherSdk::RewardedSeconds()) + 0.1f); }
  static bool IsShown(const std::string& name) {
    for (const auto& s : PublisherSdk::Shown())
      if (s.name == name) return true;
    return false;
  }
  static std::vector<sdk::RecordedCall> Calls(const std::string& call) {
    std::vector<sdk::RecordedCall> out;
    for (const sdk::RecordedCall& c : PublisherSdk::Recorder().Calls())
      if (c.call == call) out.push_back(c);
    return out;
  }
  // The notice on screen, or empty when none shows.
  std::string Notice() const { return manager.Tip->gameObject().activeSelf() ? manager.Tip->text() : ""; }

  engine::Engine engine{{::testing::TempDir() + "/mox-publisher"}};
  engine::HeadlessDriver driver{engine, 1.0f / 60.0f};
  engine::TweenManager& tweens = engine.AddSubsystem<engine::TweenManager>();
  PimloManager& manager = engine.scene().CreateGameObject("PimloManager")->AddComponent<PimloManager>();
  std::vector<std::string> errors;
  std::vector<std::string> opened;  // web addresses sent to the browser
  engine::Subscription logs = engine::Log::MessageReceived().Subscribe([this](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) errors.push_back(m.text);
  });
};
