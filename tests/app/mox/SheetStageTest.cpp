// The review sheet's win frame shows the served cup's picture: headless, only saved frames are
// drawn, so the stage has to draw the frames in which the cup's camera films it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/mox/GameSession.h"
#include "app/mox/SheetStage.h"
#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/ColorNear.h"
#include "ui/Canvas_Win.h"

namespace mox_test {
namespace {

namespace fs = std::filesystem;

TEST(SheetStageTest, TheWinFrameShowsTheServedCupsPicture) {
  const fs::path root = fs::path(::testing::TempDir()) / ("mox-sheet-stage-" + std::to_string(::getpid()));
  fs::remove_all(root);
  mox_app::Options options;
  options.headless = true;
  options.size = mox_app::ScreenSize{360, 640};
  options.language = nimbrel::localization::LocalizationEngine::Language::ENG;
  {
    mox_app::GameSession session(options, {MOX_CONTENT_DIR, MOX_ASSET_DIR, root / "data"}, nullptr,
                                 [](quorvin::mox::data::PlayerData& r) { r.Level = 5; });
    ASSERT_TRUE(session.IsValid());
    mox_app::SheetStage stage(session, root / "frames", "ENG", {"win"});
    stage.player().PlayLevel();  // stops once the win is shot
    ASSERT_TRUE(stage.Taken("win")) << stage.player().StopReason();
    EXPECT_TRUE(fs::exists(root / "frames" / "win" / "ENG.png"));

    // The picture's middle, drawn with the picture and without it: an empty picture changes nothing.
    engine::Renderer& renderer = session.app().renderer();
    const engine::ui::RectTransform& cup = *session.game().win->m_Cup;
    const engine::Vec2 at = session.driver().ScreenPointOf(cup);
    const auto pixelAt = [&] {
      EXPECT_TRUE(renderer.SaveFrame((root / "frame.png").string()));
      session.driver().Step();
      return renderer.ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const engine::Color shown = pixelAt();
    cup.gameObject().GetComponent<engine::ui::RawImage>()->SetEnabled(false);
    const engine::Color hidden = pixelAt();
    EXPECT_FALSE(ColorNear(shown, hidden, 8.0f / 255)) << "the picture is empty";
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace mox_test
