#include <gmock/gmock.h>

#include "client/fight/fight/board/CellCheckerboard.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Waiting.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/fight/context/PVPFightContext.h"
#include "support/client/ViewTest.h"
#include "support/models/TestBoard.h"
#include "views/Fight.h"

namespace client {
namespace {

// The player's own board in a fight against others, bound to a small board of his.
struct ComboEffects : support::ViewTest {
  ComboEffects() {
    SignIn();
    board->SyncId.Set(1);
    for (const auto& [id, cell] : board->Cells)
      if (!cell->IsEmpty()) cell->CardDefineName.Set(cell->CardDefineName() == "a" ? "Face01" : "Face02");
    context->UserId.Set(Me);
    context->Union.Set(1);
    Open(views::UILinePVPFightView);
    checkerboard = &*UIViewManager::GetView(views::UILinePVPFightView)->GetComponentInChildren<MyCellCheckerboard>();
    checkerboard->Init(context, Share(&*board), false, false, GameType::PVP,
                       DefineManager::Instance().GetDefine<LineGridFileDefine>("Board_Picnic"));
  }
  ~ComboEffects() override {
    checkerboard->UnInit();
    UIViewManager::HidView(views::UILinePVPFightView);
  }

  // The colour as the layout's bytes give it.
  static uint32_t Rgb(Color color) {
    const auto byte = [](float part) { return static_cast<uint32_t>(std::lround(part * 255)); };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
  }

  struct Shown {
    std::vector<std::string> Effects;  // by template, in the order drawn
    int LineTier = -1;
    uint32_t Badge = 0;
    int BadgeCount = 0;
  };

  // A link of that combo: its line, its two clears and its badge.
  Shown Link(int32_t combo) {
    driver.Advance(5);  // what the last link drew has gone back to its pool
    context->ComboCount.Set(combo);
    const Vec2 first = *checkerboard->CellCtrller()->GetCellPosition({1, 1});
    const Vec2 last = *checkerboard->CellCtrller()->GetCellPosition({1, 2});
    checkerboard->PlayLinkLightingEffect({first, last}, false);
    checkerboard->PlayClearEffect(first);
    checkerboard->PlayClearEffect(last);
    checkerboard->UpdateComboInfoAndTotalValidCellsCount(true, board.At(1, 2).Id());
    driver.Step();
    Shown shown;
    for (const auto& effect : driver.Get("UILinePVPFightView/effectLayer").Children()) {
      if (!effect->ActiveSelf()) continue;
      shown.Effects.push_back(effect->Name());
      if (effect->Name() == "LinkLine") shown.LineTier = effect->Get("tier").AsInt();
    }
    if (const auto badge = driver.Find("UILinePVPFightView/comboBadge")) {
      shown.Badge = Rgb(badge->Get("shade").AsColor());
      shown.BadgeCount = badge->Get("count").AsInt();
    }
    return shown;
  }

  support::TestBoard board{"....", ".ab.", ".ba.", "...."};
  Shared<PVPFightContext> context = New<PVPFightContext>();
  CellCheckerboard* checkerboard = nullptr;
};

// Lines and clears grow grander at a combo of 10 and again at 20; the badge changes colour with every ten links.
TEST_F(ComboEffects, LinesAndClearsChangeAtTenAndTwentyAndTheBadgeByTens) {
  constexpr uint32_t red = 0xf0435a, orange = 0xf59a1b, violet = 0x8e6be8, blue = 0x3d9be9;
  struct Case {
    int32_t Combo;
    const char* Clear;
    int Tier;
    uint32_t Badge;
  };
  for (const auto& [combo, clear, tier, badge] : std::vector<Case>{{1, "act_clear", 0, red},
                                                                   {9, "act_clear", 0, red},
                                                                   {10, "act_clear10", 1, red},
                                                                   {11, "act_clear10", 1, orange},
                                                                   {19, "act_clear10", 1, orange},
                                                                   {20, "act_clear20", 2, orange},
                                                                   {21, "act_clear20", 2, violet},
                                                                   {35, "act_clear20", 2, blue},
                                                                   {99, "act_clear20", 2, blue}}) {
    const Shown shown = Link(combo);
    EXPECT_THAT(shown.Effects, testing::ElementsAre("LinkLine", clear, clear)) << combo;
    EXPECT_EQ(shown.LineTier, tier) << combo;
    EXPECT_EQ(shown.BadgeCount, combo);
    EXPECT_EQ(shown.Badge, badge) << std::hex << combo;
  }
  Waiting::HideLoading();  // the standby that no fight ends here
  Node& backdrop = driver.Build("Backdrop {}");
  backdrop.SetAsFirstSibling();
  Link(25);
  driver.Advance(0.1);  // while the line and the clears still show
  driver.Photograph("UILinePVPFightView-combo");
  backdrop.Destroy();
}

// Without a combo, and on a board that is only watched, the link draws its line and clears but springs no badge.
TEST_F(ComboEffects, NoComboAndAWatchedBoardSpringNoBadge) {
  EXPECT_EQ(Link(0).BadgeCount, 0);
  checkerboard->Init(context, Share(&*board), false, true, GameType::PVP,
                     DefineManager::Instance().GetDefine<LineGridFileDefine>("Board_Picnic"));
  const Shown watched = Link(15);
  EXPECT_THAT(watched.Effects, testing::ElementsAre("LinkLine", "act_clear10", "act_clear10"));
  EXPECT_EQ(watched.BadgeCount, 0);
}

}  // namespace
}  // namespace client
