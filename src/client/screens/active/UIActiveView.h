#pragma once

#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"
#include "models/progression/ActivityDefine.h"

namespace client {

class UIMissionItem;

// The tab of one activity that is open now. Its dot shows while a mission of the activity has its award waiting; it
// follows the missions as they change while the tab shows, so it polls nothing.
class UIActiveItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Active/PFBActiveItem";

  Event<UIActiveItem&> OnClick;

  void Refresh(const Shared<ActivityDefine>& define);
  void Clear();
  const Shared<ActivityDefine>& Define() const { return m_Define; }
  Toggle& GetToggle() const { return *m_Toggle; }

 private:
  void OnEnabled() override;
  void OnToggle(bool on);
  void RedrawHint();

  Ref<Toggle> m_Toggle;
  Ref<Node> m_imgHint;
  Shared<ActivityDefine> m_Define;
};

// The activities that are open now, one tab each. A normal activity shows its picture, texts and missions; a special
// one a picture that leads to another screen.
class UIActiveView : public UIBaseView {
 public:
  static constexpr const char* SPRITE_ATLAS = "SpriteAtlas/Active";
  static constexpr const char* BUNDLE_ACTIVE = "active";

  // At the lobby's entry: queued as a pop-up once the activities have been unlocked, while the switch is on.
  static void ShowActivityView();

 private:
  void DoResetOpening() override;
  void DoOpenStart() override;
  void DoCloseStart() override;
  void DoCloseComplete() override;

  void ClearTabs();
  UIActiveItem* Chosen() const;
  void OnClickActive(UIActiveItem& tab);
  void OnClickSpecialItem();
  void RefreshMissions(const ActivityDefine& activity);
  void Report(const char* behavior, const ActivityDefine& activity) const;

  PooledRows<UIActiveItem> m_ActiveRoot;
  Ref<ToggleGroup> m_tabGroup;
  Ref<Node> m_pnlNormal;
  Ref<Node> m_pnlSpecial;
  Ref<Image> m_imgTitle;
  Ref<Image> m_imgSpecial;
  PooledRows<UIMissionItem> m_MissionRoot;
  Ref<Label> m_labTitle;
  Ref<Label> m_labTime;
  Ref<Label> m_labRule;
  Ref<Node> m_empty;  // when no activity is open
};

}  // namespace client
