#pragma once

#include <optional>
#include <string>

#include "server/account/AccountStore.h"

namespace server {

// A rebinding moves an account to a new number with the account's password and the new number's code. A password can
// be stolen, and the number that the account leaves is proved only by a reset with its code on the same connection,
// whose password has not changed since (`IsProvedBy`). Without that proof the account leaves the number a way back:
// the number is told by a text, and for a week a reset with its code takes the account back to it, with the new
// password, and puts out whoever moved it; until then the devices that the account knew when it left, but the one
// that moved it, count as the number's owner's (`OwnsAccount`). So the password alone never takes an account for good.
// An account keeps one way back at a time: while it lasts, a further move needs the proof, and the way back follows
// the account to its next number.

// Refuses, with `InvalidOperation`, a move that has not proved the number while the account has a way back.
void RequireMayLeave(const StoredAccount& account, bool proved);
// After a rebinding has moved the account from `left` to the session's account name, and saved it there: leaves `left`
// its way back unless the move proved it, or makes the way back that the account has lead to its new name.
void LeaveWayBack(Session& mover, const std::string& left, bool proved, StoredAccount& account);

// Whether a reset with the number's code would take an account back to it now.
bool HasWayBack(const std::string& number);
// The account that the number's way back leads to, taken from the name that it has now, which it leaves free, and with
// its way back ended; the caller saves it under the number. Empty when the number has no way back.
std::optional<StoredAccount> TakeBack(const std::string& number);
// Whether the device, by `DeviceKeyOf`, was known to the account when it left the number, while its way back lasts.
bool KnewAsItLeft(const std::string& number, const std::string& device);

}  // namespace server
