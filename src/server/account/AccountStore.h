#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/records/Record.h"
#include "server/account/PasswordHash.h"

namespace server {

class Session;

// The fast check of a device that has signed in to an account with its password: an HMAC-SHA256 of the password and
// its salt, keyed by the device's own 128 random bits, which only the client holds and the store never keeps. The
// device's bits are too many to guess, so the check needs no slow hash; and the check alone signs nobody in, nor tells
// the password, without them.
struct DeviceCheck {
  String Device;  // by `DeviceKeyOf`
  Binary Digest;
};

// An account as it is stored, by a digest of its name (`AccountKeyOf`). New members only at its end.
struct StoredAccount {
  int32_t UserId{};
  PasswordHash Password;
  bool IsGuest{};
  bool IsRealName{};
  DateTime Birthday;
  List<String> Devices;  // that have signed in with its password, by `DeviceKeyOf`; the latest last
  // Of some of `Devices`, each given at its device's next sign-in that the slow hash has checked, so that a device
  // known before there were checks gets its own then.
  List<DeviceCheck> Checks;
  int64_t Made{};  // by `ServerTimestamp`, in seconds; 0 for an account made before it was kept
  // The number that a rebinding moved it from without proving it, by `AccountKeyOf`, while that number may take it
  // back (`NumberWayBack.h`); empty without one.
  String WayBack;

  bool Knows(const std::string& device) const;
  // Remembers the device, whose password the slow hash has just found right, with its fast check; whether that
  // changed the account. The oldest give way to the latest few.
  bool Remember(const std::string& device, std::string_view password);
  // Whether the device has a fast check, which its password passes or fails for certain.
  bool HasFastCheck(const std::string& device) const;
  // Whether the device has a fast check and the password passes it. Never true for a device that has none.
  bool PassesFastCheck(const std::string& device, std::string_view password) const;
  // Whether it was made at least `AccountTuning::SeasonedAccountAge` ago, or before its time was kept.
  bool IsSeasoned() const;

  int32_t Age() const;
  bool IsLimited() const;
  int64_t PlayTimeLeft() const;
};

// A device by a digest of its id, as it is kept with the accounts that it has signed in to.
std::string DeviceKeyOf(const std::string& device);

// A guest's name is also its password, so names are not stored as they are either.
std::string AccountKeyOf(const std::string& name);
std::optional<StoredAccount> LoadAccount(const std::string& name);
void SaveAccount(const std::string& name, const StoredAccount& account);

// Every change of what signs in to an account, its name or its password, in one call: `password`, when one is given,
// becomes the account's (an empty hash for one that signs in only through a channel), every device's fast check of
// the old one ends, and the account forgets every device that it knew but the one that the session that asked named
// (`DeviceNamedBy`), as a device that once signed in with the old password, a thief's too, would otherwise still speak
// for the account (`OwnsAccount`) and spend its owner's codes; the account is saved under `name`; and its session
// elsewhere, which signed in with what has changed, ends, told why (`AccountValidateFail`), so that its client may sign
// in again with the new. The session that asked stays.
void ChangeCredentials(Session& asking, const std::string& name, StoredAccount& account,
                       std::optional<PasswordHash> password, std::string_view why);

// Keeps, with the session, the device that it names when it tries to sign in with a password.
void NameDevice(Session& session, const std::string& device);
// The device that the session named when it last tried to sign in with a password, by `DeviceKeyOf`, or empty.
std::string DeviceNamedBy(const Session& session);

// A reset with the number's code proves that the session speaks for the account, whose new password it has just set:
// the device that the session named when it last tried to sign in is known to the account from then on, with its fast
// check of that password, as a sign-in would make it; and a device that the session names when it signs in to the
// account later, before the password changes again, is one of the account's own sources (`IsProvedBy`), as the
// session may have reset before it ever tried to sign in. Returns the named device's key, by `DeviceKeyOf`, or empty.
std::string ProveOwner(Session& session, const std::string& name, StoredAccount& account, std::string_view password);
// Whether the session has proved the account by a reset, and its password has not changed since.
bool IsProvedBy(const Session& session, const std::string& name, const StoredAccount& account);

// The age that the real name of the session's account gives, as its sign-in tells the client; 0 without a real name.
int32_t AccountAge(const Session& session);

// Whether the session speaks for the account: it has signed in to it, or last tried to from a device that has signed
// in to it before, since its password last changed; or, for a number that the account left, one that it knew then.
bool OwnsAccount(const Session& session, const std::string& account);

}  // namespace server
