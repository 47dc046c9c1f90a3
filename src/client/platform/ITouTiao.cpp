/*
 * Forwards each attribution event to the Android layer as a call by method name, with the
 * arguments packed into one list. It keeps no state and passes no result back to the caller.
 */
#include "client/platform/ITouTiao.h"

#include "client/platform/android/AndroidNative.h"

namespace client {

void AndroidTouTiao::ReportEventRegister(const std::string& method, bool isSuccess) {
  AndroidNative::Call("reportEventRegister", {method, isSuccess});
}

void AndroidTouTiao::ReportEventLogin(const std::string& method, bool isSuccess) {
  AndroidNative::Call("reportEventLogin", {method, isSuccess});
}

void AndroidTouTiao::ReportEventPurchase(const std::string& contentType, const std::string& contentName,
                                         const std::string& contentId, int32_t contentNumber,
                                         const std::string& paymentChannel, const std::string& currency, bool isSuccess,
                                         int32_t currencyAmount) {
  // The eight values travel by position, without their names, so their order is part of the
  // contract with the Android method.
  AndroidNative::Call("reportEventPurchase", {contentType, contentName, contentId, contentNumber, paymentChannel,
                                              currency, isSuccess, currencyAmount});
}

}  // namespace client
