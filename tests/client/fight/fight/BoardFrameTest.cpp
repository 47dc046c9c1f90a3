#include <gmock/gmock.h>

#include "client/fight/fight/board/CellCheckerboard.h"
#include "client/fight/fight/board/CellItem.h"
#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Waiting.h"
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
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
      SCOPED_TRACE(Format("{0} at {1}x{2}", view.Text(), width, height));
      driver.Resize(width, height);
      driver.Advance(0.6);
      const engine::Rect frame = checkerboard.GetNode().WorldRect();
      const float border = 4 * frame.Size().y / checkerboard.GetNode().Get("height").AsNumber();
      const engine::Rect inside{frame.Min + engine::Vec2{border, border}, frame.Max - engine::Vec2{border, border}};
      std::vector<std::string> outside;
      for (const Ref<CellItem>& item : checkerboard.CellCtrller()->ShownItems()) {
        const engine::Rect tile = item->GetNode().WorldRect();
        if (!inside.Contains(tile.Min) || !inside.Contains(tile.Max - engine::Vec2{1, 1}))
          outside.push_back(Format("{0},{1}", item->CellData()->LinePoint().Row, item->CellData()->LinePoint().Col));
      }
      EXPECT_EQ(checkerboard.CellCtrller()->ShownItems().size(), 96u);
      EXPECT_THAT(outside, testing::IsEmpty()) << "tiles over or beyond the frame";
      if (const Ref<Node> lines = driver.Find(view.Text() + "/thumbs")) {
        EXPECT_FALSE(lines->WorldRect().Overlaps(frame)) << "the chat's lines lie over the board";
      }
      UIGameNoticeShowView::Show(1, "Double coins this weekend");
      driver.Advance(0.5);
      EXPECT_FALSE(driver.Get("UISystemBroadcastView/bar").WorldRect().Overlaps(frame))
          << "a broadcast lies over the board";
      Photograph(Format("{0}-ring-{1}x{2}", view.Text(), width, height));
    }
    checkerboard.UnInit();
    UIViewManager::HidView(view);
    Settle();
  }
}

}  // namespace
}  // namespace client
