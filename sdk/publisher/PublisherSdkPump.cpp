/*
 * Runs the publisher SDK's pump on each OnInput, then creates the ad presenter if there is none
 * yet.
 */
#include "sdk/publisher/PublisherSdkPump.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"
#include "sdk/publisher/PublisherSdk.h"
#include "sdk/publisher/StandInAdPresenter.h"

namespace sdk::publisher {

void PublisherSdkPump::OnInput() {
  PublisherSdk::Pump();
  // Tried every frame because the UI subsystem may be added after this one; until then ads run
  // without being drawn.
  if (!m_Presenter && m_Engine.GetSubsystem<engine::ui::UiSystem>())
    m_Presenter = &StandInAdPresenter::Create(m_Engine.scene());
}

}  // namespace sdk::publisher
