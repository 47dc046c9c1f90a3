/*
 * Hands out the installed SDK, or one whose operations do nothing, so callers can use the result
 * without a null test.
 */
#include "client/platform/quick/QuickSdk.h"

namespace client {
namespace {

class AbsentSdk final : public IQuickSdk {
  void SetListener(QuickSdkListener*) override {}
  void Login() override {}
  void Logout() override {}
  void Pay(const QuickOrderInfo&, const QuickGameRoleInfo&) override {}
  void CreateRole(const QuickGameRoleInfo&) override {}
  void EnterGame(const QuickGameRoleInfo&) override {}
  void UpdateRole(const QuickGameRoleInfo&) override {}
  void Exit() override {}
  void ExitGame() override {}
  int32_t ChannelType() override { return 0; }
};

}  // namespace

IQuickSdk& QuickSdk::Get() {
  static AbsentSdk absent;
  // Read anew on each call, so installing or removing an SDK counts from the next Get.
  IQuickSdk* sdk = Instance().m_sdk;
  return sdk ? *sdk : absent;
}

}  // namespace client
