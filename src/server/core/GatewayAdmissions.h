#pragma once

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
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
  // whatever a crowd of strangers holds: of the source group that holds the most of them (of two as large, the one
  // that grew last), the oldest, those that have not sent a whole package yet before those that have. So a crowd
  // waits behind itself, and a player of a small group is not pushed out by it. A connection whose sign-in is under
  // way does not give way; a newcomer is refused only when none may. The first refusal of each kind, after a time
  // without, is logged, and so is the first to give way while a crowd lasts.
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
  // Those of a source group that have not entered, the oldest first: not yet heard, and heard, in the order of their
  // first package.
  struct Group {
    std::list<const INetConnection*> Silent, Heard;
    uint64_t GrewAt = 0;  // the admission that last joined it

    size_t Unentered() const { return Silent.size() + Heard.size(); }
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
  // The largest first.
  struct Larger {
    bool operator()(const Group* left, const Group* right) const;
  };

  bool Take(const Shared<INetConnection>& connection, const std::string& address, const GatewayTuning& tuning,
            std::vector<std::weak_ptr<INetConnection>>& givingWay);
  bool GiveWay(std::vector<std::weak_ptr<INetConnection>>& givingWay, bool forFile, const INetConnection* newcomer);
  void Regroup(Group& group, FunctionRef<void()> change);
  void StopWaiting(Admitted& admitted);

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
