/*
 * Offers requests for cards, each paired with an event for its answer. `Start` has to come before
 * them, as it connects the events and fills the drawing table. `DrawCheck` works locally, so it
 * can be asked at any time without traffic.
 */
#pragma once

#include "appcore/shell/Manager.h"
#include "models/economy/props/PropsCard.h"
#include "models/economy/props/PropsPackageDrawing.h"
#include "serialisation/economy/PropsMessages.h"

namespace appcore {

// Draws, upgrades and wears cards. The results arrive as changes of the player.
class PropsCardManager : public Manager<PropsCardManager> {
 public:
  // Empty until `Start` has run.
  Dictionary<PropsPackageType, Shared<PropsPackageDrawing>> Drawings;

  // The define is null when this client does not know the card's name, so handlers have to check
  // it.
  Answer<const Shared<PropsCardDefine>&> OnUpLevel;
  Answer<const List<Shared<PropsCardFragmentDefine>>&> OnDraw;
  Answer<> OnWear, OnUnwear, OnSetCurrentSuitIndex;

  void Start();

  // Why the player cannot draw, or `EC::Success`. Sends nothing.
  int32_t DrawCheck(PropsPackageType type) const;

  int32_t UpLevel(const std::string& defineName) { return SendRequest(UpLevelPropsCardReqMsg{defineName}); }
  int32_t Draw(PropsPackageType type) { return SendRequest(DrawPropsCardReqMsg{type}); }
  int32_t Wear(const std::string& defineName, int32_t suitIndex, int32_t slotIndex) {
    return SendRequest(WearPropsCardReqMsg{defineName, suitIndex, slotIndex});
  }
  int32_t Unwear(const std::string& defineName, int32_t suitIndex) {
    return SendRequest(UnwearPropsCardReqMsg{defineName, suitIndex});
  }
  int32_t SetCurrentSuitIndex(int32_t suitIndex) { return SendRequest(SetCurrentPropsCardSuitIndexReqMsg{suitIndex}); }
};

}  // namespace appcore
