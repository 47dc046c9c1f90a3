// The first views after a casual fight: who did best, and how everyone feels about it.

#include "client/fight/settlement/views/MvpViews.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "client/fight/settlement/SettlementTexts.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/fight/settlement/views/WatchOffer.h"
#include "client/fight/settlement/widgets/HonorWidgets.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/ui/Views.h"
#include "client/widgets/player/Avatar.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "client/widgets/player/PlayerBadges.h"
#include "common/random/SafeRandom.h"

namespace client {

namespace {

SpriteRef RandomEmoji(bool happy) {
  static const std::vector<int32_t> Happy{1, 2, 3, 9, 10, 13, 15, 16}, Sad{4, 5, 6, 7, 8, 11, 12, 14, 17};
  return SpriteAtlasHelper::GetSprite("SpriteAtlas/Emoji_1",
                                      Format("{0}_1", SafeRandom::Instance().Range(happy ? Happy : Sad)));
}

}  // namespace

// One player, with their head or their whole figure, as the layout has it.
class PVPPlayerHonorItem : public Component {
 public:
  void Refresh(const PvpLine& line, bool happy) {
    const PlayerInfo& player = *line.PlayerInfo;
    const bool isMe = player.UserId == PlayerManager::MyUserId();
    m_userId = player.UserId;
    GetNode().Set("mine", isMe);
    _emoji->SetSprite(RandomEmoji(happy));
    ShowName(*_nickname, player);
    if (_playerHeadIcon) ShowHead(*_playerHeadIcon, player);
    if (_avatar) _avatar->Refresh(player.Fashion);
    _likeButton->SetActive(!isMe);
    _likeButton->Refresh(player.UserId, player.LikeCount);
    _honorsList->Refresh(line.PVPHonors);
  }

 private:
  Ref<Image> _emoji;
  Ref<NicknameLabel> _nickname;
  Ref<HeadIcon> _playerHeadIcon;
  Ref<Avatar> _avatar;
  Ref<LikeButton> _likeButton;
  Ref<PVPHonorDropDownList> _honorsList;
  int32_t m_userId = 0;

  void OnClickAvatar() { PlayerCards::ShowPlayer(m_userId); }
};

class UIMVPTeamGroup : public Component {
 public:
  // Before the race is decided neither team is marked, nor anyone its top player.
  void RefeshData(bool isDecided, bool won, const PvpLines& members) {
    GetNode().Set("racing", !isDecided);
    GetNode().Set("won", isDecided && won);
    // Where a team shares its place, the top player is the one who cleared the most.
    const auto best = std::ranges::min_element(
        members, {}, [](const auto& line) { return std::pair(line->Ranking, -line->PersonalErasedCellsCount); });
    _membersRoot.Rebuild(members, [&](PVPPlayerHonorItem& item, const auto& line) {
      item.Refresh(*line, line->IsWin);
      item.GetNode().Set("mvp", isDecided && line == *best && line->IsWin && line->Ranking == 1);
    });
  }

 private:
  PooledRows<PVPPlayerHonorItem> _membersRoot;
};

void MVPSettlementView::SetData(const PvpResult& result) {
  m_result = result;
  GetNode().Set("won", m_result->IsWin);
  Fill(m_result);
}

void MVPSettlementView::OnClickContinue() {
  ShowDropPointStep(m_result);
  Close();
}

// The first card after a casual race, which offers to watch the others while they race on.
class UISoloModeMVPSettlementView : public MVPSettlementView {
  void DoResetOpening() override {
    MVPSettlementView::DoResetOpening();
    _watchOffer->Withdraw();
    m_fightId = 0;
  }

  // One put out of the race for idling, or who finished behind, still hears of each who finishes after him, and of
  // its end. News of another fight is not this card's.
  void DoOpenStart() override {
    MVPSettlementView::DoOpenStart();
    WhileOpen(FightManager::Instance().OnNotifyPVPFightSettleMsg, this, [this](const PvpResult& news) {
      if (news->FightId == m_fightId) ShowPlayers(*news);
    });
  }

  void Fill(const PvpResult& result) override {
    _watchOffer->Offer(result);
    m_fightId = result->FightId;
    ShowPlayers(*result);
  }

  // The first place is the top player's once the race is over, or once its holder has cleared his board, as nobody
  // passes him then. Before that, the one ahead may still be passed: the card says that the race is on.
  void ShowPlayers(const TraditionalPvpFightResult& result) {
    PvpLines others = result.Results;
    const auto best = std::ranges::min_element(others, {}, [](const auto& line) { return line->Ranking; });
    const bool isDecided = best != others.end() && (result.BattleEnded || (*best)->UnerasedAllCells);
    GetNode().Set("racing", !isDecided);
    if (isDecided) {
      RefreshMVP(**best);
      others.erase(best);
    }
    _othersHonorsParent.Rebuild(others, [](auto& item, const auto& line) { item.Refresh(*line, false); });
  }

  void RefreshMVP(const PvpLine& line) {
    ShowName(*_nicknameLabel, *line.PlayerInfo);
    _mvpFightBrief->SetText(Language::SoloModeMVPBriefInfo(line.MaxComboCount, SpeedOf(line)));
    _mvpHonorsParent->Refresh(line.PVPHonors);
    _mvpAvatar->Refresh(line.PlayerInfo->Fashion);
    _mvpEmoji->SetSprite(RandomEmoji(true));
    m_mvpUserId = line.PlayerInfo->UserId;
  }

  void OnClickMvp() { PlayerCards::ShowPlayer(m_mvpUserId); }

  Ref<NicknameLabel> _nicknameLabel;
  Ref<Label> _mvpFightBrief;
  Ref<PVPHonorLabels> _mvpHonorsParent;
  Ref<Avatar> _mvpAvatar;
  Ref<Image> _mvpEmoji;
  PooledRows<PVPPlayerHonorItem> _othersHonorsParent;
  Ref<WatchOffer> _watchOffer;
  int32_t m_mvpUserId = 0;
  int64_t m_fightId = 0;
};

// One put out of a team race for idling sees the teams while the others race on: the team ahead then is no winner yet,
// and the card marks one once he hears of the race's end.
class UITeamModeMVPSettlementView : public MVPSettlementView {
  void DoOpenStart() override {
    MVPSettlementView::DoOpenStart();
    WhileOpen(FightManager::Instance().OnNotifyPVPFightSettleMsg, this, [this](const PvpResult& news) {
      if (news->FightId == m_fightId && news->BattleEnded) ShowTeams(*news);
    });
  }

  void Fill(const PvpResult& result) override {
    m_fightId = result->FightId;
    ShowTeams(*result);
  }

  void ShowTeams(const TraditionalPvpFightResult& result) {
    std::vector<PvpLines> teams = TeamsOf(result);
    if (teams.size() != 2) teams.assign(2, {});
    const auto hasWon = [&](const PvpLines& team) { return !team.empty() && team[0]->Union == result.WinnerUnion; };
    _team1->RefeshData(result.BattleEnded, hasWon(teams[0]), teams[0]);
    _team2->RefeshData(result.BattleEnded, hasWon(teams[1]), teams[1]);
  }

  Ref<UIMVPTeamGroup> _team1, _team2;
  int64_t m_fightId = 0;
};

COMPONENT(PVPPlayerHonorItem, _emoji, _nickname, _playerHeadIcon, _avatar, _likeButton, _honorsList, OnClickAvatar);
COMPONENT(UIMVPTeamGroup, _membersRoot);
COMPONENT(MVPSettlementView, OnClickContinue);
COMPONENT(UISoloModeMVPSettlementView, _nicknameLabel, _mvpFightBrief, _mvpHonorsParent, _mvpAvatar, _mvpEmoji,
          _othersHonorsParent, _watchOffer, OnClickMvp);
COMPONENT(UITeamModeMVPSettlementView, _team1, _team2);

}  // namespace client
