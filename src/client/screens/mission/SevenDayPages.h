#pragma once

#include <vector>

#include "client/ui/binding/PooledRows.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "models/progression/Mission.h"

namespace client {

class UIAwardItem;
class UIMissionItem;

// The records of the player's missions of that type, in the order of their names.
std::vector<Shared<MissionRecord>> MissionsOfType(MissionType type);

// The tab of one day of the week: locked until the day comes, marked while one of its missions waits to be claimed.
class UIDay7Toggle : public Component {
 public:
  void Refresh(int32_t day);
  Toggle& GetToggle() const { return *m_toggle; }

 private:
  Ref<Toggle> m_toggle;
  Ref<Node> m_imgLock;
  Ref<Node> m_imgHint;
  int32_t m_Day = 0;
};

// A box that the week's finished day missions fill, at its place along the page's bar.
class UIDay7AwardBox : public Component {
 public:
  void Refresh(const Shared<MissionRecord>& record, int32_t most);

 private:
  void OnClick();

  Ref<Node> m_imgTake;
  Ref<Label> m_labDay;
  Ref<Node> m_FinishEffect;
  Ref<Image> m_Icon;
  Ref<Label> m_labCount;
  bool m_isLastAward = false;
  Shared<MissionRecord> m_Record;
};

// One day's missions, and the boxes of the whole week.
class UIGuideMissionPage : public Component {
 public:
  void Refresh(int32_t dayIndex);

 private:
  PooledRows<UIMissionItem> m_MainItemRoot;
  std::vector<Ref<UIDay7AwardBox>> m_Boxes;
  Ref<Slider> m_Slider;
  Ref<Node> m_empty;
};

// A gift for one day signed in.
class UIDay7SignItem : public Component {
 public:
  void Refresh(const Shared<MissionRecord>& record);
  const Shared<MissionRecord>& Record() const { return m_MR; }

 private:
  void OnClick();

  Ref<Image> m_AwardIcon;
  Ref<Label> m_TextDay;
  Ref<Label> m_AwardName;
  Ref<Label> m_Count;
  Ref<Node> m_IMGTaken;
  Ref<Node> m_Effect;
  Shared<MissionRecord> m_MR;
};

// The seven days' gifts for signing in; one press claims the first that waits.
class UIDay7SignPage : public Component {
 public:
  void Refresh();

 private:
  void OnClickReceive();

  std::vector<Ref<UIDay7SignItem>> UIDay7SignItems;
  Ref<Button> m_btnReceive;
};

// The welcome gift, claimed once.
class UINewComersGiftPage : public Component {
 public:
  void Refresh();

 private:
  void OnClikcAward();
  void OnClickReceive();

  Shared<MissionRecord> Record;
  std::vector<Ref<UIAwardItem>> m_Awards;
  Ref<Button> m_btnReceive;
};

}  // namespace client
