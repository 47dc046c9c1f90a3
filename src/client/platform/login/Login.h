#pragma once

#include <cstdint>
#include <string>

#include "common/core/Object.h"
#include "models/general/AccountEnums.h"

// The steps of signing in that belong to no one view. Every sign-in is its sender's request, which shows a refusal;
// `Main` follows the platform's `OnLogin` for what an accepted one leads to.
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

// Signs in through the platform while the owner lives, and returns the platform's code: a refusal is shown once
// (`ShowRefusal`), a failure to send is toasted.
int32_t SignIn(const common::Object& owner, models::AccountType type, const std::string& account,
               const std::string& password);
// An accepted registration signs in by itself: the owner takes that sign-in's answer as its own. Call it from the
// registration's success handler, before the sign-in goes out.
void AwaitRegistrationSignIn(const common::Object& owner);
// Brings the login view to the front and says why the sign-in was refused: a dialog for the limits of play time, a
// toast for the rest.
void ShowRefusal(int32_t errorCode);

bool CanLoginWithLastAccount();
// Tries again every three seconds while the request cannot be sent.
void LoginWithLastAccount();
// The installation id is the guest's account and password. Does nothing unless the configuration allows guests.
void LoginByGuest();

void ShowLoginView();
void HideLoginView();

}  // namespace client::Login
