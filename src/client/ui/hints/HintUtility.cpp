/*
 * Turns texts and error codes into toasts, giving an error code to the installed offer before its
 * toast is shown.
 */
#include "client/ui/hints/HintUtility.h"

#include "client/ui/text/Language.h"
#include "client/ui/views/UIViewManager.h"
#include "models/general/EC.h"

namespace client {
namespace {

// Made at the first call, so that another file can install its offer during static initialisation,
// whatever order the files are initialised in.
HintUtility::OfferHook& InstalledOffer() {
  static HintUtility::OfferHook offer;
  return offer;
}

// A view that would not load says so.
[[maybe_unused]] const bool installed =
    UIViewManager::InstallNotLoadedHint([] { HintUtility::ShowHint(Language::ErrorHint()); });

}  // namespace

void HintUtility::ShowHint(const std::string& text) { OnShowHint(text); }

void HintUtility::ShowHintAtErrorCode(int32_t errorCode) {
  if (errorCode == EC::Success) return;
  if (const OfferHook& offer = InstalledOffer()) offer(errorCode);
  ShowHint(EC::ToString(errorCode));
}

bool HintUtility::InstallOffer(OfferHook offer) {
  InstalledOffer() = std::move(offer);
  return true;
}

}  // namespace client
