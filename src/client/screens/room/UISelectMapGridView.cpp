/*
 * Fills a dropdown with the boards open to the room and reacts to each choice in OnGridChange,
 * which draws the board, asks for its record and sends it to the room. Opening calls OnGridChange
 * as well, so the first picture takes the same path. Board() ties the dropdown to the list: an
 * entry's place in it is its index in m_boards, so captions and boards must be built together.
 */
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/LineGridRaceManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/screens/rank/UIRankView.h"
#include "client/screens/room/BoardPreview.h"
#include "client/screens/room/RoomTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/PlayerBadges.h"
#include "common/config/DefineManager.h"
#include "models/data/Map.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/player/Player.h"
#include "models/progression/ScoreManager.h"

namespace client {

// Lets a room's owner choose its board, and shows the best times on it. Every choice is sent at once.
class UISelectMapGridView : public UIBaseView {
  static std::string TimeText(int32_t milliseconds) {
    return TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromMilliseconds(milliseconds), true, true);
  }

  // Ranges() must have at least three entries, as the help text names the tier of each of the
  // first three.
  void DoInit() override {
    const auto tier = [](int32_t range) {
      return ScoreManager::Instance().GetItem(LineGridRangeManager::Instance().Ranges()[range]->Score)->Name;
    };
    m_labHelp->SetText(Language::SelectMapHelp(tier(0), tier(1), tier(2)));
  }

  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    // Quiet, because OnGridChange reads this toggle and asks for the record itself when the view
    // opens.
    m_togWeek->SetIsOnWithoutNotify(true);
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    RoomManager& rooms = RoomManager::Instance();
    WhileOpen(rooms.OnNotifyAfterRemoveRoom, this, [this] { Close(); });

    const bool hasProps = rooms.Room->Map()->IsPropsMode;
    m_pnlHint->SetActive(hasProps);
    _raceNode->SetActive(!hasProps);
    // Has to come before ListBoards, which reads the range that this call renews.
    rooms.RefreshUnlockedLineGridRange();  // the player may have become the owner since the room arrived
    ListBoards();
    OnGridChange();
  }

  void ListBoards() {
    const RoomManager& rooms = RoomManager::Instance();
    std::vector<std::string> captions{Language::RandomMap()};
    int selected = 0;
    m_boards = {nullptr};
    for (const std::string& name : rooms.UnlockedLineGridRange->LineGridFiles) {
      const auto board = DefineManager::Instance().GetDefine<LineGridFileDefine>(name);
      if (!board->IsVisible) continue;
      // The size before the push is the index that the board is about to get. With files A, B and
      // C of which B is not visible, the entries are random, A and C, so a room on C selects 2. A
      // room's board that is not listed leaves 0, the random entry.
      if (name == rooms.Room->LineGridFile) selected = static_cast<int>(m_boards.size());
      m_boards.push_back(board);
      captions.push_back(board->DisplayName);
    }
    m_ddMaps->SetOptions(captions);
    m_ddMaps->SetValueWithoutNotify(selected);
  }

  const Shared<LineGridFileDefine>& Board() const { return m_boards.at(static_cast<size_t>(m_ddMaps->Value())); }

  void OnGridChange() {
    const std::string name = Board() ? Board()->Name : "";
    const auto best = PlayerManager::MyPlayer()->PersonalLineGridRaces.Find(name);
    m_imgPreview->SetSprite(BoardPreview(Board()));
    m_labFast->SetText(best ? TimeText(best->Duration()) : Language::None());
    // Clears the record of the board before, as the answer comes later and AskForRace asks for
    // nothing when the random board is chosen.
    ShowRace(nullptr);
    AskForRace();
    RoomManager& rooms = RoomManager::Instance();
    Request(rooms.OnSelectLineGridFile, rooms.SelectLineGridFile(name), [] {});
  }

  void AskForRace() {
    const auto kind = m_togWeek->IsOn() ? LineGridRaceRankType::ThisWeek : LineGridRaceRankType::Top;
    LineGridRaceManager& races = LineGridRaceManager::Instance();
    if (Board())
      Request(races.OnGetRace, races.GetRace(kind, Board()->Name),
              [this](LineGridRaceRankType, const Shared<LineGridRace>& race) { ShowRace(race); });
  }

  // Every time on the chosen board, on the leaderboards.
  void OnClickDetails() { RankPages::ShowPage("ToSingle", Board() ? Board()->Name : ""); }

  void ShowRace(const Shared<LineGridRace>& race) {
    m_pnlInfo->SetActive(static_cast<bool>(race));
    m_pnlNull->SetActive(!race);
    // An answer without a race ends here with m_pnlNull showing, before the fields are read.
    if (!race) return;
    m_labName->SetText(race->NickName);
    m_labTime->SetText(TimeText(race->Duration));
    m_HeadIcon->Refresh(race->UserId, race->HeadIcon, race->HeadFrame);
    m_sex->SetSex(race->Sex);
  }

  Ref<Image> m_imgPreview;
  Ref<Dropdown> m_ddMaps;
  Ref<Toggle> m_togWeek;
  Ref<HeadIcon> m_HeadIcon;
  Ref<PlayerSexIcon> m_sex;
  Ref<Label> m_labName;
  Ref<Label> m_labTime;
  Ref<Label> m_labHelp;
  Ref<Label> m_labFast;
  Ref<Node> m_pnlInfo;
  Ref<Node> m_pnlNull;
  Ref<Node> m_pnlHint;
  Ref<Node> _raceNode;
  std::vector<Shared<LineGridFileDefine>> m_boards;  // by entry of the list; the first, the random board, is empty
};

COMPONENT(UISelectMapGridView, m_imgPreview, m_ddMaps, m_togWeek, m_HeadIcon, m_sex, m_labName, m_labTime, m_labHelp,
          m_labFast, m_pnlInfo, m_pnlNull, m_pnlHint, _raceNode, OnGridChange, AskForRace, OnClickDetails);

}  // namespace client
