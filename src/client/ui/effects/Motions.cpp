// Scripts that only layouts name. Each keeps the node that it is on moving.

#include <numbers>

#include "engine/Ui.h"

namespace client {

// Scrolls its view to the end, waits, and starts again.
class AutoScroller : public Component {
 protected:
  explicit AutoScroller(bool horizontal) : m_horizontal(horizontal) {}

  void ResetScrollValue() {
    m_progress = 0;
    CancelDelayedCalls();
  }

 private:
  void OnUpdate() override {
    if (m_progress >= 1) return;
    m_progress += m_Speed * 0.05f * Frame::Delta();
    ScrollView& view = *GetComponent<ScrollView>();
    m_horizontal ? view.SetHorizontalPosition(m_progress) : view.SetVerticalPosition(1 - m_progress);
    if (m_progress >= 1) CallAfter(m_WaitTime, [this] { ResetScrollValue(); });
  }

  float m_Speed = 3;
  float m_WaitTime = 1;
  bool m_horizontal;
  float m_progress = 0;
};

class TextScroll : public AutoScroller {
 public:
  TextScroll() : AutoScroller(true) {}
};

class AutoScrollView : public AutoScroller {
 public:
  AutoScrollView() : AutoScroller(false) {}

 private:
  void OnEnabled() override { ResetScrollValue(); }
};

// Shows one more of its dots at every interval, and then starts again.
class UIAniDot : public Component {
  void OnEnabled() override { m_seconds = 0; }

  void OnUpdate() override {
    m_seconds += Frame::Delta();
    const size_t steps = TruncateToInt(m_seconds / m_Interval);
    for (size_t i = 0; i < m_Images.size(); ++i) m_Images[i]->SetActive(i <= steps % m_Images.size());
  }

  std::vector<Ref<Node>> m_Images;
  float m_Interval = 0.5f;
  double m_seconds = 0;
};

// Blends a colour property of its node through colours at key times.
class AniColor : public Component {
  void OnEnabled() override { m_seconds = 0; }

  void OnUpdate() override {
    if (m_Colors.size() < 2) return;
    const float length = m_TimeKeys.at(m_Colors.size() - 1) - m_TimeKeys.front();
    m_seconds = m_bLoop && m_seconds >= length ? 0 : std::min(m_seconds + Frame::Delta(), length);
    const float time = m_TimeKeys.front() + m_seconds;
    size_t to = 1;
    while (to + 1 < m_Colors.size() && m_TimeKeys[to] <= time) ++to;
    const float share = time >= m_TimeKeys[to] ? 1 : InverseLerp(m_TimeKeys[to - 1], m_TimeKeys[to], time);
    GetNode().Set(ColorName.c_str(), Lerp(m_Colors[to - 1], m_Colors[to], share));
  }

  std::string ColorName = "color";
  std::vector<Color> m_Colors;
  std::vector<float> m_TimeKeys;
  bool m_bLoop = false;
  float m_seconds = 0;
};

// Circles its anchor.
class UIWhirlTweened : public Component {
  void OnUpdate() override {
    m_Angle = std::fmod(m_Angle + m_Speed * Frame::Delta(), 360.0f);
    const float radians = m_Angle * std::numbers::pi_v<float> / 180;
    GetNode().SetAnchoredPosition(Vec2{std::cos(radians), std::sin(radians)} * m_Distance);
  }

  float m_Distance = 0;
  float m_Speed = 0;  // degrees a second
  float m_Angle = 0;
};

// Hides its node at the start, and shows it some seconds later.
class Delay : public Component {
  void OnStarted() override {
    SetActive(false);
    CallAfter(delayTime, [this] { SetActive(true); });
  }

  float delayTime = 1;
};

COMPONENT(AutoScroller, m_Speed, m_WaitTime, ResetScrollValue);
COMPONENT(TextScroll);
COMPONENT(AutoScrollView);
COMPONENT(UIAniDot, m_Images, m_Interval);
COMPONENT(AniColor, ColorName, m_Colors, m_TimeKeys, m_bLoop);
COMPONENT(UIWhirlTweened, m_Distance, m_Speed, m_Angle);
COMPONENT(Delay, delayTime);

}  // namespace client
