#pragma once
// Runs the publisher SDK's frame at the start of every engine frame, so that ad results reach
// the game between frames, before any behaviour runs. Once the engine has a UI service it also
// puts up the presenter that draws the stand-in ads.
#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/core/fwd.h"

namespace sdk::publisher {

class StandInAdPresenter;

class PublisherSdkPump final : public engine::Subsystem {
 public:
  explicit PublisherSdkPump(engine::Engine& engine) : m_Engine(engine) {}
  void OnInput() override;

 private:
  engine::Engine& m_Engine;
  engine::Ref<StandInAdPresenter> m_Presenter;
};

}  // namespace sdk::publisher
