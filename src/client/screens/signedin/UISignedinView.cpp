#include "client/screens/signedin/UISignedinView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/progression/GuideManager.h"
#include "appcore/managers/progression/SignedinManager.h"
#include "appcore/resources/ResourceLoader.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/signedin/SignedinTexts.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/effects/SpriteAtlasHelper.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "client/widgets/Gauges.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "common/core/log/Logger.h"
#include "common/timers/Timer.h"
#include "models/economy/AwardDefine.h"
#include "models/player/Player.h"
#include "views/Award.h"
#include "views/Signedin.h"

namespace client {
namespace {

constexpr int32_t DaysAPage = 7;
constexpr int64_t InViewBeforeSigningIn = 1000;

Shared<Player> Me() { return PlayerManager::MyPlayer(); }

std::vector<std::string> Names(const List<std::string>& awards) { return {awards.begin(), awards.end()}; }

// What a sign-in, or a month's count of them, brought.
void ShowTaken(const Shared<SignedinAward>& award) {
  if (award) UIAwardView::ShowAwardView(award->Award, Language::GetAward());
}
void ShowTaken(const Shared<AccSignedinAward>& award) {
  if (award) UIAwardView::ShowAwardView(Names(award->Awards), Language::GetAward());
}

}  // namespace

// One day of the month: its award, taken, waiting, or missed and to be made up for a price. A day before `first`, the
// account's first, went by without the account: it was not missed.
class UISignedinItem : public Component {
 public:
  void Refresh(const Shared<SignedinAward>& award, bool taken, int32_t day, int32_t today, int32_t first) {
    m_SA = award;
    m_bTaked = taken;
    m_Day = day;
    m_Today = today;
    const bool missed = day < today && day >= first && !taken;
    m_imgToday->SetActive(day == today);
    m_CI->GetNode().SetActive(missed);
    m_CI->SetType(award->CurrencyType);
    m_labCost->SetActive(missed);
    m_labCost->SetNumber(award->Price);
    m_btnCheck->SetActive(missed);
    m_labDay->SetActive(true);
    m_labDay->SetText(Format("{0}{1}", day, Language::Day()));
    const auto define = award->AwardDefine();
    m_imgIcon->SetActive(define != nullptr);
    m_labCount->SetActive(define != nullptr);
    if (define) {
      m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(define->SpriteAtlas, define->Icon));
      m_labCount->SetText(Format("×{0}", define->Amount));
    }
    if (m_labName) {
      m_labName->SetActive(define != nullptr);
      if (define) m_labName->SetText(define->DisplayName);
    }
    m_imgMask->SetActive(taken || day < today);
    if (m_imgCheck) m_imgCheck->SetActive(taken);
  }

  void Clear() {
    m_SA = nullptr;
    m_bTaked = false;
    m_Day = m_Today = 0;
    m_imgToday->SetActive(false);
    m_labDay->SetActive(false);
    m_imgIcon->SetActive(false);
    m_imgMask->SetActive(false);
    m_labCount->SetActive(false);
    m_labCost->SetActive(false);
    m_btnCheck->SetActive(false);
    if (m_imgCheck) m_imgCheck->SetActive(false);
    if (m_labName) m_labName->SetActive(false);
    m_CI->GetNode().SetActive(false);
  }

 private:
  void OnClickCheck() {
    if (!m_SA) return;
    const std::string question = Language::SignedinCheckConfirm(m_SA->Price, CurrencyIcon::GetText(m_SA->CurrencyType));
    ConfirmDialogView::Ask(question, this, [day = m_Day] {
      SignedinManager& signedin = SignedinManager::Instance();
      client::Request(WhicheverScreen(), signedin.OnTakeAward, signedin.TakeAward(day),
                      [](const Shared<SignedinAward>& award) { ShowTaken(award); });
    });
  }

  Ref<Label> m_labDay;
  Ref<Image> m_imgIcon;
  Ref<Image> m_imgCheck;  // may be absent
  Ref<Node> m_imgMask;    // over a day gone by
  Ref<Label> m_labCount;
  Ref<Label> m_labName;  // may be absent
  Ref<CurrencyIcon> m_CI;
  Ref<Label> m_labCost;
  Ref<Button> m_btnCheck;
  Ref<Image> m_imgToday;
  Shared<SignedinAward> m_SA;
  bool m_bTaked = false;
  int32_t m_Day = 0;
  int32_t m_Today = 0;
};

// The award for signing in on that many days of the month, at its day along the month's bar.
class UISignedinBox : public Component {
 public:
  void Refresh(const Shared<AccSignedinAward>& award, int32_t index) {
    m_Award = award;
    m_Index = index;
    m_bCanTake = false;
    const auto me = Me();
    if (!award || !me) return GetNode().SetActive(false);
    GetNode().SetActive(true);
    m_bTaked = me->GetAccSignedinAwardState(index);
    m_Effect = static_cast<size_t>(index) < m_Effects.size() ? m_Effects[index] : nullptr;
    for (const auto& effect : m_Effects) effect->SetActive(false);
    m_labCount->SetNumber(award->Days);
    m_imgIcon->SetSprite(m_Sprites[m_bTaked ? 0 : 1]);
    m_imgBing->SetSprite(m_sprsBing[me->SignedinDays() < award->Days ? 0 : 1]);
    if (!m_bTaked) m_bCanTake = me->SignedinDays() >= award->Days;
    m_btnTake->SetInteractable(!m_bTaked);
    if (m_Effect) m_Effect->SetActive(m_bCanTake);
    GetComponent<UISilderHandle>()->SetValue(GetProcess());
  }

  float GetProcess() const {
    const int32_t most = SignedinManager::Instance().MaxDays();
    return m_Award && most > 0 ? static_cast<float>(m_Award->Days) / static_cast<float>(most) : 0.0F;
  }

 private:
  void OnClick() {
    if (!m_Award || m_bTaked) return;
    if (!m_bCanTake) return UIAwardView::ShowAwardView(Names(m_Award->Awards), Language::AwardPreview());
    SignedinManager& signedin = SignedinManager::Instance();
    client::Request(EnabledScope(), signedin.OnTakeAccAward, signedin.TakeAccAward(m_Index),
                    [](const Shared<AccSignedinAward>& award) { ShowTaken(award); });
  }

  std::vector<SpriteRef> m_Sprites;  // taken, not taken
  Ref<Image> m_imgIcon;
  Ref<Label> m_labCount;
  Ref<Node> m_Effect;
  std::vector<Ref<Node>> m_Effects;  // by row
  Ref<Button> m_btnTake;
  Ref<Image> m_imgBing;
  std::vector<SpriteRef> m_sprsBing;  // not reached, reached
  Shared<AccSignedinAward> m_Award;
  bool m_bTaked = false;
  int32_t m_Index = 0;
  bool m_bCanTake = false;
};

// Opens on today's week, and signs in for today as soon as it has opened.
class Signedin : public UISignedinView {
  static constexpr const char* SIGNEDIN_BUNDLE_NAME = "signedin";

  void DoOpenStart() override {
    UISignedinView::DoOpenStart();
    SignedinManager& signedin = SignedinManager::Instance();
    WhileOpen(signedin.OnTakeAward, this, &Signedin::OnTakeAward);
    WhileOpen(signedin.OnTakeAccAward, this, &Signedin::OnTakeAccAward);
    m_CurPageIndex = (signedin.Today() - 1) / DaysAPage;
    RefreshItems(m_CurPageIndex);
  }

  // Today's award covers the calendar, and at a start the calendar has opened before the window is first drawn: it is
  // seen a moment first, so that the player sees the day that gives the award.
  void DoOpenComplete() override {
    UISignedinView::DoOpenComplete();
    RefreshBox();
    m_signIn.After(InViewBeforeSigningIn, &OpenScope(), [this] { SignInForToday(); });
  }

  // The calendar stamps the day; what the day gave comes after the calendar, as the dialog of the award would hide the
  // calendar beneath it, and the player would meet what it gave before the calendar that gives it. An answer that
  // comes once the calendar is closing shows it at once.
  void SignInForToday() {
    const auto me = Me();
    SignedinManager& signedin = SignedinManager::Instance();
    if (!me || me->GetSignedinAwardState(signedin.Today())) return;
    client::Request(WhicheverScreen(), signedin.OnTakeAward, signedin.TakeAward(),
                    [calendar = Ref<Signedin>(this)](const Shared<SignedinAward>& award) {
                      if (calendar && calendar->IsShown())
                        calendar->m_today = award;
                      else
                        ShowTaken(award);
                    });
  }

  // The award opens before the calendar closes, so that the pop-ups still to come wait for it too. A calendar closed
  // within its first moment signs in as it closes, and the answer shows what the day gave.
  void OnClickClose() override {
    if (m_signIn.Active()) {
      m_signIn.Stop();
      SignInForToday();
    }
    if (const auto award = std::exchange(m_today, nullptr)) {
      ShowTaken(award);
      if (UIViewManager::ViewIsShow(views::UIAwardView)) UIForcePopViewManager::PutNext(views::UIAwardView);
    }
    UISignedinView::OnClickClose();
  }

  void DoResetOpening() override {
    UISignedinView::DoResetOpening();
    m_today = nullptr;
  }

  void DoCloseComplete() override {
    UISignedinView::DoCloseComplete();
    ResourceLoader::Instance().UnloadBundleAndAllLoadedObjects(SIGNEDIN_BUNDLE_NAME);
  }

  void RefreshItems(int32_t page) {
    const auto me = Me();
    if (!me) return;
    SignedinManager& signedin = SignedinManager::Instance();
    const int32_t most = signedin.MaxDays();
    m_Slider->SetProgress(me->SignedinDays(), most);
    m_labTitle->SetText(Language::SignedinTitle(signedin.Month()));
    const int32_t lastPage = most % DaysAPage == 0 ? most / DaysAPage - 1 : most / DaysAPage;
    m_btnNext->SetActive(page < lastPage);
    m_btnPre->SetActive(page > 0);
    for (const auto& item : m_Items) item->Clear();

    const int32_t first = page * DaysAPage + 1;
    const int32_t count = page < most / DaysAPage ? DaysAPage : most % DaysAPage;
    const int32_t firstOfAccount = signedin.FirstDay(me->CreateTimestamp());
    size_t cell = 0;
    for (int32_t day = first; day < first + count && cell < m_Items.size(); ++day) {
      const auto award = signedin.GetAward(day);
      if (!award) {
        Logger::LogError("award is null i :{0}", day);
        continue;
      }
      m_Items[cell++]->Refresh(award, me->GetSignedinAwardState(day), day, signedin.Today(), firstOfAccount);
    }
    // The month's last page has fewer days than cells: those left over show no empty card.
    for (size_t each = 0; each < m_Items.size(); ++each) m_Items[each]->GetNode().SetActive(each < cell);
  }

  void RefreshBox() {
    for (size_t i = 0; i < m_Boxes.size(); ++i) {
      const auto index = static_cast<int32_t>(i);
      m_Boxes[i]->Refresh(SignedinManager::Instance().GetAccAward(index), index);
    }
  }

  // The requests show what they brought and toast their refusals. Today's sign-in and a made-up day both redraw the
  // week and the bar, which the day may have filled.
  void OnTakeAward(SignedinManager&, int32_t code, const Shared<SignedinAward>&) {
    if (code != EC::Success) return;
    RefreshItems(m_CurPageIndex);
    RefreshBox();
  }

  void OnTakeAccAward(SignedinManager&, int32_t code, const Shared<AccSignedinAward>&) {
    if (code == EC::Success) RefreshBox();
  }

  void OnClickNext() { RefreshItems(++m_CurPageIndex); }
  void OnClickPre() { RefreshItems(--m_CurPageIndex); }

  std::vector<Ref<UISignedinItem>> m_Items;
  Ref<Slider> m_Slider;
  Ref<Node> m_btnNext, m_btnPre;
  Ref<Label> m_labTitle;
  int32_t m_CurPageIndex = 0;
  std::vector<Ref<UISignedinBox>> m_Boxes;
  Timer m_signIn;
  Shared<SignedinAward> m_today;  // what today's sign-in gave, shown as the calendar closes
};

COMPONENT(UISignedinItem, m_labDay, m_imgIcon, m_imgCheck, m_imgMask, m_labCount, m_labName, m_CI, m_labCost,
          m_btnCheck, m_imgToday, OnClickCheck);
COMPONENT(UISignedinBox, m_Sprites, m_imgIcon, m_labCount, m_Effects, m_btnTake, m_imgBing, m_sprsBing, OnClick);
COMPONENT(Signedin, m_Items, m_Slider, m_btnNext, m_btnPre, m_labTitle, m_Boxes, OnClickNext, OnClickPre);

void UISignedinView::ShowSignedinView() {
  const auto me = Me();
  if (me && SwitchHelper::SwitchIsOn(SwitchNames::SignInView) &&
      !me->GetSignedinAwardState(SignedinManager::Instance().Today()) && GuideManager::Instance().AllGuidesIsComplete())
    UIForcePopViewManager::AddPopView(views::UISignedinView);
}

}  // namespace client
