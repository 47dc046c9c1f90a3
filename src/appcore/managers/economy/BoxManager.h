#pragma once

#include "appcore/shell/Manager.h"
#include "models/economy/drops/Box.h"
#include "models/economy/props/PropsCard.h"
#include "serialisation/economy/BoxMessages.h"

namespace appcore {

// What the player does with boxes. Their new states and their contents arrive as changes of the player.
class BoxManager : public Manager<BoxManager> {
 public:
  // The names of the awards that the preview shows.
  List<std::string> BoxAwardPreviewTable;

  // All with the box's id.
  Answer<int64_t> OnUnlock, OnRemove, OnHalfByAd;
  Answer<int64_t, const Shared<BoxAwardDefine>&, const List<Shared<PropsCardFragmentDefine>>&> OnOpen;

  void Start();

  int32_t Unlock(int64_t boxId) { return SendRequest(UnlockBoxReqMsg{boxId}); }
  int32_t Open(int64_t boxId, bool byAd) { return SendRequest(OpenBoxReqMsg{boxId, byAd}); }
  int32_t Remove(int64_t boxId) { return SendRequest(RemoveBoxReqMsg{boxId}); }
  int32_t HalfByAd(int64_t boxId) { return SendRequest(HalfBoxByAdReqMsg{boxId}); }
};

}  // namespace appcore
