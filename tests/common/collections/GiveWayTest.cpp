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

constexpr uint8_t UnderWay = SignOf(Keeps::UnderWay), ProvenDevice = SignOf(Keeps::ProvenDevice),
                  SignedIn = SignOf(Keeps::SignedIn), InGame = SignOf(Keeps::InGame);

Kept Keeping(size_t underWay, size_t signedIn = 0, size_t inGame = 0, size_t waiting = 16) {
  return {.Of = {underWay, 0, signedIn, inGame, 0}, .Waiting = waiting};
}

// The groups and addresses of holders by name, each `Holder` naming them by strings that outlive the call. Each comes,
// and steps, after all before it.
struct Door {
  std::vector<std::string> Groups, Addresses;
  std::vector<Holder> Holders;

  size_t Add(const std::string& group, uint8_t signs = 0, bool mayGo = true, bool overstayed = false,
             const std::string& address = "") {
    Groups.push_back(group);
    Addresses.push_back(address.empty() ? group : address);
    Holders.push_back({.Signs = signs, .Overstayed = overstayed, .MayGo = mayGo});
    Holders.back().Since = Holders.back().LastStep = ++m_clock;
    return Holders.size() - 1;
  }
  size_t At(const std::string& group, const std::string& address, bool mayGo = true) {
    return Add(group, 0, mayGo, false, address);
  }
  void Step(size_t holder) { Holders[holder].LastStep = ++m_clock; }
  // Every other holder names its group and address by strings that it shares with others of them, as a door's do.
  const std::vector<Holder>& Snapshot() {
    for (size_t i = 0; i < Holders.size(); ++i) {
      Holders[i].Group = i % 2 == 0 ? *m_shared.insert(Groups[i]).first : Groups[i];
      Holders[i].Address = i % 2 == 0 ? *m_shared.insert(Addresses[i]).first : Addresses[i];
    }
    return Holders;
  }
  std::optional<size_t> Leaving(const Kept& kept) { return WhoGivesWay(Snapshot(), kept); }

 private:
  int64_t m_clock = 0;
  std::set<std::string> m_shared;
};

TEST(GiveWay, TheOldestStepOfTheLargestGroupGoesAndEachSignKeepsOnlyItsOldestFew) {
  Door door;
  const size_t player = door.Add("players");
  door.Add("players", 0, false);  // the newcomer, who counts in his group and never goes
  const size_t oldestOfCrowd = door.Add("crowd", UnderWay);
  const size_t middleOfCrowd = door.Add("crowd", UnderWay);
  const size_t youngestOfCrowd = door.Add("crowd", UnderWay);
  EXPECT_EQ(door.Leaving(Keeping(0)), oldestOfCrowd) << "none of the crowd has stepped since it came";
  door.Step(oldestOfCrowd);
  EXPECT_EQ(door.Leaving(Keeping(0)), middleOfCrowd) << "a step keeps one's place behind those that made none";
  // Two of the crowd kept by their sign-ins under way leave it one: smaller than the players' two, whose newcomer
  // cannot go, so the player gives way.
  EXPECT_EQ(door.Leaving(Keeping(2)), player);
  EXPECT_EQ(door.Leaving(Keeping(1)), player) << "of two groups as large, the one that holds the oldest step";
  door.Step(player);
  EXPECT_EQ(door.Leaving(Keeping(1)), middleOfCrowd);
  door.Step(middleOfCrowd);
  EXPECT_EQ(door.Leaving(Keeping(1)), youngestOfCrowd);
  EXPECT_EQ(door.Leaving(Keeping(3)), player);
  door.Holders[player].Signs = SignedIn;
  EXPECT_EQ(door.Leaving(Keeping(3, 1)), std::nullopt) << "only when every holder that may go is kept";

  // One that has signed in and stayed out of the game past its grace goes before any other, even of a small group.
  Door guests;
  guests.Add("crowd");
  guests.Add("crowd");
  const size_t guest = guests.Add("players", SignedIn, true, true);
  guests.Add("players");
  EXPECT_EQ(guests.Leaving(Keeping(0, 0)), guest);
}

// A crowd inside the players' own group, from addresses of its own, gives way from the address that holds the most
// of the group, so the players' address keeps its place however the crowd comes; of two addresses as large, the one
// that holds the oldest step.
TEST(GiveWay, ACrowdInThePlayersGroupGivesWayFromItsLargestAddress) {
  Door door;
  const size_t player = door.At("players", "home");
  const size_t firstOfCrowd = door.At("players", "crowd-a");
  const size_t secondOfCrowd = door.At("players", "crowd-a");
  door.At("players", "crowd-a");
  door.At("players", "crowd-b");
  door.At("players", "home", false);  // the newcomer
  EXPECT_EQ(door.Leaving(Keeping(0)), firstOfCrowd) << "the oldest step of the largest address";
  door.Step(firstOfCrowd);
  EXPECT_EQ(door.Leaving(Keeping(0)), secondOfCrowd);

  Door tie;
  const size_t stepping = tie.At("players", "home");
  const size_t first = tie.At("players", "crowd");
  const size_t second = tie.At("players", "crowd");
  tie.Step(stepping);
  tie.At("players", "home", false);
  EXPECT_EQ(tie.Leaving(Keeping(0)), first) << "of two addresses as large, the one that holds the oldest step";
  tie.Step(first);
  tie.Step(second);
  EXPECT_EQ(tie.Leaving(Keeping(0)), stepping);
  (void)player;
}

// When the files run out those in the game are holders too: the oldest few kept by their sign, the rest giving way by
// group and address after those that have not entered, the youngest first.
TEST(GiveWay, ThoseInTheGameGiveWayYoungestFirstAfterThoseThatHaveNot) {
  Door door;
  const size_t player = door.Add("players", InGame);
  door.Holders[player].Entered = true;
  std::vector<size_t> crowd;
  for (int32_t i = 0; i < 3; ++i) {
    crowd.push_back(door.Add("crowd", InGame));
    door.Holders[crowd.back()].Entered = true;
  }
  const size_t waiting = door.Add("crowd");
  door.Add("players", 0, false);  // the newcomer
  EXPECT_EQ(door.Leaving(Keeping(0, 0, 1)), waiting) << "one that has not entered before those in the game";
  door.Holders[waiting].MayGo = false;
  EXPECT_EQ(door.Leaving(Keeping(0, 0, 1)), crowd[2]) << "the youngest in the game of the largest group";
  EXPECT_EQ(door.Leaving(Keeping(0, 0, 4)), std::nullopt) << "the oldest few in the game keep their places";
}

// A crowd that never steps stays behind a connection whose hash waits in the password queue, and that one behind a
// player of a seasoned account, whatever their groups and ages; within a tier, the rules are the same as ever.
TEST(GiveWay, ThoseThatWaitGoAfterTheRestAndTheSeasonedLast) {
  Door door;
  const size_t seasoned = door.Add("players", InGame);
  door.Holders[seasoned].Entered = door.Holders[seasoned].Seasoned = true;
  const size_t waiting = door.Add("players");
  door.Holders[waiting].Waits = true;
  const std::vector<size_t> crowd{door.Add("crowd"), door.Add("crowd")};
  for (const size_t member : crowd) door.Step(member);  // their steps are younger than the one that waits
  door.Add("players", 0, false);                        // the newcomer
  // Counting the one that waits, the players' group would be as large as the crowd's, and hold the oldest step.
  EXPECT_EQ(door.Leaving(Keeping(0)), crowd[0]);
  for (const size_t member : crowd) door.Holders[member].MayGo = false;
  EXPECT_EQ(door.Leaving(Keeping(0)), waiting) << "then the one that waits, though its group is the smaller";
  door.Holders[waiting].MayGo = false;
  EXPECT_EQ(door.Leaving(Keeping(0)), seasoned) << "the seasoned last";
  EXPECT_EQ(door.Leaving(Keeping(0, 0, 1)), std::nullopt) << "unless kept";
  // One of the crowd in the game, young, goes before the seasoned player of a smaller group.
  const size_t inGame = door.Add("crowd", InGame);
  door.Holders[inGame].Entered = true;
  EXPECT_EQ(door.Leaving(Keeping(0)), inGame);
}

// A crowd that keeps its hashes waiting holds only the oldest few places of the tier of those that wait: the rest of it
// goes among those that do not wait, by group, before a player who has just come and made no step. One that signed in
// from a device that his account knows goes after every one that waits, as his check waited for nothing.
TEST(GiveWay, OnlyTheOldestFewThatWaitGoAfterTheRestAndAKnownDeviceAfterThem) {
  Door door;
  std::vector<size_t> crowd;
  for (int32_t i = 0; i < 6; ++i) {
    crowd.push_back(door.At("crowd", Format("crowd-{0}", i)));
    door.Holders[crowd.back()].Waits = true;
  }
  const size_t player = door.At("players", "home");
  door.At("crowd", "crowd-new", false);  // the crowd's newcomer
  EXPECT_EQ(door.Leaving(Keeping(0, 0, 0, 2)), crowd[2]) << "the oldest beyond the tier's few, with the rest";
  EXPECT_EQ(door.Leaving(Keeping(0, 0, 0, 6)), player) << "a tier that holds all of the crowd keeps it whole";
  door.Holders[crowd[0]].Signs = UnderWay;
  EXPECT_EQ(door.Leaving(Keeping(1, 0, 0, 2)), crowd[3]) << "one kept by its sign takes no place of the tier";
  door.Holders[player].Signs = ProvenDevice;
  EXPECT_EQ(door.Leaving(Keeping(0, 0, 0, 6)), crowd[0]) << "a known device's sign-in after all that wait";
  door.Holders[player].Overstayed = true;
  EXPECT_EQ(door.Leaving(Keeping(0, 0, 0, 6)), player) << "unless it has overstayed";
}

// Of a group and an address, one whose request is on its way, as a newcomer's registration is from its arrival, and
// while it waits its turn in the password queue beyond the tier's few, gives way after those that are on no way,
// however much younger they are: a crowd that never steps and comes back as fast as it goes does not make him the
// oldest step of his group. Of two groups as large, the one whose first to go is on no way goes first.
TEST(GiveWay, OneWhoseRequestIsOnItsWayGoesAfterThoseOfHisGroupThatAreNot) {
  Door door;
  const size_t newcomer = door.At("players", "newcomer");
  const size_t firstChurner = door.At("players", "churner-1");
  const size_t secondChurner = door.At("players", "churner-2");
  const size_t churnerElsewhere = door.At("crowd", "churner-3");
  door.At("crowd", "churner-4");
  door.At("crowd", "churner-5", false);  // the crowd's newcomer
  const Kept noTier = Keeping(0, 0, 0, 0);
  EXPECT_EQ(door.Leaving(noTier), newcomer) << "the oldest, on no way either";
  door.Holders[newcomer].Asks = true;
  EXPECT_EQ(door.Leaving(noTier), firstChurner) << "his registration has come";
  door.Holders[newcomer].Asks = false;
  door.Holders[newcomer].Waits = true;
  EXPECT_EQ(door.Leaving(noTier), firstChurner) << "his registration waits";
  door.Holders[firstChurner].MayGo = door.Holders[secondChurner].MayGo = false;  // as if kept by their door
  EXPECT_EQ(door.Leaving(noTier), churnerElsewhere) << "of two groups as large, the one whose first is on no way";
  for (size_t churner = firstChurner; churner < door.Holders.size(); ++churner) door.Holders[churner].MayGo = false;
  EXPECT_EQ(door.Leaving(noTier), newcomer) << "he goes when none on no way may";
}

// Of those that have stepped, the oldest step goes first, whether its next request is on its way or not yet come: a
// crowd that signs in again as soon as it is answered gives way by the hash that has waited longest, as before it
// had its next one under way, and keeps no more of its hashes waiting for it. Those that have done nothing since they
// came go before them all.
TEST(GiveWay, OfThoseThatHaveSteppedTheOldestStepGoesWhetherOnItsWayOrNot) {
  Door door;
  const size_t waitedLongest = door.At("crowd", "a");
  const size_t answered = door.At("crowd", "b");
  const size_t idle = door.At("crowd", "c");
  door.At("crowd", "d", false);  // the crowd's newcomer
  door.Step(waitedLongest);
  door.Step(answered);
  door.Holders[waitedLongest].Waits = true;
  const Kept noTier = Keeping(0, 0, 0, 0);
  EXPECT_EQ(door.Leaving(noTier), idle) << "the idle first, however young";
  door.Holders[idle].MayGo = false;
  EXPECT_EQ(door.Leaving(noTier), waitedLongest) << "then the oldest step, though its hash waits";
  door.Step(waitedLongest);
  EXPECT_EQ(door.Leaving(noTier), answered) << "once it has stepped since, the other's";
}

// A door of random bounds holds a random crowd beside players, in and out of the game, each arrival giving way by
// `WhoGivesWay` when the door is full, and each making steps at random. Each choice is held against what the rules say
// it must be, worked out from the snapshot apart.
TEST(GiveWay, RandomDoorsKeepTheirRules) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int32_t most) { return std::uniform_int_distribution<int32_t>(0, most - 1)(random); };
    const int32_t groups = 1 + pick(seed % 3 == 0 ? 60 : 5), bound = 4 + pick(200), addresses = 1 + pick(6);
    Kept kept;
    for (size_t& of : kept.Of) of = static_cast<size_t>(pick(4) == 0 ? 0 : pick(bound / 3 + 1));
    kept.Waiting = static_cast<size_t>(pick(3) == 0 ? 0 : pick(bound / 3 + 1));
    Door door;
    for (int32_t step = 0; step < 600; ++step) {
      const bool isPlayer = pick(8) == 0;
      const std::string group = isPlayer ? "players" : Format("crowd-{0}", pick(groups));
      const bool entered = pick(4) == 0;
      const auto signs = static_cast<uint8_t>((pick(32) & pick(32) & ~InGame) | (entered ? InGame : 0));
      door.Add(group, signs, pick(10) != 0, !entered && pick(6) == 0, Format("{0}/{1}", group, pick(addresses)));
      door.Holders.back().Entered = entered;
      door.Holders.back().Waits = !entered && pick(3) == 0;
      door.Holders.back().Asks = !entered && pick(4) == 0;
      door.Holders.back().Seasoned = pick(5) == 0;
      door.Holders.back().Since = step / (1 + pick(3));  // some come at the same time
      door.Holders.back().LastStep = door.Holders.back().Since;
      for (int32_t moves = pick(3); moves > 0; --moves) {
        door.Holders[static_cast<size_t>(pick(static_cast<int32_t>(door.Holders.size())))].LastStep =
            step + pick(2);  // some step at the same time
      }
      if (door.Holders.size() <= static_cast<size_t>(bound)) continue;
      const std::vector<Holder>& before = door.Snapshot();
      const std::optional<size_t> leaving = WhoGivesWay(before, kept);

      // Kept: for each sign in turn, the oldest of those that may go, bear it, and are not kept by an earlier sign.
      const auto older = [&](size_t left, size_t right) {
        return std::pair(before[left].Since, left) < std::pair(before[right].Since, right);
      };
      // Those that have not entered before those in the game; of those, the ones that have made no step and have no
      // request on its way before the rest, and of each the oldest step first (of two alike, the earlier in the
      // snapshot); of these, the youngest first.
      const auto idle = [&](size_t i) {
        return !before[i].Waits && !before[i].Asks && before[i].LastStep == before[i].Since;
      };
      const auto goesBefore = [&](size_t left, size_t right) {
        if (before[left].Entered != before[right].Entered) return !before[left].Entered;
        if (before[left].Entered) return older(right, left);
        if (idle(left) != idle(right)) return idle(left);
        return std::pair(before[left].LastStep, left) < std::pair(before[right].LastStep, right);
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
        door.Addresses.pop_back();
        continue;
      }
      const size_t gone = *leaving;
      ASSERT_TRUE(before[gone].MayGo && !keeps.contains(gone)) << "seed " << seed << ": a kept holder went";
      // Overstayers first, then the rest with those that wait beyond the oldest few of them, then those few, then
      // those of a proven device, then the seasoned.
      const auto tierBeforeWaiting = [&](size_t i) {
        const Holder& holder = before[i];
        return holder.Overstayed                                    ? 0
               : holder.Seasoned                                    ? 4
               : (holder.Signs & ProvenDevice) != 0                 ? 3
               : holder.Waits && holder.MayGo && !keeps.contains(i) ? 2
                                                                    : 1;
      };
      std::vector<size_t> waiting;
      for (size_t i = 0; i < before.size(); ++i) {
        if (tierBeforeWaiting(i) == 2) waiting.push_back(i);
      }
      std::ranges::sort(waiting, older);
      if (waiting.size() > kept.Waiting) waiting.resize(kept.Waiting);
      const auto tierOf = [&](size_t i) {
        const int32_t tier = tierBeforeWaiting(i);
        return tier == 2 && std::ranges::find(waiting, i) == waiting.end() ? 1 : tier;
      };
      const int32_t tier = tierOf(gone);
      for (const size_t i : free)
        ASSERT_GE(tierOf(i), tier) << "seed " << seed << ": one of a later tier went before one of an earlier";
      // Its group, among those of its tier that are not kept, holds at least as many as any other that has one that
      // may go, and of those as large its first to go goes before theirs; within it, so does its address; of its
      // address, it goes before any other that may.
      const auto tally = [&](const std::vector<std::string>& keys, const std::string* within) {
        std::map<std::string, std::pair<size_t, std::optional<size_t>>> counts;  // count, the first to go
        for (size_t i = 0; i < before.size(); ++i) {
          if (keeps.contains(i) || tierOf(i) != tier) continue;
          if (within && door.Groups[i] != *within) continue;
          auto& [count, first] = counts[keys[i]];
          ++count;
          if (before[i].MayGo && (!first || goesBefore(i, *first))) first = i;
        }
        return counts;
      };
      const auto holdsTheMost = [&](const auto& counts, const std::string& mine, const char* what, bool itsFirst) {
        const auto& [count, first] = counts.at(mine);
        for (const auto& [key, theirs] : counts) {
          if (!theirs.second || key == mine) continue;
          ASSERT_FALSE(theirs.first > count || (theirs.first == count && goesBefore(*theirs.second, *first)))
              << "seed " << seed << ": " << what << " " << mine << " went before " << key;
        }
        if (itsFirst) {
          ASSERT_EQ(first, gone) << "seed " << seed << ": not the first of its " << what << " to go";
        }
      };
      holdsTheMost(tally(door.Groups, nullptr), door.Groups[gone], "group", false);
      holdsTheMost(tally(door.Addresses, &door.Groups[gone]), door.Addresses[gone], "address", true);
      door.Holders.erase(door.Holders.begin() + static_cast<std::ptrdiff_t>(gone));
      door.Groups.erase(door.Groups.begin() + static_cast<std::ptrdiff_t>(gone));
      door.Addresses.erase(door.Addresses.begin() + static_cast<std::ptrdiff_t>(gone));
    }
  }
}

}  // namespace
}  // namespace common
