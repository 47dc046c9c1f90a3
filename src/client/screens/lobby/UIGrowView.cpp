/*
 * Shows two ladders, one of score steps and one of divisions, and marks the player's place on
 * both. The view's Refresh fills the first from the score table and the second by counting up
 * through the divisions. Each row then reads the player's standing itself and compares its own
 * place with the player's. The rows use that standing without testing it, so the view's test has
 * to come before any row is filled.
 */
#include "appcore/account/PlayerManager.h"
#include "client/screens/lobby/LobbyTexts.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/widgets/standing/DivisionWidgets.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/ScoreManager.h"
#include "views/Lobby.h"

namespace client {

class UIGrowScoreItem : public Component {
 public:
  // A step shows the score that reaches it; the player's own, the score that they have and the next step's.
  void Refresh(const Shared<ScoreItem>& tier) {
    const int32_t score = PlayerManager::MyStanding()->Score();
    const int32_t myLevel = ScoreManager::Instance().GetItem(score)->ScoreLevel;
    const bool isMine = myLevel == tier->ScoreLevel;
    // The player's own step counts as reached: at level 3, steps 0 to 3 are reached and step 3
    // alone is current.
    GetNode().Set("reached", myLevel >= tier->ScoreLevel);
    GetNode().Set("current", isMine);
    m_image->SetSprite(SpriteAtlasHelper::GetSprite(tier->SpriteAtlas, tier->Icon));
    m_labTitle->SetText(tier->Name);
    if (!isMine) return m_labScore->SetText(Format("{0:N0}", tier->ThresholdScore));
    const auto& table = ScoreManager::Instance().ScoreTable;  // ascending
    // The first threshold above the score is the nearest one only because the table ascends. The
    // comparison is strict: with thresholds 0, 100 and 300, a score of exactly 100 is paired with
    // 300. On the last step nothing is found, and the score stands alone.
    const auto next = std::ranges::find_if(table, [&](const auto& step) { return step->ThresholdScore > score; });
    m_labScore->SetText(next == table.end() ? Format("{0:N0}", score)
                                            : Language::GrowScoreOfNext(Format("{0:N0}", score),
                                                                        Format("{0:N0}", (*next)->ThresholdScore)));
  }

 private:
  Ref<Image> m_image;
  Ref<Label> m_labTitle;
  Ref<Label> m_labScore;
};

COMPONENT(UIGrowScoreItem, m_image, m_labTitle, m_labScore);

// A division, with a lamp for each level that the player has reached in it. The top one counts stars instead.
class UIGrowDivisionItem : public Component {
 public:
  void Refresh(int32_t division) {
    auto& ladder = DivisionManager::Instance();
    const int32_t exp = PlayerManager::MyStanding()->DivisionExp();
    const auto mine = ladder.GetItem(exp);
    const bool isMine = division == mine->Division;
    const bool isReached = division <= mine->Division;
    GetNode().Set("reached", isReached);
    GetNode().Set("current", isMine);
    // Levels count from 0, hence the + 1: a MaxDivisionLevel of 4 gives five lamps.
    GetNode().Set("levels", division == ladder.MaxDivision() ? 0 : ladder.MaxDivisionLevel() + 1);
    // A division already passed lights all its lamps, the player's own lights them up to the
    // current level, and a later one lights none. With a MaxDivisionLevel of 4 and the player in
    // division 2 at level 1, division 1 lights five, division 2 two and division 3 none.
    GetNode().Set("litLevels", isMine ? mine->DivisionLevel + 1 : isReached ? ladder.MaxDivisionLevel() + 1 : 0);
    // The icon takes experience rather than a division number, so the row passes the threshold of
    // its own division's entry, not the player's experience.
    m_icon->Refresh(ladder.GetItem(division, 0, 0)->ThresholdExp);
    m_labName->SetText(ladder.DivisionNames[division]);
    // The stars are worked out from the player's experience, which belongs to one division, so the
    // other rows hide them.
    m_pnlStar->SetActive(isMine);
    m_pnlStar->Refresh(exp);
  }

 private:
  Ref<DivsionIcon> m_icon;
  Ref<Label> m_labName;
  Ref<DivisionStar> m_pnlStar;
};

COMPONENT(UIGrowDivisionItem, m_icon, m_labName, m_pnlStar);

// The ladders of score and of divisions, and where the player stands on each.
class UIGrowView : public UIBaseView {
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_scoreTab->SetIsOn(true);
  }

  void Refresh() override {
    UIBaseView::Refresh();
    if (!PlayerManager::MyStanding()) return;
    m_ScoreItem.Rebuild(ScoreManager::Instance().ScoreTable, &UIGrowScoreItem::Refresh);
    // Clears the rows of the previous refresh, as the loop below takes one for each division
    // again.
    m_DivisionItem.CleanPool();
    // MaxDivision is the highest index, not a count, so the loop includes it.
    for (int32_t division = 0; division <= DivisionManager::Instance().MaxDivision(); ++division)
      m_DivisionItem.GetPoolObj().Refresh(division);
  }

  void OnClickDivHelp() { UIViewManager::ShowView(views::UIDivisionHelpView); }

  Ref<Toggle> m_scoreTab;
  PooledRows<UIGrowScoreItem> m_ScoreItem;
  PooledRows<UIGrowDivisionItem> m_DivisionItem;
};

COMPONENT(UIGrowView, m_scoreTab, m_ScoreItem, m_DivisionItem, OnClickDivHelp);

}  // namespace client
