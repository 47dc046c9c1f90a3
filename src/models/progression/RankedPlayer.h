#pragma once

#include "common/records/Record.h"

namespace models {

class Player;
struct PlayerInfo;
struct VipLevelItem;
enum class Sex : int32_t;

// The player behind a row of a leaderboard.
struct RankedPlayer {
  int32_t UserId{};
  String NickName;
  String HeadIcon;
  String HeadFrame;
  models::Sex Sex{};
  String Fashion;
  int64_t VipExpiredTimestamp{};
  int32_t VipGrowth{};

  void SetVipExpiredTime(DateTime time);
  bool IsValidVip() const;
  Shared<VipLevelItem> GetVipLevelItem() const;
  int32_t VipLevel() const;

  // Takes the name, the looks and the membership of a `Player` or a `PlayerInfo`, but not the user id.
  template <class Profile>
  void CopyLooksFrom(const Profile& profile) {
    NickName = Read(profile.NickName);
    HeadIcon = Read(profile.HeadIcon);
    HeadFrame = Read(profile.HeadFrame);
    Sex = Read(profile.Sex);
    Fashion = Read(profile.Fashion);
    VipExpiredTimestamp = Read(profile.VipExpiredTimestamp);
    VipGrowth = Read(profile.VipGrowth);
  }

 private:
  template <class T>
  static const T& Read(const T& member) {
    return member;
  }
  template <class T>
  static const T& Read(const Observed<T>& member) {
    return member();
  }
};

// A player at a place of a leaderboard.
struct RankRow : RankedPlayer {
  int32_t Place{};  // from 1; 0 in the own row of a player who is not on the board

  template <class Profile>
  void CopyFrom(const Profile& profile) {
    if constexpr (std::same_as<Profile, Player>) UserId = profile.UserId();
    CopyLooksFrom(profile);
  }
};

}  // namespace models
