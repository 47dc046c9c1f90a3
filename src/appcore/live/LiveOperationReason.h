#pragma once

#include <cstdint>

namespace appcore {

// What an operation report tells the live-operations service.
enum class LiveOperationReason : int32_t {
  RequestLiveSuccess = 1,

  StartDownloadResource = 10,
  DownloadingResource,
  DownloadResourceComplete,
  RegistSuccess,
  RegistFail,
  LoginSuccess,
  LoginFail,
  EnterGameSuccess,
  EnterGameFail,
  CreatePlayerSuccess,
  CreatePlayerFail,
  MainRequestLiveSuccess,
  MainRequestLiveFail,
  LoadLobby,

  LogError = 100,
  LogException,
  AppQuit,
  AppEnterFocus,
  AppLeaveFocus,
  AppCrash,
  MessageLooperRunTimeout,
  NetMessageHandleTimeout,
  NetMessageOverload,
  TavixGameHallMissingParam,
  ConnectAgentFail,
  PingTooSlow,

  // These come from the PC launcher, never from the client.
  LauncherStartLoading = 1001,
  LauncherStopLoading,
  LauncherDownloadLatestVersionFail,
  LauncherExtractFileFail,
  LauncherLaunchGameFail,
  LauncherTakeOpenParamsFail
};

}  // namespace appcore
