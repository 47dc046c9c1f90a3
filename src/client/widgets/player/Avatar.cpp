/*
 * Shows the portrait of a fashion, either one passed to Refresh or, through ShowMine, the
 * signed-in player's own.
 */
#include "client/widgets/player/Avatar.h"

#include "client/ui/Views.h"
#include "common/config/DefineManager.h"
#include "common/core/log/Logger.h"
#include "models/cosmetics/Disguise.h"
#include "models/player/Player.h"

namespace client {

COMPONENT(Avatar, _imgAvatar, m_bBigImage);

Avatar::Avatar() : PlayerWidget({&Player::Fashion}) {}

void Avatar::Refresh(const std::string& fashion) {
  const auto define = DefineManager::Instance().GetDefine<DisguiseDefine>(fashion);
  // Hiding the image keeps an earlier portrait from standing in for a fashion that was not found.
  // An empty name only hides it, while an unknown one is logged too.
  _imgAvatar->SetActive(static_cast<bool>(define));
  if (define)
    _imgAvatar->SetSprite(
        SpriteAtlasHelper::GetSprite(define->SpriteAtlas, m_bBigImage ? define->Image : define->Icon));
  else if (!fashion.empty())
    Logger::LogError("Avatar Define is null!{0}", fashion);
}

void Avatar::ShowMine(Player& me) { Refresh(me.Fashion()); }

}  // namespace client
