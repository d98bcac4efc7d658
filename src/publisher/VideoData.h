/*
 * Compile-time strings with no state behind them, so any source can use them without a definition
 * elsewhere. Members starting with p_ belong to the interstitials and those starting with v_ to
 * the rewarded videos.
 */
#pragma once

namespace quorvin::mox::publisher {

// Placement names as the publisher configured them: interstitials first, then rewarded videos.
struct VideoData {
  // A member's name need not resemble its string: p_next_star is "game_in". Callers should go
  // through the member, and a changed string names a different placement.
  static constexpr const char* p_next_win = "game_win";
  static constexpr const char* p_again_lose = "game_fail";
  static constexpr const char* p_noNeed_box = "extra_win";
  static constexpr const char* p_ok_star = "activity_win";
  static constexpr const char* p_next_star = "game_in";
  static constexpr const char* p_no_cup = "level_up";
  static constexpr const char* p_back_main = "game_out";
  static constexpr const char* p_activity_fail = "activity_fail";

  static constexpr const char* v_InStar = "fast_mfzs";
  static constexpr const char* v_hint = "mission_mfzs";
  static constexpr const char* v_moreCoin = "double_mfzs";
  static constexpr const char* v_loseJump = "pass_mfzs";
  static constexpr const char* v_addKey = "box_mfzs";
  static constexpr const char* v_unlockCup = "skin_mfzs";
  static constexpr const char* v_unRandlockCup = "gift_mfzs";
  static constexpr const char* v_loseAgain = "level_fail_mfzs";
  static constexpr const char* v_GetMoney = "shop_mfzs";
};

}  // namespace quorvin::mox::publisher
