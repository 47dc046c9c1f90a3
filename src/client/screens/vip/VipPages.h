#pragma once

#include "client/ui/binding/PooledRows.h"
#include "engine/Ui.h"
#include "models/economy/Goods.h"
#include "models/economy/VipLevelManager.h"

namespace client {

class CurrencyIcon;
class UIAwardItem;
class UIVIPIcon;

// One privilege of a level: usable, locked above the player's level, or waiting for a membership.
class UIVIPPrivilege : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/VIP/PFBVIPPrivilege";

  void Refresh(const Shared<VipPrivilege>& vp);

 private:
  void OnClick();
  void OnClickPreview();

  Ref<Label> m_labTitle;
  Ref<Button> m_labBtnText;  // the button's own caption
  Ref<Button> m_btn;
  Ref<Image> m_imgIcon;
  Ref<Node> m_imgNew;
  Ref<Node> m_btnPreview;
  Shared<VipPrivilege> m_VP;
  std::string m_btnText;
  int32_t m_State = 0;  // 0 locked, 1 usable, 2 VIP must be bought first
};

// A privilege of a VIP who heads his family: it lights while he is one.
class UIVIPFamilyPrivilege : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/VIP/PFBVIPFamilyPrivilege";

  void Refresh(const Shared<VipPrivilege>& vp);

 private:
  Ref<Image> m_imgFrame;
  SpriteRef m_sprFrameH;  // held
  SpriteRef m_sprFrameL;  // not held
  Ref<Label> m_labText;
};

// The player's own membership, and a preview of every level: its awards and privileges.
class UIVIPMyPage : public Component {
 public:
  void Refresh(int32_t previewLevel);
  int32_t CurrentLevel() const { return m_CurLevel; }

 private:
  void OnClickLeft();
  void OnClickRight();
  void RefreshAwards(PooledRows<UIAwardItem>& root, const List<std::string>& awards);
  void RefreshPrivileges(const VipLevelItem& levelItem);
  void ShowMembership(const VipLevelItem& current, int32_t previewLevel);
  void OnClickTakeDayAward() { TakeAward(true); }
  void OnClickTakeWeekAward() { TakeAward(false); }
  void TakeAward(bool daily);

  Ref<UIVIPIcon> m_VIPIcon;
  Ref<Label> m_labMyLevel;
  Ref<Label> m_labMyGrow;
  Ref<Label> m_labTimeOut;
  Ref<Button> m_labBtnBuy;  // the buttons' own captions
  Ref<Slider> m_Slider;
  Ref<Image> m_imgSliderHandle;
  SpriteRef m_sprSliderHandleUp;
  SpriteRef m_sprSliderHandleDown;
  Ref<Image> m_imgSliderFill;
  SpriteRef m_sprSliderFillH;
  SpriteRef m_sprSliderFillL;
  Ref<Label> m_labSlide;
  Ref<Button> m_labBtnDayAward;
  Ref<Button> m_labBtnWeekAward;
  Ref<Button> m_btnDayAward;
  Ref<Button> m_btnWeekAward;
  Ref<Label> m_labDayAwardTitle;
  Ref<Label> m_labWeekAwardTitle;
  Ref<Label> m_labPrivilegesTitle;
  PooledRows<UIAwardItem> m_pnlDayAwardRoot;
  PooledRows<UIAwardItem> m_pnlWeekAwardRoot;
  PooledRows<UIVIPPrivilege> m_pnlPrivileges;
  int32_t m_CurLevel = 1;
  Ref<Node> m_btnPre;
  Ref<Node> m_btnNext;
};

// A membership for sale: in the VIP view's page a tap buys it, in the VIP shop a tap chooses it.
class UIVIPShopItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/VIP/PFBVIPShopItem";
  static constexpr const char* RES_NAME2 = "Views/VIP/PFBVIPShopItem2";

  void Refresh(const Shared<GoodsDefine>& define);
  const Shared<GoodsDefine>& Define() const { return m_Define; }
  Toggle* GetToggle() const { return m_Toggle ? m_Toggle.Get() : nullptr; }

 private:
  void OnClick();

  Ref<Toggle> m_Toggle;
  Ref<Node> m_imgRecommend;
  Ref<Label> m_labRecommend;
  Ref<Node> m_pnlExtraAward;
  Ref<Label> m_labExtraCount;
  Ref<Label> m_labTile;
  Ref<Label> m_labDescript;
  Ref<Label> m_labPrice;
  Ref<CurrencyIcon> m_CI;
  Shared<GoodsDefine> m_Define;
};

// The goods of one category that may be listed now, by their order: visible ones, subscriptions only while they are
// sold. Empty without a player.
std::vector<Shared<GoodsDefine>> ListedVipGoods(const std::string& category);

// The memberships on the VIP view's buy-service page.
class UIVIPShopPage : public Component {
 public:
  void Refresh(const std::string& category);
  void Clear() { m_ItemRoot.CleanPool(); }

 private:
  PooledRows<UIVIPShopItem> m_ItemRoot;
};

}  // namespace client
