#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "common/collections/GiveWay.h"
#include "common/core/Singleton.h"
#include "common/core/log/RepeatedFault.h"
#include "network/transports/INetServer.h"
#include "server/core/GatewayTuning.h"

namespace server {

// The connections of each address, over every gateway, and of the process. A door's connection is counted from the
// gateway's `Accept`, which its transport's `OnAddConnection` calls (a TCP socket once accepted, a WebSocket once
// upgraded, a KCP session once the peer has answered its handshake), to its `OnDisconnected`; among those that have
// not entered the game, until its session first enters; and against the process's files if it holds a descriptor of
// its own (`HoldsDescriptor`), which a KCP session does not. The transports call it from their own threads, and the
// main thread tells of entries, of steps toward the game, of hashes that wait and of those that have signed in.
class Admissions : public Singleton<Admissions> {
 public:
  // No bound refuses a newcomer for what others hold; each makes one that has not entered give way instead, as
  // `common::WhoGivesWay` picks it by `KeptBy`: a sign-in or registration whose hash waits in the password queue, one
  // that signed in less than `SignedInGraceMs` ago, and one of an address with players in the game, or that one entered
  // from within `PlayersAddressMs`, keep their places, each for its oldest few; one that signed in longer ago goes
  // first; then the rest, with those whose hash waits beyond the oldest few of them; then those few; then those that
  // signed in within their grace from a device that the account knows; then those signed in to seasoned accounts, each
  // from the source group that holds the most of them (the newcomer counting in its own), then its address that holds
  // the most, the one whose last step toward the game is the oldest first (`Step`). At the bounds of its own address,
  // the address's own give way so, of those held for `NewcomerGrace` at least: every local player shares 127.0.0.1 with
  // whatever else runs on the machine, so the address's strangers make room for each other and not for its players;
  // when none may, the newcomer is let in past the address's bounds. Past the process's files, those in the game that
  // hold one are among the holders too, their oldest few kept, the rest going by group and address after those that
  // have not entered, the youngest first; one that goes is let go by the action given at its entry, which tells him
  // why. Past the bound of all that have not entered, or of the process's files, a newcomer is refused only when every
  // one that might go is kept, which the numbers leave to bounds far below them. False when it is refused. Refusals are
  // told when they begin, then once a period with how many (`RepeatedFault`), and their end at the first admission
  // after `QuietMs` without one; the first to give way while a crowd lasts is told too, of all addresses and of each.
  //
  // `asking`, if given, counts the connection's packages that wait for the main thread: while any does, its request is
  // on its way (`common::Holder::Asks`), as a newcomer's registration is between its arrival and the password queue's
  // taking it up.
  bool Admit(const Shared<INetConnection>& connection, const std::string& address, const GatewayTuning& tuning,
             std::shared_ptr<const std::atomic<int32_t>> asking = {});
  // From the main thread: whether the connection's request waits in the password queue (`Session::Work`). Its oldest
  // few keep their places by the sign, and the next few give way after every one that does not wait; the rest go with
  // those, by group, so that a crowd that keeps its hashes waiting holds those places and no more.
  void SetUnderWay(const INetConnection* connection, bool underWay);
  // From the main thread: whether the connection has proved an account's password, or a channel has vouched for it,
  // and whether that account is one that the password queue ranks as seasoned: such a one gives way after all that
  // are not, in the game too; and whether it signed in from a device that its account knows, by its fast check: within
  // its grace, such a one gives way after those whose hash waits.
  void SetSignedIn(const INetConnection* connection, bool signedIn, bool seasoned = false, bool provenDevice = false);
  // From the main thread: the connection has made a step toward the game, work that the server did at its maker's
  // cost, as a registration whose slow hash the password queue made, or a sign-in whose password it found right
  // (`Session::Work::Done`); one that the queue dropped, or a password that did not match, is none. It gives way after
  // those whose last step is older. Its entry is one too.
  void Step(const INetConnection* connection);
  // Once for each connection, when it first enters the game. `letGo`, from a transport's thread, ends the connection
  // when it gives way in the game; without one, it is disconnected.
  void Enter(const INetConnection* connection, std::function<void()> letGo = {});
  // Whether the connection comes from an address that bears the players' sign: one with players in the game, or from
  // which one entered within `PlayersAddressMs`.
  bool FromPlayersAddress(const INetConnection* connection);
  void Release(const INetConnection* connection);

  // Throws, naming the table, when the bound of all that have not entered leaves no place beyond those that the signs
  // and the tier of those that wait keep (`GiveWayNumbers::UnenteredKept`): there a crowd that makes every sign would
  // hold every place. The files that the signs keep are in the sum of the descriptors (`DescriptorSum`).
  static void RequireRoomBeyondKept(const GatewayTuning& tuning);
  // What each sign keeps, the players' address as many as one address may hold.
  static common::Kept KeptBy(const GatewayTuning& tuning);

  // A time without refusals, after which their spell is told to have ended.
  static constexpr int64_t QuietMs = 10'000;
  // Addresses remembered so, beyond which those that have lost the sign are forgotten, and then no more are taken.
  static constexpr size_t MostEntriesKept = 65'536;
  // How many of those chosen to give way, one after another, are looked at for a request that has arrived unread, so
  // that a crowd that sends a byte and no more costs each admission a few snapshots at most.
  static constexpr size_t UnreadLooks = 3;

 private:
  struct Holding {
    int32_t Connections = 0;
    int32_t Unentered = 0;  // of those, that have not entered the game and have not been told to go
    int32_t Leaving = 0;    // that have given way and not yet ended
    int32_t WarnedAt = 0;   // what it held when the first of its own gave way; 0 until one does, and once it has halved
    std::string Address;    // the same as its key, for the snapshot's holders to share
    std::string Group;      // its source group
    int64_t EnteredAt = INT64_MIN / 2;  // when one of its connections last entered the game, as `m_entries` keeps it
  };
  struct Admitted {
    std::string Address;
    Holding* Held = nullptr;  // its address's, which lasts as long as any of its connections
    std::weak_ptr<INetConnection> Connection;
    uint64_t Order = 0;     // of its admission, the first 1
    uint64_t LastStep = 0;  // in the same order, its last step toward the game, or its admission
    std::function<void()> LetGo;
    int64_t AdmittedAt = 0;  // by `Clock::MonotonicMilliseconds`
    int64_t SignedInAt = 0;
    bool SignedIn = false;
    bool Entered = false;
    bool UnderWay = false;
    bool Seasoned = false;      // signed in to a seasoned account
    bool ProvenDevice = false;  // signed in from a device that the account knows, by its fast check
    // A descriptor of its own, which a KCP session, sharing its server's socket, does not hold.
    bool HoldsFile = true;
    // It has given way, and is no longer counted against the bounds.
    bool Leaving = false;
    std::shared_ptr<const std::atomic<int32_t>> Asking;  // its packages that wait for the main thread, if counted
  };
  // Of those that have not entered, from `address` if one is given, else of all (holding a file, with those in the game
  // that hold one, for a file), the one that gives way to `newcomer`, or null.
  const INetConnection* WhoGivesWay(const INetConnection* newcomer, const std::string* address, bool forFile,
                                    int64_t settled, const GatewayTuning& tuning);
  // One that is told to go: its connection, or the action that lets it go.
  struct GivingWay {
    std::weak_ptr<INetConnection> Connection;
    std::function<void()> LetGo;
  };
  bool Take(const Shared<INetConnection>& connection, const std::string& address, const GatewayTuning& tuning,
            std::shared_ptr<const std::atomic<int32_t>> asking, std::vector<GivingWay>& givingWay);
  static bool IsPlayersAddress(const Holding& holding, int64_t now);
  void Leave(const INetConnection* leaving, std::vector<GivingWay>& givingWay);
  void Refused(bool forFiles, const GatewayTuning& tuning);

  std::mutex m_lock;
  std::map<std::string, Holding> m_addresses;
  std::map<const INetConnection*, Admitted> m_connections;
  std::set<const INetConnection*> m_unentered;  // that have not entered, nor been told to go
  std::map<std::string, int64_t> m_entries;     // when a connection of each address last entered the game
  uint64_t m_order = 0;                         // of admissions and steps so far
  size_t m_files = 0;                           // held by those admitted that have not given way
  size_t m_crowdWarnedAt = 0;                   // what had not entered when the first gave way; 0 until one does
  int64_t m_playersLetGoAt = INT64_MIN / 2;     // when the last in the game gave way
  // The spells of refusals, for the bound of those that have not entered and of the files, and when the last of each
  // came.
  common::RepeatedFault m_refusals[2] = {
      common::RepeatedFault("Refusing connections, every one that has not entered the game being kept by its signs"),
      common::RepeatedFault("Refusing connections, so that files stay for the server's own")};
  int64_t m_refusedAt[2] = {};
  std::vector<common::Holder> m_snapshot;
  std::vector<const INetConnection*> m_candidates;
};

}  // namespace server
