#pragma once

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/core/FunctionRef.h"
#include "common/core/Singleton.h"
#include "common/core/log/RepeatedFault.h"
#include "network/transports/INetServer.h"
#include "server/core/GatewayTuning.h"

namespace server {

// The connections of each address, over every gateway, and of the process. A door's connection is counted from the
// gateway's `Accept`, which its transport's `OnAddConnection` calls (a TCP socket once accepted, a WebSocket once
// upgraded, a KCP session once the peer has answered its handshake), to its `OnDisconnected`; among those that have
// not entered the game, until its session first enters; and against the process's files if it holds a descriptor of
// its own (`HoldsDescriptor`), which a KCP session does not. Those that have not entered are kept by source group
// (`SourceGroupOf`). The transports call it from their own threads, and the main thread tells of entries, of sign-ins
// under way and of those that have signed in.
class Admissions : public Singleton<Admissions> {
 public:
  // No bound refuses a newcomer for what others hold; each makes one that has not entered give way instead. At the
  // bounds of its own address, the address's oldest that may go gives way to each newcomer, those that have sent no
  // whole package before those that have: every local player shares 127.0.0.1 with whatever else runs on the machine,
  // so the address's strangers wait behind each other and not in front of its players. One that has been held for less
  // than `NewcomerGrace`, that has signed in, or whose sign-in is under way keeps its place there, and when none may go
  // the newcomer is let in past the address's bounds. Past the bound of all that have not entered, or of the process's
  // files, one gives way from the source group that holds the most of them (of two as large, the one that grew last),
  // the address that has none of its own in the game and holds the most (`FirstToGo`), its oldest, those that have not
  // sent a whole package yet before those that have; those that have signed in go only once no other may, by the same
  // order. So a crowd waits behind itself, a player of a small group is not pushed out by it, and the one address that
  // a group's players share keeps its place beside a crowd's many in that group. A connection whose sign-in is under
  // way does not give way; a newcomer is refused only when none may. False when it is refused. The first refusal of
  // each kind, after a time without, is logged, and so is the first to give way while a crowd lasts, of all addresses
  // and of each.
  bool Admit(const Shared<INetConnection>& connection, const std::string& address, const GatewayTuning& tuning);
  // Once for each connection, when its first whole package has come.
  void Hear(const INetConnection* connection);
  // From the main thread: whether the connection has a sign-in request that has been read and not yet answered.
  void SetUnderWay(const INetConnection* connection, bool underWay);
  // From the main thread: whether the connection has proved an account's password, or a channel has vouched for it.
  void SetSignedIn(const INetConnection* connection, bool signedIn);
  // Once for each connection, when it first enters the game.
  void Enter(const INetConnection* connection);
  void Release(const INetConnection* connection);

 private:
  struct Holding {
    int32_t Connections = 0;
    int32_t Unentered = 0;
    int32_t Leaving = 0;   // that have given way and not yet ended
    int32_t WarnedAt = 0;  // what it held when the first of its own gave way; 0 until one does, and once it has halved
  };
  using Queue = std::list<const INetConnection*>;
  // Those of an address that have not entered, the oldest first: not yet heard; heard, in the order of their first
  // package; signed in, in the order of their sign-in.
  struct Source {
    Queue Silent, Heard, SignedIn;
    uint64_t GrewAt = 0;  // the admission that last joined it
    int32_t InGame = 0;   // the address's connections that have entered

    size_t Unentered() const { return Silent.size() + Heard.size() + SignedIn.size(); }
  };
  // The group that gives way first: the largest, of two as large the one that grew last. Nothing grew twice at the
  // same admission.
  struct Group;
  struct Larger {
    bool operator()(const Group* left, const Group* right) const;
  };
  // The address of a group that gives way first: one with none of its own in the game before one with players there,
  // then the largest, of two as large the one that grew longest ago.
  struct FirstToGo {
    bool operator()(const Source* left, const Source* right) const {
      return std::tuple(left->InGame == 0, left->Unentered(), right->GrewAt) >
             std::tuple(right->InGame == 0, right->Unentered(), left->GrewAt);
    }
  };
  // Those of a source group, by address.
  struct Group {
    std::map<std::string, Source> Addresses;
    std::set<const Source*, FirstToGo> Ranked;
    size_t Count = 0;
    uint64_t GrewAt = 0;

    size_t Unentered() const { return Count; }
  };
  struct Admitted {
    std::string Address;
    std::string Group;
    std::weak_ptr<INetConnection> Connection;
    // Its place in its group, until it enters or gives way.
    std::optional<Queue::iterator> Waiting;
    int64_t AdmittedAt = 0;  // by `Clock::MonotonicMilliseconds`
    bool Heard = false;
    bool SignedIn = false;
    bool Entered = false;
    bool UnderWay = false;
    // A descriptor of its own, which a KCP session, sharing its server's socket, does not hold.
    bool HoldsFile = true;
    // It has given way, and is no longer counted against the bounds of all.
    bool Leaving = false;
  };
  bool Take(const Shared<INetConnection>& connection, const std::string& address, const GatewayTuning& tuning,
            std::vector<std::weak_ptr<INetConnection>>& givingWay);
  bool GiveWay(std::vector<std::weak_ptr<INetConnection>>& givingWay, bool forFile, const INetConnection* newcomer);
  // At the bounds of the address, of the source group given, before the newcomer joins it: one at most.
  void GiveWayAt(const std::string& group, const std::string& address, Holding& holding, const GatewayTuning& tuning,
                 std::vector<std::weak_ptr<INetConnection>>& givingWay);
  void Leave(Admitted& leaving, std::vector<std::weak_ptr<INetConnection>>& givingWay);
  // The queue of its source that holds it.
  Queue& QueueOf(Source& source, const Admitted& admitted) {
    return admitted.SignedIn ? source.SignedIn : admitted.Heard ? source.Heard : source.Silent;
  }
  // The admitted connection's group and address.
  std::pair<Group*, Source*> PlaceOf(const Admitted& admitted);
  void Regroup(Group& group, Source& source, FunctionRef<void()> change);
  void StopWaiting(Admitted& admitted);
  // After the address's connections in the game have changed.
  void Recount(const Admitted& admitted, const Holding& holding);

  std::mutex m_lock;
  std::map<std::string, Holding> m_addresses;
  std::map<const INetConnection*, Admitted> m_connections;
  std::map<std::string, Group> m_groups;  // those that hold any that have not entered
  std::set<const Group*, Larger> m_ranked;
  size_t m_unentered = 0;      // in all groups
  uint64_t m_admissions = 0;   // so far
  size_t m_files = 0;          // held by those admitted that have not given way
  size_t m_crowdWarnedAt = 0;  // what had not entered when the first gave way; 0 until one does
  bool m_warnedOfFiles = false;
  // A crowd whose sign-ins are under way is refused newcomers as fast as they come, and a release lets one more in.
  RepeatedFault m_refusingUnderWay{"Refusing connections"};
};

}  // namespace server
