/*
 * Gives names to some calls of the Android layer; the flags are also false where no layer exists,
 * so false does not prove that the layer was asked.
 */
#pragma once

#include "client/platform/android/AndroidNative.h"

namespace client::AndroidUtility {

inline void InstallApk(const std::string& path) { AndroidNative::Call("installApk", {path}); }
inline void RestartProcess() { AndroidNative::Call("restartProcess"); }
inline bool ShowAutostartSetting() { return AndroidNative::CallForFlag("showAutostartSetting"); }
inline bool IsTavixInstalled() { return AndroidNative::CallForFlag("isTavixInstalled"); }
inline bool IsPellorInstalled() { return AndroidNative::CallForFlag("isPellorInstalled"); }

}  // namespace client::AndroidUtility
