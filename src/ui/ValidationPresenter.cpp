/*
 * Plays a validation's result in two stages. StartValidation fills in the badge and the mark
 * without showing them; the Cup events bound in Awake then move the thumbnail aside, reveal the
 * verdict and fade the badge. SetupLevel undoes what the verdict left behind, so it belongs
 * between one level's result and the next.
 */
#include "ui/ValidationPresenter.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/Cup.h"
#include "toolkit/localization/LocalizationTools.h"

namespace quorvin::mox::ui {

namespace {

using engine::Ease;
using engine::TransformTweens;
using engine::Vec3;

// An offset, not a destination: a thumbnail at (0, 0, 0) ends at (-100, 18, 0).
constexpr Vec3 THUMBNAIL_STEP_ASIDE{-100, 18, 0};
constexpr float THUMBNAIL_GROWTH = 0.4f;
constexpr float THUMBNAIL_DURATION = 0.4f;
constexpr float RANK_POP_DURATION = 0.15f;
constexpr float RANK_RISE = 70;
constexpr float RANK_RISE_DURATION = 1.5f;
constexpr float MARK_START_SCALE = 5;
constexpr float MARK_DURATION = 0.2f;
constexpr float RANK_FADE_DURATION = 0.6f;

}  // namespace

void ValidationPresenter::Awake() {
  // Noted before any verdict lifts the badge, as SetupLevel puts it back here.
  m_RankInitialPosition = m_Rank->anchoredPosition();
  m_Subscriptions += Cup::OnShaken.Subscribe([this] { StepThumbnailAside(); });
  m_Subscriptions += Cup::OnScanned.Subscribe([this] { ShowVerdict(); });
  m_Subscriptions += Cup::OnLidReopening.Subscribe([this] { FadeBadge(); });
  // The fresh cup of the next boss sub-level brings its recipe in afresh.
  m_Subscriptions += Cup::OnFreshCupSlidingIn.Subscribe([this] { m_RecipeThumbnail->SetLocalScale({0, 0, 0}); });
}

void ValidationPresenter::SetupLevel() {
  m_Rank->gameObject().SetActive(false);
  m_Rank->SetAnchoredPosition(m_RankInitialPosition);
  m_Rank->gameObject().GetComponent<engine::ui::CanvasGroup>()->SetAlpha(1);
  m_ThumbnailValidationMark->gameObject().SetActive(false);
}

void ValidationPresenter::StartValidation(const data::Rank& rank, float grade, int coins,
                                          const data::IngredientProportions& userProportions) {
  m_RankText->SetText(rank.Text);
  m_RankText->SetColor(rank.Color);
  // Pictures are cached by file name, so an SVG is loaded only the first time its rank comes up.
  auto emoji = m_Emojis.find(rank.Emoji);
  if (emoji == m_Emojis.end())
    emoji = m_Emojis.emplace(rank.Emoji, engine::Sprite::FromSvg({m_ContentFolder + "/" + rank.Emoji, 0, 256})).first;
  m_RankEmoji->SetSprite(emoji->second);
  nimbrel::localization::LocalizationTools::Localize(*m_RankMention, rank.Mention);
  m_ThumbnailValidationMark->SetSprite(rank.IsWin ? m_WinCheckmark : m_LoseCheckmark);
  // Assigned field by field, into the room of the last result.
  m_LastResult.rank = rank;
  m_LastResult.grade = grade;
  m_LastResult.coins = coins;
  m_LastResult.userProportions = userProportions;
}

void ValidationPresenter::StepThumbnailAside() {
  TransformTweens::MoveLocal(*m_RecipeThumbnail, m_RecipeThumbnail->localPosition() + THUMBNAIL_STEP_ASIDE,
                             THUMBNAIL_DURATION)
      .SetEase(Ease::Linear);
  TransformTweens::ScaleBy(*m_RecipeThumbnail, Vec3::One() * THUMBNAIL_GROWTH, THUMBNAIL_DURATION)
      .SetEase(Ease::Linear);
}

void ValidationPresenter::ShowVerdict() {
  m_Rank->gameObject().SetActive(true);
  m_Rank->SetLocalScale({0, 0, 0});
  TransformTweens::Scale(*m_Rank, Vec3::One(), RANK_POP_DURATION).SetEase(Ease::OutBack);
  // The rise starts from wherever the badge stands. Without SetupLevel's reset in between, a
  // second verdict would end 140 units above the starting place instead of 70.
  engine::ui::UiTweens::AnchoredPosition(*m_Rank, m_Rank->anchoredPosition() + engine::Vec2{0, RANK_RISE},
                                         RANK_RISE_DURATION)
      .SetEase(Ease::Linear);

  m_ThumbnailValidationMark->gameObject().SetActive(true);
  // The mark starts clear and five times its size, then fades in and shrinks to normal over the
  // same 0.2 seconds, like a stamp coming down.
  m_ThumbnailValidationMark->SetColor(engine::Color::White().WithAlpha(0));
  engine::ui::UiTweens::Fade(*m_ThumbnailValidationMark, 1, MARK_DURATION);
  engine::Transform& mark = m_ThumbnailValidationMark->transform();
  mark.SetLocalScale(Vec3::One() * MARK_START_SCALE);
  TransformTweens::Scale(mark, Vec3::One(), MARK_DURATION).SetEase(Ease::Linear);
}

// Only the alpha changes: the badge stays active and invisible until SetupLevel switches it off
// and restores the alpha to 1.
void ValidationPresenter::FadeBadge() {
  if (auto* group = m_Rank->gameObject().GetComponent<engine::ui::CanvasGroup>())
    engine::ui::UiTweens::Fade(*group, 0, RANK_FADE_DURATION);
}

}  // namespace quorvin::mox::ui
