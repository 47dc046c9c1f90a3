#pragma once

#include <cstdint>

// The steps of signing in that belong to no one view. Results come through the platform's `OnLogin`.
namespace client::Login {

enum class LoginType : int32_t { None, PhoneNumber, Guest };

// The player signed out, and has not been offered the login view since.
inline bool IsInitiativelyLogout = false;
inline bool IsLastLoginFailed = false;

void Init();
void Uninit();

// The way in which this device last signed in.
LoginType GetLoginType();
void SetLoginType(LoginType type);

bool CanLoginWithLastAccount();
// Tries again every three seconds while the request cannot be sent.
void LoginWithLastAccount();
// The installation id is the guest's account and password. Does nothing unless the configuration allows guests.
void LoginByGuest();

void ShowLoginView();
void HideLoginView();

}  // namespace client::Login
