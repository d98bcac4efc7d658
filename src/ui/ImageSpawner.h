#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/fwd.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/fwd.h"
#include "toolkit/patterns/ProtectedSingletonBehaviour.h"

namespace quorvin::mox::ui {

// Flies coin and key pictures from a place in the world to a counter on screen, each along a
// curved path with its own routine. The routines run on the spawner, so a flight goes on while
// the screen that asked for it is hidden.
class ImageSpawner final : public nimbrel::patterns::ProtectedSingletonBehaviour<ImageSpawner> {
 public:
  // A key has landed.
  static inline engine::Event<> OnKeyReachedDestination;
  // The last coin of a burst has landed.
  static inline engine::Event<> OnCoinsReachedDestination;

  engine::Prefab m_KeyTemplate;  // a UI rectangle with an image
  engine::AnimationCurve m_KeyForwardCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve m_KeyRightCurve = engine::AnimationCurve::Linear(0, 0, 1, 0);
  float m_KeyRightAmpFactor = 0.01f;
  float m_KeyDuration = 1.3f;
  engine::Prefab m_CoinTemplate;
  int m_CoinsToSpawn = 20;
  float m_CoinsFirstStepDuration = 0.5f;  // the scatter
  float m_CoinsFirstStepAmplitude = 60;   // UI units
  engine::AnimationCurve m_CoinsInitialCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float m_CoinsSecondStepDuration = 0.5f;  // the first coin's flight; each later coin takes 0.01 s more
  engine::AnimationCurve m_CoinsForwardCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve m_CoinsRightCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float m_CoinsRightAmpFactor = 0.01f;

  // One key from a world position to a rectangle on screen.
  static void SpawnKey(engine::Vec3 worldPosition, engine::ui::RectTransform& destinationTransform);
  // A burst of m_CoinsToSpawn coins from a world position to a rectangle on screen.
  static void SpawnCoin(engine::Vec3 worldPosition, engine::ui::RectTransform& destinationTransform);

 private:
  static engine::GameObject& Spawn(const engine::Prefab& original, engine::Vec3 worldPosition);
  // The destination is held weakly: a counter that goes away mid-flight ends the flight.
  engine::Routine Co_Key(engine::Vec3 worldPosition, engine::Ref<engine::GameObject> destinationObject);
  engine::Routine Co_Coin(engine::Vec3 worldPosition, engine::Ref<engine::GameObject> destinationObject, int coinIndex);
};

}  // namespace quorvin::mox::ui
