/*
 * Fills one player's row in a result table. FightResultRow works out which facts may be shown yet
 * and writes them into columns found by node name, while FightResultBaseItem on the same node
 * shows the player and runs the buttons. Init stores the user and fight ids that the buttons and
 * listeners rely on, so it must run before a row is used.
 */
#include "client/fight/settlement/widgets/ResultRows.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/FriendManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/fight/settlement/SettlementTexts.h"
#include "client/screens/playerspace/UIComplainView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "client/widgets/player/PlayerBadges.h"
#include "engine/tween/NodeTweens.h"
#include "views/PlayerSpace.h"

namespace client {

COMPONENT(FightResultBaseItem, headIcon, playerSex, nickname, _likeBtnButton, addFriendBtn, reportCheaterBtn,
          OnClickAddFriend, OnClickReportCheater);
COMPONENT(FightResultRow);

void FightResultBaseItem::Init(int64_t fightId, const PlayerInfo& player, int32_t place) {
  m_fightRecordId = fightId;
  m_userId = player.UserId;
  GetNode().Set("mine", m_userId == PlayerManager::MyUserId());
  GetNode().Set("place", place);
  ShowHead(*headIcon, player);
  ShowName(*nickname, player);
  playerSex->SetSex(player.Sex);
  _likeBtnButton->Refresh(m_userId, player.LikeCount);
  addFriendBtn->SetInteractable(!FriendManager::Instance().GetFriendByUserId(m_userId));
  // Rows are pooled, so a button switched off for an earlier player has to be switched on again.
  reportCheaterBtn->SetInteractable(true);
}

// A row's own request tells its refusal; whoever sent it, a success ends the row's offer.
void FightResultBaseItem::OnEnabled() {
  // Each enabled row hears every answer, hence the comparison with its own user; a failed request
  // may bring no friend at all.
  WhileEnabled(FriendManager::Instance().OnAddFriend, this, [this](int32_t errorCode, const Shared<Friend>& added) {
    if (errorCode == EC::Success && added && added->FriendId() == m_userId) addFriendBtn->SetInteractable(false);
  });
  WhileEnabled(PlayerController::Instance().OnComplain, this,
               [this](int32_t errorCode, ComplainReason, int32_t target) {
                 if (errorCode == EC::Success && target == m_userId) reportCheaterBtn->SetInteractable(false);
               });
}

void FightResultBaseItem::ShowAnimation(float delay, float duration) {
  // Hidden at once, so that the row does not stand in full view during the delay. Older tweens are
  // ended first, or an earlier fade would work against the new one.
  GetNode().SetAlpha(0);
  Tweens::KillAllOf(&GetNode());
  Tweens::Fade(GetNode(), 1, duration).SetDelay(delay);
}

void FightResultBaseItem::OnClickAddFriend() {
  FriendManager& friends = FriendManager::Instance();
  // Here a success only brings the hint; the listener from OnEnabled switches the button off.
  Request(EnabledScope(), friends.OnAddFriend, friends.AddFriend(m_userId),
          [] { HintUtility::ShowHint(Language::AddFriendReqSent()); });
}

void FightResultBaseItem::OnClickReportCheater() {
  const auto view = UIViewManager::ShowView<UIComplainView>();
  if (!view) return;
  view->SetUserId(m_userId);
  // The fight's id goes along with the complaint, so that it can be traced to this fight.
  view->SetPlayerInvisibleRemark(std::to_string(m_fightRecordId));
}

namespace {

// The order decides: a player who escaped from a fight still running reads as escaped, not as
// battling. A time appears just for a cleared board, since otherwise it would pass for a finish.
std::string OutcomeText(const PvpLine& line, bool isDecided) {
  if (line.Escaped) return Language::Escaped();
  if (!isDecided) return Language::Battling();
  return line.UnerasedAllCells ? SpentTimeText(line.SpentTime) : Language::Uncompleted();
}

}  // namespace

void FightResultRow::SetSettleData(const TraditionalPvpFightResult& result, const PvpLine& line) {
  const Map& map = MapOf(result);
  // Without props an early finisher sees the table while the others play on. An idler is out of the race: his place
  // and score are those of his settlement, which his own card shows too.
  const bool isDecided = result.BattleEnded || line.CompletedBattle;
  const bool isSettled = isDecided || line.IsAFK;
  const bool isRace = !map.IsPropsMode && !map.IsTeamMode;
  // In a race an open place is passed as 0. With props or teams the ranking is passed on even
  // while the fight runs.
  GetComponent<FightResultBaseItem>()->Init(result.FightId, *line.PlayerInfo, isSettled || !isRace ? line.Ranking : 0);

  ShowColumn("clear", Format("{0}/{1}", line.PersonalErasedCellsCount, line.ValidCellsMaxCount));
  ShowColumn("amount", std::to_string(line.PersonalErasedCellsCount));
  // The most that a combo can reach is half the cells less one, so 144 cells give 71.
  ShowColumn("combo", Format("{0}/{1}", line.MaxComboCount, line.ValidCellsMaxCount / 2 - 1));
  // An escaped racer gets a dash even once the fight is decided; with props or teams the speed is
  // shown throughout.
  ShowColumn("speed", isRace && (!isDecided || line.Escaped) ? "-" : SpeedText(line));
  ShowColumn("spentTime", OutcomeText(line, isDecided));
  // The same condition, reversed, sets the page's "scored" state in FightResultPage::Fill; change
  // both together, or the header and the rows disagree.
  if (map.GameMode == GameMode::Room && !map.IsTeamMode) {
    ShowColumn("score", "");
  } else {
    ShowColumn("score", isSettled ? SignedText(line.Score) : "-");
  }

  // The marks below are optional, like the columns: a layout without the node simply goes without.
  if (const auto mark = GetNode().Find("doubleScore")) mark->SetActive(line.UseDoubleScoreProps);
  if (const auto badge = GetNode().Find("vipAddition")) {
    ShowVipBonus(*badge->GetComponent<Image>(), line.UseVipScoreAddition, *line.PlayerInfo,
                 VipPrivilegeType::ScoreFightAddition);
  }
  if (const auto labels = GetComponentInChildren<PVPHonorLabels>(true)) labels->Refresh(line.PVPHonors);
}

// A missing column is passed over, but a node that bears a column's name must have a Label.
void FightResultRow::ShowColumn(const char* name, const std::string& text) const {
  if (const auto column = GetNode().Find(name)) column->GetComponent<Label>()->SetText(text);
}

}  // namespace client
