/*
 * Takes an ad from the request to its reward. `Show` finds or creates the ad object of a position
 * and starts loading it, and `OnEvent` carries on from there, reporting each event and showing the
 * ad once it is ready. The object stays in `contexts` for the next request, which replaces the
 * callback and the remark. While `justShown` is set, calls for any position are refused, also
 * after a failed load.
 */
#include "client/platform/ads/AdHelper.h"

#include "appcore/live/LogReporter.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/ui/dialogs/Waiting.h"
#include "client/ui/hints/HintUtility.h"
#include "common/core/log/Logger.h"

namespace client::AdHelper {
namespace {

constexpr int64_t LoadIntervalMs = 10'000;

struct AdContext {
  Ref<AdObject> Ad;
  std::function<void(AdEvent)> Completed;
};

std::map<std::string, AdContext> contexts;  // by position
Ref<AdObject> justShown;                    // for the length of the interval

OperationLogReason ReasonOf(AdEvent event) {
  using enum OperationLogReason;
  // Indexed by the event's number, so the order must match `AdEvent`: `Close` is 4 and gives
  // `AdOnClose`.
  constexpr std::array Reasons{AdOnReady, AdOnFail, AdOnClicked, AdOnShow, AdOnClose, AdOnReward};
  return Reasons.at(static_cast<size_t>(event));
}

void Report(OperationLogReason reason, const std::string& behavior, AdType type, Value remark) {
  PlayerController::Instance().ReportOperation(reason);
  LogReporter::ReportBehavior(behavior, {{"AdType", EnumName(type)}, {"Remark", std::move(remark)}});
}

void OnEvent(AdObject& ad, AdEvent event, const std::string& failure) {
  if (event == AdEvent::Fail) {
    Waiting::HideLoading();
    HintUtility::ShowHintAtErrorCode(EC::LoadAdFail);
  }
  Logger::LogInfo("---AdHelper.On{0}: Id = {1}, PosId = {2}{3}", event, ad.Id, ad.PosId,
                  failure.empty() ? "" : ", " + failure);
  Report(ReasonOf(event), "AdOn" + EnumName(event), ad.Type, ad.AdRemark);

  // A copy of the callback runs, so it stays intact even if the listener replaces the stored one.
  if (const auto completed = contexts[ad.PosId].Completed) completed(event);
  Completed(ad, event);
  if (event != AdEvent::Ready) return;
  ad.Show();
  Waiting::HideLoading();
}

}  // namespace

void Show(AdType type, const std::string& posId, AdRemark remark, std::function<void(AdEvent)> completed) {
  if (justShown) return HintUtility::ShowHintAtErrorCode(EC::LoadAdTooFrequently);
  Logger::LogInfo("---AdHelper.Show: adType = {0}, PosId = {1}", type, posId);
  Report(OperationLogReason::ClickShowAd, "ClickShowAd", type, EnumName(remark));
  Waiting::ShowWhileLoading(LoadIntervalMs);

  AdContext& context = contexts[posId];
  context.Completed = std::move(completed);
  if (!context.Ad) {
    // Without an ad there is no event to wait for, so the callback gets `Fail` here, and
    // `justShown` stays empty.
    AdObject* ad = AdObjectManager::CreateAdObject(type, posId, remark);
    if (!ad) {
      Waiting::HideLoading();
      if (context.Completed) context.Completed(AdEvent::Fail);
      return;
    }
    context.Ad = ad;
    context.Ad->OnEvent.Add(context.Ad.Get(), OnEvent);
    context.Ad->Init();
  }
  // Set before `Load`, because a simulated ad raises `Ready` inside that call.
  justShown = context.Ad;
  MessageLooper::Instance().DelayPost(LoadIntervalMs, justShown.Get(), [] { justShown.Reset(); });
  context.Ad->AdRemark = remark;
  context.Ad->Load();
}

}  // namespace client::AdHelper
