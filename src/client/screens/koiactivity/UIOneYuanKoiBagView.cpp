/*
 * Runs the lucky bag from its pop-up at lobby entry to the award of the draw. Everything hangs on
 * one buff of the player: it decides whether the bag is queued, drives the countdown, and closes
 * the bag once it is gone. When a draw is notified, the award view opens first and the bag closes
 * after it. The two views share one resource bundle, and whichever finishes closing last unloads
 * it. The timers run once and are set again by the method that they call.
 */
#include "client/screens/koiactivity/UIOneYuanKoiBagView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/live/LogReporter.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/economy/KoiManager.h"
#include "appcore/managers/progression/GuideManager.h"
#include "appcore/resources/ResourceLoader.h"
#include "client/screens/koiactivity/KoiActivityTexts.h"
#include "client/screens/shop/GoodPreview.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/sound/UISound.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "client/widgets/player/PlayerWidget.h"
#include "common/timers/ServerTimestamp.h"
#include "models/fight/props/Buff.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/player/Player.h"
#include "views/KoiActivity.h"

namespace client {
namespace {

constexpr const char* KoiBuff = "KoiBuff";
constexpr const char* KoiGoods = "BuyKoi";

// The player's bag buff, while it lasts.
Shared<Buff> RunningKoiBuff() {
  const auto me = PlayerManager::MyPlayer();
  const auto buff = me ? me->Buffs.Find(KoiBuff) : nullptr;
  return buff && !buff->IsExpired() ? buff : nullptr;
}

}  // namespace

// One winner of the draw.
class UIOneYuanKoiBagItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/KoiActivity/PFBOneYuanKoiBagItem";

  void Refresh(const Shared<KoiDrawRecord>& record) {
    m_Message->SetText(Language::KoiListCongratulatoryMessage(record->NickName, record->Amount));
  }

 private:
  Ref<Label> m_Message;
};

// What the draw gave the player.
class UIKoiAwardView : public UIBaseView {
 public:
  // The title is not displayed; it only decides whether the award sound plays. If the view cannot
  // be shown, there is no sound either.
  static void ShowAwardView(int32_t amount, const std::string& title) {
    const auto view = UIViewManager::ShowView<UIKoiAwardView>(views::UIKoiAwardView);
    if (!view) return;
    view->RefreshAwardAmount(amount);
    PlaySound(title);
  }

 private:
  void RefreshAwardAmount(int32_t amount) { m_Amount->SetNumber(amount); }

  static void PlaySound(const std::string& title) {
    if (title != Language::AwardPreview()) UISound::PlayOneShot("Art/Sound/Award");
  }

  // The bag leaves the bundle loaded when it closes under this view, so the unloading falls to
  // this one.
  void DoCloseComplete() override {
    UIBaseView::DoCloseComplete();
    UIOneYuanKoiBagView::UnloadBundle();
  }

  Ref<Label> m_Amount;
};

// How long the bag's buff lasts. The text changes at each whole second of the server's clock, while the buff lasts;
// once it has run out, the text is left as it was.
class UIKoiBuffItem : public PlayerWidget {
 public:
  UIKoiBuffItem() : PlayerWidget({}, true) {}

 private:
  void Follow(Player& me, Subscriptions& following) override {
    following.Add(me.Buffs.OnAdd, this, &UIKoiBuffItem::Redraw);
    following.Add(me.Buffs.OnRemove, this, &UIKoiBuffItem::Redraw);
    following.Add(me.Buffs.OnItemChanged, this, &UIKoiBuffItem::Redraw);
  }

  // Stops the pending tick, which would otherwise go on redrawing a disabled widget.
  void OnDisabled() override {
    PlayerWidget::OnDisabled();
    m_nextSecond.Stop();
  }

  void ShowMine(Player&) override {
    // A change of the buffs can bring a redraw while a tick is still pending. Stopping it first
    // keeps a single chain of ticks.
    m_nextSecond.Stop();
    const auto buff = RunningKoiBuff();
    if (!buff) return;
    m_labCountDown->SetText(
        TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromSeconds(static_cast<double>(buff->RemainingTime())), true));
    const int64_t now = ServerTimestamp::Instance().NowInMilliseconds();
    // Waits for the rest of the current second: at 5300 ms it waits 700 ms, and at exactly 5000 ms
    // a full 1000. The wait is never 0, so the redraw cannot spin.
    m_nextSecond.After(1000 - now % 1000, this, &UIKoiBuffItem::Redraw);
  }

  Timer m_nextSecond;
  Ref<Label> m_labCountDown;
};

// The bag itself; the reaches of the class stay in this file.
class OneYuanKoiBag : public UIOneYuanKoiBagView {
  void DoOpenStart() override {
    UIOneYuanKoiBagView::DoOpenStart();
    KoiManager& koi = KoiManager::Instance();
    WhileOpen(koi.OnNotifyDrawAward, this, &OneYuanKoiBag::OnNotifyDrawAward);
    GetDrawRecords();
    if (const auto me = PlayerManager::MyPlayer()) {
      WhileOpen(me->Buffs.OnAdd, this, &OneYuanKoiBag::CloseOnceOver);
      WhileOpen(me->Buffs.OnRemove, this, &OneYuanKoiBag::CloseOnceOver);
      WhileOpen(me->Buffs.OnItemChanged, this, &OneYuanKoiBag::CloseOnceOver);
    }
    // The bag may open some time after ShowKoiView queued it, so the buff is looked up again here.
    // This call also sets the first closing timer.
    CloseOnceOver();
    LogReporter::ReportBehavior("OneYuanKoiOpen");
  }

  void DoCloseStart() override {
    UIOneYuanKoiBagView::DoCloseStart();
    // Without this, the timer could call CloseOnceOver on a bag that is already closing.
    m_over.Stop();
  }

  void DoCloseComplete() override {
    UIOneYuanKoiBagView::DoCloseComplete();
    // Switched off with notification, so that OnToggleValueChange hides the probability panel
    // again before the next opening.
    m_Toggle->SetIsOn(false);
    // An award view that is up still needs the bundle and unloads it when it closes itself.
    if (!UIViewManager::GetView(views::UIKoiAwardView)) UnloadBundle();
  }

  void GetDrawRecords() {
    KoiManager& koi = KoiManager::Instance();
    Request(koi.OnGetDrawRecords, koi.GetDrawRecords(), [this] { RefreshDrawRecords(); });
  }

  void RefreshDrawRecords() { m_Root.Rebuild(KoiManager::Instance().DrawRecords, &UIOneYuanKoiBagItem::Refresh); }

  void OnClickBuy() {
    UIGoodPreviewBase::Buy(KoiGoods, false);
    LogReporter::ReportBehavior("OneYuanKoiClickBuy");
  }

  void OnToggleValueChange(bool on) { m_probability->SetActive(on); }

  void OnNotifyDrawAward(KoiManager&, int32_t, int32_t amount) {
    // Has to come before Close: DoCloseComplete looks for the award view to decide whether the
    // bundle may go.
    UIKoiAwardView::ShowAwardView(amount, Language::GetAward());
    LogReporter::ReportBehavior("OneYuanKoiDrawAward");
    Close();
  }

  // The bag is on offer while its buff lasts: it closes once the buff has gone, or at the second that it runs out.
  void CloseOnceOver() {
    // Runs at opening, at each change of the buffs, and when its own timer fires. Each run drops
    // the old timer and reads the buff afresh, so a buff that was prolonged moves the closing time
    // instead of closing the bag early.
    m_over.Stop();
    const auto buff = RunningKoiBuff();
    if (!buff) return Close();
    const int64_t now = ServerTimestamp::Instance().NowInMilliseconds();
    // The expiry is in seconds and the clock in milliseconds. With an expiry of 100 and a clock at
    // 98400, the wait is 101000 - 98400 = 2600 ms. The added second puts the next check after the
    // whole of second 100.
    m_over.After((buff->ExpiredTimestamp() + 1) * 1000 - now, this, &OneYuanKoiBag::CloseOnceOver);
  }

  Ref<Node> m_probability;
  Ref<Toggle> m_Toggle;
  Ref<Button> m_BuyBtn;
  PooledRows<UIOneYuanKoiBagItem> m_Root;
  Timer m_over;
};

COMPONENT(UIOneYuanKoiBagItem, m_Message);
COMPONENT(UIKoiAwardView, m_Amount);
COMPONENT(UIKoiBuffItem, m_labCountDown);
COMPONENT(OneYuanKoiBag, m_probability, m_Toggle, m_BuyBtn, m_Root, OnClickBuy, OnToggleValueChange);

// Not over the tutorial, whose screens the bag would cover.
void UIOneYuanKoiBagView::ShowKoiView() {
  if (SwitchHelper::SwitchIsOn(SwitchNames::ForceShowKoi) && RunningKoiBuff() &&
      GuideManager::Instance().AllGuidesIsComplete())
    UIForcePopViewManager::AddPopView(views::UIOneYuanKoiBagView);
}

// Takes the objects loaded from the bundle with it, so it may be called only when no open view
// still uses them.
void UIOneYuanKoiBagView::UnloadBundle() { ResourceLoader::Instance().UnloadBundleAndAllLoadedObjects(KoiBundle); }

// The lobby's way to the bag, where the live switch shows it.
class KoiEntrance : public Component {
  // The switch is read only as the node is enabled; a later change of the switch does not reach an
  // entrance that is already showing.
  void OnEnabled() override { GetNode().SetActive(SwitchHelper::SwitchIsOn(SwitchNames::ShowKoiBtn)); }
};

COMPONENT(KoiEntrance);

}  // namespace client
