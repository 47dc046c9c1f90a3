/*
 * Holds the shared toggle handling of the rank pages, the division page's arrow, and the whole
 * flow of the single race page. That page builds its board options when enabled; after that, a
 * change of board or of rank type ends in Query. The answer arrives through the OnGetSingleRanks
 * event, and RefreshList reads the rows from the race manager. Selections made by code do not
 * notify, so the code calls OnGridChange itself where a query is wanted.
 */
#include "client/screens/rank/RankPages.h"

#include "client/ui/dialogs/Requests.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "client/widgets/standing/DivisionWidgets.h"
#include "common/config/DefineManager.h"
#include "models/data/boards/LineGridFileDefine.h"

namespace client {

namespace {

std::vector<Ref<Toggle>> TogglesUnder(const Node& parent) { return parent.GetComponentsInChildren<Toggle>(true); }

}  // namespace

COMPONENT(UIRankPage, m_togGroup, m_btnHelp, m_btnBox, m_NoDateText);
COMPONENT(UIRankScorePage, m_MyRankScoreItem, m_rankList, OnScoreWeekChange, OnScorePreWeekChange, OnScoreTopChange,
          OnClickRankScoreHint, OnClickRankBoxHint);
COMPONENT(UIRankDivisionPage, m_MyRankDivisionItem, m_rankList, m_PlaceArrow, OnDivCurChange, OnDivLastChange,
          OnDivTopChange, OnClickRankDivisionHint, OnClickRankBoxHint);
COMPONENT(UIRankPVEPassPage, MMyRankPvePassItem, m_rankList, OnCurChange, OnLastChange, OnClickHint, OnClickBox);
COMPONENT(UIRankPVEStarPage, MMyRankPvePassItem, m_rankList, OnCurChange, OnLastChange, OnClickHint, OnClickBox);
COMPONENT(UIRankSpeedPage, m_rankList, m_Avatar, OnRankWeekChange, OnRankTopChange, OnClickHelp, OnClickBox);
COMPONENT(UIRankSinglePage, m_item, m_rankList, m_imgPreview, m_ddMaps, m_Avatar, m_pnlMap, OnGridChange,
          OnRankAllChange, OnRankFriendChange, OnClickHelp, OnClickBox);

void UIRankPage::TurnTypesOff() {
  for (const auto& toggle : TogglesUnder(*m_togGroup)) {
    // Has to come before the toggle itself is switched off: afterwards IsOn would be false and the
    // group would not be cleared.
    if (const auto group = toggle->Group(); group && toggle->IsOn()) group->SetAllOff(false);
    toggle->SetIsOnWithoutNotify(false);
  }
}

// Everything is switched off first, so exactly one toggle ends up on. A page without toggles is
// left with none selected.
void UIRankPage::TurnFirstTypeOn() {
  TurnTypesOff();
  const auto toggles = TogglesUnder(*m_togGroup);
  if (!toggles.empty()) toggles.front()->SetIsOnWithoutNotify(true);
}

bool UIRankPage::FirstTypeIsOn() const {
  const auto toggles = TogglesUnder(*m_togGroup);
  return !toggles.empty() && toggles.front()->IsOn();
}

void UIRankPage::ShowBubble(const Ref<Node>& button, const std::string& text) {
  UIBubbleHintView::ShowBubbleHint(button, text, 0);
}

void UIRankDivisionPage::Clear() {
  // The arrow belongs to the player's own place and must not outlive the rows it was shown with.
  m_PlaceArrow->SetActive(false);
  UIRankBoardPage::Clear();
}

void UIRankDivisionPage::OnOwnRowShown(DivisionRankType type, const DivisionRank& mine) {
  // Only the current season updates the arrow from the player's place; for other types it is
  // hidden.
  if (type == DivisionRankType::ThisSeason) return m_PlaceArrow->Refresh(mine.Place);
  m_PlaceArrow->SetActive(false);
}

// The boards that can be raced alone, in file order.
void UIRankSinglePage::OnEnabled() {
  LineGridRaceManager& races = LineGridRaceManager::Instance();
  WhileEnabled(races.OnGetSingleRanks, this, &UIRankSinglePage::OnGetSingleRanks);
  WhileEnabled(m_rankList.OnItemClickEvent, this, &UIRankSinglePage::OnClickRankItem);
  m_rankList.EnableSelection();

  // The page can be enabled repeatedly, and without this each time would append the boards again.
  m_options.clear();
  DefineManager::Instance().ForeachDefines<LineGridFileDefine>([this](const Shared<LineGridFileDefine>& board) {
    // A board qualifies if it has at least one game mode and a Solo scheme.
    if (!board->GameModes.empty() && board->Schemes.Contains("Solo")) m_options.push_back({board->DisplayName, board});
    return true;
  });
  std::vector<std::string> captions;
  // Captions keep the order of m_options, because Board uses the dropdown's value directly as an
  // index into it.
  for (const auto& option : m_options) captions.push_back(option.Text);
  m_ddMaps->SetOptions(captions);
  // IndexOf gives -1 for an unknown name or when no jump is waiting, and max turns that into 0,
  // the first board. The waiting name is used up here, so it does not steer a later showing.
  m_ddMaps->SetValueWithoutNotify(std::max(IndexOf(std::exchange(m_wanted, "")), 0));
  m_Avatar->SetActive(false);
  m_pnlMap->SetActive(true);
  // Stays hidden until an answer tells whether the player has a row.
  m_item->GetNode().SetActive(false);
  TurnFirstTypeOn();
  // The value was set without notifying, so the first query has to be started by hand.
  OnGridChange(m_ddMaps->Value());
}

void UIRankSinglePage::OnDisabled() {
  // Gives back the avatar and hides the map panel, undoing what OnEnabled did to them.
  m_Avatar->SetActive(true);
  m_pnlMap->SetActive(false);
  TurnTypesOff();
  UIRankPage::OnDisabled();
}

void UIRankSinglePage::Clean() {
  // Also drops a jump that is still waiting, so SetDropDrowValue must be called after this and not
  // before.
  m_wanted.clear();
  m_hasOwnRow = false;
  m_rankList.ResetItems(std::vector<Shared<SingleLineGridRaceRank>>());
  ShowEmpty(false);
}

// A jump may come before the page is first shown, when it has no options yet: it then chooses the board as it shows.
void UIRankSinglePage::SetDropDrowValue(const std::string& defineName) {
  if (!GetNode().ActiveInHierarchy()) {
    m_wanted = defineName;
    return;
  }
  const int index = IndexOf(defineName);
  // An unknown board leaves the current choice and its list as they are.
  if (index < 0) return;
  m_ddMaps->SetValueWithoutNotify(index);
  OnGridChange(index);
}

int UIRankSinglePage::IndexOf(const std::string& defineName) const {
  const auto option =
      std::ranges::find_if(m_options, [&](const auto& each) { return each.m_Define->Name == defineName; });
  return option == m_options.end() ? -1 : static_cast<int>(option - m_options.begin());
}

// Returns a reference, hence the static null for a value out of range. With 3 options, 0 to 2 give
// a board, while -1 and 3 give null. The reference points into m_options and must not be kept
// across a rebuild of the options.
const Shared<LineGridFileDefine>& UIRankSinglePage::Board() const {
  static const Shared<LineGridFileDefine> none;
  const int index = m_ddMaps->Value();
  return index >= 0 && index < std::ssize(m_options) ? m_options[static_cast<size_t>(index)].m_Define : none;
}

// Ignores its argument and reads the dropdown instead, so the dropdown's value must be set before
// calling this by hand.
void UIRankSinglePage::OnGridChange(int) {
  if (!Board()) return;
  m_imgPreview->SetSprite(SpriteAtlasHelper::GetSprite("SpriteAtlas/Boards", Board()->PreviewImage));
  // The first toggle stands for all players; with it off, the friends' list is asked for.
  Query(FirstTypeIsOn() ? SingleLineGridRaceRankType::All : SingleLineGridRaceRankType::Friend);
}

void UIRankSinglePage::OnRankAllChange(bool on) {
  // The toggle that goes off reports a change too; reacting only to the one going on avoids a
  // second query.
  if (on) Query(SingleLineGridRaceRankType::All);
}

void UIRankSinglePage::OnRankFriendChange(bool on) {
  if (on) Query(SingleLineGridRaceRankType::Friend);
}

void UIRankSinglePage::Query(SingleLineGridRaceRankType type) {
  if (!Board()) return;
  LineGridRaceManager& races = LineGridRaceManager::Instance();
  // Nothing is done on success here, because the subscription made in OnEnabled receives the
  // lists.
  Request(EnabledScope(), races.OnGetSingleRanks, races.GetSingleRanks(type, Board()->Name), [] {});
}

void UIRankSinglePage::OnGetSingleRanks(int32_t errorCode, SingleLineGridRaceRankType type,
                                        const std::string& defineName) {
  // After an error the rows already shown stay, and the empty notice depends on whether there are
  // any.
  if (errorCode == 0) RefreshList(type, defineName);
  ShowEmpty(m_rankList.Count() == 0);
  m_item->GetNode().SetActive(m_rankList.Count() > 0 && m_hasOwnRow);
  m_Avatar->SetActive(false);
}

// An answer that leaves out the board's list or own row shows an empty list.
void UIRankSinglePage::RefreshList(SingleLineGridRaceRankType type, const std::string& defineName) {
  const LineGridRaceManager& races = LineGridRaceManager::Instance();
  const auto lists = races.TypedSingleRanks.find(type);
  const auto mine = races.TypedMySingleRanks.find(type);
  const auto* rows = lists == races.TypedSingleRanks.end() ? nullptr : lists->second.Find(defineName);
  const auto* own = mine == races.TypedMySingleRanks.end() ? nullptr : mine->second.Find(defineName);
  // The entry can be missing, or present but null; both count as having no row of one's own.
  m_hasOwnRow = own && *own;
  if (m_hasOwnRow) m_item->Refresh(*own, -1);
  m_rankList.SetSelectIndex(0);
  m_rankList.ResetItems(rows ? *rows : List<Shared<SingleLineGridRaceRank>>());
}

void UIRankSinglePage::OnClickRankItem(ListAdapterItem& row) {
  // The lower bound is checked before the cast, which would turn -1 into a huge index.
  if (row.ItemIndex >= 0 && row.ItemIndex < m_rankList.Count())
    OnItemChange(*m_rankList.Data()[static_cast<size_t>(row.ItemIndex)]);
}

}  // namespace client
