/*
 * Shows what players do as bubbles at their cards. DoHandle picks the icon and text from the
 * message, and Display finds the card and reuses that player's bubble, so a new message replaces
 * the last one there. Init needs the cards' manager, which each later Display asks for the place.
 */
#include "client/fight/fight/messages/PlayerBehaviorHandler.h"

#include "appcore/fight/FightManager.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/status/PlayerStatusManager.h"
#include "client/ui/Views.h"
#include "common/config/DefineManager.h"

namespace client {

COMPONENT(PlayerBehaviorHandler, _bubbles, _showDuration, _otherPlayerGetFirstPlace, _catchOtherPlayer,
          _caughtByOtherPlayer, _useAttackPropsSuccess, _useAttackPropsFail);

void PlayerBehaviorHandler::Init(Ref<PlayerStatusManager> cards) {
  UnInit();
  m_cards = cards;
  // One bubble for each player, built before the fight starts.
  if (const auto& fight = FightManager::Instance().Controller()) _bubbles.Reserve(fight->Contexts().size());
  m_whileBound.Add(FightSystemMsgHandlersManager::Instance().OnFightMsg, this, &PlayerBehaviorHandler::DoHandle);
}

void PlayerBehaviorHandler::UnInit() {
  m_whileBound.Clear();
  // Entries go before the pool is cleaned, so that none still points at a view that was handed
  // back.
  m_bubbles.clear();
  _bubbles.CleanPool();
}

void PlayerBehaviorHandler::DoHandle(const FightSystemMsg& message) {
  if (message.MsgType != FightSystemMsgType::PlayerBehavior) return;
  if (message.ContentType != MsgContentType::OtherPlayerUseProps)
    return Display(message.UserId, IconOf(message.ContentType), message.Content);
  // For this type the content is a define's name and not a text; an unknown name or a skill that
  // hides its hint shows nothing.
  const auto skill = DefineManager::Instance().GetDefine<PropsSkillDefine>(message.Content);
  if (skill && !skill->HideBubbleHint)
    Display(message.UserId, SpriteAtlasHelper::GetSprite("SpriteAtlas/Props", skill->Icon),
            Language::OtherPlayerUseProps());
}

void PlayerBehaviorHandler::Display(int32_t userId, const SpriteRef& icon, const std::string& text) {
  const auto card = m_cards->GetPlayerStatus(userId);
  // Without a card there is no place to show the bubble, so the message is dropped.
  if (!card) return;
  // The first message for a player creates an empty entry here, which then takes a view from the
  // pool; later ones find that view again.
  Bubble& bubble = m_bubbles[userId];
  if (!bubble.View) bubble.View = &_bubbles.GetPoolObj();
  bubble.View->SetActive(false);                              // so that it opens anew
  const Ref<Node> spot = card->GetNode().Find("bubbleSpot");  // the card's layout keeps its name and bar clear
  // A layout without the spot gets its bubble at the card's own position.
  bubble.View->SetPosition((spot ? *spot : card->GetNode()).Position());
  bubble.View->Find("_image")->GetComponent<Image>()->SetSprite(icon);
  bubble.View->Set("text", text);
  bubble.View->SetActive(true);
  // Each player's bubble has its own timer, so one running out leaves the others open.
  bubble.Expiry.After(_showDuration, this, [view = bubble.View] { view->SetActive(false); });
}

SpriteRef PlayerBehaviorHandler::IconOf(MsgContentType contentType) const {
  switch (contentType) {
    case MsgContentType::OtherPlayerGetFirstPlace:
      return _otherPlayerGetFirstPlace;
    case MsgContentType::CatchOtherPlayer:
      return _catchOtherPlayer;
    case MsgContentType::CaughtByOtherPlayer:
      return _caughtByOtherPlayer;
    case MsgContentType::UseAttackPropsSuccess:
      return _useAttackPropsSuccess;
    case MsgContentType::UseAttackPropsFail:
      return _useAttackPropsFail;
    default:
      // Types without a picture of their own get an empty sprite, and Display still shows their
      // text.
      return {};
  }
}

}  // namespace client
