#pragma once

#include "models/board/EntityIdPair.h"
#include "models/board/LineGrid.h"
#include "models/fight/context/RestoreFightSyncData.h"
#include "support/network/ProtocolClient.h"
#include "support/network/TableOverrides.h"

namespace support {

// A line for each row, with each cell's kind, face, hit points and state.
std::string DescribeBoard(const models::LineGrid& grid);

// A player who takes every message in order, and keeps their record and their fight as the server describes them.
class FightFollower : public ProtocolClient {
 public:
  FightFollower(const ServerProcess& server, const std::string& name, const std::string& scheme = "tcp");

  common::Shared<models::Player> Player;
  common::Shared<models::IFightSyncData> Fight;
  // What has come since the last request: the names of messages, of members that were updated, and "State N".
  std::vector<std::string> Heard;

  // Follows the fight up to the next message of that type.
  template <class T>
  T Until() {
    for (;;) {
      const network::NetPackage package = Next();
      Apply(package);
      if (package.MessageType() == &common::TableOf<T>()) return package.GetMessage<T>();
    }
  }
  template <class Response, class Request>
  Response Do(const Request& request) {
    Heard.clear();
    Send(request);
    return Until<Response>();
  }
  void UntilState(int32_t stateId);

  // Reports ready, and takes the snapshot.
  void Restore();
  // From a quick match to the start of its battle.
  void StartMatch(const std::string& mapName);
  // From the start notice on.
  void StartBattle();

  common::Shared<models::IFightContext> Context() const;
  models::LineGrid& Board() const { return *Fight->LineGrids.at(Context()->Union()); }
  // Empty when the board has no move.
  std::optional<models::EntityIdPair> FindMove() const;
  // Returns the error code.
  int32_t Link(models::EntityIdPair pair);
  // Links, or waits for a move, until the battle is completed.
  void ClearBoard();

 private:
  void Apply(const network::NetPackage& package);
  void Register(const common::Shared<common::SyncRecord>& record);
  void Forget(common::SyncRecord& record);
  void ForgetCells(const models::LineGrid& grid);
  void ForgetFight();
  void Adopt(common::Shared<models::IFightSyncData> fight);
  void Adopt(int32_t side, const common::Shared<models::LineGrid>& grid);
  common::Shared<models::LineGrid> GridWithId(int64_t id) const;

  std::map<int64_t, common::Shared<common::SyncRecord>> m_records;
};

}  // namespace support
