#pragma once

namespace quorvin::mox::publisher {

// The publisher's payment types. The game sells nothing; they are kept for the publisher's side.
struct PayTypeDef {
  static constexpr int PAY_TYPE_Free = -1;
  static constexpr int PAY_TYPE_NOFEE = 0;
  static constexpr int PAY_TYPE_QPAY = 1;
  static constexpr int PAY_TYPE_MM = 2;
  static constexpr int PAY_TYPE_CMGAME = 3;
  static constexpr int PAY_TYPE_UNI = 4;
  static constexpr int PAY_TYPE_UNIWo = 5;
  static constexpr int PAY_TYPE_CTEStore = 6;
  static constexpr int PAY_TYPE_Egame = 7;
  static constexpr int PAY_TYPE_Telecom = 9;
};

}  // namespace quorvin::mox::publisher
