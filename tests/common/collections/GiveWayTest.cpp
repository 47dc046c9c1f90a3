#include "common/collections/GiveWay.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/core/Format.h"

namespace common {
namespace {

constexpr uint8_t UnderWay = SignOf(Keeps::UnderWay), SignedIn = SignOf(Keeps::SignedIn),
                  InGame = SignOf(Keeps::InGame);

Kept Keeping(size_t underWay, size_t signedIn = 0, size_t inGame = 0) { return {{underWay, 0, signedIn, inGame, 0}}; }

// The groups of holders by name, each `Holder` naming its group by a string that outlives the call.
struct Door {
  std::vector<std::string> Groups;
  std::vector<Holder> Holders;

  size_t Add(const std::string& group, uint8_t signs = 0, bool mayGo = true, bool overstayed = false) {
    Groups.push_back(group);
    Holders.push_back({.Signs = signs, .Overstayed = overstayed, .MayGo = mayGo});
    Holders.back().Since = static_cast<int64_t>(Holders.size());
    return Holders.size() - 1;
  }
  const std::vector<Holder>& Snapshot() {
    for (size_t i = 0; i < Holders.size(); ++i) Holders[i].Group = Groups[i];
    return Holders;
  }
  std::optional<size_t> Leaving(const Kept& kept) { return WhoGivesWay(Snapshot(), kept); }
};

TEST(GiveWay, TheYoungestOfTheLargestGroupGoesAndEachSignKeepsOnlyItsOldestFew) {
  Door door;
  const size_t player = door.Add("players");
  door.Add("players", 0, false);  // the newcomer, who counts in his group and never goes
  const size_t oldestOfCrowd = door.Add("crowd", UnderWay);
  door.Add("crowd", UnderWay);
  const size_t youngestOfCrowd = door.Add("crowd", UnderWay);
  EXPECT_EQ(door.Leaving(Keeping(0)), youngestOfCrowd);
  // Two of the crowd kept by their sign-ins under way leave it one: smaller than the players' two, whose newcomer
  // cannot go, so the player gives way.
  EXPECT_EQ(door.Leaving(Keeping(2)), player);
  EXPECT_EQ(door.Leaving(Keeping(1)), youngestOfCrowd) << "of two groups as large, the one whose youngest came last";
  EXPECT_EQ(door.Leaving(Keeping(3)), player);
  door.Holders[player].Signs = SignedIn;
  EXPECT_EQ(door.Leaving(Keeping(3, 1)), std::nullopt) << "only when every holder that may go is kept";
  // One kept by a sign does not take a place of the next: the oldest of the crowd, kept under way, leaves the place of
  // the one in the game to the next.
  door.Holders[oldestOfCrowd].Signs |= InGame;
  door.Holders[youngestOfCrowd].Signs |= InGame;
  door.Holders[player].Signs = 0;
  EXPECT_EQ(door.Leaving(Keeping(1, 0, 1)), player);

  // One that has signed in and stayed out of the game past its grace goes before any other, even of a small group.
  Door guests;
  guests.Add("crowd");
  guests.Add("crowd");
  const size_t guest = guests.Add("players", SignedIn, true, true);
  guests.Add("players");
  EXPECT_EQ(guests.Leaving(Keeping(0, 0)), guest);
}

// A door of random bounds holds a random crowd beside players, each arrival giving way by `WhoGivesWay` when the door
// is full. Each choice is held against what the rules say it must be, worked out from the snapshot apart.
TEST(GiveWay, RandomDoorsKeepTheirRules) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int32_t most) { return std::uniform_int_distribution<int32_t>(0, most - 1)(random); };
    const int32_t groups = 1 + pick(seed % 3 == 0 ? 60 : 5), bound = 4 + pick(200);
    Kept kept;
    for (size_t& of : kept.Of) of = static_cast<size_t>(pick(4) == 0 ? 0 : pick(bound / 3 + 1));
    Door door;
    for (int32_t step = 0; step < 600; ++step) {
      const bool isPlayer = pick(8) == 0;
      const std::string group = isPlayer ? "players" : Format("crowd-{0}", pick(groups));
      const auto signs = static_cast<uint8_t>(pick(32) & pick(32));
      door.Add(group, signs, pick(10) != 0, pick(6) == 0);
      door.Holders.back().Since = step / (1 + pick(3));  // some come at the same time
      if (door.Holders.size() <= static_cast<size_t>(bound)) continue;
      const std::vector<Holder>& before = door.Snapshot();
      const std::optional<size_t> leaving = WhoGivesWay(before, kept);

      // Kept: for each sign in turn, the oldest of those that may go, bear it, and are not kept by an earlier sign.
      const auto older = [&](size_t left, size_t right) {
        return std::pair(before[left].Since, left) < std::pair(before[right].Since, right);
      };
      std::set<size_t> keeps;
      for (size_t sign = 0; sign < KeepsCount; ++sign) {
        std::vector<size_t> bearing;
        for (size_t i = 0; i < before.size(); ++i) {
          if (before[i].MayGo && (before[i].Signs >> sign & 1U) != 0 && !keeps.contains(i)) bearing.push_back(i);
        }
        std::ranges::sort(bearing, older);
        for (size_t i = 0; i < std::min(kept.Of[sign], bearing.size()); ++i) keeps.insert(bearing[i]);
      }
      std::vector<size_t> free;
      for (size_t i = 0; i < before.size(); ++i) {
        if (before[i].MayGo && !keeps.contains(i)) free.push_back(i);
      }
      ASSERT_EQ(leaving.has_value(), !free.empty()) << "seed " << seed << ": refused while one unkept may go";
      if (!leaving) {
        door.Holders.pop_back();
        door.Groups.pop_back();
        continue;
      }
      const size_t gone = *leaving;
      ASSERT_TRUE(before[gone].MayGo && !keeps.contains(gone)) << "seed " << seed << ": a kept holder went";
      const bool overstayed = before[gone].Overstayed;
      const bool anyOverstayed = std::ranges::any_of(free, [&](size_t i) { return before[i].Overstayed; });
      ASSERT_EQ(overstayed, anyOverstayed) << "seed " << seed << ": overstayers go first";
      // Its group, among those of its tier that are not kept, holds at least as many as any other that has one that
      // may go, and of those as large its youngest came last; of its group it is the youngest that may go.
      std::map<std::string, std::pair<size_t, size_t>> tally;  // count, youngest
      for (size_t i = 0; i < before.size(); ++i) {
        if (keeps.contains(i) || before[i].Overstayed != overstayed) continue;
        auto& [count, youngest] = tally[door.Groups[i]];
        if (count++ == 0 || older(youngest, i)) youngest = i;
      }
      const auto& mine = tally.at(door.Groups[gone]);
      for (const size_t other : free) {
        if (before[other].Overstayed != overstayed) continue;
        const auto& theirs = tally.at(door.Groups[other]);
        ASSERT_FALSE(theirs.first > mine.first || (theirs.first == mine.first && older(mine.second, theirs.second)))
            << "seed " << seed << ": " << door.Groups[gone] << " went before the larger " << door.Groups[other];
        if (door.Groups[other] == door.Groups[gone]) {
          ASSERT_FALSE(older(gone, other)) << "seed " << seed << ": not the youngest of its group";
        }
      }
      door.Holders.erase(door.Holders.begin() + static_cast<std::ptrdiff_t>(gone));
      door.Groups.erase(door.Groups.begin() + static_cast<std::ptrdiff_t>(gone));
    }
  }
}

}  // namespace
}  // namespace common
