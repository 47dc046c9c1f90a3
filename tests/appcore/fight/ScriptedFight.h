/*
 * Runs a fight through the messages a server would send, with both boards built in the test
 * itself. Begin opens the fight and delivers a restore snapshot; after that a case changes single
 * records by sync id, sends link notices and reads the outcome from the controller. Snapshot,
 * updates and lookups find the same cell only because they share the arithmetic in BoardId and
 * CellId. When the case ends, the destructor compares the number of synced records with the number
 * at the start and expects an error log with no entries.
 */
#pragma once

#include "appcore/fight/FightManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/sync/ClientSyncManager.h"
#include "models/board/LineGridConfig.h"
#include "serialisation/account/ClientSyncMessages.h"
#include "serialisation/fight/RestoreMessages.h"
#include "support/appcore/ManagerTest.h"
#include "support/models/TestBoard.h"

namespace appcore {

using support::PictureOf;
using testing::ElementsAre;
using testing::IsEmpty;

// A fight of two unions against a scripted server. The player is in union 1, and a rival in union 2.
class ScriptedFight : public support::ManagerTest {
 protected:
  static constexpr int32_t Rival = 10002;
  static constexpr int32_t Plain = 0, Watery = 1;  // the layouts
  using Picture = std::vector<std::string>;

  // The managers below are started by their member initialisers before this body runs, so clearing
  // the log here drops whatever set-up wrote and leaves the destructor to judge the case alone.
  // TestTables has to be static, as it is called before any member exists.
  ScriptedFight() : ManagerTest(TestTables()) {
    LiveController::Instance().ClientConfig.EnabledAdvancePresent = true;
    log.Clear();
  }
  ~ScriptedFight() override {
    // The controller has to be let go before the count is compared. The member still holds a
    // reference at this point, so the records must leave the sync manager through this call and
    // not through the controller's destruction.
    fights.SetController(nullptr);
    LiveController::Instance().ClientConfig = {};
    EXPECT_EQ(sync.Count(), syncedAtStart);
    EXPECT_THAT(log.Errors(), IsEmpty());
  }

  // Side 1 has board 1000 and cells from 1001, side 2 has board 2000 and cells from 2001, so
  // CellId(2, 3) is 2004. A board must stay below 1000 cells, or its last id would be the next
  // side's board.
  static int64_t BoardId(int32_t side) { return side * 1000; }
  static int64_t CellId(int32_t side, int32_t index) { return BoardId(side) + 1 + index; }

  // As it comes off the wire, which no pool knows of.
  static Shared<LineGrid> Board(int32_t side, const Picture& picture) {
    const support::TestBoard drawn(picture);
    auto board = New<LineGrid>();
    board->SyncId.Set(BoardId(side));
    board->RowCount.Set(drawn->RowCount());
    board->ColCount.Set(drawn->ColCount());
    board->GridLayout = Grid<int64_t>(drawn->RowCount(), drawn->ColCount());
    board->DestroyableCellsMaxCount.Set(drawn->DestroyableCellsCount());
    for (const auto& original : drawn->Cells.Values()) {
      const auto cell = original->Snapshot();
      // The size before the cell is added serves as its index, so ids follow the order in which
      // the drawn cells are listed. The id is set first because the layout and the map key are
      // both read from the cell.
      cell->SyncId.Set(CellId(side, static_cast<int32_t>(board->Cells.size())));
      board->GridLayout(cell->LinePoint().Row, cell->LinePoint().Col) = cell->Id();
      board->Cells.Add(cell->Id(), cell);
    }
    return board;
  }

  // The rival comes first. A context's sync id is its user id, and a team's its union.
  template <class Data = PVPRestoreFightSyncData>
  static Shared<Data> Snapshot(const Picture& picture = {"aabb", "cddc"}) {
    auto data = New<Data>();
    data->LineGridName = "Board_Test";
    for (const auto& [side, userId] : {std::pair(2, Rival), std::pair(1, Me)}) {
      // The context type is taken from the list in Data, so a snapshot type with other contexts
      // works too. The index is not evaluated inside decltype, so the empty list does no harm.
      const auto context = New<std::remove_reference_t<decltype(*data->Contexts[0])>>();
      context->SyncId.Set(userId);
      context->UserId.Set(userId);
      context->Union.Set(side);
      data->Contexts.push_back(context);
      const auto team = New<FightTeam>();
      team->SyncId.Set(side);
      team->Union.Set(side);
      // Equals the number of squares in the default picture, two rows of four. It stays 8 when a
      // case passes another picture.
      team->InitialTotalDestroyablePieceCount.Set(8);
      data->FightTeams.push_back(team);
      data->LineGrids[side] = Board(side, picture);
    }
    return data;
  }

  // The controller is there only once the notice has been delivered. The member keeps it alive for
  // the returned reference, and the type named by the caller must fit the map.
  template <class Controller = BaseFightController>
  Controller& Open(const std::string& map = "Map_Fun_Solo") {
    server.Deliver(NotifyStartFightMsg{map});
    controller = fights.Controller();
    return *controller.As<Controller>();
  }
  // The default argument is evaluated anew at each call, so no two fights share records.
  BaseFightController& Begin(const Shared<PVPRestoreFightSyncData>& data = Snapshot()) {
    Open();
    server.Deliver(PVPRestoreSyncDataMsg{data});
    return *controller;
  }

  void Sync(int64_t syncId, const char* member, int32_t value) {
    server.Deliver(ClientSyncUpdateMsg{syncId, member, Value(value), -1});
  }
  void ClearOnServer(int32_t side, std::initializer_list<int32_t> indices) {
    for (const int32_t index : indices) {
      Sync(CellId(side, index), "HP", 0);
      Sync(CellId(side, index), "State", static_cast<int32_t>(LineCellState::Destroyed));
    }
  }
  LineCell& Shown(int32_t index) { return *controller->ShownLineGridOf(1)->GetCell(CellId(1, index)); }
  int32_t Link(int32_t first, int32_t second) { return controller->ConnectLineCell(Shown(first), Shown(second)); }
  // The cells are cleared by sync updates before the link is announced and answered, so the
  // controller hears of the link when its records already show the cells destroyed.
  void AcceptLink(int32_t first, int32_t second) {
    ClearOnServer(1, {first, second});
    server.Deliver(NotifyConnectLineCellMsg{Me, 1, {}, CellId(1, first), CellId(1, second)});
    server.Deliver(ConnectLineCellRspMsg{0, CellId(1, first), CellId(1, second)});
  }

  // Members are initialised in the order they are declared: the sync manager starts before the
  // fight manager, and syncedAtStart further down can count only because sync is already bound.
  ClientSyncManager& sync = Start<ClientSyncManager>();
  FightManager& fights = Start<FightManager>();
  Shared<BaseFightController> controller;

 private:
  static std::map<std::string, std::string> TestTables() {
    return {{"LineGridFileDefines.json", R"({"Board_Test": {"ChessboardDefineName": "Rules_Beginner",
                                                            "FileNames": ["Plain.json", "Watery.json"]}})"},
            {"Plain.json", R"({"Picture": ["1111", "1111"]})"},
            {"Watery.json", R"({"Picture": ["1111", "1111"], "Rivers": [{"Path": [{"Row": 0, "Col": 0}]}],
                                "Tide": {"Points": [{"Row": 1, "Col": 0}]}})"}};
  }

  size_t syncedAtStart = sync.Count();
};

}  // namespace appcore
