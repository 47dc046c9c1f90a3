/*
 * Fills the panels that present players, from a fight context or from a player's standing. The
 * brief infos share a base that writes the icon and family, and each variant extends it with the
 * widgets of its own ranking system. The strip makes the same choice at run time, from the game
 * mode it is given.
 */
#include "client/fight/fight/hud/StandingPanels.h"

#include "client/fight/fight/FightTexts.h"
#include "client/ui/Views.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/standing/DivisionWidgets.h"
#include "client/widgets/standing/ScoreWidgets.h"
#include "models/account/PlayerStanding.h"
#include "models/fight/context/PVPFightContext.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/ScoreManager.h"

namespace client {

class BaseFightPlayerDivisionBriefInfo : public BaseFightPlayerBriefInfo {
  void Show(const PVPFightContext& context) override {
    BaseFightPlayerBriefInfo::Show(context);
    // The widgets are found by type among the children, so a layout may hold several, or none,
    // without a field for each.
    for (const auto& widget : GetComponentsInChildren<DivisionWidget>(true)) widget->Refresh(context.DivisionExp());
  }
};

class BaseFightPlayerScoreBriefInfo : public BaseFightPlayerBriefInfo {
  void Show(const PVPFightContext& context) override {
    // The base has to be called explicitly; without it the icon and the family would keep their
    // former contents.
    BaseFightPlayerBriefInfo::Show(context);
    for (const auto& widget : GetComponentsInChildren<ScoreWidget>(true)) widget->Refresh(context.ScoreExp());
    _winRate->SetText(Language::WinRate(context.FunWinRate()));
  }

  Ref<Label> _winRate;
};

COMPONENT(BaseFightPlayerBriefInfo, _headIcon, _familyName);
COMPONENT(BaseFightPlayerDivisionBriefInfo);
COMPONENT(BaseFightPlayerScoreBriefInfo, _winRate);
COMPONENT(PlayerScoreDivisionInfo, headIcon, nickname, division, stars);

void BaseFightPlayerBriefInfo::Show(const PVPFightContext& context) {
  const std::string family = context.FamilyName();
  _headIcon->Refresh(context.UserId(), context.HeadIcon(), context.HeadFrame());
  // A player without a family gets a substitute text, so the label is not left blank.
  _familyName->SetText(family.empty() ? Language::NotJoinFamilies() : family);
}

void PlayerScoreDivisionInfo::SetData(GameMode gameMode, const PlayerStanding& player) {
  nickname->SetText(player.NickName());
  headIcon->Refresh(player.UserId(), player.HeadIcon(), player.HeadFrame());
  // The two labels change meaning with the mode: a competition shows the division's name and its
  // stars with the star word, other modes the name of the score tier and the bare score.
  if (gameMode == GameMode::Competition) {
    const auto rung = DivisionManager::Instance().GetItem(player.DivisionExp());
    division->SetText(rung->Name);
    stars->SetText(Format("{0}{1}", rung->DivisionStar, Language::Star()));
  } else {
    division->SetText(ScoreManager::Instance().GetItem(player.Score())->Name);
    stars->SetNumber(player.Score());
  }
}

}  // namespace client
