/*
 * Checks how a component singleton finds its instance: it searches the scene on first use,
 * remembers the result, and searches again once that instance is destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Scene.h"
#include "toolkit/patterns/ProtectedSingletonBehaviour.h"

namespace {

class Catalog final : public nimbrel::patterns::ProtectedSingletonBehaviour<Catalog> {
 public:
  static Catalog& Get() { return Instance(); }
};

TEST(ProtectedSingletonBehaviour, FindsTheScenesInstanceOnFirstUseAndKeepsIt) {
  engine::Scene scene;
  Catalog& first = scene.CreateGameObject()->AddComponent<Catalog>();
  EXPECT_EQ(&Catalog::Get(), &first);
  // With `first` inactive, a new search could only find this second one, so getting `first` back
  // shows that no search was made.
  scene.CreateGameObject()->AddComponent<Catalog>();
  first.gameObject().SetActive(false);  // no longer findable, but remembered
  EXPECT_EQ(&Catalog::Get(), &first);
}

TEST(ProtectedSingletonBehaviour, FindsAgainOnceTheRememberedInstanceIsGone) {
  {
    engine::Scene old;
    old.CreateGameObject()->AddComponent<Catalog>();
    // Makes the singleton remember an instance that is destroyed with `old` at the end of this
    // block.
    Catalog::Get();
  }
  EXPECT_THROW(Catalog::Get(), std::logic_error);  // no scene at all
  engine::Scene scene;
  EXPECT_THROW(Catalog::Get(), std::logic_error);  // a scene without one
  Catalog& fresh = scene.CreateGameObject()->AddComponent<Catalog>();
  EXPECT_EQ(&Catalog::Get(), &fresh);
}

TEST(ProtectedSingletonBehaviour, FindsAnInstanceStillWaitingForItsCreation) {
  engine::Scene scene;
  engine::Scene::BuildScope building(scene);
  Catalog& pending = scene.CreateGameObject()->AddComponent<Catalog>();
  EXPECT_EQ(&Catalog::Get(), &pending);
}

}  // namespace
