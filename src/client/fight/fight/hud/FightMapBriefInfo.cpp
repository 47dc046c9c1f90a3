/*
 * Fills the card that presents the board before a fight: its name, difficulty, piece count, time
 * limit, preview and chooser. Show copies the values out of the fight controller once and then
 * reveals the card, so a later change appears only after another call. The countdown text is
 * likewise written once, from the number passed in.
 */
#include "client/fight/fight/hud/FightMapBriefInfo.h"

#include "client/fight/fight/FightTexts.h"
#include "client/ui/Views.h"
#include "models/data/boards/ChessboardDefine.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/economy/VipLevelManager.h"
#include "models/fight/context/PVPFightContext.h"
#include "models/general/TimeSpanExtensions.h"

namespace client {

namespace {

std::string NameOf(LineGridFileDifficulty difficulty) {
  switch (difficulty) {
    case LineGridFileDifficulty::Beginner:
      return Language::LineGridFileDifficultyBeginner();
    case LineGridFileDifficulty::Easy:
      return Language::LineGridFileDifficultyEasy();
    case LineGridFileDifficulty::Middling:
      return Language::LineGridFileDifficultyMiddling();
    case LineGridFileDifficulty::Hard:
      return Language::LineGridFileDifficultyHard();
    // A difficulty without a name here leaves its label empty.
    default:
      return {};
  }
}

}  // namespace

COMPONENT(FightMapBriefInfo, _title, _vipTitle, _grideName, _difficulty, _peiceCount, _timeLimite, _labCountDown,
          _review);

void FightMapBriefInfo::Show(const PvpFightController& fightController, int32_t countDownMax) {
  const LineGridFileDefine& board = *fightController.LineGridFileDefine();
  ShowChooser(fightController);
  _grideName->SetText(board.DisplayName);
  _difficulty->SetText(NameOf(board.Difficulty));
  _peiceCount->SetNumber(fightController.PieceCount());
  _timeLimite->SetText(TimeSpanExtensions::ToStringWithUnit(
      TimeSpan::FromSeconds(fightController.ChessboardDefine()->SecondsLimit), true, true));
  _labCountDown->SetText(Language::FightReadyStartCountdown(countDownMax));
  _review->SetSprite(SpriteAtlasHelper::GetSprite("SpriteAtlas/Boards", board.PreviewImage));
  // Comes last, so that the card is revealed with its labels already filled.
  GetNode().Set("shown", true);
}

void FightMapBriefInfo::ShowChooser(const PvpFightController& fightController) {
  const int32_t userId = fightController.GridChooserId();
  // Set before the early return below, so that a badge left from an earlier board disappears when
  // nobody chose this one.
  _vipTitle->SetActive(userId > 0 && fightController.ChooserIsVip());
  if (userId < 1) return _title->SetText(Language::FightMapBriefInfoTitle3());

  const auto chooser = fightController.Contexts().GetOrDefault(userId).As<PVPFightContext>();
  // A chooser who has no PVP context in this fight is named by user id, so user 1234 appears as
  // "1234" in the title.
  const std::string name = chooser ? std::string(chooser->Nickname()) : std::to_string(userId);
  _title->SetText(
      Format("{0} {1}, {2}", Language::FightMapBriefInfoTitle1(), name, Language::FightMapBriefInfoTitle2()));
  // Written for a chooser without VIP as well, but the label is then inactive. The level is looked
  // up from the chooser's growth, which is not itself the number to show.
  _vipTitle->SetText(Format("VIP {0}", VipLevelManager::Instance().GetItem(fightController.ChooserVipGrowth())->Level));
}

}  // namespace client
