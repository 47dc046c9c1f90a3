#pragma once

#include "client/widgets/player/PlayerWidget.h"

namespace client {

// The portrait of a role, in the fashion that a player wears.
class Avatar : public PlayerWidget {
 public:
  Avatar();
  void Refresh(const std::string& fashion);

 private:
  void ShowMine(Player& me) override;

  Ref<Image> _imgAvatar;
  bool m_bBigImage = true;
};

}  // namespace client
