/*
 * Fills the rows of the leaderboards from their records. Each row type's Refresh stores the list
 * index, passes the player and a place to the shared ShowPlayer, and writes the figures of its own
 * board. ShowPlayer hands the place on to the badge, which picks a medal or a text. Refresh needs
 * a non-null record.
 */
#include "client/screens/rank/RankRows.h"

#include "client/screens/rank/RankTexts.h"
#include "client/ui/Views.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "client/widgets/player/PlayerBadges.h"
#include "client/widgets/standing/DivisionWidgets.h"
#include "client/widgets/standing/ScoreWidgets.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/data/pve/PVELevel.h"
#include "models/general/TimeSpanExtensions.h"

namespace client {

namespace {

std::string TimeText(int32_t milliseconds) {
  return TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromMilliseconds(milliseconds), true, true);
}

// Whole percents: a rate of 40.9 reads "41%".
std::string RateText(float percent) { return Format("{0}%", std::lround(percent)); }

}  // namespace

COMPONENT(UIRankIndex, m_IconSprites, m_Icon, m_Text, m_IndexZeroStart);
COMPONENT(UIRankItem, m_Index, m_HeadIcon, m_TogSex, m_labNickName);
COMPONENT(UIRankScoreItem, m_labScoreLevel, m_LabScore, m_labWinReate);
COMPONENT(UIRankDivisionItem, m_labDivsion, m_labWinReate, m_divisionStar, m_divsionIcon);
COMPONENT(UIRankPVEPassItem, m_labText);
COMPONENT(UIRankPVEStarItem, m_labText);
COMPONENT(UIRankSingleItem, m_labSpeed);
COMPONENT(UIRankSpeedItem, m_LabMap, m_labSpeed);

// The sprites are held in order of place: where the layout counts from 0, index 0 becomes place 1
// and takes sprite 0.
void UIRankIndex::Refresh() {
  // Counted from 1, whichever way the layout counts; anything below 1 is no place.
  const int32_t place = m_IndexZeroStart ? m_Index + 1 : m_Index;
  // A place without a sprite of its own falls back to its number: with two sprites, the third
  // place reads "3".
  const bool medal = place >= 1 && place <= 3 && std::ssize(m_IconSprites) >= place;
  m_Icon->GetNode().SetActive(medal);
  m_Text->GetNode().SetActive(!medal);
  if (medal) m_Icon->SetSprite(m_IconSprites[static_cast<size_t>(place - 1)]);
  m_Text->SetText(place >= 1 ? std::to_string(place) : Language::NoRankData());
}

// Marks the node before raising OnSelect; the row passed along carries the ItemIndex by which a
// listener finds its record.
void UIRankItem::DoSelect(bool selected) {
  GetNode().Set("highlighted", selected);
  OnSelect(*this, selected);
}

void UIRankItem::ShowPlayer(const RankedPlayer& player, int32_t place) {
  // The badge is optional, while the other widgets must be present.
  if (m_Index) m_Index->SetIndex(place);
  // Place 2 sets 2; place 4, or 0 for none, sets 0, which also clears the mark of an earlier
  // Refresh.
  GetNode().Set("podium", place >= 1 && place <= 3 ? place : 0);
  m_HeadIcon->Refresh(player.UserId, player.HeadIcon, player.HeadFrame);
  m_TogSex->SetSex(player.Sex);
  m_labNickName->Refresh(player.NickName, player.IsValidVip(), player.VipLevel());
}

void UIRankScoreItem::Refresh(const Shared<ScoreRank>& rank, int index) {
  ItemIndex = index;
  ShowPlayer(*rank, rank->Place);
  m_labScoreLevel->Refresh(rank->Score);
  m_LabScore->SetNumber(rank->Score);
  m_labWinReate->SetText(RateText(rank->WinRate));
}

// Label, star and icon all derive from the same DivisionExp, so they are refreshed together to
// agree.
void UIRankDivisionItem::Refresh(const Shared<DivisionRank>& rank, int index) {
  ItemIndex = index;
  ShowPlayer(*rank, rank->Place);
  m_labDivsion->Refresh(rank->DivisionExp);
  m_labWinReate->SetText(RateText(rank->WinRate));
  m_divisionStar->Refresh(rank->DivisionExp);
  m_divsionIcon->Refresh(rank->DivisionExp);
}

void UIRankPVEPassItem::Refresh(const Shared<PassRank>& rank, int index) {
  ItemIndex = index;
  ShowPlayer(*rank, rank->Place);
  // A level's title is its number within its chapter, so the chapter comes first.
  const auto level = rank->Level();
  // With chapter "Forest" and level "5" the text reads "Forest 5"; without a chapter it is "5",
  // and without a level it stays empty.
  const std::string chapter = level && level->Chapter ? level->Chapter->Title + " " : "";
  m_labText->SetText(level ? chapter + level->Title : "");
}

void UIRankPVEStarItem::Refresh(const Shared<StarRank>& rank, int index) {
  ItemIndex = index;
  ShowPlayer(*rank, rank->Place);
  m_labText->SetNumber(rank->Star);
}

void UIRankSingleItem::Refresh(const Shared<SingleLineGridRaceRank>& rank, int index) {
  ItemIndex = index;
  // A negative duration means that there is no time; 0 is still formatted as one.
  m_labSpeed->SetText(rank->Duration < 0 ? Language::NoRecord() : TimeText(rank->Duration));
  ShowPlayer(*rank, rank->Place);
}

void UIRankSpeedItem::Refresh(const Shared<LineGridRace>& race, int index) {
  ItemIndex = index;
  const auto board = race->Define();
  // A board that has no definition is shown by the name stored in the record.
  m_LabMap->SetText(board ? board->DisplayName : race->DefineName);
  // Place 0 keeps the row off the podium backgrounds.
  ShowPlayer(*race, 0);
  m_labSpeed->SetText(TimeText(race->Duration));
}

}  // namespace client
