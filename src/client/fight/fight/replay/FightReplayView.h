#pragma once

#include <map>

#include "appcore/fight/replay/FightReplayPlayer.h"
#include "client/fight/fight/board/OthersCellCheckerboard.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"
#include "common/collections/OrderedMap.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "models/fight/context/PVPFightContext.h"

namespace client {

// Plays a recorded fight back on boards of its own: the followed player's large, everyone's small, and a list of the
// props that were used. The results open it through the road that it installs, with a `FightReplayPlayer`.
class FightReplayView : public UIBaseView {
 public:
  void SetPlayer(const Shared<FightReplayPlayer>& replayPlayer);
  // Empty while the view is closed.
  const Shared<FightReplayPlayer>& Player() const { return m_player; }

  // The view's own copy of each union's board, which its players' boards share.
  const std::map<int32_t, Shared<LineGrid>>& LineGrids() const { return m_lineGrids; }

 private:
  void DoOpenComplete() override;
  void DoCloseStart() override;

  void Follow();
  void Unfollow();
  void OnPlayBtnClick(bool isOn);
  void OnClickIncSpeed();
  void OnClickDecSpeed();
  void OnPlayMultipleChanged(int32_t playMultiple);
  void OnClickOthersBoard(CellCheckerboard& checkerboard, const Shared<IFightContext>& fightContext);

  void OnTick(const ReplayRecord& record);
  void OnPlayerEnterGame(const ReplayRecord& record);
  void OnInitChessboard(const ReplayRecord& record);
  void OnFightStart();
  void OnCellDestroyed(const GridCellDestroyedRecord& record);
  void OnCellReborn(const GridCellReBornRecord& record);
  void OnConnectLineCell(const ConnectCellRecord& record);
  void OnFireSkill(const FireSkillRecord& record);
  void OnFireSkillZhaDan(const ZhaDanSkillRecord& record);
  void OnGridCellPosChanged(const GridCellPosChangedRecord& record);
  void OnBattleOver();

  void SetMainBoard(const Shared<PVPFightContext>& fightContext, const Shared<LineGrid>& lineGrid);
  OthersCellCheckerboard& AddBoard();
  void CleanBoard();
  void ForgetGrids();
  Shared<LineGrid> GridWithId(int64_t lineGridId) const;
  Shared<PVPFightContext> ContextOf(int32_t userId) const;
  bool MainBoardShows(int32_t side) const;

  Ref<Label> playMultiple;
  Ref<CellCheckerboard> myCheckerboard;
  Ref<Label> myTargetPlayerNickname;
  PooledRows<OthersCellCheckerboard> _boardListRect;
  PooledRows<Label> skillFireRecordList;
  Ref<ScrollView> skillFireRecordScroll;
  Ref<Toggle> playStatusBtn;

  std::map<int32_t, Shared<LineGrid>> m_lineGrids;  // by union
  std::map<int32_t, Ref<OthersCellCheckerboard>> m_cellCheckerboards;
  OrderedMap<int32_t, Shared<PVPFightContext>> m_fightContexts;  // by user id, in the order of the recording
  Shared<FightReplayPlayer> m_player;
  Subscriptions m_whileFollowed;
  GameMode _gameMode{};
  GameType _gameType{};
  Shared<LineGridFileDefine> _gridFileDefine;
  bool m_opened = false;
};

}  // namespace client
