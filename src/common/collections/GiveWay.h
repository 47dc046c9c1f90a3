#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace common {

// The signs by which one who holds a place may keep it when another comes and there is no room for both, each costly
// for a stranger to make in numbers: a sign-in or a registration whose slow hash is under way, a device that its
// account has proved, a password proved, a player in the game, and the address where players are in the game.
enum class Keeps : uint8_t { UnderWay, ProvenDevice, SignedIn, InGame, PlayersAddress };
inline constexpr size_t KeepsCount = 5;

constexpr uint8_t SignOf(Keeps sign) { return static_cast<uint8_t>(1U << static_cast<uint8_t>(sign)); }

// One who holds a place, as its door saw it when a place was wanted.
struct Holder {
  std::string_view Group;    // its source group, as `SourceGroupOf` gives it
  std::string_view Address;  // within its group
  int64_t Since = 0;         // when it came, on the door's own clock: the smaller, the older
  // Its last step toward the game, or when it came if it has made none, on the same clock: a request that the door took
  // up and that costs the one who makes it, as a password check that the queue accepted does. A request answered at
  // once, a ping or a refusal, is no step.
  int64_t LastStep = 0;
  uint8_t Signs = 0;  // `SignOf` each that it bears
  // It has signed in and stayed out of the game past its grace: it gives way before any that has not.
  bool Overstayed = false;
  // A package of its waits for the door to take it up, as a newcomer's registration does between its arrival and the
  // queue's taking it: it is on its way as one that `Waits` is, for the order within its tier (not for the tier).
  bool Asks = false;
  // Its request waits in a queue that bounds how many wait, as the password queue does: it is on its way, and the
  // oldest few of those (`Kept::Waiting`) give way after every one that is not; the others, after the idle of their
  // tier, group and address (`IsIdle`). One that bears the sign of a device that its account has proved, which signed
  // in by a check that waited for nothing, gives way after those few.
  bool Waits = false;
  // It signed in to an account that the password queue ranks as seasoned, which a stranger cannot make in minutes: it
  // gives way after every one that did not, whatever its address.
  bool Seasoned = false;
  // It is in the game: of its address, it gives way after all that are not, and the youngest of those in the game
  // first.
  bool Entered = false;
  // It counts in its group but does not give way: the newcomer itself, or one that its door keeps for a reason of its
  // own.
  bool MayGo = true;
  // How much it holds of what its door shares, where what gives way is the largest share rather than one of the most:
  // its group and its address are tallied by it, and of those in the game the one that holds the most goes first.
  size_t Weight = 1;
};

// How many of the holders that bear each sign keep their places, by sign, in the order of `Keeps`. Each sign keeps
// only its oldest few, so that a crowd that makes the sign in numbers holds those few places and no more; the oldest,
// as age is what a stranger cannot make quickly.
struct Kept {
  std::array<size_t, KeepsCount> Of{};
  // Of those that wait and that no sign keeps, the oldest so many give way after the rest; the others go among the
  // rest, so that a crowd that keeps its requests waiting holds those few places in that tier and no more.
  size_t Waiting = 0;

  constexpr size_t operator[](Keeps sign) const { return Of[static_cast<size_t>(sign)]; }
};

// The numbers of the gateway's places, in one place. The other doors that make one give way keep theirs beside their
// own rules: the web doors' in `HttpListenerOptions`, the KCP handshakes' in `KcpHandshakeLimits`, the password
// queue's in `Server/AccountTuning.json`, the ledgers' in `server/services/Ledger.h`; docs/server.md lists them all.
struct GiveWayNumbers {
  // The gateway's connections that have not entered the game, bounded by `AllUnentered` (1,024) and by each address's
  // bounds. Of those that sign in or register, 64 under way are about what the hashing threads answer in a second
  // beside a crowd, and 64 more of those whose hash waits give way after the rest, another second of the threads' work;
  // 64 that have signed in, within their grace, are a minute of players signing in at a busy time; those from the
  // address where players are in the game are as many as it may hold at once (32 in the shipped table). Together under
  // a quarter of the bound, so that the rest of it gives way by group whatever signs a crowd makes; a table whose bound
  // does not exceed them is refused at start (`UnenteredKept`). A sign-in from a device that its account knows, which
  // its fast check lets in at once, bears that sign and keeps no place by it: it gives way after those whose hash
  // waits, as a stranger makes such a device only with an account and its password. When the process's files run
  // out, those in the game hold places too: the oldest 256 of them keep theirs, as many as a busy evening brings to one
  // server, whom no crowd that comes later can put out however many accounts it makes; the rest of them give way by
  // group with those that have not entered, a crowd in the game from itself. A start whose files, less those kept for
  // the server's own, do not exceed what all the signs keep is refused too. `perAddress` is the gateway table's
  // `ConnectionsPerAddress`.
  static constexpr Kept Gateway(size_t perAddress) { return {.Of = {64, 0, 64, 256, perAddress}, .Waiting = 64}; }
  // What the signs of those that have not entered keep, with the tier of those that wait, which the bound of all that
  // have not entered must exceed.
  static constexpr size_t UnenteredKept(size_t perAddress) {
    const Kept kept = Gateway(perAddress);
    return kept[Keeps::UnderWay] + kept[Keeps::ProvenDevice] + kept[Keeps::SignedIn] + kept[Keeps::PlayersAddress] +
           kept.Waiting;
  }
  // From signing in to entering, a player's client asks for his record and enters at once: seconds, even on a slow
  // link. A connection that has signed in and stays out longer gives way before others.
  static constexpr int64_t SignedInGraceMs = 10'000;
  // An address keeps the sign of the players' own while one of its connections is in the game, and for an hour after
  // one last entered from it: a player who comes back within the hour, or who has just left a fight to sign in again,
  // finds his address as he left it. A stranger makes the sign only by entering the game from each address, an
  // account's registration and sign-in apiece.
  static constexpr int64_t PlayersAddressMs = 3'600'000;
};

// Whether a holder that has not entered has done nothing toward the game since it came: no step, and no request on its
// way (`Holder::Waits`, `Holder::Asks`). So a churner that never sends is, and a newcomer whose registration has come
// is not, however young the one and old the other; nor is one that has stepped, whose steps a stranger makes only by
// costly requests, and who goes by his last of them with those on their way.
constexpr bool IsIdle(const Holder& holder) { return !holder.Waits && !holder.Asks && holder.LastStep == holder.Since; }

// Which holder gives way, if any: the index in `holders` of the one to go. First each sign keeps its oldest holders,
// by `Kept`, in the order of `Keeps` (one kept by a sign does not take a place of the next). Of the rest, those that
// have overstayed go first, then the others, then the oldest few of those that wait (`Kept::Waiting`; the others that
// wait go with the rest), then those of a proven device, then the seasoned (`Holder`); each time from the
// source group that holds the most of them (the newcomer counting in its own), then the address of that group that
// holds the most, and of that address the one that goes first: of those that have not entered, the idle before the rest
// (`IsIdle`), and of each the one whose last step is the oldest, as a connection that has made no step toward the game
// since it came, or since its last, goes before one that is on its way; then of those in the game, the one that holds
// the most (`Holder::Weight`), then the youngest, as players stay for hours. Of two groups or two addresses as large,
// the one whose own would go first. So a crowd gives way from itself and never makes a player of its group the one to
// go by coming after him, not even a newcomer whose registration waits its turn while the crowd comes back younger than
// he as fast as it goes; a small group keeps its place beside a large one, and no holder is kept by a sign beyond its
// few. None only when every holder that may go is kept.
std::optional<size_t> WhoGivesWay(std::span<const Holder> holders, const Kept& kept);

}  // namespace common
