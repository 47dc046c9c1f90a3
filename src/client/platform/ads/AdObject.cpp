/*
 * Makes the ads and carries their events from the Android layer back to them. Commands go out with
 * the ad's id, and the layer's messages bring that id back, by which `Notify` finds the ad and
 * raises its `OnEvent`. `Init` must have run before such messages can arrive. Simulated ads need
 * no messages and raise the events themselves.
 */
#include "client/platform/ads/AdObject.h"

#include "client/platform/android/AndroidNative.h"
#include "client/platform/ios/IOSNative.h"
#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "common/records/Describe.h"

namespace client {

ENUM_NAMES(AdType, Interstitial, RewardVideo);
ENUM_NAMES(AdEvent, Ready, Fail, Clicked, Show, Close, Reward);
ENUM_NAMES(AdRemark, Unknown, OpenBox, TimeHalved, PVERecommendProp, PVERandomProp, DoublePoint, ProtectDivision,
           BuyReborn, TakeFreePoint, DoubleAward);

namespace {

class SimulatedAdObject : public AdObject {
  void Load() override { OnEvent(*this, AdEvent::Ready, ""); }

  // `Close` comes before `Reward`, so a listener must not take a closed ad for an unpaid one.
  void Show() override {
    OnEvent(*this, AdEvent::Show, "");
    MessageLooper::Instance().Post(this, [this] {
      OnEvent(*this, AdEvent::Close, "");
      OnEvent(*this, AdEvent::Reward, "");
    });
  }
};

class AdObjectForAndroid : public AdObject {
  void Init() override { AndroidNative::Call("initAdObject", {Id}); }
  void Load() override { AndroidNative::Call("loadAdObject", {Id}); }
  void Show() override { AndroidNative::Call("showAdObject", {Id}); }
};

struct NotifyParam {
  int32_t Id{};
  int32_t EventType{};  // the message's id says the same
  String Code;
  String Msg;
};

JSON_RECORD(NotifyParam, Id, EventType, Code, Msg);

constexpr AdEvent AllEvents[] = {AdEvent::Ready, AdEvent::Fail,  AdEvent::Clicked,
                                 AdEvent::Show,  AdEvent::Close, AdEvent::Reward};

// An id is the index plus one, so a single ad cannot be erased without shifting the ids of those
// after it.
std::vector<Shared<AdObject>> adObjects;  // by id, from 1

// `Ready` gives "NotifyAdObjectOnReady", so renaming an event also changes the message the layer
// has to send.
std::string MessageIdOf(AdEvent event) { return "NotifyAdObjectOn" + EnumName(event); }

void Notify(AdEvent event, const NotifyParam& param) {
  // With two ads, ids 1 and 2 pass and 3 is dropped, as is any id once `Uninit` has emptied the
  // list.
  if (param.Id < 1 || param.Id > std::ssize(adObjects)) return;
  // The shared pointer keeps the ad alive if a listener calls `Uninit`.
  const Shared<AdObject> ad = adObjects[param.Id - 1];
  ad->OnEvent(*ad, event, event == AdEvent::Fail ? Format("Code = {0}, Msg = {1}", param.Code, param.Msg) : "");
}

}  // namespace

void AdObjectManager::Init() {
  for (const AdEvent event : AllEvents) {
    AndroidNative::RegisterMessageHandler(MessageIdOf(event),
                                          [event](const Json& param) { Notify(event, FromJson<NotifyParam>(param)); });
  }
}

void AdObjectManager::Uninit() {
  for (const AdEvent event : AllEvents) AndroidNative::UnregisterMessageHandler(MessageIdOf(event));
  for (const auto& ad : std::exchange(adObjects, {})) AndroidNative::Call("destroyAdObject", {ad->Id});
}

AdObject* AdObjectManager::CreateAdObject(AdType type, const std::string& posId, AdRemark remark) {
  if (IOSNative::Exists()) return nullptr;
  AdObject& ad = *adObjects.emplace_back(AndroidNative::Exists() ? Shared<AdObject>(New<AdObjectForAndroid>())
                                                                 : New<SimulatedAdObject>());
  ad.Type = type;
  ad.AdRemark = remark;
  // Taken after the ad was appended, so the first one gets 1.
  ad.Id = static_cast<int32_t>(adObjects.size());
  ad.PosId = posId;
  AndroidNative::Call("createAdObject", {static_cast<int32_t>(type), ad.Id, posId});
  return &ad;
}

}  // namespace client
