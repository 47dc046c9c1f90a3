#include "server/account/AccountStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "common/crypto/Hash.h"
#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/AgeHelper.h"
#include "models/general/EC.h"
#include "server/account/AccountTuning.h"
#include "server/account/NumberWayBack.h"
#include "server/account/PlayTime.h"
#include "server/core/Session.h"
#include "server/core/Store.h"

namespace server {
namespace {

// The client's 16 random bytes in hexadecimal. A shorter id might be guessed, and then its check would let whoever
// holds the store try passwords against it at the speed of a fast hash; such a device is checked slowly, as any other.
constexpr size_t MinCheckedDevice = 32;

// The password's fast check for the device, keyed by the device's id: it changes with the password's salt, so that no
// check of an old password passes for a new one.
Bytes DigestFor(std::string_view device, const PasswordHash& password, std::string_view text) {
  std::string data = "sign-in:";
  data.append(AsText(password.Salt)).append(text);
  Bytes digest(EVP_MAX_MD_SIZE);
  unsigned size = 0;
  const bool made = HMAC(EVP_sha256(), device.data(), static_cast<int>(device.size()), AsBytes(data).data(),
                         data.size(), digest.data(), &size) != nullptr;
  OPENSSL_cleanse(data.data(), data.size());
  if (!made) throw std::runtime_error("A device's check could not be made.");
  digest.resize(size);
  return digest;
}

// The device that a connection named when it last tried to sign in with a password, by `DeviceKeyOf`, and its id, which
// a reset needs to make its fast check and which goes with the connection.
struct NamedDevice {
  std::string Device, Id;
};

// The account that a connection has proved by a reset, by `AccountKeyOf`, with the digest of the password that it set.
struct ProvedAccount {
  std::string Account;
  Binary Password;
};

}  // namespace

RECORD(DeviceCheck, Device, Digest);
RECORD(StoredAccount, UserId, Password, IsGuest, IsRealName, Birthday, Devices, Checks, Made, WayBack);

std::string DeviceKeyOf(const std::string& device) { return Hash::Sha256("device:" + device); }

bool StoredAccount::Knows(const std::string& device) const {
  return !device.empty() && Devices.Contains(DeviceKeyOf(device));
}

bool StoredAccount::Remember(const std::string& device, std::string_view password) {
  if (device.empty()) return false;
  const std::string key = DeviceKeyOf(device);
  const auto checked = std::ranges::find(Checks, key, &DeviceCheck::Device);
  const bool wantsCheck = device.size() >= MinCheckedDevice && checked == Checks.end();
  if (!Devices.empty() && Devices.back() == key && !wantsCheck) return false;
  std::erase(Devices, key);
  Devices.push_back(key);
  const auto most = static_cast<size_t>(std::max(AccountTuning::Get().KnownSignInDevices, 1));
  if (Devices.size() > most) Devices.erase(Devices.begin(), Devices.end() - static_cast<ptrdiff_t>(most));
  if (wantsCheck) Checks.push_back({key, DigestFor(device, Password, password)});
  std::erase_if(Checks, [&](const DeviceCheck& check) { return !Devices.Contains(check.Device); });
  return true;
}

bool StoredAccount::HasFastCheck(const std::string& device) const {
  return device.size() >= MinCheckedDevice &&
         std::ranges::find(Checks, DeviceKeyOf(device), &DeviceCheck::Device) != Checks.end();
}

bool StoredAccount::PassesFastCheck(const std::string& device, std::string_view password) const {
  if (!HasFastCheck(device)) return false;
  const auto checked = std::ranges::find(Checks, DeviceKeyOf(device), &DeviceCheck::Device);
  const Bytes digest = DigestFor(device, Password, password);
  return digest.size() == checked->Digest.size() &&
         CRYPTO_memcmp(digest.data(), checked->Digest.data(), digest.size()) == 0;
}

bool StoredAccount::IsSeasoned() const {
  return Made == 0 || ServerTimestamp::Instance().Now() - Made >= AccountTuning::Get().SeasonedAccountAge;
}

int32_t StoredAccount::Age() const { return IsRealName ? AgeHelper::GetAgeByBirthday(Birthday) : 0; }
bool StoredAccount::IsLimited() const { return PlayTime::Limits(IsRealName, Birthday); }
int64_t StoredAccount::PlayTimeLeft() const {
  return IsRealName && !AgeHelper::IsAdult(Birthday) ? PlayTime::Instance().Remaining(UserId) : 0;
}

std::string AccountKeyOf(const std::string& name) { return Hash::Sha256(name); }

std::optional<StoredAccount> LoadAccount(const std::string& name) {
  return Store::Instance().Load<StoredAccount>("Account", AccountKeyOf(name));
}

void SaveAccount(const std::string& name, const StoredAccount& account) {
  Store::Instance().Save("Account", AccountKeyOf(name), account);
}

void ChangeCredentials(Session& asking, const std::string& name, StoredAccount& account,
                       std::optional<PasswordHash> password, std::string_view why) {
  if (password) {
    account.Password = std::move(*password);
    account.Checks.clear();
    const std::string named = DeviceNamedBy(asking);
    std::erase_if(account.Devices, [&](const String& device) { return named.empty() || device != named; });
  }
  SaveAccount(name, account);
  Sessions::Instance().PutOut(account.UserId, &asking, why, EC::AccountValidateFail);
}

void NameDevice(Session& session, const std::string& device) {
  NamedDevice& named = session.Keep<NamedDevice>();
  named.Device = device.empty() ? std::string() : DeviceKeyOf(device);
  named.Id = device;
}

std::string DeviceNamedBy(const Session& session) {
  const NamedDevice* named = session.Kept<NamedDevice>();
  return named ? named->Device : std::string();
}

std::string ProveOwner(Session& session, const std::string& name, StoredAccount& account, std::string_view password) {
  session.Keep<ProvedAccount>() = {AccountKeyOf(name), account.Password.Digest};
  const NamedDevice* named = session.Kept<NamedDevice>();
  if (!named) return {};
  account.Remember(named->Id, password);
  return named->Device;
}

bool IsProvedBy(const Session& session, const std::string& name, const StoredAccount& account) {
  const ProvedAccount* proved = session.Kept<ProvedAccount>();
  return proved && proved->Account == AccountKeyOf(name) && proved->Password == account.Password.Digest;
}

int32_t AccountAge(const Session& session) {
  const auto account = session.UserId != 0 ? LoadAccount(session.Account) : std::nullopt;
  return account ? account->Age() : 0;
}

bool OwnsAccount(const Session& session, const std::string& account) {
  if (session.UserId != 0 && session.Account == account) return true;
  const std::string named = DeviceNamedBy(session);
  if (named.empty()) return false;
  const auto stored = LoadAccount(account);
  return stored ? stored->Devices.Contains(named) : KnewAsItLeft(account, named);
}

}  // namespace server
