#pragma once
// The vessel the player fills. It wears the equipped skins, tips over while the trash button is
// held so its contents pour out, shows more obstacles inside as the player advances, says when it
// is full, and plays the validation sequence: the lid closes, the cup shakes, the fluid takes the
// recipe's colour and a scanner sweeps it; the screen shows the verdict on the beats the cup
// announces. In boss levels it rides the conveyor and reports when it leaves the playing area.
#include <array>
#include <functional>

#include "data/BaseSkin.h"
#include "data/SkinCup.h"
#include "data/SkinLid.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/render/Sprite.h"
#include "engine/render/fwd.h"
#include "engine/routine/Routine.h"
#include "gameplay/fwd.h"

namespace quorvin::mox {

// The sprite a skin's picture (a content path) shows as; the scene decides the size and the raster.
using SkinSprites = std::function<engine::SpritePtr(const data::BaseSkin&)>;

// What the scene wires into a cup. Angles in degrees, times in seconds, positions in world units.
struct CupDef {
  engine::SpriteRenderer* cup = nullptr;     // the glass; shows the cup skin
  engine::SpriteRenderer* lid = nullptr;     // shows the lid skin
  FluidHolder* fluidHolder = nullptr;        // the trigger inside
  engine::SpriteRenderer* scanFX = nullptr;  // the scanner sweep
  SkinSprites skinSprites;
  float maxRotationAngle = 150;
  float flipSpeed = 550;  // degrees per second
  float shakeAngle = 15;
  int shakeCount = 6;
  float shakeDuration = 0.8f;                    // the whole shake; also how long the fluid takes its new colour
  float bossLevelXOffset = 2;                    // the cup's local x at the start of a boss sub-level
  float bossLevelXOOB = -1.2f;                   // world x below which a boss cup is out of bounds
  std::array<engine::GameObject*, 7> zhangai{};  // zhangai1 ... zhangai7, the obstacles inside
  // Thick colliders behind the glass, on while the lid is closed: they hold the shaken contents in
  // without continuous collision.
  engine::GameObject* glassBacking = nullptr;
};

class Cup final : public engine::Behaviour {
 public:
  // The cup is full when it holds more pieces than this.
  static constexpr int inCupMaxNum = 250;
  // Pouring stops once the cup holds more than inCupMaxNum pieces, so the last one still goes in.
  static constexpr int CAPACITY = inCupMaxNum + 1;

  static inline engine::Event<> OnOutOfBounds;
  // The validation's beats: the shake is over and the scan begins; the scan is over and the
  // verdict shows; the lid turns opaque again. And the boss change-over's fresh cup sliding in.
  static inline engine::Event<> OnShaken;
  static inline engine::Event<> OnScanned;
  static inline engine::Event<> OnLidReopening;
  static inline engine::Event<> OnFreshCupSlidingIn;

  explicit Cup(CupDef def);

  mox::FluidHolder& FluidHolder() const { return *m_FluidHolder; }

  // Prepares the cup for a level or a boss sub-level: skins, lid and scanner put away, empty, in
  // place, and in normal levels the obstacles of the player's level.
  void SetupLevel(bool isBossLevel);
  bool OnCheckCupFull() const;
  void SetCupSkin(const data::SkinCup& skin);
  void SetLidSkin(const data::SkinLid& skin);
  // Deactivates every obstacle.
  void SetZhangAi();
  // The trash button is pressed / released.
  void StartFlipping() { m_Rotating = true; }
  void StopFlipping() { m_Rotating = false; }

  // The validation sequence (about 4.1 s): targetColor is the nearest recipe's colour, isWin the verdict.
  engine::Routine StartValidation(engine::Color targetColor, bool isWin);
  // After a won boss sub-level: the cup slides out with its contents and an empty one slides in.
  engine::Routine NextBossSubLevel();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Which obstacles the player's level shows.
  void ShowZhangAiFor(int level);
  void RotateTo(float degrees, float duration);
  // Once the shaken contents have come to rest (or stopped short of it), they stay as they lie.
  void FreezeWhenSettled();
  static bool IsLowEndDevice();
  // The closed cup holds its contents with the glass's backing instead of continuous collision.
  void SealGlass(bool sealed);

  engine::SpriteRenderer* m_Cup;
  engine::SpriteRenderer* m_Lid;
  mox::FluidHolder* m_FluidHolder;
  engine::SpriteRenderer* m_ScanFX;
  SkinSprites m_SkinSprites;
  float m_MaxRotationAngle;
  float m_FlipSpeed;
  float m_ShakeAngle;
  int m_ShakeCount;
  float m_ShakeDuration;
  float m_BossLevelXOffset;
  float m_BossLevelXOOB;
  std::array<engine::GameObject*, 7> zhangai;
  engine::GameObject* m_GlassBacking;

  bool m_Rotating = false;
  float m_CurrentRotationAngle = 0;
  engine::Rigidbody2D* m_Rigidbody = nullptr;
  bool m_Validating = false;
  // Seconds since the shake ended while the closed cup's contents settle; negative when not settling.
  float m_SettleTime = -1;
  engine::Vec3 m_LidInitialPosition;
  engine::Vec3 m_ScanFXInitialPosition;
  engine::SubscriptionBag m_TrashSubscriptions;
};

}  // namespace quorvin::mox
