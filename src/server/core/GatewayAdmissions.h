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
#include "network/transports/INetServer.h"
#include "server/core/GatewayTuning.h"

namespace server {

// The connections of each address, over every gateway, and of the process. A door's connection is counted from the
// gateway's `Accept`, which its transport's `OnAddConnection` calls (a TCP socket once accepted, a WebSocket once
// upgraded, a KCP session once the peer has answered its handshake), to its `OnDisconnected`; among those that have
// not entered the game, until its session first enters; and against the process's files if it holds a descriptor of
// its own (`HoldsDescriptor`), which a KCP session does not. Those that have not entered are kept by source group
// (`SourceGroupOf`). The transports call it from their own threads, and the main thread tells of entries and of
// sign-ins under way.
class Admissions : public Singleton<Admissions> {
 public:
  // False when the connection is to be closed at once, its address holding all that it may. Past the bound of all that
  // have not entered, or of the process's files, one that has not entered gives way, so that a newcomer is let in
  // whatever a crowd of strangers holds: of the source group that holds the most of them (of two as large, the one that
  // grew last), the address that has none of its own in the game and holds the most (`FirstToGo`), its oldest, those
  // that have not sent a whole package yet before those that have. So a crowd waits behind itself, a player of a small
  // group is not pushed out by it, and the one address that a group's players share keeps its place beside a crowd's
  // many in that group. A connection whose sign-in is under way does not give way; a newcomer is refused only when none
  // may. The first refusal of each kind, after a time without, is logged, and so is the first to give way while a crowd
  // lasts.
  bool Admit(const Shared<INetConnection>& connection, const std::string& address, const GatewayTuning& tuning);
  // Once for each connection, when its first whole package has come.
  void Hear(const INetConnection* connection);
  // From the main thread: whether the connection has a sign-in request that has been read and not yet answered.
  void SetUnderWay(const INetConnection* connection, bool underWay);
  // Once for each connection, when it first enters the game.
  void Enter(const INetConnection* connection);
  void Release(const INetConnection* connection);

 private:
  struct Holding {
    int32_t Connections = 0;
    int32_t Unentered = 0;
    bool Warned = false;
  };
  // Those of an address that have not entered, the oldest first: not yet heard, and heard, in the order of their first
  // package.
  struct Source {
    std::list<const INetConnection*> Silent, Heard;
    uint64_t GrewAt = 0;  // the admission that last joined it
    int32_t InGame = 0;   // the address's connections that have entered

    size_t Unentered() const { return Silent.size() + Heard.size(); }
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
    std::optional<std::list<const INetConnection*>::iterator> Waiting;
    bool Heard = false;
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
  bool m_warnedOfFiles = false, m_warnedOfUnderWay = false;
};

}  // namespace server
