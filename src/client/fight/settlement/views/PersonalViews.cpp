/*
 * Shows the signed-in player's own result: a card for casual and for ranked races, a page for the
 * last stand mode, and a page that lists that mode's honors. For races,
 * BaseTraditionalPersonalSettleView fills what both cards share from the player's line and leaves
 * the rest to Fill of the concrete card. Ranked cards of both kinds go through ShowDivision, which
 * adds the change of experience to ShowOutcome's figure, name and place. The last stand page has a
 * result type of its own and fills its lists from pools that it empties first.
 */
#include "client/fight/settlement/views/PersonalViews.h"

#include "client/fight/settlement/SettlementTexts.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/fight/settlement/views/WatchOffer.h"
#include "client/fight/settlement/widgets/FightDrops.h"
#include "client/fight/settlement/widgets/HonorWidgets.h"
#include "client/ui/Views.h"
#include "client/widgets/player/Avatar.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "client/widgets/standing/DivisionWidgets.h"
#include "client/widgets/standing/ScoreWidgets.h"
#include "models/progression/ScoreManager.h"
#include "views/Settlement.h"

namespace client {

void PersonalSettleView::ShowOutcome(const PlayerInfo& player, bool won, int32_t place) {
  // A win decides before the place does. Without one, places 2 to 6 and 7 to 12 have texts of
  // their own, and any other place, such as 0 or 13, leaves the text empty, which turns sharing
  // off.
  SetShareText(won                         ? "ShareRankWinContent"
               : place >= 2 && place <= 6  ? "ShareLoseContent"
               : place >= 7 && place <= 12 ? "ShareLowRankContent"
                                           : "");
  GetNode().Set("won", won);
  GetNode().Set("place", place);
  _avatar->Refresh(player.Fashion);
  ShowName(*_nickname, player);
}

void PersonalSettleView::ShowDivision(const IRankModeFightResult& result) {
  ShowOutcome(*result.PlayerInfo, result.IsWin, result.Ranking);
  CountUp(*_score, result.Score, SignedText);
  // The player's record holds the experience from before the fight, so the change is added here.
  // It stops at 0: 20 with a change of -35 shows 0 and not -15.
  for (const auto& widget : GetComponentsInChildren<DivisionWidget>(true))
    widget->Refresh(std::max(result.PlayerInfo->DivisionExp + result.Score, 0));
}

void PersonalSettleView::OnClickShowAllPlayerFightResult() {
  TraditionalPVPFightResultShow::Instance().ShowAllPlayers();
}

void PersonalSettleView::OnClickHonorIndroduce() { UIViewManager::ShowView(views::UILastStandHonorView); }

void BaseTraditionalPersonalSettleView::SetData(const PvpResult& result) {
  // The card is about the signed-in player alone, so the result has to hold a line of theirs.
  const Shared<PvpLine> me = MyLineOf(*result);
  SetFight(result->FightId, MapOf(*result).GameMode == GameMode::Competition);
  _speed->SetText(SpeedText(*me));
  _maxCombo->SetNumber(me->MaxComboCount);
  _honors->Refresh(me->PVPHonors);
  _fightResultDropPoint->Refresh(me->DroppedPoint, me->UseDounblePoint, me->PlayerInfo);
  // The concrete card adds its part once the shared labels are set. The states below depend on the
  // lines alone, not on what it does.
  Fill(result, *me);
  // A place earns a medal only by play, and a win that the others' leaving brought says so.
  GetNode().Set("medal", me->PersonalErasedCellsCount > 0);
  GetNode().Set("byLeaving",
                me->IsWin && !me->UnerasedAllCells && std::ranges::all_of(result->Results, [&](const auto& line) {
                  // Lines of the player's own union pass at once, so only opponents count. If one
                  // opponent escaped and the other idled, the win came by their leaving; if either
                  // still raced, it did not.
                  return line->Union == me->Union || line->Escaped || line->IsAFK;
                }));
}

// The card that a player meets first who has finished a room's race, and last after a casual one: while the others race
// on, it offers to watch them.
class UIFunModePersonalFightResultView : public BaseTraditionalPersonalSettleView {
  void DoResetOpening() override {
    BaseTraditionalPersonalSettleView::DoResetOpening();
    // The card may be opened again for another fight, and the offer of the last one must not show
    // until Fill makes a new one.
    _watchOffer->Withdraw();
  }

  void Fill(const PvpResult& result, const PvpLine& me) override {
    _watchOffer->Offer(result);
    const PlayerInfo& player = *me.PlayerInfo;
    ShowOutcome(player, me.IsWin, me.Ranking);
    // Unlike SignedText, this puts a plus before 0 as well, so an unchanged score reads "+0".
    CountUp(*_score, me.Score, [](int32_t score) { return Format("{0}{1}", score >= 0 ? "+" : "", score); });
    // A doubling that brought no points is not shown, even if the player used the item.
    _doubleMark->SetActive(me.UseDoubleScoreProps && me.Score > 0);
    ShowVipBonus(*_vipScoreAddition, me.UseVipScoreAddition, player, VipPrivilegeType::ScoreFightAddition);
    // The coin bonus has no flag in the line, so the privilege alone decides; the score bonus
    // above must also have been applied in this fight.
    ShowVipBonus(*_vipCoinDropAddition, true, player, VipPrivilegeType::CoinFightAddition);
    const int32_t score = player.Score + me.Score;
    for (const auto& widget : GetComponentsInChildren<ScoreWidget>(true)) widget->Refresh(score);
    const ScoreManager& tiers = ScoreManager::Instance();
    // The record holds the score from before the fight, so both tiers can be compared. If a tier
    // began at 1000, going from 980 to 1020 would count as new, while falling back below it would
    // not, as only a higher level does.
    const bool isNewTier = tiers.GetItem(score)->ScoreLevel > tiers.GetItem(player.Score)->ScoreLevel;
    GetNode().Set("newTier", isNewTier);
    if (isNewTier) UISound::PlayOneShot("Art/Sound/LevelUp");

    const bool hasProps = MapOf(*result).IsPropsMode;
    _erasePieceCountText->SetText(hasProps ? Language::DestroyedPiecesCount() : Language::FightingSpentTime());
    // A race's time is a finish time: one who never cleared the board has none, and one who left, as an idler put out,
    // reads as his row of the table does.
    const std::string finish = me.Escaped            ? Language::Escaped()
                               : me.UnerasedAllCells ? SpentTimeText(me.SpentTime)
                                                     : Language::Uncompleted();
    // With props the label counts pieces, as in "45/60"; without them it tells how the race ended.
    _eraseCount->SetText(hasProps ? Format("{0}/{1}", me.PersonalErasedCellsCount, me.ValidCellsMaxCount) : finish);
  }

  Ref<Node> _doubleMark;
  Ref<Image> _vipScoreAddition, _vipCoinDropAddition;
  Ref<Label> _erasePieceCountText;
  Ref<WatchOffer> _watchOffer;
};

// The ranked card, which shows division experience where the casual one shows score, and makes no
// offer to watch.
class UICompetitionPersonalFightResultView : public BaseTraditionalPersonalSettleView {
  void Fill(const PvpResult& result, const PvpLine& me) override {
    ShowDivision(*result);
    _eraseCount->SetNumber(me.EraseCount);
  }
};

class UIHurtMePlayerInfo : public Component {
 public:
  void Refresh(const PlayerInfo& player, int32_t count) {
    ShowHead(*_headIcon, player);
    _nickname->SetText(player.NickName);
    _attackCount->SetText(Language::AttackElemetCount(count));
  }

 private:
  Ref<HeadIcon> _headIcon;
  Ref<Label> _nickname, _attackCount;
};

void UILastStandModeSettleView::SetData(const Shared<LastStandModeFightResult>& result) {
  // Passed as ranked whatever the map, so another fight can be had only while the season is open.
  SetFight(result->FightId, true);
  ShowDivision(*result);
  _scoreLevel->SetText(ToText(result->ScoreOverall));
  // Each subject fills the panel of its own type, so their order in the result does not matter.
  for (const ScoreLevelSubject& subject : result->LastStandScoreLevels) ShowSubject(*result, subject);
  ShowHonors(*result);
  ShowWorstAttackers(*result);
  // Coins are passed as not doubled, as this mode's result is shown without such a bonus.
  _fightResultDropPoint->Refresh(result->DroppedPoint, false, result->PlayerInfo);
}

void UILastStandModeSettleView::ShowSubject(const LastStandModeFightResult& result, ScoreLevelSubject subject) {
  if (subject.Type == ScoreLevelType::Fight) {
    // Defeated unions against the number set in _maxPlayerCount: 3 of 11 reads "3/11". A subject
    // of a type not named in this chain changes no panel.
    _defeatLevelInfo->RefreshData(Format("{0}/{1}", result.DefeatedUnionsId.size(), _maxPlayerCount), subject.Level,
                                  result.FightScore);
  } else if (subject.Type == ScoreLevelType::Survive) {
    _survivalLevelInfo->RefreshData(result.SpentTime.ToString("m:ss"), subject.Level, result.SurviveScore);
  } else if (subject.Type == ScoreLevelType::Erase) {
    _comboLevelInfo->RefreshData(std::to_string(result.MaxCombo), subject.Level, result.EraseScore);
  }
}

void UILastStandModeSettleView::ShowHonors(const LastStandModeFightResult& result) {
  // The pool is emptied first, or the honors of an earlier result would stay in the list.
  _honors.CleanPool();
  for (const LastStandHonorSubject& earned : result.LastStandHonorLevels) {
    for (const LastStandModeHonor& honor : LastStandModeHonor::Table()) {
      // Type and level must both match, as the result names an honor by this pair and the table
      // holds what the item shows. The items follow the order of the result, not of the table.
      if (honor.HonorType == earned.Type && honor.HonorLevel == earned.Level) _honors.GetPoolObj().Refresh(honor);
    }
  }
}

void UILastStandModeSettleView::ShowWorstAttackers(const LastStandModeFightResult& result) {
  // The highest count has to be known before any row is made, hence two passes. Everyone who
  // shares it is listed: counts of 4, 9 and 9 give two rows. With no attackers the list stays
  // empty.
  int32_t most = 0;
  for (const auto& [userId, count] : result.AttackerCellsCount) most = std::max(most, count);
  _attackerList.CleanPool();
  for (const auto& [userId, count] : result.AttackerCellsCount) {
    const Shared<PlayerInfo> attacker = result.PlayerInfos.GetOrDefault(userId);
    // An attacker whose player record is not in the result has no head or name to show and gets no
    // row.
    if (attacker && count == most) _attackerList.GetPoolObj().Refresh(*attacker, count);
  }
}

class UILastStandHonorView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    // Lists the whole table that ShowHonors picks from, whether or not the player earned the
    // honors.
    m_Root.Rebuild(LastStandModeHonor::Table(), &LastStandHonorItem::Refresh);
  }

  PooledRows<LastStandHonorItem> m_Root;
};

COMPONENT(PersonalSettleView, _avatar, _nickname, _score, _fightResultDropPoint, OnClickShowAllPlayerFightResult,
          OnClickHonorIndroduce);
COMPONENT(BaseTraditionalPersonalSettleView, _eraseCount, _speed, _maxCombo, _honors);
COMPONENT(UIFunModePersonalFightResultView, _doubleMark, _vipScoreAddition, _vipCoinDropAddition, _erasePieceCountText,
          _watchOffer);
COMPONENT(UICompetitionPersonalFightResultView);
COMPONENT(UIHurtMePlayerInfo, _headIcon, _nickname, _attackCount);
COMPONENT(UILastStandModeSettleView, _scoreLevel, _survivalLevelInfo, _defeatLevelInfo, _comboLevelInfo, _honors,
          _attackerList, _maxPlayerCount);
COMPONENT(UILastStandHonorView, m_Root);

}  // namespace client
