/*
 * Plays as a client and mirrors the server's records. Messages are taken one by one and go through
 * Apply, which changes the records they name; m_records finds those by sync id, so a record must
 * be registered before an update for it arrives. Snapshots replace the whole fight, and with it
 * the registered records of the old one. The waiting methods apply what they pass on the way, so
 * the mirror stays current while a test waits for an answer or a state.
 */
#include "support/network/FightFollower.h"

#include "common/core/Format.h"
#include "common/records/PropertyHelper.h"
#include "models/fight/FightStateId.h"
#include "models/player/Player.h"
#include "serialisation/account/ClientSyncMessages.h"
#include "serialisation/codec/ClientSyncObjectSerializer.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/RestoreMessages.h"
#include "serialisation/room/ContestMessages.h"
#include "serialisation/room/MatchMessages.h"

namespace support {

using namespace network;

namespace {

// Calls the function only if the package is of this type, which it tells by the address of the
// type's table.
template <class Message>
void When(const NetPackage& package, FunctionRef<void(const Message&)> apply) {
  if (package.MessageType() == &TableOf<Message>()) apply(package.GetMessage<Message>());
}

// A dictionary's key as its records hold it.
template <class Message>
using KeyOf = std::conditional_t<std::same_as<decltype(Message::Key), String>, std::string,
                                 std::remove_cvref_t<decltype(Message::Key)>>;

}  // namespace

std::string DescribeBoard(const LineGrid& grid) {
  std::string text;
  for (const LinePoint point : grid.PointsWhere([](const LineCell&) { return true; })) {
    const LineCell& cell = grid.CellAt(point);
    text += cell.IsEmpty()
                ? "."
                : Format("{0}/{1}/{2}/{3:D}", cell.DefineName(), cell.CardDefineName(), cell.HP(), cell.State());
    // The last column ends the line: of 3 columns, column 2 does.
    text += point.Col + 1 == grid.ColCount() ? '\n' : ' ';
  }
  return text;
}

FightFollower::FightFollower(const ServerProcess& server, const std::string& name, const std::string& scheme)
    : ProtocolClient(server, scheme), Player(EnterAs(name)) {
  // The player's record and all below it must be known before the first update; what is still
  // unread is dropped without being applied.
  Register(Player);
  ForgetUnread();
}

// Returns at once if the fight is already in that state; having no fight yet counts as not being
// there.
void FightFollower::UntilState(int32_t stateId) {
  while (!Fight || Fight->StateId != stateId) Apply(Next());
}

void FightFollower::Restore() {
  // The old fight has to go first, or the loop below would end at once without a new snapshot.
  ForgetFight();
  Send(ReportReadyMsg{});
  while (!Fight) Apply(Next());
}

void FightFollower::StartMatch(const std::string& mapName) {
  if (const int32_t errorCode = Do<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{mapName}).ErrorCode)
    throw std::runtime_error(Format("The match was refused with {0}.", errorCode));
  // The start notice, the snapshot and the standby report all come before the wait for the
  // battling state.
  StartBattle();
  UntilState(PVPFightStateId::RelaxedBattlingState);
}

void FightFollower::StartBattle() {
  Until<NotifyStartFightMsg>();
  Restore();
  Send(ReportStandbyMsg{});
}

Shared<IFightContext> FightFollower::Context() const {
  for (const auto& context : Fight->FightContexts()) {
    if (context->UserId() == UserId()) return context;
  }
  return nullptr;
}

std::optional<EntityIdPair> FightFollower::FindMove() const {
  LineGrid::PairList moves;
  if (!Board().DetectConnectCellPair(1, &moves)) return std::nullopt;
  return EntityIdPair{moves[0].StartCell->Id(), moves[0].EndCell->Id()};
}

int32_t FightFollower::Link(EntityIdPair pair) {
  return Do<ConnectLineCellRspMsg>(ConnectLineCellReqMsg{pair.StartCellId, pair.EndCellId}).ErrorCode;
}

void FightFollower::ClearBoard() {
  while (!Context()->CompletedBattle()) {
    const auto move = FindMove();
    // Without a move, or when the server refuses one, the next message may change the board, so
    // one is applied before trying again. Next throws if nothing comes, which ends a wait that
    // would otherwise last forever.
    if (!move || Link(*move) != 0) Apply(Next());
  }
}

// Takes in the record and, recursively, its children, since updates name a nested record by its
// own id. A record with an id already known replaces the earlier one.
void FightFollower::Register(const Shared<SyncRecord>& record) {
  m_records[record->SyncId()] = record;
  for (const auto& child : PropertyHelper::SyncChildren(*record)) Register(child);
}

// Walks the children as they are now, so it must run before they are detached from the record.
void FightFollower::Forget(SyncRecord& record) {
  m_records.erase(record.SyncId());
  for (const auto& child : PropertyHelper::SyncChildren(record)) Forget(*child);
}

// Only the cells are registered, never the grid itself; GridWithId finds a grid by its own id.
void FightFollower::ForgetCells(const LineGrid& grid) {
  for (const auto& [id, cell] : grid.Cells) Forget(*cell);
}

// The last fight's records are no longer told of, and a player who stays would keep every fight's.
void FightFollower::ForgetFight() {
  if (!Fight) return;
  for (const auto& context : Fight->FightContexts()) Forget(*context);
  for (const auto& team : Fight->FightTeams) Forget(*team);
  for (const auto& [side, grid] : Fight->LineGrids) ForgetCells(*grid);
  Fight.Reset();
}

void FightFollower::Adopt(Shared<IFightSyncData> fight) {
  // Before the new records are registered: if both fights used an id, forgetting the old one later
  // would erase the new record.
  ForgetFight();
  Fight = std::move(fight);
  for (const auto& context : Fight->FightContexts()) Register(context);
  for (const auto& team : Fight->FightTeams) Register(team);
  for (const auto& [side, grid] : Fight->LineGrids) Adopt(side, grid);
}

void FightFollower::Adopt(int32_t side, const Shared<LineGrid>& grid) {
  // When called for a new snapshot, the old grid is the given one itself: its cells are not
  // registered yet, so forgetting them changes nothing. A changed chessboard does replace another
  // grid, whose cells must go.
  if (const auto old = Fight->LineGrids.find(side); old != Fight->LineGrids.end() && old->second)
    ForgetCells(*old->second);
  Fight->LineGrids[side] = grid;
  for (const auto& [id, cell] : grid->Cells) Register(cell);
}

Shared<LineGrid> FightFollower::GridWithId(int64_t id) const {
  for (const auto& [side, grid] : Fight->LineGrids) {
    if (grid->Id() == id) return grid;
  }
  return nullptr;
}

void FightFollower::Apply(const NetPackage& package) {
  // The message's name goes in first; an update then replaces it with the member's name, and a
  // state change with text such as "State 3".
  Heard.emplace_back(package.MessageType()->Name);
  // The sync id names the record that owns the dictionary, and the property name the dictionary in
  // it. An id that is not registered throws.
  const auto addEntry = [&]<class Message>(const Message& added) {
    auto& entries = *PropertyHelper::GetCollection<ISyncDictionary<KeyOf<Message>>>(*m_records.at(added.SyncId),
                                                                                    added.PropertyName);
    const auto entry = ClientSyncObjectSerializer::Deserialize(entries.GetValueType(), added.ObjectBytes);
    // Registered along with its children, so that later updates can reach the new entry.
    Register(entry);
    entries.AddEntry(added.Key, entry);
  };
  When<ClientSyncIntKeyDictionaryAddMsg>(package, addEntry);
  When<ClientSyncLongKeyDictionaryAddMsg>(package, addEntry);
  When<ClientSyncStrKeyDictionaryAddMsg>(package, addEntry);
  // Every kind of key, as the client takes them: an entry that stayed here would refuse its key's next add.
  const auto removeEntry = [&]<class Message>(const Message& removed) {
    auto& entries = *PropertyHelper::GetCollection<ISyncDictionary<KeyOf<Message>>>(*m_records.at(removed.SyncId),
                                                                                    removed.PropertyName);
    // Looked up and forgotten before the removal, while the dictionary can still give the entry.
    if (const auto entry = entries.FindEntry(removed.Key)) Forget(*entry.template As<SyncRecord>());
    entries.Remove(removed.Key);
  };
  When<ClientSyncIntKeyDictionaryRemoveMsg>(package, removeEntry);
  When<ClientSyncLongKeyDictionaryRemoveMsg>(package, removeEntry);
  When<ClientSyncStrKeyDictionaryRemoveMsg>(package, removeEntry);
  When<ClientSyncUpdateMsg>(package, [&](const auto& update) {
    Heard.back() = update.PropertyName;
    PropertyHelper::SetValue(*m_records.at(update.SyncId), update.PropertyName, update.Value);
  });
  When<RegisterContestRspMsg>(package, [&](const auto& answer) {
    // The answer may carry no contest.
    if (answer.Contest) Register(answer.Contest);
  });
  When<PVPRestoreSyncDataMsg>(package, [&](const auto& restore) { Adopt(restore.Data); });
  When<PVERestoreSyncDataMsg>(package, [&](const auto& restore) { Adopt(restore.Data); });
  When<LastStandModeRestoreSyncDataMsg>(package, [&](const auto& restore) { Adopt(restore.Data); });
  When<NotifyChangeChessboardMsg>(package, [&](const auto& change) { Adopt(change.Union, change.LineGrid); });
  When<NotifyGridBatchCellPosExchangeMsg>(package, [&](const auto& moved) {
    GridWithId(moved.LineGridId)->BatchExchangePosition(moved.BatchExchange, false, false);
  });
  // The assignment inside the argument is what moves the fight to the state that UntilState waits
  // for.
  When<NotifyStateChangedMsg>(
      package, [&](const auto& changed) { Heard.back() = Format("State {0}", Fight->StateId = changed.StateId); });
}

}  // namespace support
