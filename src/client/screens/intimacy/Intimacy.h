#pragma once

#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"
#include "models/social/friends/Friend.h"

namespace models {
struct IntimacyLevelItem;
}

namespace client {

class HeadIcon;
class PlayerSexIcon;

// On a friend's row: the icon of how close they are. A tap opens the intimacy view on them.
class UIIntimacyButton : public Component {
 public:
  void Refresh(const Shared<Friend>& entry);

 private:
  void OnClick();

  std::string m_SA;
  Ref<Image> m_imgIcon;
  Shared<Friend> m_Friend;
};

// One friend's intimacy along a bar marked with the levels' thresholds; a mark shows what its level brings.
class UIIntimacyView : public UIBaseView {
 public:
  using UIBaseView::Refresh;
  void Refresh(const Shared<Friend>& entry);

 private:
  void DoResetOpening() override;
  void DoCloseStart() override;
  void RefreshLevel(const IntimacyLevelItem& level);
  void OnClickLevelChange(bool on);

  Ref<Label> m_labTitle;
  Ref<Label> m_labDescript;
  Ref<Label> m_labCount;
  Ref<Label> m_labNickName;
  Ref<PlayerSexIcon> m_togSex;
  Ref<HeadIcon> m_HeadIcon;
  Ref<Label> m_labUserId;
  Ref<Slider> m_Slider;
  PooledRows<Node> m_levels;
  Ref<ToggleGroup> m_levelGroup;
  Shared<Friend> m_Friend;
};

}  // namespace client
