// The VIP view and its my-service page.

#include "client/screens/vip/VipViews.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/economy/PropsManager.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/managers/economy/VipManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "appcore/resources/ResourceLoader.h"
#include "client/screens/award/UIAwardItem.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/guide/GuideSteps.h"
#include "client/screens/vip/VIPTexts.h"
#include "client/screens/vip/VipPages.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/menus/UITabPage.h"
#include "client/widgets/currency/ShopRules.h"
#include "client/widgets/player/NicknameLabel.h"
#include "common/config/DefineManager.h"
#include "common/timers/ServerTimestamp.h"
#include "models/economy/AwardDefine.h"
#include "models/general/Misc.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/player/Player.h"
#include "views/VIP.h"

namespace client {

namespace {

// Shows a player's membership, its level and growth, the awards and privileges of each level, and
// the goods that buy or extend it. Opening the view fills its pages and subscribes them to
// purchases, used props, and player and family changes, each of which redraws from the current
// player. The my-service page keeps two levels apart: the one being previewed, which the arrows
// move, and the player's own, which this lookup derives from his growth. Taps lead to an award
// request, to a privilege's target view, or to the purchase view that fits the player's state.
const VipLevelItem& LevelOfGrowth(const Player& me) { return *VipLevelManager::Instance().GetItem(me.VipGrowth()); }

// ReleaseUnlessShown walks this list, so a view that draws on the bundle has to be in it;
// otherwise its art could be unloaded while it is on screen.
constexpr std::array VipViews{&views::UIVIPView,         &views::UIVIPShopView, &views::UIVIPBuySuccessView,
                              &views::UIVIPrivilegeView, &views::UIVIPHelpView, &views::UIVIPPrivilegePreviewView,
                              &views::UIVIPFirstPayView, &views::UIVIPRenewView};

}  // namespace

// Shared by every opening of the view. Declining the card clears it, which silences both the
// question and the dot that polls HintProps; a player change while the view is open sets it again.
bool UIVIPView::m_ShowVipDialog = true;

// The closing view is passed in and skipped, so the answer does not depend on whether it still
// counts as shown. Closing the help view over the VIP view keeps the bundle; closing the last
// listed view releases it.
void VipBundle::ReleaseUnlessShown(const ViewName& closing) {
  for (const ViewName* name : VipViews) {
    if (*name != closing && UIViewManager::ViewIsShow(*name)) return;
  }
  // This drops the loaded objects along with the bundle, sprites included, which is why a single
  // other view on screen is enough to return before it.
  ResourceLoader::Instance().UnloadBundleAndAllLoadedObjects(UIVIPView::VIP_BUNDLE);
}

void UIVIPView::ShowBuyVIP() { ShopRules::ShowBuyVIP(); }

// The order decides when several apply: a renewal, personal or family, comes before the
// first-purchase offer, and the plain purchase is what remains.
void UIVIPView::ShowBuyVipView() {
  if (UIVIPRenewView::InVIPRenewDay(UIVIPRenewView::VIPRenewType::vrtBoth))
    UIViewManager::ShowView(views::UIVIPRenewView);
  else if (UIFirstPayView::InVIPFirstPayDay())
    UIViewManager::ShowView(views::UIVIPFirstPayView);
  else
    ShowBuyVIP();
}

void UIVIPView::ShowBuyFamilyVipView() {
  const auto me = PlayerManager::MyPlayer();
  const auto& family = FamilyManager::MyFamily();
  // Only the head of a family may buy for it; a player without a family gets the same hint as an
  // ordinary member.
  if (!me || !family || family->OwnerId() != me->UserId())
    return HintUtility::ShowHintAtErrorCode(EC::IsNotFamilyOwner);
  if (UIVIPRenewView::InVIPRenewDay(UIVIPRenewView::VIPRenewType::vrtFamily))
    UIViewManager::ShowView(views::UIVIPRenewView);
  else if (const auto shop = UIViewManager::ShowView(views::UIVIPShopView))
    shop->CustomAction("togFamilyVIP");
}

// Takes the first matching record in the player's props; a record whose definition is not found is
// passed over. Null means no card, or no player yet.
Shared<PropsRecord> UIVIPView::GetVIPProps() {
  const auto me = PlayerManager::MyPlayer();
  if (!me) return nullptr;
  for (const auto& record : me->PropsRecords.Values()) {
    const auto props = record->Define();
    if (props && props->EntityType == "PlayerVipProps") return record;
  }
  return nullptr;
}

// The flag is tested first, so after a refusal the polling dot no longer walks the props.
bool UIVIPView::HintProps() { return m_ShowVipDialog && GetVIPProps(); }

void UIVIPView::CustomAction(const std::string& param) {
  UIBaseView::CustomAction(param);
  m_TabPage->ActivePage(param);
}

void UIVIPView::DoParseOpenParams(const std::string& params) { m_TabPage->ActivePage(params); }

void UIVIPView::RefreshData(int32_t level) { m_MyVipPage->Refresh(level); }

void UIVIPView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  const auto redraw = [this] {
    // Redraws the level being previewed, so a purchase does not throw the player back to his own
    // level.
    RefreshData(m_MyVipPage->CurrentLevel());
    RefreshFamilyPrivileges();
  };
  ShopManager& shop = ShopManager::Instance();
  // The redraw takes no arguments, so it follows any result of this event, while the money
  // purchase below redraws on success only.
  WhileOpen(shop.OnBuyGoods, this, redraw);
  WhileOpen(shop.OnNotifyBuyMoneyGoods, this, [redraw](int32_t errorCode, const Shared<GoodsDefine>&) {
    if (errorCode == EC::Success) redraw();
  });
  WhileOpen(PropsManager::Instance().OnUse, this, redraw);
  // A new record may bring a card: the question may come again.
  WhileOpen(PlayerManager::Instance().OnMyPlayerChanged, this, [] { m_ShowVipDialog = true; });
  // A family change can alter who is the owner, which only the family rows' frames depend on.
  WhileOpen(FamilyManager::Instance().OnMyFamilyChanged, this, [this] { RefreshFamilyPrivileges(); });

  // Each opening starts on the goods; an opener that names a page turns to it after.
  m_TabPage->ActivePage(PAGE_BUY_SERVICE);
  // Unlike a redraw, an opening starts the preview at the player's own level.
  if (const auto me = PlayerManager::MyPlayer()) m_MyVipPage->Refresh(LevelOfGrowth(*me).Level);
  m_ShopPage->Refresh("togVIP");
  RefreshFamilyPrivileges();
}

// The question, and the guide's step that comes instead of it, wait until the view has come in: a dialog that came
// and went while the view still moved lifted the freeze on input early, and a tap then slid off a moving control.
void UIVIPView::DoOpenComplete() {
  UIBaseView::DoOpenComplete();
  AskToUseVipCard();
}

void UIVIPView::RefreshFamilyPrivileges() {
  const auto me = PlayerManager::MyPlayer();
  // Without a player the rows are emptied, so none from an earlier refresh stay on show.
  if (!me) return m_pnlFamilyPrivileges.CleanPool();
  m_pnlFamilyPrivileges.Rebuild(LevelOfGrowth(*me).FamilyOwnerPrivileges, &UIVIPFamilyPrivilege::Refresh);
}

void UIVIPView::AskToUseVipCard() {
  const auto card = GetVIPProps();
  // The card is looked up before the flag is tested, so a player with no card gets the guide's
  // step even after an earlier refusal.
  if (!card) return _remindUseVipPropsReportGuideStep->OnClickReport();
  if (!m_ShowVipDialog) return;
  // The answer is bound to this opening of the view and keeps the record's id, not the record, as
  // the props may change while the dialog is up.
  ConfirmDialogView::Confirm(Language::ConfirmUseVipCard(), Bind(&OpenScope(), [this, id = card->Id()](bool use) {
                               if (!use) {
                                 m_ShowVipDialog = false;
                                 return;
                               }
                               PropsManager& props = PropsManager::Instance();
                               // Uses one card. The view also listens to this event, so the pages
                               // redraw with the new membership without a call here.
                               Request(props.OnUse, props.Use(id, 1),
                                       [this] { _useVipPropsResultReportGuideStep->OnClickReport(); });
                             }));
}

void UIVIPView::DoCloseStart() {
  m_ShopPage->Clear();
  UIBaseView::DoCloseStart();
}

void UIVIPView::DoCloseComplete() {
  VipBundle::ReleaseUnlessShown(views::UIVIPView);
  UIBaseView::DoCloseComplete();
}

void UIVIPView::OnClickHelp() { UIViewManager::ShowView(views::UIVIPHelpView); }

// Shows the awards of the player's own level, whatever level the my-service page is previewing.
void UIVIPView::ShowLevelAwards(bool daily, const std::string& title) const {
  const auto me = PlayerManager::MyPlayer();
  if (!me) return;
  const VipLevelItem& level = LevelOfGrowth(*me);
  const List<std::string>& awards = daily ? level.DailyAwards : level.WeeklyAwards;
  UIAwardView::ShowAwardView(std::vector<std::string>(awards.begin(), awards.end()), title);
}

void UIVIPView::OnClickDayPreview() const { ShowLevelAwards(true, Language::AwardPreview()); }
void UIVIPView::OnClickWeekPreview() const { ShowLevelAwards(false, Language::AwardPreview()); }

// The my-service page.

void UIVIPMyPage::Refresh(int32_t previewLevel) {
  const auto& table = VipLevelManager::Instance().Table;
  const int32_t top = table.Count();
  // Levels count from 1 and rows from 0, so level 3 is row 2. With ten rows, a request for 0 gives
  // 1 and one for 12 gives 10; the clamp needs at least one row.
  m_CurLevel = std::clamp(previewLevel, 1, top);
  m_btnPre->SetActive(m_CurLevel > 1);
  m_btnNext->SetActive(m_CurLevel < top);
  const VipLevelItem& preview = *table[m_CurLevel - 1];
  const auto me = PlayerManager::MyPlayer();
  if (!me) return;
  // From here the previewed level feeds the awards, privileges and titles, and the current one
  // feeds the icon, the bar and the membership texts.
  const VipLevelItem& current = LevelOfGrowth(*me);

  RefreshAwards(m_pnlDayAwardRoot, preview.DailyAwards);
  RefreshAwards(m_pnlWeekAwardRoot, preview.WeeklyAwards);
  RefreshPrivileges(preview);
  m_labDayAwardTitle->SetText(Language::VIPDayAwardTitle(m_CurLevel));
  m_labWeekAwardTitle->SetText(Language::VIPWeekAwardTitle(m_CurLevel));
  m_labPrivilegesTitle->SetText(Language::VIPPrivilegesTitle(m_CurLevel));
  m_labTimeOut->SetActive(true);
  m_VIPIcon->Refresh(current.Level);

  const int32_t growth = me->VipGrowth();
  // The share of the way through the current level: with a threshold of 600, a step of 400 and a
  // growth of 700 it is 100 / 400, or 0.25. At the maximum growth, or with a step of 0, the bar is
  // full and nothing is divided.
  const float share = growth < VipLevelManager::Instance().MaxGrowth() && current.UpGrowth > 0
                          ? static_cast<float>(growth - current.ThresholdGrowth) / static_cast<float>(current.UpGrowth)
                          : 1.0f;
  m_Slider->SetValue(share);
  m_labSlide->SetText(Format("{0}/{1}", growth - current.ThresholdGrowth, current.UpGrowth));
  // Comes after the bar is set, because a player who never had a membership gets it put back to 0
  // there.
  ShowMembership(current, m_CurLevel);
}

void UIVIPMyPage::ShowMembership(const VipLevelItem& current, int32_t previewLevel) {
  // Refresh has already returned if there is no player, so this relies on being called from there.
  const Player& me = *PlayerManager::MyPlayer();
  // An expiry below 1 marks a membership never held; with the validity test it gives three states:
  // never held, lapsed and running.
  const bool neverHad = me.VipExpiredTimestamp() < 1;
  const bool valid = !neverHad && me.IsValidVip();
  // Without a running membership both buttons stay visible and tappable at every previewed level,
  // since the tap leads to the purchase. With one, they show only at the player's own level and
  // react only while the award waits: a level 3 member previewing level 4 sees neither.
  const auto awardButton = [&](Button& button, Button& label, bool waits) {
    label.SetText(!valid ? Language::NotOpenAwardVIP() : waits ? Language::TakeAward() : Language::AwardBeTaked());
    button.SetInteractable(!valid || waits);
    button.SetActive(!valid || previewLevel == current.Level);
  };
  awardButton(*m_btnDayAward, *m_labBtnDayAward, me.HasVipDailyAward());
  awardButton(*m_btnWeekAward, *m_labBtnWeekAward, me.HasVipWeeklyAward());
  m_imgSliderFill->SetSprite(valid ? m_sprSliderFillH : m_sprSliderFillL);
  m_imgSliderHandle->SetActive(!neverHad);
  m_imgSliderHandle->SetSprite(valid ? m_sprSliderHandleUp : m_sprSliderHandleDown);
  m_labTimeOut->SetActive(valid);
  m_labBtnBuy->SetText(neverHad ? Language::BuyNowVIP() : Language::BuyAgainVIP());
  if (neverHad) {
    m_labMyLevel->SetText(Language::NotBuyVIP());
    m_labMyGrow->SetText(Language::VIPGrowStop());
    m_Slider->SetValue(0);
  } else if (!valid) {
    m_labMyLevel->SetText(Language::VIPTimeOut());
    m_labMyGrow->SetText(Language::VIPGrowDown(Misc::Get()->VipMonthlyDownGrowth));
  } else {
    // Both stamps are in seconds, and the server's clock is used, not the device's.
    const int64_t left = me.VipExpiredTimestamp() - ServerTimestamp::Instance().Now();
    m_labTimeOut->SetText(
        Language::VIPTimeOutDate(TimeSpanExtensions::ToStringTimeOutFormat(TimeSpan::FromSeconds(left))));
    m_labMyLevel->SetText(Language::VIPLevel(current.Level));
    // Also keeps a zero daily growth out of the division below.
    if (me.VipDailyUpGrowth() == 0) {
      m_labMyGrow->SetText(Language::VIPGrowFull());
    } else {
      // Growth still missing to the next level: threshold 600, step 400 and growth 700 leave 300.
      // At 50 a day that is 6 days; at 70 the whole-number division gives 4.
      const int32_t needed = current.ThresholdGrowth + current.UpGrowth - me.VipGrowth();
      const int32_t days = needed < 1 ? 0 : needed / me.VipDailyUpGrowth();
      m_labMyGrow->SetText(Language::VIPGrowNextLevel(days, current.Level + 1));
    }
  }
}

void UIVIPMyPage::OnClickLeft() { Refresh(std::max(m_CurLevel - 1, 1)); }

void UIVIPMyPage::OnClickRight() { Refresh(std::min(m_CurLevel + 1, VipLevelManager::Instance().Table.Count())); }

void UIVIPMyPage::RefreshAwards(PooledRows<UIAwardItem>& root, const List<std::string>& awards) {
  root.CleanPool();
  for (const std::string& name : awards) {
    const auto define = DefineManager::Instance().GetDefine<AwardDefine>(name);
    // An award name without a definition is logged and left out, and the rest of the row still
    // fills.
    if (!define) {
      Logger::LogError("Vip Award Define is null:" + name);
      continue;
    }
    root.GetPoolObj().Refresh(*define, false);
  }
}

void UIVIPMyPage::RefreshPrivileges(const VipLevelItem& levelItem) {
  m_pnlPrivileges.Rebuild(levelItem.BasePrivileges, &UIVIPPrivilege::Refresh);
}

void UIVIPMyPage::TakeAward(bool daily) {
  const auto me = PlayerManager::MyPlayer();
  if (!me) return;
  // Reached by design, as the award buttons stay tappable without a membership. With the purchase
  // switched off the player gets a hint, otherwise a question that leads to the purchase.
  if (!me->IsValidVip()) {
    if (!SwitchHelper::SwitchIsOn(SwitchNames::VIPBuyBtn)) return HintUtility::ShowHint(Language::CanNotBuyVIPHint());
    return ConfirmDialogView::Ask(Language::NotVIPHint(), this, [] { UIVIPView::ShowBuyVipView(); });
  }
  VipManager& vip = VipManager::Instance();
  // Runs on the reply, so the level is read afresh: growth may have changed since the tap. It ends
  // with a refresh that keeps the previewed level and updates the button.
  const auto shown = [this, daily] {
    const VipLevelItem& level = LevelOfGrowth(*PlayerManager::MyPlayer());
    const List<std::string>& awards = daily ? level.DailyAwards : level.WeeklyAwards;
    UIAwardView::ShowAwardView(std::vector<std::string>(awards.begin(), awards.end()), Language::GetAward());
    Refresh(m_CurLevel);
  };
  if (daily)
    Request(EnabledScope(), vip.OnTakeVipDailyAward, vip.TakeVipDailyAward(), shown);
  else
    Request(EnabledScope(), vip.OnTakeVipWeeklyAward, vip.TakeVipWeeklyAward(), shown);
}

// A privilege row.

void UIVIPPrivilege::Refresh(const Shared<VipPrivilege>& vp) {
  m_VP = vp;
  // What a tap does: 0 shows the unlock hint, 1 opens the privilege's view, 2 leads to the
  // purchase.
  m_State = 0;
  m_labTitle->SetText(vp->Title);
  m_imgNew->SetActive(vp->IsNew);
  if (!vp->Icon.empty()) m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(vp->IconAtlas, vp->Icon));
  m_btnPreview->SetActive(!vp->Preview.empty());
  const auto me = PlayerManager::MyPlayer();
  if (!me) return;
  const int32_t level = LevelOfGrowth(*me).Level;
  // Membership is tested before level, so a lapsed player with enough growth is asked to buy again
  // rather than told of a level. A running member at level 3 finds a level 5 privilege locked,
  // with 5 in the text.
  if (me->VipExpiredTimestamp() < 1) {
    m_State = 2;
    m_btnText = Language::NotBuyVIP();
  } else if (!me->IsValidVip()) {
    m_State = 2;
    m_btnText = Language::BuyAgainVIP();
  } else if (level < vp->Level) {
    m_State = 0;
    m_btnText = Language::VIPUnlock(vp->Level);
  } else {
    m_State = 1;
    m_btnText = Language::Use();
  }
  m_labBtnText->SetText(m_btnText);
}

void UIVIPPrivilege::OnClick() {
  if (m_State == 2) return UIVIPView::ShowBuyVipView();
  // The hint repeats the button's text, which Refresh keeps for this.
  if (m_State == 0) return HintUtility::ShowHint(m_btnText);
  if (!m_VP || m_VP->JumpView.empty()) return;
  Logger::LogInfo(m_VP->JumpView + "===" + m_VP->JumpParam);
  const auto name = ViewName::Find(m_VP->JumpView);
  // An unknown view name, or a view that does not open, ends the tap here without the parameter
  // being passed on.
  if (const auto view = name ? UIViewManager::ShowView(*name) : nullptr) view->CustomAction(m_VP->JumpParam);
}

void UIVIPPrivilege::OnClickPreview() {
  if (m_VP) ShowPrivilegePreview(*m_VP);
}

// A family-privilege row.

void UIVIPFamilyPrivilege::Refresh(const Shared<VipPrivilege>& vp) {
  m_labText->SetText(vp->Title);
  const auto me = PlayerManager::MyPlayer();
  const auto& family = FamilyManager::MyFamily();
  // The frame is lit for a family's owner whose own membership is running; the family's membership
  // is not consulted.
  const bool held =
      me && me->VipExpiredTimestamp() >= 1 && me->IsValidVip() && family && family->OwnerId() == me->UserId();
  m_imgFrame->SetSprite(held ? m_sprFrameH : m_sprFrameL);
}

COMPONENT(UIVIPView, m_TabPage, m_MyVipPage, m_ShopPage, m_pnlFamilyPrivileges, _remindUseVipPropsReportGuideStep,
          _useVipPropsResultReportGuideStep, OnClickBuy, OnClickBuyFamilyVIP, OnClickHelp, OnClickDayPreview,
          OnClickWeekPreview);
COMPONENT(UIVIPMyPage, m_VIPIcon, m_labMyLevel, m_labMyGrow, m_labTimeOut, m_labBtnBuy, m_Slider, m_imgSliderHandle,
          m_sprSliderHandleUp, m_sprSliderHandleDown, m_imgSliderFill, m_sprSliderFillH, m_sprSliderFillL, m_labSlide,
          m_labBtnDayAward, m_labBtnWeekAward, m_btnDayAward, m_btnWeekAward, m_labDayAwardTitle, m_labWeekAwardTitle,
          m_labPrivilegesTitle, m_pnlDayAwardRoot, m_pnlWeekAwardRoot, m_pnlPrivileges, m_btnPre, m_btnNext,
          OnClickLeft, OnClickRight, OnClickTakeDayAward, OnClickTakeWeekAward);
COMPONENT(UIVIPPrivilege, m_labTitle, m_labBtnText, m_btn, m_imgIcon, m_imgNew, m_btnPreview, OnClick, OnClickPreview);
COMPONENT(UIVIPFamilyPrivilege, m_imgFrame, m_sprFrameH, m_sprFrameL, m_labText);

}  // namespace client
