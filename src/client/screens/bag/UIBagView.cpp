// The bag: what the player holds, with a use for what can be used, and the cards beside it.

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/economy/PropsManager.h"
#include "client/screens/card/CardPanel.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/input/IntInputField.h"
#include "common/config/DefineManager.h"
#include "common/timers/Timer.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/props/Props.h"
#include "models/general/TimeSpanExtensions.h"
#include "views/Bag.h"

namespace client {

namespace {

std::string RemainingText(const PropsRecord& record) {
  return TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromSeconds(static_cast<double>(record.RemainingTime())), true);
}

// Opens the view that the props lead to, with their parameter. Returns whether it opened.
bool Jump(const PropsDefine& props) {
  const auto name = ViewName::Find(props.JumpView);
  const auto view = name ? UIViewManager::ShowView(*name) : nullptr;
  if (view) view->CustomAction(props.JumpParam);
  return static_cast<bool>(view);
}

}  // namespace

// One stack in full, with a count to use.
class UIUseBagItemView : public UIBaseView {
 public:
  // Without a record or its define nothing is changed, so the fields keep what DoResetOpening or
  // an earlier call left in them.
  void Refresh(const Shared<PropsRecord>& record) {
    const auto props = record ? record->Define() : nullptr;
    if (!props) return;
    m_PR = record;
    m_labName->SetText(props->DisplayName);
    m_labDescript->SetText(props->Description);
    m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(props->IconAtlas, props->Icon));
    m_BtnUse->SetActive(props->CanUse);
    // The stack's size is passed twice, so a stack of 5 gives Init(1, 5, 5, ...). The last
    // argument is true for props that cannot be used.
    m_Count->Init(1, record->Count(), record->Count(), !props->CanUse);
  }

 private:
  using UIBaseView::Refresh;

  // Dropping the record matters as much as clearing the labels: until Refresh gives another one,
  // OnClickUse finds no define and only closes the view.
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_PR = nullptr;
    m_labName->SetText("");
    m_labDescript->SetText("");
    m_BtnUse->SetActive(false);
    m_Count->Init(0, 0, 0, true);
  }

  // The count chosen is the count used.
  void OnClickUse() {
    const auto define = m_PR ? m_PR->Define() : nullptr;
    if (!define || !define->CanUse) return Close();
    // Props that lead to another view are not consumed here. This view closes whether or not Jump
    // could open the other one.
    if (!define->JumpView.empty()) {
      Jump(*define);
      return Close();
    }
    PropsManager& props = PropsManager::Instance();
    // The view closes only when Request returns true; otherwise the player keeps the stack and the
    // chosen count in front of them. The request is bound to whichever screen is up, not to this
    // view, which is about to close.
    if (client::Request(WhicheverScreen(), props.OnUse, props.Use(m_PR->Id(), m_Count->GetValue()), [] {})) Close();
  }

  Ref<Label> m_labName;
  Ref<Label> m_labDescript;
  Ref<Node> m_BtnUse;
  Ref<Image> m_imgIcon;
  Ref<IntInputField> m_Count;
  Shared<PropsRecord> m_PR;
};

// One stack of the bag.
class UIBagItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Bag/PFBBagItem";

  // Rows are pooled, so everything an earlier record may have set is set again here, including the
  // hidden parts and the empty countdown text. The define is used without a null check:
  // RefreshItem passes only records whose define exists.
  void Refresh(const Shared<PropsRecord>& record) {
    m_PR = record;
    // Stopped before anything else, because a row that last showed a timed stack may now show one
    // without a time limit, which returns before a new timer starts.
    m_countDown.Stop();
    const auto props = record->Define();
    m_labName->SetText(props->DisplayName);
    m_labCount->SetNumber(record->Count());
    m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(props->IconAtlas, props->Icon));
    m_labTip->SetText(props->Tips);
    m_IsTimeliness->SetActive(record->IsTimeliness());
    // The label's parent is switched, so whatever else sits under that node hides along with the
    // time.
    m_labCountDown->GetNode().Parent()->SetActive(record->IsTimeliness());
    m_btnUse->SetActive(props->CanUse);
    if (!record->IsTimeliness()) return m_labCountDown->SetText("");
    ShowCountDown();
    // The text is already drawn by the call above; the timer redraws it every 1000 ms. A stack
    // that is expired from the start needs no timer, as its text no longer changes.
    if (!record->IsExpired()) m_countDown.Every(1000, this, &UIBagItem::ShowCountDown);
  }

 private:
  void ShowCountDown() {
    if (!m_PR) return m_countDown.Stop();
    m_labCountDown->SetText(m_PR->IsExpired() ? Language::TimeOut() : RemainingText(*m_PR));
  }

  void OnClickIcon() {
    const auto props = m_PR ? m_PR->Define() : nullptr;
    if (!props) return;
    // The icon jumps only when the props can be used and name a view. In the other cases it opens
    // the details, where props that cannot be used have no use button.
    if (!props->CanUse || props->JumpView.empty()) {
      if (const auto view = UIViewManager::ShowView<UIUseBagItemView>()) view->Refresh(m_PR);
      return;
    }
    Jump(*props);
  }

  // CanUse is not asked here, since Refresh shows the button only for props that have it. Props
  // with a JumpView lead there and send no request.
  void OnClickUse() {
    const auto props = m_PR ? m_PR->Define() : nullptr;
    if (!props) return;
    if (!props->JumpView.empty()) {
      Jump(*props);
      return;
    }
    // The shell follows the answer, and toasts what was used.
    PropsManager& bag = PropsManager::Instance();
    // The row's button uses exactly one of the stack; choosing a larger count is left to
    // UIUseBagItemView.
    Request(WhicheverScreen(), bag.OnUse, bag.Use(m_PR->Id(), 1), [] {});
  }

  Ref<Label> m_labName;
  Ref<Image> m_imgIcon;
  Ref<Label> m_labCount;
  Ref<Label> m_labTip;
  Ref<Label> m_labCountDown;
  Ref<Node> m_IsTimeliness;
  Ref<Node> m_btnUse;
  Shared<PropsRecord> m_PR;
  Timer m_countDown;
};

// The bag's two tabs: the props, by record, and the cards. "UIBagView?PropsCard" opens on the cards.
class UIBagView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    // Without a standing there is nothing to listen to, and RefreshItem then shows the empty bag.
    if (const auto me = PlayerManager::MyStanding()) {
      WhileOpen(me->PropsRecords.OnAdd, this, &UIBagView::RefreshItem);
      WhileOpen(me->PropsRecords.OnRemove, this, &UIBagView::RefreshItem);
      WhileOpen(me->PropsRecords.OnItemChanged, this, &UIBagView::RefreshItem);
    }
    m_CardPanel->Init();
    const auto tabs = m_togRoot->GetComponentsInChildren<Toggle>();
    // The tabs are first switched off silently, so that switching on the first one is a change,
    // and is notified, even if the layout left it on.
    for (const auto& tab : tabs) tab->SetIsOnWithoutNotify(false);
    if (!tabs.empty()) tabs.front()->SetIsOn(true);
  }

  void Display() override {
    UIBaseView::Display();
    RefreshItem();
    m_CardPanel->RefreshView();
  }

  void DoParseOpenParams(const std::string& params) override {
    // Any other parameter leaves the tab chosen in DoOpenStart.
    if (params == "PropsCard") _propsCard->SetIsOn(true);
    if (params == "OrdinaryProps") _ordinaryProps->SetIsOn(true);
  }

  // The page of the tab that is on shows.
  void OnTabChange(bool) {
    // The argument is ignored: both pages are set from the toggles themselves, so it does not
    // matter which tab reported the change or whether it went on or off.
    m_propsPage->SetActive(_ordinaryProps->IsOn());
    m_CardPanel->SetActive(_propsCard->IsOn());
  }

  void DoCloseStart() override {
    m_CardPanel->Clear();
    UIBaseView::DoCloseStart();
  }

  // Expired stacks are left out; a stack whose define is missing too.
  void RefreshItem() {
    std::vector<Shared<PropsRecord>> shown;
    if (const auto me = PlayerManager::MyStanding()) {
      for (const auto& record : me->PropsRecords.Values()) {
        if (!DefineManager::Instance().IsDefine(record->DefineName())) {
          Logger::LogWarning("The bag holds {0}, which has no define", record->DefineName());
          continue;
        }
        // Expiry counts only for stacks with a time limit, so IsExpired is not even asked for the
        // others.
        if (!(record->IsTimeliness() && record->IsExpired())) shown.push_back(record);
      }
    }
    m_ItemRoot.Rebuild(shown, [](UIBagItem& item, const Shared<PropsRecord>& record) {
      item.GetNode().SetName(record->DefineName());  // a row is known by its props
      item.GetNode().SetScale(1);
      item.Refresh(record);
    });
    m_empty->SetActive(shown.empty());
  }

  PooledRows<UIBagItem> m_ItemRoot;
  Ref<UICardPanel> m_CardPanel;
  Ref<Node> m_togRoot;
  Ref<Toggle> _propsCard;
  Ref<Toggle> _ordinaryProps;
  Ref<Node> m_propsPage;
  Ref<Node> m_empty;
};

// Marks the bag while some card can be composed or upgraded.
class UIBagHint : public Component {
  // Checks at once and then every 2000 ms unless the component sets another interval.
  void OnStarted() override { m_Timer.NowAndEvery(m_TimerInterval, this, &UIBagHint::onTick); }
  void onTick() { m_objHint->SetActive(UICardPanel::Hint()); }

  Ref<Node> m_objHint;
  int m_TimerInterval = 2000;
  Timer m_Timer;
};

COMPONENT(UIUseBagItemView, m_labName, m_labDescript, m_BtnUse, m_imgIcon, m_Count, OnClickUse);
COMPONENT(UIBagItem, m_labName, m_imgIcon, m_labCount, m_labTip, m_labCountDown, m_IsTimeliness, m_btnUse, OnClickIcon,
          OnClickUse);
COMPONENT(UIBagView, m_ItemRoot, m_CardPanel, m_togRoot, _propsCard, _ordinaryProps, m_propsPage, m_empty, OnTabChange);
COMPONENT(UIBagHint, m_objHint, m_TimerInterval);

}  // namespace client
