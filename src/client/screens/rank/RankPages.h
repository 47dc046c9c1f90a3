#pragma once

#include "appcore/managers/play/LineGridRaceManager.h"
#include "appcore/managers/play/RankManagers.h"
#include "client/screens/rank/RankRows.h"
#include "client/screens/rank/RankTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"

namespace client {

class DivisionArrow;

// What every page of the leaderboards has: its list types' toggles, the text of an empty list, and two hints.
class UIRankPage : public Component {
 public:
  // Raised with the player of the row that was selected or clicked.
  Event<const RankedPlayer&> OnItemChange;

 protected:
  void TurnTypesOff();
  // Turns the first list type on without its handler, which the caller stands in for.
  void TurnFirstTypeOn();
  bool FirstTypeIsOn() const;
  void ShowEmpty(bool empty) { m_NoDateText->SetActive(empty); }
  // The bubble stays until it is dismissed.
  static void ShowBubble(const Ref<Node>& button, const std::string& text);

  Ref<Node> m_togGroup;
  Ref<Node> m_btnHelp;
  Ref<Node> m_btnBox;
  Ref<Node> m_NoDateText;
};

// A board that the server sends again only when it changed: its list and its own row come from the manager's cache,
// and every answer of the manager redraws the list of the type that it names.
template <class Self, class Manager, class Row, class Record>
class UIRankBoardPage : public UIRankPage {
 public:
  using Type = std::remove_cvref_t<decltype(std::declval<Manager&>().TypedRanks.begin()->first)>;

  // Empties the list as the view closes; the manager keeps the board. Whether it is empty is told by the next answer.
  void Clear() {
    List().ResetItems(std::vector<Shared<Record>>());
    ShowEmpty(false);
  }

 protected:
  void StartBoard(Type first) {
    Manager& manager = Manager::Instance();
    WhileEnabled(manager.OnGetRanks, this, &UIRankBoardPage::OnGetRanks);
    WhileEnabled(List().OnItemSelectEvent, this, &UIRankBoardPage::OnSelectItem);
    List().EnableSelection();
    TurnFirstTypeOn();
    Query(first);
  }

  void QueryIf(bool on, Type type) {
    if (on) Query(type);
  }

  void Query(Type type) {
    Manager& manager = Manager::Instance();
    Request(EnabledScope(), manager.OnGetRanks, manager.GetRanks(type), [] {});
  }

  void OnGetRanks(int32_t errorCode, Type type) {
    if (errorCode == 0) RefreshList(type);
    ShowEmpty(List().Count() == 0);
    static_cast<Self&>(*this).OnAnswered();
  }
  void OnAnswered() {}
  void OnOwnRowShown(Type, const Record&) {}

  void RefreshList(Type type) {
    Manager& manager = Manager::Instance();
    if constexpr (requires { manager.TypedMyRanks; })
      if (const auto mine = static_cast<Self&>(*this).OwnRow()) {
        const auto& own = manager.TypedMyRanks.at(type);
        mine->Refresh(own, -1);
        static_cast<Self&>(*this).OnOwnRowShown(type, *own);
      }
    List().SetSelectIndex(0);
    List().ResetItems(manager.TypedRanks.at(type));
  }

  void OnSelectItem(ListAdapterItem& row, bool selected) {
    if (selected && List().Data().size() > static_cast<size_t>(row.ItemIndex))
      OnItemChange(*List().Data()[static_cast<size_t>(row.ItemIndex)]);
  }

  void OnDisabled() override {
    TurnTypesOff();
    UIRankPage::OnDisabled();
  }

  ListAdapter<Row, Shared<Record>>& List() { return static_cast<Self&>(*this).m_rankList; }
};

// Each page below names its own handlers, as its layout binds them.

class UIRankScorePage : public UIRankBoardPage<UIRankScorePage, ScoreRankManager, UIRankScoreItem, ScoreRank> {
 public:
  void OnClickQueryScore(ScoreRankType type) { Query(type); }
  Ref<UIRankScoreItem> OwnRow() const { return m_MyRankScoreItem; }

  Ref<UIRankScoreItem> m_MyRankScoreItem;
  ListAdapter<UIRankScoreItem, Shared<ScoreRank>> m_rankList;

 private:
  void OnEnabled() override { StartBoard(ScoreRankType::ThisWeek); }
  void OnScoreWeekChange(bool on) { QueryIf(on, ScoreRankType::ThisWeek); }
  void OnScorePreWeekChange(bool on) { QueryIf(on, ScoreRankType::LastWeek); }
  void OnScoreTopChange(bool on) { QueryIf(on, ScoreRankType::Top); }
  void OnClickRankScoreHint() { ShowBubble(m_btnHelp, Language::RankScoreHint()); }
  void OnClickRankBoxHint() { ShowBubble(m_btnBox, Language::RankScoreAwardHint()); }
};

class UIRankDivisionPage
    : public UIRankBoardPage<UIRankDivisionPage, DivisionRankManager, UIRankDivisionItem, DivisionRank> {
 public:
  Ref<UIRankDivisionItem> OwnRow() const { return m_MyRankDivisionItem; }
  void Clear();

  Ref<UIRankDivisionItem> m_MyRankDivisionItem;
  ListAdapter<UIRankDivisionItem, Shared<DivisionRank>> m_rankList;

 private:
  void OnEnabled() override { StartBoard(DivisionRankType::ThisSeason); }
  // The device keeps one place, this season's: the other lists' places would make the arrow swing as they are shown.
  void OnOwnRowShown(DivisionRankType type, const DivisionRank& mine);
  void OnDivCurChange(bool on) { QueryIf(on, DivisionRankType::ThisSeason); }
  void OnDivLastChange(bool on) { QueryIf(on, DivisionRankType::LastSeason); }
  void OnDivTopChange(bool on) { QueryIf(on, DivisionRankType::Top); }
  void OnClickRankDivisionHint() { ShowBubble(m_btnHelp, Language::RankDivisionHint()); }
  void OnClickRankBoxHint() { ShowBubble(m_btnBox, Language::RankDivisionAwardHint()); }

  Ref<DivisionArrow> m_PlaceArrow;

  friend class UIRankBoardPage;
};

class UIRankPVEPassPage : public UIRankBoardPage<UIRankPVEPassPage, PassRankManager, UIRankPVEPassItem, PassRank> {
 public:
  Ref<UIRankPVEPassItem> OwnRow() const { return MMyRankPvePassItem; }

  Ref<UIRankPVEPassItem> MMyRankPvePassItem;
  ListAdapter<UIRankPVEPassItem, Shared<PassRank>> m_rankList;

 private:
  void OnEnabled() override { StartBoard(PassRankType::ThisWeek); }
  void OnCurChange(bool on) { QueryIf(on, PassRankType::ThisWeek); }
  void OnLastChange(bool on) { QueryIf(on, PassRankType::LastWeek); }
  void OnClickHint() { ShowBubble(m_btnHelp, Language::RankPVEPassHint()); }
  void OnClickBox() { ShowBubble(m_btnBox, Language::RankPVEPassAwardHint()); }
};

class UIRankPVEStarPage : public UIRankBoardPage<UIRankPVEStarPage, StarRankManager, UIRankPVEStarItem, StarRank> {
 public:
  Ref<UIRankPVEStarItem> OwnRow() const { return MMyRankPvePassItem; }

  Ref<UIRankPVEStarItem> MMyRankPvePassItem;
  ListAdapter<UIRankPVEStarItem, Shared<StarRank>> m_rankList;

 private:
  void OnEnabled() override { StartBoard(StarRankType::ThisWeek); }
  void OnCurChange(bool on) { QueryIf(on, StarRankType::ThisWeek); }
  void OnLastChange(bool on) { QueryIf(on, StarRankType::LastWeek); }
  void OnClickHint() { ShowBubble(m_btnHelp, Language::RankPVEStarHint()); }
  void OnClickBox() { ShowBubble(m_btnBox, Language::RankPVEStarAwardHint()); }
};

// The record of every board file. The side panel shows only while there is one.
class UIRankSpeedPage : public UIRankBoardPage<UIRankSpeedPage, LineGridRaceManager, UIRankSpeedItem, LineGridRace> {
 public:
  ListAdapter<UIRankSpeedItem, Shared<LineGridRace>> m_rankList;

 private:
  void OnEnabled() override { StartBoard(LineGridRaceRankType::ThisWeek); }
  void OnDisabled() override {
    m_Avatar->SetActive(true);
    UIRankBoardPage::OnDisabled();
  }
  void OnAnswered() { m_Avatar->SetActive(m_rankList.Count() > 0); }
  void OnRankWeekChange(bool on) { QueryIf(on, LineGridRaceRankType::ThisWeek); }
  void OnRankTopChange(bool on) { QueryIf(on, LineGridRaceRankType::Top); }
  void OnClickHelp() { ShowBubble(m_btnHelp, Language::RankSpeedWholeHint()); }
  void OnClickBox() { ShowBubble(m_btnBox, Language::RankSpeedWholeAwardHint()); }

  Ref<Node> m_Avatar;

  friend class UIRankBoardPage;
};

// All times on one board file, among everyone or among friends. Its own row shows only beside a list, and a row shows
// its player in the side panel only when it is clicked, not when the list selects it.
class UIRankSinglePage : public UIRankPage {
 public:
  // Nothing changes when no board of the list has that name.
  void SetDropDrowValue(const std::string& defineName);
  void Clean();

 private:
  struct RankMapOptionData {
    std::string Text;
    Shared<LineGridFileDefine> m_Define;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnGridChange(int index);
  void OnRankAllChange(bool on);
  void OnRankFriendChange(bool on);
  void OnClickHelp() { ShowBubble(m_btnHelp, Language::RankSpeedSingleHint()); }
  void OnClickBox() { ShowBubble(m_btnBox, Language::RankSpeedSingleAwardHint()); }
  void Query(SingleLineGridRaceRankType type);
  void OnGetSingleRanks(int32_t errorCode, SingleLineGridRaceRankType type, const std::string& defineName);
  void RefreshList(SingleLineGridRaceRankType type, const std::string& defineName);
  void OnClickRankItem(ListAdapterItem& row);
  const Shared<LineGridFileDefine>& Board() const;
  // -1 when no option has that board.
  int IndexOf(const std::string& defineName) const;

  Ref<UIRankSingleItem> m_item;
  ListAdapter<UIRankSingleItem, Shared<SingleLineGridRaceRank>> m_rankList;
  Ref<Image> m_imgPreview;
  Ref<Dropdown> m_ddMaps;
  Ref<Node> m_Avatar;
  Ref<Node> m_pnlMap;
  std::vector<RankMapOptionData> m_options;
  std::string m_wanted;      // the board that a jump chose before the page showed
  bool m_hasOwnRow = false;  // of the list shown
};

}  // namespace client
