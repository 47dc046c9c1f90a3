#include "appcore/fight/MapSelector.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/screens/guide/GuideSteps.h"
#include "client/screens/guide/ModeGuideViews.h"
#include "client/screens/lobby/GameModes.h"
#include "client/screens/lobby/RankModeEntry.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/views/ScreensAhead.h"
#include "models/data/Map.h"
#include "views/Contest.h"
#include "views/Guide.h"
#include "views/Lobby.h"
#include "views/Room.h"

namespace client {

// Turns a choice of teams and props into a room, casual or custom.
class UIChooseFunModeView : public UIBaseView {
 public:
  static Ref<UIChooseFunModeView> Show(GameMode mode) {
    auto view = UIViewManager::ShowView<UIChooseFunModeView>();
    if (view) view->SetMode(mode);
    return view;
  }

  void OnClickSpeed() { GameModes::CreateRoom("Solo", "Match", m_Mode, PropsModeOption::NotHave); }
  void OnClickProp() { GameModes::CreateRoom("Solo", "Match", m_Mode, PropsModeOption::Have); }
  // The first pick also shows how a team race goes.
  void OnClick3VS3() {
    const bool first = UI3V3GuideView::ShowOnFirstPick();
    GameModes::CreateRoom("3V3", "Match", m_Mode, PropsModeOption::Have);
    if (first) UIViewManager::ShowView(views::UI3V3GuideView);
  }

 private:
  void SetMode(GameMode mode) {
    m_Mode = mode;
    m_labTitle->SetText(GameModes::GetRoomName(mode));
  }

  Ref<Label> m_labTitle;
  GameMode m_Mode = GameMode::Fun;
};

COMPONENT(UIChooseFunModeView, m_labTitle, OnClickSpeed, OnClickProp, OnClick3VS3);

// Every way to play.
class UIChooseFightModeView : public UIBaseView {
  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    m_ahead.Start(*this);
  }

  void OnChangedToTop() override { ReportGuideSteps(GetNode()); }

  void DoParseOpenParams(const std::string& params) override {
    if (params == "Rank") return RankModeEntry::PlayRank();
    const auto picker = UIChooseFunModeView::Show(GameMode::Fun);
    if (!picker) return;
    if (params == "SoloNoProps") picker->OnClickSpeed();
    if (params == "SoloProps") picker->OnClickProp();
    if (params == "3V3") picker->OnClick3VS3();
  }

  void CustomAction(const std::string& command) override {
    if (command == "Fun") OnClickFun();
  }

  void OnClickHelp() { UIViewManager::ShowView(views::UIHelpView); }
  void OnClickFun() { UIChooseFunModeView::Show(GameMode::Fun); }
  void OnClickRoom() { UIChooseFunModeView::Show(GameMode::Room); }
  void OnClickContest() { UIViewManager::ShowView(views::UIContestListView); }
  void OnClickPVE() { GameModes::ShowAdventure(); }

  void OnClickQuick() {
    if (const auto map = MapSelector::Select(GameMode::Fun, "Solo", PropsModeOption::Have))
      Request(FightMatchManager::Instance().OnStartQuickMatch, FightMatchManager::Instance().StartQuickMatch(map->Name),
              [] {});
  }

  // Built here rather than by the lobby, whose still memory they would add to: from the lobby, the way to the room
  // passes this screen, and so does the way to the matching screen but for ranked play, which waits for the server
  // first.
  ScreensAhead m_ahead{{&views::UIRoomView, &views::UIMatchingView}};
};

COMPONENT(UIChooseFightModeView, OnClickFun, OnClickRoom, OnClickContest, OnClickPVE, OnClickQuick, OnClickHelp);

}  // namespace client
