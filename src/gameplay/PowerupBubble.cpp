/*
 * Moves a bubble along a sine path and pays out its contents when touched. Initialize has to run
 * first: it sets the type, the sprite and the boundary that Update compares against, which is 0
 * until then. The bubble is destroyed either in Update, once past the right edge, or in Collect.
 */
#include "gameplay/PowerupBubble.h"

#include <cmath>
#include <stdexcept>

#include "audio/MoxSoundEvents.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/sound/SoundEngine.h"

namespace quorvin::mox {

using audio::MoxSoundEvents;
using nimbrel::sound::SoundEngine;

void PowerupBubble::Initialize(Type type) {
  engine::SpritePtr contents;
  switch (type) {
    case Type::Coin: contents = m_Def.coinSprite; break;
    case Type::Key: contents = m_Def.keySprite; break;
    default: throw std::out_of_range("type");
  }
  m_Type = type;
  m_BoundaryX = OffScreenX();
  transform().SetLocalPosition({-m_BoundaryX, m_Def.initialY, 0});
  if (m_Def.arrow) m_Def.arrow->SetActive(false);
  if (m_Def.contentsRenderer) m_Def.contentsRenderer->SetSprite(std::move(contents));
}

float PowerupBubble::OffScreenX() const {
  const engine::Camera* camera = engine::Camera::main();
  float halfWidthWorld = camera ? camera->orthographicSize() * camera->aspect() : 0;
  const engine::Transform* parent = transform().parent();
  float worldPerUnit = parent ? parent->lossyScale().x : 1;
  float halfBubble = 0;
  if (const auto* rect = engine::ui::RectTransform::Of(gameObject())) halfBubble = rect->rect().width * 0.5f;
  // The half width is in world units, so the parent's scale turns it into local ones. An
  // orthographic size of 5, an aspect of 0.5, a parent scale of 0.01 and a bubble 100 wide give
  // 2.5 / 0.01 + 50 = 300.
  return halfWidthWorld / worldPerUnit + halfBubble;
}

void PowerupBubble::Update() {
  float dt = engine::Time::DeltaTime();
  m_Clock += dt;
  engine::Vec3 p = transform().localPosition();
  float x = p.x + dt * m_Def.speedX;
  // With periodY 4 the bubble is amplitudeY above its centre line after one second and back on it
  // after two.
  float y = m_Def.initialY + std::sin(m_Clock * 2 * engine::Pi / m_Def.periodY) * m_Def.amplitudeY;
  transform().SetLocalPosition({x, y, p.z});
  // The flag keeps this to the first frame past the middle.
  if (!m_ArrowTriggered && x > 0) {
    m_ArrowTriggered = true;
    if (m_Def.arrow) m_Def.arrow->SetActive(true);
  }
  if (x > m_BoundaryX) engine::Destroy(&gameObject());
}

void PowerupBubble::OnPointerDown(engine::ui::PointerEventData& /*data*/) { Collect(); }

void PowerupBubble::Collect() {
  // Two fingers on one bubble in the same frame must not pay twice.
  if (gameObject().IsDestroying()) return;
  SoundEngine::PlayEvent(MoxSoundEvents::BubblePop);
  data::PlayerData& record = data::DataManager::PlayerData();
  switch (m_Type) {
    case Type::Coin: record.GainCurrency(COIN_VALUE, transform().position()); break;
    case Type::Key:
      SoundEngine::PlayEvent(MoxSoundEvents::KeyCollect);
      record.GainKey(transform().position());
      break;
  }
  engine::Destroy(&gameObject());
}

}  // namespace quorvin::mox
