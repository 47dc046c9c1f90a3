#pragma once

#include "client/platform/android/AndroidNative.h"

// What operation reports say about the device. A desktop says nothing.
namespace client::SystemInfo {

inline std::string GetDeviceInfo() { return AndroidNative::CallForText("getDeviceInfo"); }
inline std::string GetNetworkOperatorName() { return AndroidNative::CallForText("getNetworkOperatorName"); }
inline bool IsMobileDataEnabled() { return AndroidNative::CallForFlag("isMobileDataEnabled"); }
inline std::string MobileDataRemark() { return IsMobileDataEnabled() ? "True" : "False"; }

}  // namespace client::SystemInfo
