#pragma once
// Pours the ingredient whose button is held into the cup as a stream of physical pieces, at a fixed
// rate, from a point above the cup with a little random spread and tilt.
#include <functional>
#include <map>
#include <string>

#include "data/Ingredient.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/fwd.h"
#include "gameplay/fwd.h"

namespace quorvin::mox {

// The object template of one piece, by the name an ingredient's InGameTemplate gives.
using PieceTemplates = std::map<std::string, engine::Prefab, std::less<>>;

// What the scene wires into a dispenser. Distances in world units.
struct FluidDispenserDef {
  engine::Transform* instantiationPivot = nullptr;   // where new pieces start
  engine::Transform* instantiationParent = nullptr;  // parent of every piece
  Cup* cup = nullptr;                                // pouring pauses while it is full
  PieceTemplates pieceTemplates;
  float instantiationPositionNoise = 0.35f;  // half-width of the random spread of new pieces
  float instantiationSpeed = 20;             // pieces per second at an InstantiationSpeedFactor of 1
  float hapticsDelay = 0.1f;                 // seconds between pulses while a solid pours
};

class FluidDispenser final : public engine::Behaviour {
 public:
  // Raised once for every piece created, before the piece exists.
  static inline engine::Event<> OnIngredientDispensed;

  explicit FluidDispenser(FluidDispenserDef def);

  // Removes every piece; in normal levels the dispenser drops into place.
  void SetupLevel(bool isBossLevel);
  // A dispenser button is pressed: pours that ingredient until released. Ignored while pouring.
  void StartDispensing(const data::Ingredient& ingredient);
  void StopDispensing();
  // After `count` more pieces of that ingredient (the one made at the press not counted), pouring
  // stops and the tutorial manager hears of it.
  void StartTutorial(const data::Ingredient& ingredient, int count);
  void StopTutorial();
  // The object every piece is created under (the scene owns it).
  engine::Transform& InstantiationParent() const { return *m_InstantiationParent; }
  engine::Transform& InstantiationPivot() const { return *m_InstantiationPivot; }
  // A button is held but the cup is full, so nothing pours.
  bool HeldBackByFullCup() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Seconds between two pieces of the active ingredient.
  float InstantiationDelay() const;
  void Pour();
  void PulseHaptics();
  void CreatePiece();

  engine::Transform* m_InstantiationPivot;
  engine::Transform* m_InstantiationParent;
  Cup* m_Cup;
  PieceTemplates m_PieceTemplates;
  float m_InstantiationPositionNoise;
  float m_InstantiationSpeed;
  float m_HapticsDelay;

  float m_InstantiationClock = 0;
  float m_HapticsClock = 0;
  bool m_Dispensing = false;
  const data::Ingredient* m_ActiveIngredient = nullptr;
  engine::Ref<engine::AudioSource> m_AudioSource;
  const data::Ingredient* m_ActiveTutorialIngredient = nullptr;
  int m_RemainingTutorialIngredient = 0;
  float m_InitialY = 0;
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox
