#include "gameplay/Cup.h"

#include "audio/MoxSoundEvents.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/FluidHolder.h"
#include "gameplay/InGameIngredient.h"
#include "gameplay/SpriteTweens.h"
#include "toolkit/haptics/HapticsEngine.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/TrashButton.h"

namespace quorvin::mox {

namespace {

using audio::MoxSoundEvents;
using engine::Ease;
using engine::TransformTweens;
using engine::Vec3;
using engine::WaitForSeconds;
using nimbrel::sound::SoundEngine;

constexpr float LID_DROP = 1;  // local units above its place the lid appears before closing
constexpr float LID_CLOSE_DURATION = 0.5f;
constexpr float LID_CLEAR_DURATION = 0.4f;  // the thumbnail steps aside meanwhile
constexpr float LID_SCAN_ALPHA = 0.2f;
constexpr float SCAN_TRAVEL = 5.5f;
constexpr float SCAN_DURATION = 1;
constexpr float SCAN_SHOWN = 0.7f;
constexpr float SCAN_FADE = 0.3f;
constexpr float VERDICT_SHOWN = 0.9f;
constexpr float LID_REOPAQUE_DURATION = 0.4f;
constexpr float VERDICT_FADE_WAIT = 0.6f;  // the badge fades meanwhile
constexpr float LOST_LID_ANGLE = 30;
constexpr float LOST_LID_DELAY = 0.5f;
constexpr float LOST_LID_DURATION = 0.8f;
constexpr float SLIDE_OUT_X = -10;
constexpr float SLIDE_IN_X = 10;
constexpr float SLIDE_DURATION = 0.4f;
constexpr float SLIDE_OUT_WAIT = 0.65f;
constexpr float SLIDE_IN_WAIT = 0.35f;
// The closed cup's contents count as settled below this speed (world units per second): what still
// creeps this slowly lies under the liquid's surface.
constexpr float SETTLED_SPEED = 0.05f;
// A heap of marbles creeps on for a long while; past this it stops where it is.
constexpr float SETTLE_TIMEOUT = 1.2f;

// The obstacles shown from a level on, until the next stage.
struct ZhangAiStage {
  int firstLevel;
  std::array<bool, 7> active;
};
constexpr bool O = false, X = true;
constexpr std::array<ZhangAiStage, 8> ZHANGAI_STAGES{{
    {0, {O, O, O, O, O, O, O}},
    {4, {X, O, O, O, O, O, O}},
    {10, {X, X, O, O, O, O, O}},
    {15, {X, X, X, O, O, O, O}},
    {25, {X, X, X, X, O, O, O}},
    {35, {X, X, X, O, X, O, O}},
    {50, {X, X, X, O, O, X, O}},
    {70, {X, X, X, O, O, X, X}},
}};

}  // namespace

Cup::Cup(CupDef def)
    : m_Cup(def.cup),
      m_Lid(def.lid),
      m_FluidHolder(def.fluidHolder),
      m_ScanFX(def.scanFX),
      m_SkinSprites(std::move(def.skinSprites)),
      m_MaxRotationAngle(def.maxRotationAngle),
      m_FlipSpeed(def.flipSpeed),
      m_ShakeAngle(def.shakeAngle),
      m_ShakeCount(def.shakeCount),
      m_ShakeDuration(def.shakeDuration),
      m_BossLevelXOffset(def.bossLevelXOffset),
      m_BossLevelXOOB(def.bossLevelXOOB),
      zhangai(def.zhangai),
      m_GlassBacking(def.glassBacking) {}

void Cup::Awake() {
  m_TrashSubscriptions += ui::TrashButton::OnTrashIntent.Subscribe([this] { StartFlipping(); });
  m_TrashSubscriptions += ui::TrashButton::OnStopTrashIntent.Subscribe([this] { StopFlipping(); });
  m_Rigidbody = GetComponent<engine::Rigidbody2D>();
  m_LidInitialPosition = m_Lid->transform().localPosition();
  m_ScanFXInitialPosition = m_ScanFX->transform().localPosition();
}

void Cup::Update() {
  if (m_Validating) {
    FreezeWhenSettled();
    return;
  }
  const float direction = m_Rotating ? 1.0f : -1.0f;
  m_CurrentRotationAngle = engine::Clamp(m_CurrentRotationAngle + m_FlipSpeed * direction * engine::Time::DeltaTime(),
                                         0, m_MaxRotationAngle);
  // A physics move, so the glass pushes its contents instead of jumping through them.
  m_Rigidbody->MoveRotation(-m_CurrentRotationAngle);
  if (transform().position().x < m_BossLevelXOOB) OnOutOfBounds.Raise();
}

void Cup::FreezeWhenSettled() {
  if (m_SettleTime < 0) return;
  m_SettleTime += engine::Time::DeltaTime();
  if (m_SettleTime < SETTLE_TIMEOUT && !m_FluidHolder->IsSettled(SETTLED_SPEED)) return;
  // The lid holds the drink and it has been scored: resting pieces need no physics until the cup
  // is emptied, and the heap would otherwise keep the solver busy through the scan and the result.
  m_FluidHolder->FreezeNoMass();
  m_SettleTime = -1;
}

void Cup::SetupLevel(bool isBossLevel) {
  m_Validating = false;
  m_SettleTime = -1;
  SealGlass(false);
  // What the last validation or change-over still animates must not spill into this level.
  engine::Tweens::Kill(this);
  engine::Tweens::Kill(&gameObject());
  engine::Tweens::Kill(&m_Lid->gameObject());
  engine::Tweens::Kill(&m_ScanFX->gameObject());

  SetLidSkin(data::DataManager::GetEquippedLid());
  m_Lid->gameObject().SetActive(false);
  m_Lid->SetColor(engine::Color::White());
  m_Lid->transform().SetLocalRotation(engine::Quat::Identity());
  SetCupSkin(data::DataManager::GetEquippedCup());
  m_ScanFX->transform().SetLocalPosition(m_ScanFXInitialPosition);
  m_ScanFX->SetColor(engine::Color::White());
  m_ScanFX->gameObject().SetActive(false);
  m_FluidHolder->Clear();

  Vec3 position = transform().localPosition();
  position.x = isBossLevel ? m_BossLevelXOffset : 0;
  transform().SetLocalPosition(position);
  // Boss sub-levels keep the obstacles as the last validation left them: all off.
  if (isBossLevel) return;
  ShowZhangAiFor(data::DataManager::PlayerData().Level);
}

void Cup::ShowZhangAiFor(int level) {
  const ZhangAiStage* stage = &ZHANGAI_STAGES.front();
  for (const ZhangAiStage& s : ZHANGAI_STAGES)
    if (level >= s.firstLevel) stage = &s;
  for (std::size_t i = 0; i < zhangai.size(); ++i) zhangai[i]->SetActive(stage->active[i]);
}

bool Cup::OnCheckCupFull() const { return static_cast<int>(m_FluidHolder->IngredientsInCup().size()) > inCupMaxNum; }

void Cup::SetCupSkin(const data::SkinCup& skin) {
  if (m_SkinSprites) m_Cup->SetSprite(m_SkinSprites(skin));
}

void Cup::SetLidSkin(const data::SkinLid& skin) {
  if (m_SkinSprites) m_Lid->SetSprite(m_SkinSprites(skin));
}

void Cup::SetZhangAi() {
  for (engine::GameObject* obstacle : zhangai) obstacle->SetActive(false);
}

void Cup::RotateTo(float degrees, float duration) {
  engine::Rigidbody2D* body = m_Rigidbody;
  engine::Tweens::To<float>(
      this, [body] { return body->rotation(); }, [body](float angle) { body->MoveRotation(angle); }, degrees, duration)
      .SetEase(Ease::Linear);
}

void Cup::SealGlass(bool sealed) {
  if (m_GlassBacking) m_GlassBacking->SetActive(sealed);
  // Continuous collision keeps fast pieces from passing through the glass; nothing falls into a
  // closed cup, and the thick backing holds what the slow shake presses against the glass.
  if (auto* physics = engine::Physics2D::Current()) physics->SetContinuousCollision(!sealed);
}

bool Cup::IsLowEndDevice() {
  // The platform reports no graphics memory; a phone's graphics share its system memory.
  return engine::Device::PlatformName() == "Android" && engine::Device::SystemMemoryMB() <= 4999 &&
         engine::Device::ProcessorFrequencyMHz() <= 3000;
}

engine::Routine Cup::StartValidation(engine::Color targetColor, bool isWin) {
  // The lid drops into place.
  SetZhangAi();
  // Hundreds of pieces sloshing in a shaking cup are too much for a weak phone.
  const bool lowEnd = IsLowEndDevice();
  if (lowEnd) m_FluidHolder->Freeze();
  m_Validating = true;
  SealGlass(true);
  engine::Transform& lid = m_Lid->transform();
  m_Lid->gameObject().SetActive(true);
  lid.SetLocalPosition(m_LidInitialPosition + Vec3{0, LID_DROP, 0});
  m_Lid->SetColor(engine::Color::White().WithAlpha(0));
  SpriteTweens::Fade(*m_Lid, 1, LID_CLOSE_DURATION);
  TransformTweens::MoveLocal(lid, m_LidInitialPosition, LID_CLOSE_DURATION);
  co_await WaitForSeconds{LID_CLOSE_DURATION};

  // The cup shakes while the fluid takes the recipe's colour.
  for (const auto& piece : m_FluidHolder->IngredientsInCup())
    if (piece && piece->Ingredient() && piece->Ingredient()->IngredientType() == data::Ingredient::Type::Fluid)
      piece->FadeTo(targetColor, m_ShakeDuration);
  if (lowEnd) m_FluidHolder->FreezeNoMass();
  const float step = m_ShakeDuration / static_cast<float>(m_ShakeCount);
  SoundEngine::PlayEvent(MoxSoundEvents::Shake);
  for (int i = 0; i < m_ShakeCount; ++i) {
    if (i == m_ShakeCount / 2) SoundEngine::PlayEvent(MoxSoundEvents::Shake);
    if (i == m_ShakeCount - 1) {
      RotateTo(0, step);
      break;
    }
    RotateTo(i % 2 == 0 ? m_ShakeAngle : -m_ShakeAngle, step);
    co_await WaitForSeconds{step};
  }

  // The lid clears for the scan.
  OnShaken.Raise();
  SpriteTweens::Fade(*m_Lid, LID_SCAN_ALPHA, LID_CLEAR_DURATION);
  co_await WaitForSeconds{LID_CLEAR_DURATION};
  // The cup is upright again; its contents come to rest.
  if (!lowEnd) m_SettleTime = 0;

  engine::Transform& scan = m_ScanFX->transform();
  m_ScanFX->gameObject().SetActive(true);
  TransformTweens::MoveLocal(scan, scan.localPosition() + Vec3{0, SCAN_TRAVEL, 0}, SCAN_DURATION).SetEase(Ease::Linear);
  co_await WaitForSeconds{SCAN_SHOWN};
  SpriteTweens::Fade(*m_ScanFX, 0, SCAN_FADE);
  co_await WaitForSeconds{SCAN_FADE};

  // The verdict.
  SoundEngine::PlayEvent(isWin ? MoxSoundEvents::ScanOK : MoxSoundEvents::ScanKO);
  nimbrel::haptics::HapticsEngine::LightImpact();
  OnScanned.Raise();
  co_await WaitForSeconds{VERDICT_SHOWN};

  SpriteTweens::Fade(*m_Lid, 1, LID_REOPAQUE_DURATION);
  OnLidReopening.Raise();
  co_await WaitForSeconds{VERDICT_FADE_WAIT};

  // A lost drink: the lid tilts open.
  if (!isWin)
    TransformTweens::RotateLocal(lid, engine::Quat::Euler(0, 0, LOST_LID_ANGLE), LOST_LID_DURATION)
        .SetDelay(LOST_LID_DELAY);
}

engine::Routine Cup::NextBossSubLevel() {
  engine::Transform& t = transform();
  const Vec3 out = t.localPosition();
  TransformTweens::MoveLocal(t, {SLIDE_OUT_X, out.y, out.z}, SLIDE_DURATION).SetEase(Ease::Linear);
  // The contents leave with the cup.
  m_FluidHolder->Freeze();
  co_await WaitForSeconds{SLIDE_OUT_WAIT};

  m_FluidHolder->Clear();
  m_Lid->gameObject().SetActive(false);
  OnFreshCupSlidingIn.Raise();
  const Vec3 world = t.position();
  t.SetPosition({SLIDE_IN_X, world.y, world.z});
  const Vec3 in = t.localPosition();
  TransformTweens::MoveLocal(t, {m_BossLevelXOffset, in.y, in.z}, SLIDE_DURATION).SetEase(Ease::OutBack);
  co_await WaitForSeconds{SLIDE_IN_WAIT};
}

}  // namespace quorvin::mox
