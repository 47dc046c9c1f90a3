#pragma once

#include <string>

#include "common/core/Event.h"

namespace client {

enum class AdType : int32_t { Interstitial, RewardVideo };
enum class AdEvent : int32_t { Ready, Fail, Clicked, Show, Close, Reward };

// What an ad pays for. It only goes into the reports.
enum class AdRemark : int32_t {
  Unknown,
  OpenBox,
  TimeHalved,
  PVERecommendProp,
  PVERandomProp,
  DoublePoint,
  ProtectDivision,
  BuyReborn,
  TakeFreePoint,
  DoubleAward
};

// The client's own names for the places of ads; the native side maps them to the network's slots.
namespace AdPosIds {
inline constexpr const char* RewardVideoAdPosId = "rewardVideoAdPosId";
inline constexpr const char* InterstitialAdPosId = "interstitialAdPosId";
}  // namespace AdPosIds

// The ad of one position, which is loaded and shown again and again.
class AdObject : public Object {
 public:
  AdType Type{};
  client::AdRemark AdRemark{};
  int32_t Id = 0;
  std::string PosId;

  // With `Fail` comes the network's code and message.
  Event<AdObject&, AdEvent, const std::string&> OnEvent;

  virtual void Init() {}
  virtual void Load() = 0;
  virtual void Show() = 0;
};

// Makes the ads of this system: Android's where its layer exists, else simulated ones that pay out at once.
namespace AdObjectManager {

void Init();
// Also destroys every ad.
void Uninit();
// Null where the build's ad service makes no ads, as on iOS.
AdObject* CreateAdObject(AdType type, const std::string& posId, AdRemark remark);

}  // namespace AdObjectManager
}  // namespace client
