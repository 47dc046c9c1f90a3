/*
 * Draws the mission lists of the game hall and its club, and the lobby buttons that open them. The
 * view picks the player's mission records by kind, sorts them, and takes a pooled row for each,
 * which draws itself from its record. Rows do not follow their records: a claim made from a row
 * sends a request, and the manager's event for the answer has the view build the lists anew. The
 * lobby buttons follow the live switches and share no state with the rows.
 */
#include <algorithm>
#include <array>

#include "appcore/account/PlayerManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/platform/PlatformManager.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/screens/award/UIAwardItem.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/mission/MissionRows.h"
#include "client/screens/mission/MissionTexts.h"
#include "client/screens/mission/TavixGameMissions.h"
#include "client/screens/mission/UITavixGameMissionItem.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/AwardDefine.h"
#include "views/Mission.h"

namespace client {
namespace {

ITavixGameHallPlatform* HallPlatform() { return PlatformManager::CurrentAs<ITavixGameHallPlatform>(); }

}  // namespace

// Works out what the row offers and keeps the claim part in m_canTake, which OnClickTake reads
// later. The membership is read here too, so the row stays as drawn until the next call, even if
// the membership changes meanwhile.
void UITavixGameMissionItem::Refresh(const Shared<MissionRecord>& record) {
  if (!record || !record->Define()) return;
  m_Record = record;
  m_MD = record->Define();
  m_labDesc->SetText(m_MD->DisplayName);

  const MissionState state = record->State();
  // An unlocked mission without a destination gets no button, as a press would have nowhere to
  // lead.
  const bool canGo = state == MissionState::Unlocked && !m_MD->GoToViewAndParams.empty();
  std::string stateText = MissionStateText(state, canGo);
  m_canTake = state == MissionState::Finished;
  // A finished club mission that the membership does not fit reads as uncompleted. Its canGo is
  // false as well, since the state is Finished and not Unlocked, so the button and the hint go
  // too.
  if (m_canTake && IsSkyshardMission(m_MD->Type) && !SkyshardMembershipFits(*m_MD, MySkyshardMembership().Get())) {
    m_canTake = false;
    stateText = Language::Uncompleted();
  }
  const bool selectable = m_canTake || canGo;
  m_btnTake->SetActive(selectable);
  m_btnTake->SetInteractable(selectable);
  m_btnTake->SetText(m_canTake ? Language::MissionTakeClaim() : Language::MissionTakeGo());
  GetNode().Set("claimable", m_canTake);
  m_labState->SetText(stateText);
  m_imgHint->SetActive(selectable);
  DrawAwards(selectable);
}

// The cells are a fixed set, filled from the front: with four cells and two awards, cells 0 and 1
// show while 2 and 3 are hidden. With a picture of the mission's own, cell 0 alone can show. An
// award name without a define hides its cell.
void UITavixGameMissionItem::DrawAwards(bool selectable) {
  const DefineManager& defines = DefineManager::Instance();
  const bool ownIcon = !m_MD->AwardIcon.empty();
  for (size_t i = 0; i < m_btnAwards.size(); ++i) {
    UIAwardItem& cell = *m_btnAwards[i];
    const auto award =
        i < m_MD->Awards.size() && (!ownIcon || i == 0) ? defines.GetDefine<AwardDefine>(m_MD->Awards[i]) : nullptr;
    cell.SetActive(static_cast<bool>(award));
    if (!award) continue;
    cell.Refresh(*award, false);
    Node& node = cell.GetNode();
    if (ownIcon) {  // the mission's own picture stands for all that it pays
      node.Find("m_imgIcon")
          ->GetComponent<Image>()
          ->SetSprite(SpriteAtlasHelper::GetSprite(m_MD->SpriteAtlas, m_MD->AwardIcon));
      node.Find("m_labCount")->SetActive(false);
    }
    node.Find("m_Effect")->SetActive(selectable);
  }
}

// Looks the record up again by name, since its state may have moved after the row was drawn. A
// claim needs both the state as it is now and m_canTake from the last Refresh, which holds the
// result of the membership test.
void UITavixGameMissionItem::OnClickTake() {
  const auto me = PlayerManager::MyStanding();
  const auto record = me ? me->MissionRecords.Find(m_MD->Name) : nullptr;
  if (!record) return;
  if (record->State() == MissionState::Finished && m_canTake) {
    MissionManager& missions = MissionManager::Instance();
    // The callback holds nothing of the row, which the view may have given back to the pool by the
    // time the award shows.
    Request(WhicheverScreen(), missions.OnTakeMissionAward,
            missions.TakeMissionAward(m_MD->Name, MissionManager::AllAwards),
            [](const Shared<MissionDefine>& mission, int32_t awardIndex) {
              if (mission) UIAwardView::ShowMissionAward(*mission, awardIndex);
            });
  } else if (!m_MD->GoToViewAndParams.empty()) {
    UIViewManager::ShowViewWithParams(m_MD->GoToViewAndParams);
  }
}

void UITavixGameMissionItem::OnClickAward() {
  UIAwardView::ShowAwardView(std::vector<std::string>(m_MD->Awards.begin(), m_MD->Awards.end()),
                             Language::AwardPreview());
}

COMPONENT(UITavixGameMissionItem, m_labDesc, m_labState, m_btnTake, m_btnAwards, m_imgHint, OnClickTake, OnClickAward);

// The game hall's missions (the view "UITavixGameMissionView") or its club's (the view "UITavixGameMissionVIPView").
// Each layout holds the lists of its kinds; the view fills those that are there. The lists are rebuilt as the view
// opens, after each claim, and when the hall tells about the player's membership.
class UITavixGameMissionView : public UIBaseView {
 public:
  void SetTitle(const std::string& title1, const std::string& title2) {
    m_Title1->SetText(title1);
    m_Title2->SetText(title2);
  }

 private:
  // Titles from an earlier opening would otherwise stay, such as those that OpenMissions sets for
  // Vexmoor. A layout may have no titles, hence the test; SetTitle itself needs both labels.
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    if (m_Title1) SetTitle(Language::TavixGameTitle1(), Language::TavixGameTitle2());
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    WhileOpen(MissionManager::Instance().OnTakeMissionAward, this,
              [this](MissionManager&, int32_t code, const Shared<MissionDefine>&, int32_t) {
                if (code == EC::Success) RefreshData();
              });
    if (ITavixGameHallPlatform* hall = HallPlatform())
      WhileOpen(hall->OnGetTavixUserInfo, this, [this](const TavixUserInfo& info) {
        if (info.UserId == PlayerManager::MyUserId()) RefreshData();
      });
    RefreshData();
  }

  void RefreshData() {
    // The pointers lead to the members, so a list that this layout lacks is skipped below. A
    // further kind needs a row here, an array size above 7, a member, and its name in the
    // COMPONENT line.
    const std::array<std::pair<Ref<Node>*, MissionType>, 7> roots{{
        {&m_GrowRoot, MissionType::TavixGameHallGrow},
        {&m_RegistRoot, MissionType::TavixGameHallRegist},
        {&m_DailyRoot, MissionType::TavixGameHallDaily},
        {&m_VIPGrowRoot, MissionType::SkyshardVipDaily},
        {&m_SuperVIPRoot, MissionType::SkyshardSuperVipDaily},
        {&m_YearVIPRoot, MissionType::SkyshardYearVipDaily},
        {&m_VIPGuideRoot, MissionType::SkyshardVipGuide},
    }};
    for (const auto& [root, type] : roots)
      if (*root) RefreshMission(**root, type);
  }

  // Empties the list first, so that a repeated call adds no second set of rows. The loop takes
  // child 0 each time and relies on Free to detach it from the root. Without a standing it stops
  // there and leaves the section's visibility as it was.
  static void RefreshMission(Node& root, MissionType type) {
    while (root.ChildCount() > 0) SceneObjectPool::Free(root.Child(0));
    const auto me = PlayerManager::MyStanding();
    if (!me) return;
    std::vector<Shared<MissionRecord>> records;
    for (const auto& record : me->MissionRecords.Values()) {
      const auto define = record->Define();
      if (define && define->Type == type && record->State() != MissionState::Locked) records.push_back(record);
    }
    // Records of equal Order keep the sequence in which Values gives them: orders 2, 1, 2 become
    // 1, then the first 2, then the second.
    std::ranges::stable_sort(records, {}, [](const Shared<MissionRecord>& record) { return record->Define()->Order; });
    for (const auto& record : records)
      SceneObjectPool::Allocate<UITavixGameMissionItem>(UITavixGameMissionItem::RES_NAME, root)->Refresh(record);
    // The list's section, with its heading, shows only while it has missions.
    if (const Ref<Node> section = root.Parent()) section->SetActive(!records.empty());
  }

  void OnClickOpenTavixWeb() {
    if (ITavixGameHallPlatform* hall = HallPlatform()) hall->OpenSkyshardVipHome();
  }
  void OnClickBuyTavixGame() {
    if (ITavixGameHallPlatform* hall = HallPlatform()) hall->OpenSkyshardVip();
  }

  Ref<Node> m_VIPGrowRoot, m_VIPGuideRoot, m_SuperVIPRoot, m_YearVIPRoot, m_GrowRoot, m_RegistRoot, m_DailyRoot;
  Ref<Label> m_Title1, m_Title2;
};

COMPONENT(UITavixGameMissionView, m_VIPGrowRoot, m_VIPGuideRoot, m_SuperVIPRoot, m_YearVIPRoot, m_GrowRoot,
          m_RegistRoot, m_DailyRoot, m_Title1, m_Title2, OnClickOpenTavixWeb, OnClickBuyTavixGame);

// The lobby's ways to the portals' missions, each shown while its switch is on, with a tip under the pointer.
class UITavixGameLobbyButton : public Component {
 public:
  static constexpr int TipDuration = 10'000;

  enum class Kind : int32_t { Normal, Vip, Vexmoor };

  void OnMouseEnterNormal() { ShowTip(Language::TavixGameNormalRight()); }
  void OnMouseEnterVip() { ShowTip(Language::TavixGameVIPRight()); }
  void OnMouseEnterVexmoor() { ShowTip(Language::RightVexmoorTips()); }
  void OnMouseExitNormal() { UIBubbleHintView::CloseBubble(); }
  void OnMouseExitVip() { UIBubbleHintView::CloseBubble(); }

  void OnClickNormal() { OpenMissions(Language::TavixGameTitle1(), Language::TavixGameTitle2()); }
  void OnClickVexmoor() { OpenMissions(Language::Title1Vexmoor(), Language::Title2Vexmoor()); }
  void OnClickVIP() { UIViewManager::ShowView(views::UITavixGameMissionVIPView); }

 private:
  void OnStarted() override {
    Pointer& pointer = GetNode().GetPointer();
    switch (m_Kind) {
      case Kind::Normal:
        pointer.OnEnter.Add(this, &UITavixGameLobbyButton::OnMouseEnterNormal);
        pointer.OnExit.Add(this, &UITavixGameLobbyButton::OnMouseExitNormal);
        break;
      case Kind::Vip:
        pointer.OnEnter.Add(this, &UITavixGameLobbyButton::OnMouseEnterVip);
        pointer.OnExit.Add(this, &UITavixGameLobbyButton::OnMouseExitVip);
        break;
      case Kind::Vexmoor:  // its tip closes by itself
        pointer.OnEnter.Add(this, &UITavixGameLobbyButton::OnMouseEnterVexmoor);
        break;
    }
    // The switches may change with an answer from the live service, so the button follows them;
    // the direct call below covers an answer that came before the button started.
    LiveController::Instance().OnRequestSuccess.Add(this, &UITavixGameLobbyButton::ShowBySwitch);
    ShowBySwitch();
  }

  // The normal and the club button share one switch, while Vexmoor has its own.
  void ShowBySwitch() {
    const SwitchNames name = m_Kind == Kind::Vexmoor ? SwitchNames::RightVexmoor : SwitchNames::TavixGame;
    SetActive(SwitchHelper::SwitchIsOn(name));
  }

  void ShowTip(const std::string& text) { UIBubbleHintView::ShowBubbleHint(GetNode(), text, TipDuration); }

  // The titles come after ShowView because they need the view that it returns, and they replace
  // the defaults that DoResetOpening puts in. If no view comes back, nothing is set.
  static void OpenMissions(const std::string& title1, const std::string& title2) {
    if (const auto view = UIViewManager::ShowView<UITavixGameMissionView>(views::UITavixGameMissionView))
      view->SetTitle(title1, title2);
  }

  Kind m_Kind = Kind::Normal;
};

ENUM_NAMES(UITavixGameLobbyButton::Kind, Normal, Vip, Vexmoor);
COMPONENT(UITavixGameLobbyButton, m_Kind, OnClickNormal, OnClickVexmoor, OnClickVIP);

}  // namespace client
