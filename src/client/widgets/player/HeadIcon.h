#pragma once

#include <functional>

#include "client/widgets/player/PlayerWidget.h"
#include "models/account/PlayerInfo.h"

namespace client {

// A player's head: an icon, its frame, and a disguise over both.
class HeadIcon : public PlayerWidget {
 public:
  // Draws what the platform shows on the badge's node beside a head, such as a portal's club level.
  using BadgeHook = std::function<void(Node& badge, int32_t userId)>;
  // Installed once as the program starts, by the platform that has the badge.
  static bool InstallBadge(BadgeHook hook);

  HeadIcon();

  Event<HeadIcon&> OnClickEvent;

  void Refresh(int32_t userId, const std::string& headIcon, const std::string& headFrameSetting);
  void Refresh(const std::string& headIcon, const std::string& headFrameName, const std::string& headDisguiseName);
  void RefreshHeadIcon(const std::string& headIcon);
  // Rows are reused, so an empty or unknown name draws the default frame, or no disguise.
  void RefreshHeadFrame(const std::string& name);
  void RefreshHeadDisguise(const std::string& name);
  void RefreshHeadFrameSetting(const std::string& setting);
  // The face of the role that the player wears, in their frame: the results show each player so, as the
  // matching screen shows their role. A fashion that our tables lack leaves the player's own head.
  void ShowRole(const PlayerInfo& player);

  int32_t UserId() const { return m_userId; }

 private:
  void ShowMine(Player& me) override;
  void FetchPhoto(const std::string& fileName);

 protected:
  virtual void OnClick() { OnClickEvent(*this); }

 private:
  Ref<Image> systemHeadIcon;
  Ref<Image> customHeadIcon;
  Ref<Image> headFrame;
  Ref<Image> headDisguise;
  Ref<Node> _tavixGameVip;  // the platform's badge
  int32_t m_userId = 0;
  Subscriptions m_awaitingPhoto;
};

// The head in a list of players, which may or may not take clicks. A click opens the player's card, or the own space.
class PlayerHeadIcon : public HeadIcon {
 public:
  // Opens what shows the player whose head was clicked.
  using ShowPlayerHook = std::function<void(int32_t userId)>;
  // Installed once as the program starts, by the screens of players' cards.
  static bool InstallShowPlayer(ShowPlayerHook hook);

  void SetPlayerHeadIcon(int32_t userId, const std::string& headIcon, const std::string& headFrameSetting,
                         bool canClick = true);

 private:
  void OnClick() override;
};

}  // namespace client
