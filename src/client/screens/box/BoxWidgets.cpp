// The box bar's slots and the small widgets around boxes.

#include "client/screens/box/BoxWidgets.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/economy/BoxManager.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/screens/box/BoxTexts.h"
#include "client/screens/box/UIOpenBoxView.h"
#include "client/ui/binding/Poll.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/effects/SpriteAtlasHelper.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "common/core/log/Logger.h"
#include "common/timers/ServerTimestamp.h"
#include "models/economy/AwardDefine.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/player/Player.h"

namespace client {

COMPONENT(UIBoxItem, m_labTitle, m_labTime, m_togBox, m_labState, m_btnState, m_SA, m_imgBox, m_pnlOpenNow, m_CI,
          m_CostCount, m_btnImg, m_btnLockImg, m_btnUnlockImg, m_Outline, m_LockOutline, m_UnLockOutline, m_LoadPath,
          OnClick, OnClickOpenNow);
COMPONENT(BoxCountDown, m_labTime, m_Time);

namespace {

std::string WithUnits(int64_t seconds) {
  return TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromSeconds(static_cast<double>(seconds)), true);
}

}  // namespace

// At 5250 ms on the clock the wait is 1000 - 250 = 750 ms. Exactly on a second it is 1000, never
// 0, so a callback that schedules itself again with this wait cannot spin.
int64_t ToNextServerSecond() { return 1000 - ServerTimestamp::Instance().NowInMilliseconds() % 1000; }

// Draws the slot from scratch, and runs again at each second while its box unlocks. Without a box,
// or without its define, the slot is emptied and the rest is skipped. The box is kept in m_Box
// even when its define is missing, so the clicks still see it.
void UIBoxItem::Refresh(const Shared<Box>& box, bool unlocking) {
  // A tick still pending for the previous box ends here; a new one is set below only if this box
  // unlocks and the slot is active.
  m_nextSecond.Stop();
  m_Box = box;
  m_bUnlocking = unlocking;
  m_labTitle->SetActive(box != nullptr);
  m_togBox->SetIsOnWithoutNotify(box != nullptr);
  m_togBox->SetInteractable(false);
  m_btnState->SetInteractable(true);
  if (!box || !box->Define()) {
    if (box) Logger::LogError("UIBoxItem: box {0} has no define {1}", box->Id(), box->DefineName());
    m_btnState->SetActive(false);
    m_pnlOpenNow->SetActive(false);
    m_imgBox->SetActive(false);
    // The effect is only hidden, not given back: the slot keeps it until the next ShowEffect or
    // Clear.
    if (m_Effect) m_Effect->SetActive(false);
    return;
  }

  const BoxDefine& define = *box->Define();
  const BoxState state = box->State();
  // The time counts down while the box unlocks, a second at a time. Its last second turns the box Unlocked, which the
  // bar hears and redraws.
  if (state == BoxState::Unlocking && IsActiveAndEnabled())
    m_nextSecond.After(ToNextServerSecond(), this, [this] { Refresh(m_Box, m_bUnlocking); });
  m_imgBox->SetActive(true);
  m_CostCount->SetNumber(box->UnlockedOpenPrice());
  // One time at a time: the count-down while the box unlocks. A locked box's title already tells how long it takes, and
  // a ready one has nothing left to count.
  m_labTime->SetText(state == BoxState::Unlocking ? WithUnits(box->RemainingUnlockTime()) : std::string());
  m_imgBox->SetSprite(SpriteAtlasHelper::GetSprite(m_SA, define.Icon));
  // Only a ready box gets an effect; for the other states this call gives back the one the slot
  // may still hold.
  ShowEffect(define, state == BoxState::Unlocked);
  m_CI->SetType(define.UnlockedOpenCurrencyType);

  // While the box unlocks, the state button gives way to m_pnlOpenNow, whose click opens the box's
  // view instead.
  m_btnState->SetActive(state != BoxState::Unlocking);
  m_btnState->SetInteractable(state != BoxState::Unlocking);
  m_pnlOpenNow->SetActive(state == BoxState::Unlocking);
  switch (state) {
    case BoxState::Unlocked:
      Outline(m_btnUnlockImg, m_UnLockOutline);
      m_labTitle->SetText(Language::Unlocked());
      m_labState->SetText(Language::OpenNow());
      break;
    case BoxState::Unlocking:
      if (unlocking) Outline(m_btnLockImg, m_LockOutline);
      if (!unlocking) m_labState->SetText(Language::Unlocking());
      m_labTitle->SetText(Language::Unlocking());
      break;
    case BoxState::Locked:
      if (!unlocking) Outline(m_btnLockImg, m_LockOutline);
      // Replaces the empty time set above: this box is locked while another one counts down.
      if (unlocking) m_labTime->SetText(Language::OtherBoxUnlocking());
      m_labTitle->SetText(WithUnits(define.UnlockDuration));
      m_labState->SetText(Language::CheckBox());
      break;
  }
}

void UIBoxItem::Clear() {
  // The reference is dropped right after the effect goes back to the pool, so a second Clear frees
  // nothing twice and the slot cannot touch a node that is no longer its own.
  if (m_Effect) SceneObjectPool::Free(m_Effect);
  m_Effect = nullptr;
}

void UIBoxItem::OnEnabled() {
  // OnDisabled stopped the tick, so a slot that is shown again must redraw and start a new one.
  // StoredState decides only whether to refresh; what is then drawn follows State.
  if (m_Box && m_Box->StoredState() == BoxState::Unlocking) Refresh(m_Box, m_bUnlocking);
}

void UIBoxItem::ShowEffect(const BoxDefine& define, bool show) {
  // Always gives back the old effect first, so a slot holds at most one however often Refresh
  // runs.
  Clear();
  if (!show || define.Effect.empty()) return;
  m_Effect = SceneObjectPool::Allocate(m_LoadPath + define.Effect, &m_togBox->GetNode());
  if (!m_Effect) return Logger::LogError("Please Check BoxDefine.Effect");
  // A node from the pool may carry the position and scale of its last use, so both are set anew.
  m_Effect->SetLocalPosition({});
  m_Effect->SetScale(1.0F);
  m_Effect->SetActive(true);
}

void UIBoxItem::Outline(const SpriteRef& sprite, Color color) {
  m_btnImg->SetSprite(sprite);
  m_Outline->Set("ring", color);
}

void UIBoxItem::OnClick() {
  if (!m_Box) return;
  switch (m_Box->State()) {
    case BoxState::Unlocked: {
      BoxManager& boxes = BoxManager::Instance();
      // The answer is bound to whichever screen is up, so the award can show even if the bar has
      // closed by then. The false marks an opening without an ad.
      client::Request(WhicheverScreen(), boxes.OnOpen, boxes.Open(m_Box->Id(), false), &ShowOpenedBox);
      break;
    }
    case BoxState::Locked:
      UIOpenBoxView::ShowOpenBoxView(m_Box);
      break;
    // Does nothing on purpose: in this state the way on is m_pnlOpenNow and OnClickOpenNow.
    case BoxState::Unlocking:
      break;
  }
}

void UIBoxItem::OnClickOpenNow() {
  if (m_Box) UIOpenBoxView::ShowOpenBoxView(m_Box);
}

// Each run sets at most one next run, so the countdown ends by itself once the box is no longer
// Unlocking or the component is inactive. SetBox(nullptr) stops it too, but leaves the label and
// m_Time as they were.
void BoxCountDown::CountDown() {
  m_nextSecond.Stop();
  if (!m_Box) return;
  const bool unlocking = m_Box->State() == BoxState::Unlocking;
  m_Time->SetActive(unlocking);
  if (!unlocking) return;
  m_labTime->SetText(WithUnits(m_Box->RemainingUnlockTime()));
  if (IsActiveAndEnabled()) m_nextSecond.After(ToNextServerSecond(), this, &BoxCountDown::CountDown);
}

// Lights its mark while a box waits for the player: one ready to open, or locked ones while none counts down.
class UIBoxHint : public Component {
  void OnEnabled() override { PollWhileActive(m_TimerInterval, this, &UIBoxHint::OnTick); }

  void OnTick() {
    const auto me = PlayerManager::MyPlayer();
    // With no player the mark keeps its last state until a later tick.
    if (!me) return;
    m_Image->SetActive(ShowsHint(*me));
  }

  // Two locked boxes give true, a locked box followed by an unlocking one gives false, and no
  // boxes at all give false.
  static bool ShowsHint(const Player& me) {
    bool anyLocked = false;
    for (const auto& box : me.Boxes.Values()) {
      switch (box->State()) {
        case BoxState::Unlocked:
          return true;
        case BoxState::Unlocking:
          return false;
        case BoxState::Locked:
          anyLocked = true;
          break;
      }
    }
    return anyLocked;
  }

  Ref<Node> m_Image;
  int m_TimerInterval = 2000;
};

COMPONENT(UIBoxHint, m_Image, m_TimerInterval);

// One award that a box may hold.
class UIBoxAwardPreviewItem : public Component {
 public:
  void Refresh(const AwardDefine& define) {
    m_displayName->SetText(define.DisplayName);
    m_Icon->SetSprite(SpriteAtlasHelper::GetSprite(define.SpriteAtlas, define.Icon));
  }

 private:
  Ref<Label> m_displayName;
  Ref<Image> m_Icon;
};

COMPONENT(UIBoxAwardPreviewItem, m_displayName, m_Icon);

// What the boxes may hold, filled once.
class UIBoxAwardPreviewPage : public Component {
  void OnStarted() override { RefreshAward(); }

  // The number of items is fixed by the layout. With 6 items and 4 names, the last 2 are hidden;
  // with 8 names, the last 2 names are not shown. A name without a define is logged and its item
  // hidden, leaving the others in their places.
  void RefreshAward() {
    const auto& names = BoxManager::Instance().BoxAwardPreviewTable;
    for (size_t i = 0; i < m_Items.size(); ++i) {
      const auto define = i < names.size() ? DefineManager::Instance().GetDefine<AwardDefine>(names[i]) : nullptr;
      if (i < names.size() && !define) Logger::LogError("UIBoxAwardPreviewPage: no award {0}", names[i]);
      m_Items[i]->GetNode().SetActive(define != nullptr);
      if (define) m_Items[i]->Refresh(*define);
    }
  }

  std::vector<Ref<UIBoxAwardPreviewItem>> m_Items;
};

COMPONENT(UIBoxAwardPreviewPage, m_Items);

}  // namespace client
