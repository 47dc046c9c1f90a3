#pragma once

#include "engine/Ui.h"
#include "models/progression/Achievement.h"

namespace client {

// A parent achievement: its progress over its children, and a dot while one of them waits for its award.
class UIAchivItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Achiev/PFBAchivItem";

  void Refresh(const Shared<AchievementDefine>& define);

 private:
  void OnEnabled() override;
  void Redraw();
  void OnClick();

  Ref<Image> m_imgIcon;
  Ref<Label> m_labName;
  Ref<Label> m_labDesc;
  Ref<Label> m_labDoneTime;
  Ref<Node> m_pnlDoneTime;
  Ref<Slider> m_Slider;
  Ref<Label> m_labProgress;
  Ref<Node> m_imgHint;
  Shared<AchievementDefine> m_AD;
};

// One award of a child achievement: it is taken here once the achievement is finished, and only once.
class UIAchivAward : public Component {
 public:
  void Init(const Shared<AchievementRecord>& record, int index);
  void Refresh(const Shared<AchievementRecord>& record, int index);
  void Clean() { m_following.Clear(); }

 private:
  void OnClick();

  Ref<Image> m_imgIcon;
  Ref<Label> m_labCount;
  Ref<Node> m_Effect;
  Ref<Node> m_Check;
  Shared<AchievementRecord> m_Record;
  int m_Index = 0;
  Subscriptions m_following;
};

// A child achievement, with its awards.
class UIAchivChildItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Achiev/PFBAchiveChildItem";

  void Refresh(const Shared<AchievementDefine>& define);
  void Clean();

 private:
  void OnClick();

  Ref<Image> m_imgIcon;
  Ref<Label> m_labName;
  Ref<Label> m_labDesc;
  Ref<Label> m_labWay;
  Ref<Label> m_labDoneTime;
  Ref<Node> m_pnlDoneTime;
  Ref<Label> m_labCount;
  std::vector<Ref<UIAchivAward>> m_Awards;
  Shared<AchievementDefine> m_AD;
  Shared<AchievementRecord> m_Record;
};

}  // namespace client
