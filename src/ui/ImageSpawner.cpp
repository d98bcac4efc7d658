/*
 * Creates key and coin objects under the spawner and moves them frame by frame in coroutines,
 * destroying each when its flight ends. A key heads for its destination at once, while a coin
 * scatters around the start first and then flies on. Positions come from a fixed origin plus curve
 * values, with tweens changing size and scale alongside. Static events announce the end of a key's
 * flight and of a coin burst.
 */
#include "ui/ImageSpawner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace quorvin::mox::ui {

using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;

namespace {

Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

// Gives the zero vector for zero length, so a flight that starts on its destination does not
// divide by zero.
Vec2 Unit(Vec2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 0 ? Vec2{v.x / length, v.y / length} : Vec2{};
}

void PlaceAt(engine::Transform& t, Vec2 p) { t.SetPosition({p.x, p.y, 0}); }

}  // namespace

void ImageSpawner::SpawnKey(Vec3 worldPosition, RectTransform& destinationTransform) {
  ImageSpawner& self = Instance();
  self.StartRoutine(self.Co_Key(worldPosition, &destinationTransform.gameObject()));
}

void ImageSpawner::SpawnCoin(Vec3 worldPosition, RectTransform& destinationTransform) {
  ImageSpawner& self = Instance();
  for (int i = 0; i < self.m_CoinsToSpawn; ++i)
    self.StartRoutine(self.Co_Coin(worldPosition, &destinationTransform.gameObject(), i));
}

engine::GameObject& ImageSpawner::Spawn(const engine::Prefab& original, Vec3 worldPosition) {
  ImageSpawner& self = Instance();
  engine::GameObject* go = self.gameObject().scene().Instantiate(original, &self.transform());
  go->transform().SetPosition(worldPosition);
  return *go;
}

engine::Routine ImageSpawner::Co_Key(Vec3 worldPosition, engine::Ref<engine::GameObject> destinationObject) {
  // The destination is looked up once, so the path is fixed from here on. If it is already gone,
  // no key appears and no event is raised.
  RectTransform* destination = destinationObject ? RectTransform::Of(*destinationObject) : nullptr;
  if (!destination) co_return;
  engine::GameObject& key = Spawn(m_KeyTemplate, worldPosition);
  RectTransform& rect = RectTransform::Ensure(key);
  const Vec2 origin = Flat(rect.position());
  const Vec2 direction = Flat(destination->position()) - origin;
  const Vec2 unit = Unit(direction);
  // The heading turned a quarter: {1, 0} gives {0, 1}. The coins' version gives {0, -1}.
  const Vec2 right{-unit.y, unit.x};
  engine::ui::UiTweens::SizeDelta(rect, destination->sizeDelta(), m_KeyDuration);
  for (float clock = 0; clock < m_KeyDuration; clock += engine::Time::DeltaTime()) {
    const float s = clock / m_KeyDuration;
    PlaceAt(rect, origin + direction * m_KeyForwardCurve.Evaluate(s) +
                      right * (m_KeyRightCurve.Evaluate(s) * m_KeyRightAmpFactor));
    co_await engine::NextFrame{};
  }
  // Tweens are ended before the object they act on is destroyed.
  engine::Tweens::Kill(&key);
  key.scene().Destroy(&key);
  OnKeyReachedDestination.Raise();
}

engine::Routine ImageSpawner::Co_Coin(Vec3 worldPosition, engine::Ref<engine::GameObject> destinationObject,
                                      int coinIndex) {
  engine::GameObject& coin = Spawn(m_CoinTemplate, worldPosition);
  RectTransform& rect = RectTransform::Ensure(coin);
  const float k = engine::Random::Range(0.8f, 1.5f);
  rect.SetLocalScale({k, k, k});

  Vec2 origin = Flat(rect.position());
  // The amplitude is in UI units; positions are world points.
  const float worldPerUnit = transform().lossyScale().x;
  // With an amplitude of 60 and a lossy scale of 0.01, a coin scatters at most 0.6 world units.
  const Vec2 offset = engine::Random::insideUnitCircle() * (m_CoinsFirstStepAmplitude * worldPerUnit);
  for (float clock = 0; clock < m_CoinsFirstStepDuration; clock += engine::Time::DeltaTime()) {
    PlaceAt(rect, origin + offset * m_CoinsInitialCurve.Evaluate(clock / m_CoinsFirstStepDuration));
    co_await engine::NextFrame{};
  }

  // Looked up only after the scatter, so a coin whose counter has gone still scatters, then skips
  // the flight and is destroyed.
  if (RectTransform* destination = destinationObject ? RectTransform::Of(*destinationObject) : nullptr) {
    origin = Flat(rect.position());
    const Vec2 direction = Flat(destination->position()) - origin;
    const Vec2 unit = Unit(direction);
    const Vec2 right{unit.y, -unit.x};  // the keys curve the other way
    // Spreads out the landings: at 0.5 s, coin 0 flies for 0.5 s and coin 19 for 0.69 s.
    const float d = m_CoinsSecondStepDuration + static_cast<float>(coinIndex) * 0.01f;
    engine::ui::UiTweens::SizeDelta(rect, destination->sizeDelta(), d);
    engine::TransformTweens::Scale(rect, Vec3::One(), d);
    for (float clock = 0; clock < d; clock += engine::Time::DeltaTime()) {
      const float s = clock / d;
      PlaceAt(rect, origin + direction * m_CoinsForwardCurve.Evaluate(s) +
                        right * (m_CoinsRightCurve.Evaluate(s) * m_CoinsRightAmpFactor));
      co_await engine::NextFrame{};
    }
  }
  engine::Tweens::Kill(&coin);
  coin.scene().Destroy(&coin);
  // The highest index has the longest flight, so it stands for the whole burst: with 20 coins,
  // index 19 raises the event.
  if (coinIndex == m_CoinsToSpawn - 1) OnCoinsReachedDestination.Raise();
}

}  // namespace quorvin::mox::ui
