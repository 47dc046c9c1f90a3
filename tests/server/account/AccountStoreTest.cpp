// What an account keeps of the devices that have signed in to it: a stolen copy of the store must sign nobody in.

#include "server/account/AccountStore.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "common/records/Describe.h"
#include "serialisation/codec/MessagePackSerializer.h"
#include "server/account/AccountTuning.h"
#include "server/core/Session.h"
#include "server/core/Store.h"
#include "support/common/Folders.h"
#include "support/models/ShippedTables.h"
#include "support/network/RecordingConnection.h"

namespace server {
namespace {

// The client's device, 16 random bytes in hexadecimal, and another's.
const std::string Phone = "6f1c0a9e52d47b3388e0c1f2a4b5d6e7", Laptop = "0d9e8c7b6a5f4e3d2c1b0a9f8e7d6c5b";

// An account as it was stored before the fast checks were kept.
struct AccountBeforeChecks {
  int32_t UserId{};
  PasswordHash Password;
  bool IsGuest{};
  bool IsRealName{};
  DateTime Birthday;
  List<String> Devices;
};
RECORD(AccountBeforeChecks, UserId, Password, IsGuest, IsRealName, Birthday, Devices);

struct AccountStore : testing::Test {
  support::ShippedTables tables;
  StoredAccount account{.UserId = 7, .Password = PasswordHash::Of("right-password")};
};

TEST_F(AccountStore, AKnownDevicesCheckPassesOnlyWithTheDevicesOwnBitsAndItsPassword) {
  ASSERT_FALSE(account.PassesFastCheck(Phone, "right-password")) << "a device that has not signed in";
  ASSERT_TRUE(account.Remember(Phone, "right-password"));
  EXPECT_TRUE(account.PassesFastCheck(Phone, "right-password"));
  EXPECT_FALSE(account.PassesFastCheck(Phone, "wrong-password"));
  EXPECT_FALSE(account.PassesFastCheck(Laptop, "right-password"));

  // Whoever holds the stored account has neither the device's bits nor the password: not as they were given, and
  // nothing that the store keeps stands in for the device.
  const Bytes stored = MessagePackSerializer::Serialize(account, Uncompressed);
  const std::string_view text = AsText(stored);
  EXPECT_EQ(text.find(Phone), std::string_view::npos);
  EXPECT_EQ(text.find("right-password"), std::string_view::npos);
  const auto copy = MessagePackSerializer::Deserialize<StoredAccount>(stored, Uncompressed);
  ASSERT_EQ(copy.Checks.size(), 1u);
  EXPECT_TRUE(copy.PassesFastCheck(Phone, "right-password")) << "it survives the store";
  for (const std::string& standIn :
       {std::string(copy.Checks[0].Device), std::string(copy.Devices[0]), std::string(AsText(copy.Checks[0].Digest))}) {
    EXPECT_FALSE(copy.PassesFastCheck(standIn, "right-password"));
    // Nor is the check keyed by anything that the store keeps, so that it cannot try passwords against it.
    std::string data = "sign-in:";
    data.append(AsText(copy.Password.Salt)).append("right-password");
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    HMAC(EVP_sha256(), standIn.data(), static_cast<int>(standIn.size()), AsBytes(data).data(), data.size(),
         digest.data(), &size);
    digest.resize(size);
    EXPECT_NE(digest, static_cast<const Bytes&>(copy.Checks[0].Digest));
  }

  // A device id short enough to guess gets no fast check: it is checked slowly, as any other.
  ASSERT_TRUE(account.Remember("his-phone", "right-password"));
  EXPECT_TRUE(account.Knows("his-phone"));
  EXPECT_FALSE(account.PassesFastCheck("his-phone", "right-password"));
}

// The new password is set, with the checks ended, and saved in the one call that ends the account's other sessions.
// Every device that signed in with the old password is forgotten but the one that set the new, as a thief's device
// would otherwise still speak for the account, a reset's, a binding's or a channel's alike.
TEST_F(AccountStore, ANewPasswordForgetsEveryDeviceButTheOneThatSetIt) {
  const support::TemporaryFolder folder;
  Store::Instance().Open(folder.Path() / "server.db");
  const std::string thiefs = "5b4a39281706f5e4d3c2b1a0f9e8d7c6";
  for (const auto& [setting, password] :
       {std::pair("new-password", PasswordHash::Of("new-password")), std::pair("", PasswordHash{})}) {
    SCOPED_TRACE(setting);
    StoredAccount changed = account;
    for (const std::string& device : {thiefs, Laptop, Phone}) changed.Remember(device, "right-password");
    Session asking(New<support::RecordingConnection>());
    NameDevice(asking, Laptop);
    ChangeCredentials(asking, "owner", changed, password, "its password was reset");
    const StoredAccount stored = LoadAccount("owner").value();
    EXPECT_EQ(stored.Password.Digest, password.Digest);
    EXPECT_TRUE(stored.Checks.empty());
    EXPECT_TRUE(stored.Knows(Laptop)) << "the device that set it";
    EXPECT_FALSE(stored.Knows(Phone));
    EXPECT_FALSE(stored.Knows(thiefs));
    EXPECT_FALSE(stored.PassesFastCheck(Laptop, "right-password"));
    EXPECT_FALSE(stored.PassesFastCheck(Laptop, setting)) << "until its next slow success";
    changed = stored;
    EXPECT_TRUE(changed.Remember(Laptop, setting));
    EXPECT_TRUE(changed.PassesFastCheck(Laptop, setting));

    Session unnamed(New<support::RecordingConnection>());
    ChangeCredentials(unnamed, "owner", changed, password, "its password was reset");
    EXPECT_TRUE(LoadAccount("owner").value().Devices.empty()) << "one that named none keeps none";
  }
  MessageLooper::Instance().RunOnce();  // the outbox's flush that the saves asked for, before the store closes
  Store::Instance().Close();
}

TEST_F(AccountStore, AnAccountStoredBeforeChecksLoadsAndItsKnownDeviceGetsOneAtItsNextSuccess) {
  AccountBeforeChecks before{.UserId = 7, .Password = account.Password};
  before.Devices.push_back(DeviceKeyOf(Phone));
  auto loaded = MessagePackSerializer::Deserialize<StoredAccount>(MessagePackSerializer::Serialize(before));
  EXPECT_EQ(loaded.UserId, 7);
  EXPECT_TRUE(loaded.Knows(Phone));
  EXPECT_TRUE(loaded.IsSeasoned()) << "made before its time was kept";
  EXPECT_FALSE(loaded.PassesFastCheck(Phone, "right-password"));
  EXPECT_TRUE(loaded.Remember(Phone, "right-password")) << "though it is already the latest";
  EXPECT_TRUE(loaded.PassesFastCheck(Phone, "right-password"));
  EXPECT_FALSE(loaded.Remember(Phone, "right-password"));
}

// The oldest devices give way to the latest, and their checks with them.
TEST_F(AccountStore, AForgottenDevicesCheckGoesWithIt) {
  const auto most = static_cast<size_t>(AccountTuning::Get().KnownSignInDevices);
  account.Remember(Phone, "right-password");
  for (size_t device = 0; device < most; ++device)
    account.Remember(Format("{0}-0123456789abcdef0123456789abcdef", device), "right-password");
  EXPECT_FALSE(account.Knows(Phone));
  EXPECT_FALSE(account.PassesFastCheck(Phone, "right-password"));
  EXPECT_EQ(account.Checks.size(), most);
}

}  // namespace
}  // namespace server
