#pragma once

#include "client/platform/ads/AdObject.h"

// Shows ads, at most one in ten seconds, and reports every step to the server.
namespace client::AdHelper {

// Every event of every position.
inline Event<AdObject&, AdEvent> Completed;

// The completion hears all events of the position until the next `Show` for it. A refused call only toasts.
void Show(AdType type, const std::string& posId, AdRemark remark, std::function<void(AdEvent)> completed = {});

// Shows the rewarded video, and runs a method of the owner or a lambda when it pays out.
template <class Owner, class Callable>
void ShowForReward(AdRemark remark, Owner* owner, Callable onReward) {
  Show(AdType::RewardVideo, AdPosIds::RewardVideoAdPosId, remark,
       [reward = Action(Bind(owner, std::move(onReward)))](AdEvent event) {
         if (event == AdEvent::Reward) reward();
       });
}

}  // namespace client::AdHelper
