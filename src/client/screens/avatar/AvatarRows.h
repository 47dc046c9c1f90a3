#pragma once

#include "common/timers/Timer.h"
#include "engine/Ui.h"
#include "models/cosmetics/Disguise.h"

// The rows and the big card of the avatar view: roles, the fashions of one role, and cell faces.
namespace client {

class CurrencyIcon;

// How long an owned look has left, or how it is held.
namespace Validity {
// Whole days, hours, minutes and seconds, as far as they go.
std::string Remaining(const Disguise& owned);
}  // namespace Validity

// A role of the role list: its half-length picture in the fashion that it wears, and whether it is the one in use.
class UIAvatarItem2 : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Avatar/PFBBagAvatarItem2";

  Event<UIAvatarItem2&> OnChangeCloth;  // the item went on
  Event<UIAvatarItem2&> OnTap;          // the player tapped it, on or not

  void Refresh(const Shared<DisguiseDefine>& define);
  void ChangeCloth(const DisguiseDefine& fashion);
  bool IsUsing() const { return m_Using->ActiveSelf(); }

  Toggle& GetToggle() const { return *m_Toggle; }
  const Shared<DisguiseDefine>& Define() const { return m_Define; }

 private:
  void OnCreated() override;
  void OnClickChangeCloth(bool on);

  Ref<Toggle> m_Toggle;
  Ref<Image> m_imgIcon;
  Ref<Label> m_labName;
  Ref<Node> m_Using;
  Shared<DisguiseDefine> m_Define;
  Shared<Disguise> m_Disguise;
};

// The big card of one role on the fashion page: its picture, what it costs or how long it lasts, and the buttons that
// put it in use, buy it or renew it.
class UIAvatarItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Avatar/PFBBagAvatarItem";

  void Refresh(const Shared<DisguiseDefine>& define);
  // Shows the role in that fashion, without putting it on.
  void ChangeCloth(const DisguiseDefine& fashion);

 private:
  void OnDisabled() override { m_clock.Stop(); }
  void OnClickUse();
  void OnClickUnlock();
  void ShowTime();

  Ref<Image> m_imgBig;
  Ref<Label> m_labName;
  Ref<CurrencyIcon> m_CI;
  Ref<Label> m_labPrice;
  Ref<Label> m_labTime;
  Ref<Button> m_btnUse;
  Ref<Node> m_imgUsing;
  Ref<Button> m_btnUnlock;
  Shared<DisguiseDefine> m_Define;
  Shared<Disguise> m_Disguise;
  Timer m_clock;
};

// One fashion of the role shown: its icon and name, how it is held, and its buy button.
class UIFasionItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Avatar/PFBFasionItem";

  Event<UIFasionItem&> OnClickFasion;  // the player chose it

  void Refresh(const Shared<DisguiseDefine>& fasion, const Shared<DisguiseDefine>& role);

  Toggle& GetToggle() const { return *m_Toggle; }
  bool IsUsing() const { return m_imgUsing->ActiveSelf(); }
  const Shared<DisguiseDefine>& FasionDefine() const { return m_FasionDefine; }
  const Shared<Disguise>& Fasion() const { return m_Fasion; }

 private:
  void OnDisabled() override { m_clock.Stop(); }
  void OnChangeValue(bool on);
  void OnClickBuy();
  void ShowTime();

  Ref<Toggle> m_Toggle;
  Ref<Image> m_imgIcon;
  Ref<Label> m_labName;
  Ref<Label> m_labTime;
  Ref<Button> m_btnBuy;
  Ref<Node> m_imgUsing;
  Shared<DisguiseDefine> m_FasionDefine;
  Shared<Disguise> m_Fasion;
  Shared<DisguiseDefine> m_RoleDefine;
  Shared<Disguise> m_Role;
  bool bRefeshing = false;  // the item sets its own toggle: that is no choice
  Timer m_clock;
};

// One owned cell face. The page's use button acts for the one chosen.
class UICellFaceItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Avatar/PFBCellFaceItem";

  Event<UICellFaceItem&> OnClick;  // it went on

  void Refresh(const Shared<Disguise>& owned);
  bool IsUsing() const;
  // An expired face leads to the shop; any other is put in use.
  void OnClickUse();

  Toggle& GetToggle() const { return *m_Toggle; }
  const Shared<Disguise>& Owned() const { return m_D; }

 private:
  void OnDisabled() override { m_clock.Stop(); }
  void OnClickItem(bool on);
  void ShowTime();

  Ref<Toggle> m_Toggle;
  Ref<Image> m_imgIcon;
  Ref<Node> m_imgCheck;
  Ref<Label> m_labName;
  Ref<Label> m_labTime;
  Shared<Disguise> m_D;
  Timer m_clock;
};

}  // namespace client
