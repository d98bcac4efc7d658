#pragma once
// Shows a validation's result on the in-game screen: the rank badge (title, emoji, remark), the
// verdict mark over the recipe thumbnail, and the thumbnail stepping aside for the scan. The cup
// announces the beats of its validation; this presenter moves its own parts on them.
#include <map>
#include <memory>
#include <string>

#include "data/Level.h"
#include "data/Rank.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/render/Sprite.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

class ValidationPresenter final : public engine::Behaviour {
 public:
  // What one validation found.
  struct Result {
    data::Rank rank;
    float grade = 0;
    int coins = 0;
    data::IngredientProportions userProportions;
  };

  engine::ui::RectTransform* m_Rank = nullptr;  // carries its own canvas group
  engine::ui::Label* m_RankText = nullptr;
  engine::ui::Image* m_RankEmoji = nullptr;
  engine::ui::Label* m_RankMention = nullptr;
  engine::Transform* m_RecipeThumbnail = nullptr;
  engine::ui::Image* m_ThumbnailValidationMark = nullptr;
  engine::SpritePtr m_WinCheckmark;
  engine::SpritePtr m_LoseCheckmark;
  std::string m_ContentFolder;  // where the rank pictures are found

  // Badge and mark put away, the badge back in its place.
  void SetupLevel();
  // Prepares the badge and the mark for the result; the cup's beats show them.
  void StartValidation(const data::Rank& rank, float grade, int coins,
                       const data::IngredientProportions& userProportions);
  // The latest validation's result; empty values before the first.
  const Result& LastResult() const { return m_LastResult; }

 protected:
  void Awake() override;

 private:
  void StepThumbnailAside();
  void ShowVerdict();
  void FadeBadge();

  engine::Vec2 m_RankInitialPosition;
  Result m_LastResult;
  // Each rank's picture, made on its first showing.
  std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> m_Emojis;
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
