/*
 * Edits the signed-in player's name, sex and age, each through its own request to
 * PlayerController. Refresh copies the player's card into the controls, and both the success and
 * the failure of a request lead back to it, so the controls follow the card and not what was typed
 * or picked.
 */
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/screens/playerspace/PlayerSpaceTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/PlayerBadges.h"
#include "models/account/PlayerCard.h"
#include "models/general/Misc.h"
#include "views/PlayerSpace.h"

namespace client {

namespace {

constexpr int32_t OldestAge = 100;  // the list holds the ages 1 to this

}  // namespace

// Changes the signed-in player's name, sex and age, and leads to the head chooser. It draws from the record, which
// synchronisation changes before an answer comes, so a refused change shows the old value again.
class UIModifyPlayerInfoView : public UIBaseView {
  void DoInit() override {
    std::vector<std::string> ages;
    // The option at index i is the age i + 1, so index 0 is age 1 and index 99 is age 100. Refresh
    // and OnAgeChange both depend on this offset.
    for (int32_t age = 1; age <= OldestAge; ++age) ages.push_back(std::to_string(age));
    m_comboxAge->SetOptions(ages);
    UIBaseView::DoInit();
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    // Exactly one of the two nodes shows: the count panel for a card that has a fashion, the other
    // for a card without.
    const bool dressed = !PlayerManager::MyCard()->Fashion().empty();
    m_pnlModifyCount->SetActive(dressed);
    m_SexFashion->GetNode().SetActive(!dressed);
    Refresh();
  }

  // The controls are set without notifying, because their change handlers send requests and every
  // answer calls Refresh again.
  void Refresh() override {
    const PlayerCard& me = *PlayerManager::MyCard();
    m_edtNickname->SetTextWithoutNotify(me.NickName());
    const int32_t free = me.FreeModifyTimesOfNickName();
    m_labModifyCount->SetText(free < 1 ? Language::ModifyNameCost(Misc::Get()->DiamondOfModifyNickName)
                                       : Language::FreeModifyNameCount(free));
    // A sex or an age that the lists do not hold, such as a new player's age 0, selects nothing.
    for (size_t index = 0; index < m_togsSex.size(); ++index)
      m_togsSex[index]->SetIsOnWithoutNotify(static_cast<int32_t>(me.Sex()) == static_cast<int32_t>(index));
    // Age 25 selects index 24.
    const int32_t age = me.Age();
    if (age >= 1 && age <= OldestAge)
      m_comboxAge->SetValueWithoutNotify(age - 1);
    else
      m_comboxAge->ClearSelection();
  }

  void OnClickModifyNickname() {
    // The price and the free count only choose which question is asked; the request carries
    // nothing but the name.
    const int32_t price = Misc::Get()->DiamondOfModifyNickName;
    const bool free = PlayerManager::MyCard()->FreeModifyTimesOfNickName() > 0;
    ConfirmDialogView::Ask(free ? Language::ModifyNicknameHint() : Language::CostModifyNicknameHint(price), this,
                           [this] {
                             // This runs on confirmation, so the name sent is the one that the
                             // field holds at that moment.
                             PlayerController& players = PlayerController::Instance();
                             Request(
                                 players.OnModifyNickName, players.ModifyNickName(m_edtNickname->Text()),
                                 [this] {
                                   HintUtility::ShowHint(Language::ModifyNicknameSuccess());
                                   Refresh();
                                 },
                                 [this](int32_t) { Refresh(); });
                           });
  }

  void OnSexFemaleChange(bool on) {
    // When one toggle replaces the other, the one going off reports false and is ignored, so a
    // switch sends one request and not two.
    if (on) ModifySex(Sex::Female);
  }
  void OnSexMaleChange(bool on) {
    if (on) ModifySex(Sex::Male);
  }

  void ModifySex(Sex sex) {
    PlayerController& players = PlayerController::Instance();
    Request(
        players.OnModifySex, players.ModifySex(sex), [this] { Refresh(); }, [this](int32_t) { Refresh(); });
  }

  void OnAgeChange(int index) {
    PlayerController& players = PlayerController::Instance();
    Request(
        players.OnModifyAge, players.ModifyAge(index + 1), [this] { Refresh(); }, [this](int32_t) { Refresh(); });
  }

  void OnClickHeadIcon() { UIViewManager::ShowView(views::UISetHeadIconlView); }

  Ref<TextField> m_edtNickname;
  Ref<Label> m_labModifyCount;
  Ref<Node> m_pnlModifyCount;
  std::vector<Ref<Toggle>> m_togsSex;  // by `Sex`
  Ref<Dropdown> m_comboxAge;
  Ref<SexToggle> m_SexFashion;
};

COMPONENT(UIModifyPlayerInfoView, m_edtNickname, m_labModifyCount, m_pnlModifyCount, m_togsSex, m_comboxAge,
          m_SexFashion, OnClickModifyNickname, OnSexFemaleChange, OnSexMaleChange, OnAgeChange, OnClickHeadIcon);

}  // namespace client
