/*
 * Opens the real fight views with a full board and measures, in world rectangles, what is drawn at
 * several window sizes. The first test checks the tiles against the board's frame, and the chat
 * lines and a broadcast against the board. The second shows toasts over a race and follows them
 * through time. In both, the view has to be open before its checkerboard can be found and bound to
 * the fixture's board, and the checkerboard is released at the end.
 */
#include <gmock/gmock.h>
#include <set>

#include "client/fight/fight/board/CellCheckerboard.h"
#include "client/fight/fight/board/CellItem.h"
#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Waiting.h"
#include "client/ui/hints/HintUtility.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/fight/context/PVPFightContext.h"
#include "support/client/ViewTest.h"
#include "support/models/TestBoard.h"
#include "views/Fight.h"

namespace client {
namespace {

// What must hold of a board however it is drawn: every tile lies within its frame, even one that a rival's attack
// puts on the outer ring, and the chat's latest lines and a broadcast lie clear of the board.
struct BoardFrame : support::ViewTest {
  BoardFrame() { SignIn(); }

  // Pieces on every cell, the ring's too.
  support::TestBoard board{"abababababab", "babababababa", "abababababab", "babababababa",
                           "abababababab", "babababababa", "abababababab", "babababababa"};
};

TEST_F(BoardFrame, EveryTileLiesInsideTheFrameAndTheChatLinesBesideIt) {
  for (const auto& view : {views::UILinePVPFightView, views::UILastStandFightView, views::LineContestFightView}) {
    board->SyncId.Set(1);
    for (const auto& [id, cell] : board->Cells)
      cell->CardDefineName.Set(cell->CardDefineName() == "a" ? "Face01" : "Face02");
    const auto context = New<PVPFightContext>();
    context->UserId.Set(Me);
    context->Union.Set(1);
    Open(view);
    Waiting::HideLoading();
    auto& checkerboard = *UIViewManager::GetView(view)->GetComponentInChildren<MyCellCheckerboard>();
    checkerboard.Init(context, Share(&*board), false, false, GameType::PVP,
                      DefineManager::Instance().GetDefine<LineGridFileDefine>("Board_Picnic"));
    // The sizes cover a 16:9 window, a narrower 4:3 one and a very wide one, as the room beside
    // the board differs with the shape.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
      SCOPED_TRACE(Format("{0} at {1}x{2}", view.Text(), width, height));
      driver.Resize(width, height);
      driver.Advance(0.6);
      const engine::Rect frame = checkerboard.GetNode().WorldRect();
      // Four units of the layout turned into world units by the frame's drawn height over its own.
      // A node 400 high that is drawn 600 high gives a border of 6.
      const float border = 4 * frame.Size().y / checkerboard.GetNode().Get("height").AsNumber();
      const engine::Rect inside{frame.Min + engine::Vec2{border, border}, frame.Max - engine::Vec2{border, border}};
      std::vector<std::string> outside;
      for (const Ref<CellItem>& item : checkerboard.CellCtrller()->ShownItems()) {
        const engine::Rect tile = item->GetNode().WorldRect();
        // The far corner is allowed one unit over the inner edge, so rounding alone does not count
        // as a tile outside.
        if (!inside.Contains(tile.Min) || !inside.Contains(tile.Max - engine::Vec2{1, 1}))
          outside.push_back(Format("{0},{1}", item->CellData()->LinePoint().Row, item->CellData()->LinePoint().Col));
      }
      // Guards the next check, which would also pass if no tile were shown.
      EXPECT_EQ(checkerboard.CellCtrller()->ShownItems().size(), 96u);
      EXPECT_THAT(outside, testing::IsEmpty()) << "tiles over or beyond the frame";
      // A view without such a node skips this check.
      if (const Ref<Node> lines = driver.Find(view.Text() + "/thumbs")) {
        EXPECT_FALSE(lines->WorldRect().Overlaps(frame)) << "the chat's lines lie over the board";
      }
      UIGameNoticeShowView::Show(1, "Double coins this weekend");
      driver.Advance(0.5);
      EXPECT_FALSE(driver.Get("UISystemBroadcastView/bar").WorldRect().Overlaps(frame))
          << "a broadcast lies over the board";
      Photograph(Format("{0}-ring-{1}x{2}", view.Text(), width, height));
    }
    // The same board is bound again in the next view, so this one lets go of it and is hidden
    // first.
    checkerboard.UnInit();
    UIViewManager::HidView(view);
    Settle();
  }
}

// Toasts over a race keep off the board and stay whole inside the window; where there is room for one alone, the next
// waits its turn, and each is told.
TEST_F(BoardFrame, ToastsOverARaceStayWholeInsideTheWindowAndEachIsTold) {
  board->SyncId.Set(1);
  for (const auto& [id, cell] : board->Cells)
    cell->CardDefineName.Set(cell->CardDefineName() == "a" ? "Face01" : "Face02");
  const auto context = New<PVPFightContext>();
  context->UserId.Set(Me);
  context->Union.Set(1);
  Open(views::UILinePVPFightView);
  Waiting::HideLoading();
  auto& checkerboard = *UIViewManager::GetView(views::UILinePVPFightView)->GetComponentInChildren<MyCellCheckerboard>();
  checkerboard.Init(context, Share(&*board), false, false, GameType::PVP,
                    DefineManager::Instance().GetDefine<LineGridFileDefine>("Board_Picnic"));
  // The narrow sizes leave little room beside the board, where toasts may have to take turns;
  // 1600x900 gives them more.
  for (const auto& [width, height] : {std::pair{800, 450}, {1600, 900}, {1024, 768}}) {
    SCOPED_TRACE(Format("at {0}x{1}", width, height));
    driver.Resize(width, height);
    const std::vector<std::string> toasts{"Not enough coins.", "Friend request sent.", "Your rival froze you!"};
    for (const auto& text : toasts) HintUtility::ShowHint(text);
    std::set<std::string> told;
    // 48 steps of 0.25 s watch for 12 s, long enough for the three toasts to be shown one after
    // another. Looking at every step also catches a toast that is misplaced for just part of its
    // time.
    for (int step = 0; step < 48; ++step) {
      driver.Advance(0.25);
      if (step == 2) Photograph(Format("UILinePVPFightView-toasts-{0}x{1}", width, height));
      const engine::Rect screen = driver.Get("UIHintView").WorldRect();
      const engine::Rect frame = checkerboard.GetNode().WorldRect();
      for (const auto& text : driver.Get("UIHintView").GetComponentsInChildren<Label>()) {
        const Node& toast = *text->GetNode().Parent();
        // A toast that is fading is neither measured nor counted as told, so each must be seen at
        // full strength in at least one step.
        if (toast.Parent()->Alpha() < 0.99f) continue;  // coming or going
        const engine::Rect rect = toast.WorldRect();
        EXPECT_TRUE(screen.Contains(rect.Min) && screen.Contains(rect.Max)) << text->Text() << " is cut";
        EXPECT_FALSE(rect.Overlaps(frame)) << text->Text() << " lies over the board";
        // A set, because the same toast is met in many steps.
        told.insert(text->Text());
      }
    }
    // Equality fails for a toast that never showed and also for a label with other words, such as
    // one left from elsewhere.
    EXPECT_EQ(told, std::set<std::string>(toasts.begin(), toasts.end()));
  }
  driver.Resize(1280, 720);
  checkerboard.UnInit();
}

}  // namespace
}  // namespace client
