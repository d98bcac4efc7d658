/*
 * Turns button and tutorial events into a timed stream of instantiated pieces. Awake subscribes to
 * the events; a press reaches StartDispensing, which makes one piece at once, and Pour adds more
 * from Update while m_Dispensing holds and the cup is not full. CreatePiece places each piece and
 * tells it its ingredient, and it ends the pour itself when no template matches. A tutorial is a
 * countdown beside this, lowered by Pour, that ends both the pour and the tutorial.
 */
#include "gameplay/FluidDispenser.h"

#include "audio/MoxSoundEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Cup.h"
#include "gameplay/InGameIngredient.h"
#include "toolkit/haptics/HapticsEngine.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/TutorialManager.h"

namespace quorvin::mox {

namespace {
constexpr float DROP_HEIGHT = 1.5f;  // world units above its place the dispenser starts a normal level
constexpr float DROP_DURATION = 0.4f;
}  // namespace

FluidDispenser::FluidDispenser(FluidDispenserDef def)
    : m_InstantiationPivot(def.instantiationPivot),
      m_InstantiationParent(def.instantiationParent),
      m_Cup(def.cup),
      m_PieceTemplates(std::move(def.pieceTemplates)),
      m_InstantiationPositionNoise(def.instantiationPositionNoise),
      m_InstantiationSpeed(def.instantiationSpeed),
      m_HapticsDelay(def.hapticsDelay) {}

void FluidDispenser::Awake() {
  m_Subscriptions += ui::IngredientDispenserButton::OnIngredientDispenseIntent.Subscribe(
      [this](const data::Ingredient& ingredient) { StartDispensing(ingredient); });
  m_Subscriptions +=
      ui::IngredientDispenserButton::OnIngredientStopDispenseIntent.Subscribe([this] { StopDispensing(); });
  m_Subscriptions += ui::TutorialManager::OnIngredientTutorialStarted.Subscribe(
      [this](const data::Ingredient& ingredient, int count) { StartTutorial(ingredient, count); });
  // SetupLevel measures its drop from this height, so Awake has to run first. Reading the position
  // there instead would raise the dispenser each time a level starts in the middle of a drop.
  m_InitialY = transform().position().y;
  // The memory of a full cup of drops, with as many again falling, spilled or in a powerup bubble.
  if (auto fluid = m_PieceTemplates.find("FluidPiece"); fluid != m_PieceTemplates.end())
    gameObject().scene().Prewarm(fluid->second, 2 * Cup::CAPACITY);
}

void FluidDispenser::SetupLevel(bool isBossLevel) {
  // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
  // once.
  for (int i = m_InstantiationParent->childCount() - 1; i >= 0; --i)
    engine::Destroy(&m_InstantiationParent->GetChild(i)->gameObject());
  const engine::Vec3 parent = m_InstantiationParent->position();
  m_InstantiationParent->SetPosition({0, parent.y, parent.z});
  if (isBossLevel) return;

  // A drop still running from an earlier setup would compete with the new one for the position.
  engine::Tweens::Kill(&gameObject());
  const engine::Vec3 p = transform().position();
  transform().SetPosition({p.x, m_InitialY + DROP_HEIGHT, p.z});
  engine::TransformTweens::Move(transform(), {p.x, m_InitialY, p.z}, DROP_DURATION).SetEase(engine::Ease::OutBack);
}

void FluidDispenser::StartDispensing(const data::Ingredient& ingredient) {
  if (m_Dispensing) return;
  m_ActiveIngredient = &ingredient;
  m_InstantiationClock = 0;
  m_HapticsClock = 0;
  m_Dispensing = true;
  CreatePiece();
  // CreatePiece clears m_Dispensing when the ingredient has no template, and then no pour sound
  // may start.
  if (!m_Dispensing) return;  // nothing to pour
  m_AudioSource = nimbrel::sound::SoundEngine::PlayDedicatedEvent(audio::MoxSoundEvents::CupFill);
  // The pour clip is short and made to loop: restart it looping so a long hold never goes quiet.
  if (engine::AudioSource* source = m_AudioSource.Get()) {
    source->SetLoop(true);
    source->Play();
  }
}

void FluidDispenser::StopDispensing() {
  // The release can arrive after a finished tutorial or a missing template has already ended the
  // pour.
  if (!m_Dispensing) return;
  if (m_AudioSource) m_AudioSource->Stop();
  m_Dispensing = false;
}

void FluidDispenser::StartTutorial(const data::Ingredient& ingredient, int count) {
  m_ActiveTutorialIngredient = &ingredient;
  m_RemainingTutorialIngredient = count;
}

void FluidDispenser::StopTutorial() {
  m_ActiveTutorialIngredient = nullptr;
  ui::TutorialManager::StopIngredientTutorial();
}

float FluidDispenser::InstantiationDelay() const {
  // At a speed of 20 and a factor of 2 this is 1 / 40 = 0.025 seconds. It needs
  // m_ActiveIngredient, which is set whenever m_Dispensing is true.
  return 1 / (m_InstantiationSpeed * m_ActiveIngredient->InstantiationSpeedFactor);
}

bool FluidDispenser::HeldBackByFullCup() const { return m_Dispensing && m_Cup->OnCheckCupFull(); }

void FluidDispenser::Update() {
  Pour();
  PulseHaptics();
}

void FluidDispenser::Pour() {
  // A full cup pauses the clock too, so pieces leaving it do not release a burst.
  if (!m_Dispensing || m_Cup->OnCheckCupFull()) return;
  m_InstantiationClock += engine::Time::DeltaTime();
  // With a delay of 0.05 and 0.12 on the clock, the loop makes two pieces and leaves 0.02. It
  // tests m_Dispensing on every pass because CreatePiece or the end of a tutorial can stop the
  // pour inside it.
  const float delay = InstantiationDelay();
  // A long frame makes several pieces; the remainder carries over, so the rate ignores the frame rate.
  while (m_Dispensing && m_InstantiationClock > delay) {
    CreatePiece();
    m_InstantiationClock -= delay;
    // Ingredients are compared by address, so the tutorial and the button must pass the same
    // object.
    if (m_ActiveTutorialIngredient && m_ActiveTutorialIngredient == m_ActiveIngredient &&
        --m_RemainingTutorialIngredient <= 0) {
      StopDispensing();
      StopTutorial();
    }
  }
}

void FluidDispenser::PulseHaptics() {
  if (!m_Dispensing || m_ActiveIngredient->IngredientType() == data::Ingredient::Type::Fluid) return;
  m_HapticsClock -= engine::Time::DeltaTime();
  if (m_HapticsClock > 0) return;
  // Adding the delay instead of assigning it keeps the overshoot: a clock at -0.01 goes to 0.09
  // with a delay of 0.1, so the average interval stays right. StartDispensing sets the clock to 0,
  // so the first pulse comes with the first update.
  m_HapticsClock += m_HapticsDelay;
  nimbrel::haptics::HapticsEngine::LightImpact();
}

void FluidDispenser::CreatePiece() {
  auto it = m_PieceTemplates.find(m_ActiveIngredient->InGameTemplate);
  if (it == m_PieceTemplates.end()) {
    engine::Log::Error("[FluidDispenser] No piece template " + m_ActiveIngredient->InGameTemplate + " for " +
                       m_ActiveIngredient->name);
    // Stopping also ends the loop in Pour, so the error is logged once for a press and not for
    // every piece due.
    StopDispensing();
    return;
  }
  OnIngredientDispensed.Raise();
  const float spread = engine::Random::Range(-1.0f, 1.0f);
  const int tilt = engine::Random::Range(-10, 10);
  engine::GameObject* piece = gameObject().scene().Instantiate(it->second, m_InstantiationParent);
  if (!piece) return;
  const engine::Vec3 pivot = m_InstantiationPivot->position();
  piece->transform().SetPosition(
      {pivot.x + spread * m_InstantiationPositionNoise, pivot.y, m_InstantiationParent->position().z});
  piece->transform().SetRotation(engine::Quat::Euler(0, 0, static_cast<float>(tilt)));
  if (auto* ingredient = piece->GetComponent<InGameIngredient>()) ingredient->SetIngredient(*m_ActiveIngredient);
}

}  // namespace quorvin::mox
