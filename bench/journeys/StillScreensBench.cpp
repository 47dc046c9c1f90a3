#include <QQuickWindow>
#include <chrono>
#include <set>
#include <thread>

#include "HeadlessClient.h"
#include "Measures.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/ui/views/UIViewManager.h"
#include "common/core/Format.h"
#include "engine/scene/Frame.h"
#include "engine/scene/detail/Stage.h"
#include "models/account/PlayerStanding.h"
#include "support/network/FightFollower.h"
#include "support/network/TableOverrides.h"
#include "views/Chat.h"
#include "views/Guide.h"
#include "views/KoiActivity.h"
#include "views/Lobby.h"
#include "views/PVEMap.h"
#include "views/Room.h"
#include "views/Settlement.h"

namespace bench {
namespace {

using namespace client;
using namespace std::chrono;

// A screen is left alone this long in stepped time, then measured over this long in real time.
constexpr double SettleSeconds = 5;
constexpr auto StillSpell = seconds(5);
constexpr auto FrameLength = microseconds(1'000'000 / 60);
constexpr double MostCorePercent = 2;
// A still lobby takes 0.1 % of a core; these screens, which a player leaves open as long, are held to the same.
const std::set<std::string> HeldToTheLobby = {"Welcome", "Chat", "LuckyBag"};
constexpr double LobbyCorePercent = 0.1;

struct Stillness {
  std::string View;  // what was open
  double CorePercent = 0;
  double DrawnPerSecond = 0;
  double WokenPerSecond = 0;  // frames after which the loop, in real time, could not have slept
};

// Leaves the screen alone, then runs frames at 60 a second of real time with the window drawn as Qt has it drawn, and
// takes the processor time of this process and the frames drawn meanwhile. The server runs in a process of its own.
Stillness StandStill(HeadlessClient& game, const ViewName& view) {
  game.driver->Advance(SettleSeconds);
  engine::Stage& stage = engine::Stage::Current();
  stage.Window().grabWindow();  // brings the renderer up to date
  int drawn = 0;
  int woken = 0;
  const QObject counter;
  QObject::connect(&stage.Window(), &QQuickWindow::afterRendering, &counter, [&] { ++drawn; });
  stage.SetDrawing(true);
  const double before = ProcessorSeconds();
  const auto start = steady_clock::now();
  for (auto next = start; next < start + StillSpell;) {
    game.driver->Step();
    woken += !engine::Frame::IsStill();
    next += FrameLength;
    std::this_thread::sleep_until(next);
  }
  const double spent = ProcessorSeconds() - before;
  const double seconds = duration<double>(steady_clock::now() - start).count();
  stage.SetDrawing(false);
  return {view, 100 * spent / seconds, drawn / seconds, woken / seconds};
}

void Open(HeadlessClient& game, const std::string& button, const ViewName& view) {
  game.driver->Click(button);
  game.Await([&] { return UIViewManager::ViewIsShow(view) && !HeadlessClient::IsCovered(); }, view);
}

void BackToTheLobby(HeadlessClient& game) {
  UIViewManager::HidAllViewEX({views::UILobbyView});
  game.Await([] { return HeadlessClient::LobbyTakesInput(); }, "the lobby");
}

// The screens a player may leave open, by the clicks that reach them. Robots join a match slowly, so that the matching
// screen waits for them while it is measured.
std::map<std::string, Stillness> StandOnScreens() {
  std::map<std::string, Stillness> screens;
  {
    HeadlessClient game(
        std::map<std::string, std::string>{{"Server/FightTuning.json", R"({"RobotJoinInterval": 60000})"}});
    BackToTheLobby(game);                                     // past the pop-ups of entry, such as the season's preview
    screens["Lobby"] = StandStill(game, views::UILobbyView);  // as the launched lobby, for comparison
    Open(game, "UILobbyView/dailyGift", views::UIAdTakeFreePointView);
    screens["GiftOverLobby"] = StandStill(game, views::UIAdTakeFreePointView);
    BackToTheLobby(game);

    Open(game, "UILobbyView/adventure", views::UIChoosePVEMapView);
    game.driver->Click("section0");
    game.driver->WaitFor("_UiChoosePveLevel");
    screens["AdventureLevels"] = StandStill(game, views::UIChoosePVEMapView);
    BackToTheLobby(game);

    Open(game, "UILobbyView/moreModes", views::UIChooseFightModeView);
    Open(game, "UIChooseFightModeView/quick", views::UIMatchingView);
    screens["Matching"] = StandStill(game, views::UIMatchingView);
    Open(game, "UIMatchingView/cancel", views::UIChooseFightModeView);

    Open(game, "UIChooseFightModeView/room", views::UIChooseFunModeView);
    Open(game, "UIChooseFunModeView/props", views::UIRoomView);
    screens["Room"] = StandStill(game, views::UIRoomView);
  }
  {
    // The day's lucky bag opens at the first entry; the lobby's button shows it.
    std::map<std::string, std::string> overrides;
    support::Patch(overrides, "Server/ClientConfig.json", R"({"ControlSwitches": {"ShowKoiBtn": true}})");
    HeadlessClient game(overrides);
    BackToTheLobby(game);
    Open(game, "UILobbyView/chat", views::UIChatView);
    game.driver->Type("UIChatView/chatTextInput/_input", "Hello, world");
    game.driver->Click("UIChatView/chatTextInput/send");
    screens["Chat"] = StandStill(game, views::UIChatView);
    BackToTheLobby(game);

    game.Await([] { return PlayerManager::MyStanding()->Buffs.ContainsKey("KoiBuff"); }, "the day's lucky bag");
    Open(game, "UILobbyView/luckyBag", views::UIOneYuanKoiBagView);
    screens["LuckyBag"] = StandStill(game, views::UIOneYuanKoiBagView);
  }
  {
    HeadlessClient game({}, HeadlessClient::Arrival::Welcome);
    screens["Welcome"] = StandStill(game, views::UISetOldHandGuideView);
  }
  {
    HeadlessClient game(support::BriskFights("Board_Picnic", 1));
    FightMatchManager::Instance().StartQuickMatch("Map_Fun_Solo");
    const ViewName& result = views::UISoloModeMVPSettlementView;
    game.Await([&] { return UIViewManager::ViewIsShow(result) && !HeadlessClient::IsCovered(); }, result);
    screens["Result"] = StandStill(game, result);
  }
  return screens;
}

void StillScreen(benchmark::State& state, const std::string& screen) {
  for (auto _ : state) {
    static const auto measured = [] {
      std::pair<std::map<std::string, Stillness>, std::string> made;
      try {
        made.first = StandOnScreens();
      } catch (const std::exception& failure) {
        made.second = failure.what();
      }
      return made;
    }();
    if (!measured.second.empty()) {
      state.SkipWithError(measured.second.c_str());
      break;
    }
    const Stillness& still = measured.first.at(screen);
    state.counters["drawn_per_second"] = still.DrawnPerSecond;
    state.counters["woken_per_second"] = still.WokenPerSecond;
    // Against the lobby of the same run, on a machine whose other work comes and goes.
    state.counters["to_lobby"] = still.CorePercent / measured.first.at("Lobby").CorePercent;
    Report(state, "core_percent", still.CorePercent,
           HeldToTheLobby.contains(screen) ? LobbyCorePercent : MostCorePercent, true, still.View);
    // A waiting indicator turns while the player waits, and the window is drawn for it.
    if (screen == "Matching")
      state.SetLabel(Format("drawn while it waits: {0:F1} ({1}, whose spinners turn)", still.CorePercent, still.View));
    state.SetIterationTime(0);
  }
}
BENCHMARK_CAPTURE(StillScreen, Lobby, "Lobby")->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(StillScreen, GiftOverLobby, "GiftOverLobby")->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(StillScreen, AdventureLevels, "AdventureLevels")->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(StillScreen, Room, "Room")->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(StillScreen, Matching, "Matching")->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(StillScreen, Result, "Result")->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(StillScreen, Chat, "Chat")->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(StillScreen, LuckyBag, "LuckyBag")->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(StillScreen, Welcome, "Welcome")->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
