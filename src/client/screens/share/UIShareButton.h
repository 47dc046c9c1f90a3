#pragma once

#include "engine/scene/Component.h"

namespace client {

// A button that shares a picture of the screen for a mission. While the mission's award is still to be earned, a bubble
// beside the button shows it. Hidden while the live configuration's share switch is off.
class UIShareButton : public Component {
 public:
  // Each name is also the key of its text.
  enum class ShareContent : int32_t {
    ShareContent,
    ShareDivisionContent,
    ShareWinContent,
    ShareLoseContent,
    ShareRankWinContent,
    ShareLowRankContent
  };
  static constexpr const char* DEFAULT_MISSION = "ShareActivityMission1";

  void Share(const std::string& text);

 private:
  void OnEnabled() override;
  void OnClickShare();

  ShareContent m_Content = ShareContent::ShareContent;
  std::string m_MissionName = DEFAULT_MISSION;
};

}  // namespace client
