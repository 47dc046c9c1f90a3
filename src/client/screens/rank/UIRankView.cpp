#include "client/screens/rank/UIRankView.h"

#include "appcore/account/PlayerManager.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/screens/rank/RankPages.h"
#include "client/ui/menus/UITabPage.h"
#include "client/widgets/player/Avatar.h"
#include "client/widgets/player/NicknameLabel.h"
#include "views/Rank.h"

namespace client {

// The six leaderboards. Selecting a row shows its player beside the list, whose space a button opens.
class UIRankView : public UIBaseView {
 public:
  static constexpr const char* PAGE_SCORE = "togScore";
  static constexpr const char* PAGE_DIVISION = "toglDivision";
  static constexpr const char* PAGE_PVEPASS = "toglPVEPass";
  static constexpr const char* PAGE_PVESTAR = "toglPVEStar";
  static constexpr const char* PAGE_WHOLE = "ToWhole";
  static constexpr const char* PAGE_SINGLE = "ToSingle";

  // Made right after the view was opened; the opening then keeps the page.
  void JumpPage(const std::string& page, const std::string& defineName = "") {
    m_isJump = true;
    m_Page->ActivePage(page);
    if (!defineName.empty()) m_SinglePage->SetDropDrowValue(defineName);
  }

 private:
  // The side panel waits for a row of this opening: a page that the last one left turns it on as it goes.
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_ActiveUserId = 0;
    if (const auto panel = m_Avatar->GetNode().Parent()) panel->SetActive(false);
  }

  void DoOpenStart() override {
    for (UIRankPage* page : Pages()) WhileOpen(page->OnItemChange, this, &UIRankView::ShowPlayer);
    UIBaseView::DoOpenStart();
  }

  void DoOpenComplete() override {
    if (!m_isJump) {
      m_togDefaultRank->SetIsOn(true);
      m_togDefaultType->SetIsOnWithoutNotify(true);
    }
    UIBaseView::DoOpenComplete();
  }

  void DoCloseStart() override {
    m_DivPage->Clear();
    m_ScorePage->Clear();
    m_StarPage->Clear();
    m_PassPage->Clear();
    m_SpeedPage->Clear();
    m_SinglePage->Clean();
    m_isJump = false;
    m_Page->ActivePage(-1);
    UIBaseView::DoCloseStart();
  }

  std::vector<UIRankPage*> Pages() const {
    return {m_ScorePage.Get(), m_DivPage.Get(),   m_StarPage.Get(),
            m_PassPage.Get(),  m_SpeedPage.Get(), m_SinglePage.Get()};
  }

  void ShowPlayer(const RankedPlayer& player) {
    m_ActiveUserId = player.UserId;
    m_labActiveNickName->Refresh(player.NickName, player.IsValidVip(), player.VipLevel());
    if (const auto panel = m_Avatar->GetNode().Parent()) panel->SetActive(true);
    m_Avatar->Refresh(player.Fashion);
  }

  // The space of the player beside the list, or the own one while none has been chosen.
  void OnClickSpace() {
    PlayerCards::ShowSpace(m_ActiveUserId >= 1 ? m_ActiveUserId : PlayerManager::MyUserId(), "togHome");
  }

  Ref<NicknameLabel> m_labActiveNickName;
  Ref<Toggle> m_togDefaultType;
  Ref<Toggle> m_togDefaultRank;
  Ref<Avatar> m_Avatar;
  Ref<UIRankScorePage> m_ScorePage;
  Ref<UIRankDivisionPage> m_DivPage;
  Ref<UIRankPVEStarPage> m_StarPage;
  Ref<UIRankPVEPassPage> m_PassPage;
  Ref<UIRankSpeedPage> m_SpeedPage;
  Ref<UIRankSinglePage> m_SinglePage;
  Ref<UITabPage> m_Page;
  int32_t m_ActiveUserId = 0;  // 0 until a row is chosen
  bool m_isJump = false;
};

// What the leaderboards' help tells, by topic: the custom action names the topic's toggle. It opens on the first.
class UIRankHelpView : public UIBaseView {
 public:
  static constexpr const char* PAGE_STAR = "togStar";
  static constexpr const char* PAGE_PASS = "togPass";

 private:
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    CustomAction(PAGE_PASS);
  }

  void CustomAction(const std::string& topic) override {
    UIBaseView::CustomAction(topic);
    for (const auto& toggle : m_pnlTypes->GetComponentsInChildren<Toggle>(true))
      toggle->SetIsOn(toggle->GetNode().Name() == topic);
  }

  void DoCloseStart() override {
    UIBaseView::DoCloseStart();
    for (const auto& toggle : m_pnlTypes->GetComponentsInChildren<Toggle>(true)) toggle->SetIsOnWithoutNotify(false);
  }

  Ref<Node> m_pnlTypes;
};

COMPONENT(UIRankView, m_labActiveNickName, m_togDefaultType, m_togDefaultRank, m_Avatar, m_ScorePage, m_DivPage,
          m_StarPage, m_PassPage, m_SpeedPage, m_SinglePage, m_Page, OnClickSpace);
COMPONENT(UIRankHelpView, m_pnlTypes);

void RankPages::ShowPage(const std::string& page, const std::string& defineName) {
  if (const auto view = UIViewManager::ShowView<UIRankView>()) view->JumpPage(page, defineName);
}

}  // namespace client
