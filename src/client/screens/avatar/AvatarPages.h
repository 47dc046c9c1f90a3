#pragma once

#include "client/screens/avatar/AvatarRows.h"
#include "client/ui/binding/PooledRows.h"

// The pages of the avatar view: the roles with the fashions of one of them, and the cell faces. The view sets each up
// as it opens (`Init`, then `Refresh`) and lets go as it closes (`Clear`).
namespace client {

// The fashions of one role, on a big card of the role: choosing one that the role may wear puts it on, any other is
// only tried on the card.
class UIFashionPage : public Component {
 public:
  Event<> OnClose;  // its back button

  void Init();
  void Clear();
  void Refresh(const Shared<DisguiseDefine>& role);

  const Shared<DisguiseDefine>& RoleDefine() const { return m_RoleDefine; }

 private:
  void Redraw() { Refresh(m_RoleDefine); }
  void OnClickBack() { OnClose(); }
  void OnClickFasion(UIFasionItem& item);
  void OnModifyRoleFashion(int32_t code, const Shared<DisguiseDefine>& role, const Shared<DisguiseDefine>& fashion);
  void OnBuyGoods(int32_t code, const Shared<GoodsDefine>& goods);

  PooledRows<UIFasionItem> m_ItemRoot;
  Ref<UIAvatarItem> m_AvatarItem;
  Ref<Node> m_empty;
  Shared<Disguise> m_Role;
  Shared<DisguiseDefine> m_RoleDefine;
  Subscriptions m_following;
};

// The roles, the one in use chosen at first; tapping one shows its fashions in place of the list, until the fashions'
// close brings the list back.
class UIAvatarPage : public Component {
 public:
  void Init();
  void Clear();
  void Refresh();

 private:
  void OnClickChangeCloth(UIAvatarItem2& item);
  void OnTapRole(UIAvatarItem2& item);
  void OnCloseChangeCloth();
  void ShowFashions(bool shown);
  void OnUse(int32_t code, const Shared<DisguiseDefine>& define);

  PooledRows<UIAvatarItem2> m_ItemRoot;
  Ref<Node> m_RoleList;
  Ref<UIFashionPage> m_FashionPage;
  std::string m_chosenRole;  // by name, while the view is open
  Subscriptions m_following;
};

// The cell faces that the player owns, the one chosen shown large with the button that puts it in use. The choice is
// kept by name while the page is open.
class UICellFacePage : public Component {
 public:
  void Init();
  void Clear();
  void Refresh();

 private:
  void OnClickUse();
  void OnClickItem(UICellFaceItem& item);
  void RefreshPreview(const UICellFaceItem& item);
  Ref<UICellFaceItem> getCellFaceItem(const std::string& defineName) const;

  PooledRows<UICellFaceItem> m_ItemRoot;
  Ref<Image> m_imgPreview;
  Ref<Button> m_btnUse;
  Ref<Label> m_labPreviewTitle;
  Ref<Node> m_preview;
  Ref<Node> m_empty;
  std::string m_SelectedItem;  // by define name; empty before the first choice
  bool m_bRefreshing = false;
  Subscriptions m_following;
};

}  // namespace client
