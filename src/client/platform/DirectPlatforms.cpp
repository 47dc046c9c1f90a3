// The builds in which the game's own server handles accounts and orders. Only the platform table names them.
#include "appcore/account/AuthController.h"
#include "appcore/managers/economy/PayController.h"
#include "client/platform/ITouTiao.h"
#include "client/platform/Platform.h"

namespace client {
namespace {

// Leaves an accepted order for the server to complete.
class DirectPlatform : public Platform {
 public:
  using Platform::Platform;

  int32_t Login(models::AccountType type, const std::string& account, const std::string& password) override {
    const int32_t code = AuthController::Instance().Login(type, account, password, CheckIsThirdGuest(type), "");
    if (code != EC::Success) OnLogin(*this, code);
    return code;
  }

  int32_t AddPayOrder(const std::string& defineName) override {
    return PayController::Instance().AddPayOrder(defineName, "", PayChannel::Undefined);
  }

  int32_t BindThird(models::AccountType) override { return EC::InvalidOperation; }
  int32_t UnbindThird(models::AccountType) override { return EC::InvalidOperation; }
};

// Confirms an accepted order at once, with the server's own words.
class DefaultPlatform : public DirectPlatform {
 public:
  using DirectPlatform::DirectPlatform;

 private:
  void DoAddPayOrder(int32_t errorCode, const std::string& defineName, const std::string& rawResult,
                     PayChannel payChannel) override {
    DirectPlatform::DoAddPayOrder(errorCode, defineName, rawResult, payChannel);
    if (errorCode == EC::Success) PayController::Instance().ConfirmPayOrder(rawResult, PayChannel::Undefined);
  }
};

class PressPlatform : public DirectPlatform {
 public:
  using DirectPlatform::DirectPlatform;

 private:
  bool ChecksRealNameQuietly() const override { return false; }
};

class TouTiaoPlatform : public DirectPlatform, public AndroidTouTiao {
 public:
  using DirectPlatform::DirectPlatform;
};

using InternalPlatform = DefaultPlatform;
using TestPlatform = DirectPlatform;
using FerrowindPlatform = DirectPlatform;

PLATFORM(DefaultPlatform);
PLATFORM(InternalPlatform);
PLATFORM(PressPlatform);
PLATFORM(TestPlatform);
PLATFORM(TouTiaoPlatform);
PLATFORM(FerrowindPlatform);

}  // namespace
}  // namespace client
