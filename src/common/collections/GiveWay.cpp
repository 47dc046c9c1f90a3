#include "common/collections/GiveWay.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace common {
namespace {

// The order in which those that may go give way, the first smallest: those that have not entered before those in the
// game; of those, the idle (`IsIdle`) before the rest, and of each the one whose last step is the oldest first; then
// of those in the game the one that holds the most, then the youngest. Of two that stepped or came at the same time,
// the earlier in the snapshot is the older.
std::tuple<bool, bool, int64_t, int64_t, int64_t> GoingOrder(std::span<const Holder> holders, size_t index) {
  const Holder& holder = holders[index];
  const auto at = static_cast<int64_t>(index);
  if (holder.Entered) return {true, false, -static_cast<int64_t>(holder.Weight), -holder.Since, -at};
  return {false, !IsIdle(holder), holder.LastStep, at, 0};
}

// The tiers in which those that are not kept give way, the first first: those that have overstayed, the rest, the
// oldest few of those that wait, those of a proven device, the seasoned. One seasoned that has overstayed goes with the
// overstayers, as its grace is the same.
constexpr size_t Tiers = 5;
constexpr size_t WaitingTier = 2;
size_t TierOf(const Holder& holder, bool waitsInPlace) {
  if (holder.Overstayed) return 0;
  if (holder.Seasoned) return 4;
  if ((holder.Signs & SignOf(Keeps::ProvenDevice)) != 0) return 3;
  return waitsInPlace ? WaitingTier : 1;
}
bool MayWaitInPlace(const Holder& holder) {
  return holder.Waits && holder.MayGo && TierOf(holder, true) == WaitingTier;
}

struct Tally {
  std::string_view Key;
  size_t Count = 0;
  std::optional<size_t> Leaving;  // the first of it to go, of those that may
};

// Tallies by key. A key is looked for first by where its characters lie, as the holders of one door share the strings
// of their groups and addresses, so that most are found without reading them; keys alike that lie apart still meet in
// one tally.
class Tallies {
 public:
  void Clear() {
    m_byPlace.clear();
    m_byKey.clear();
    m_tallies.clear();
  }

  Tally& Of(std::string_view key) {
    const auto placed = m_byPlace.find(key.data());
    if (placed != m_byPlace.end() && m_tallies[placed->second].Key.size() == key.size())
      return m_tallies[placed->second];
    const auto [found, added] = m_byKey.try_emplace(key, m_tallies.size());
    if (added) m_tallies.push_back({.Key = key});
    m_byPlace.insert_or_assign(key.data(), found->second);
    return m_tallies[found->second];
  }

  // The one that holds the most and has one that may go; of two as large, the one whose own goes first.
  const Tally* Largest(std::span<const Holder> holders) const {
    const Tally* largest = nullptr;
    for (const Tally& tally : m_tallies) {
      if (!tally.Leaving) continue;
      if (!largest || tally.Count > largest->Count ||
          (tally.Count == largest->Count &&
           GoingOrder(holders, *tally.Leaving) < GoingOrder(holders, *largest->Leaving)))
        largest = &tally;
    }
    return largest;
  }

 private:
  std::unordered_map<const char*, size_t> m_byPlace;
  std::unordered_map<std::string_view, size_t> m_byKey;
  std::vector<Tally> m_tallies;
};

void Count(Tally& tally, std::span<const Holder> holders, size_t index) {
  tally.Count += holders[index].Weight;
  if (holders[index].MayGo && (!tally.Leaving || GoingOrder(holders, index) < GoingOrder(holders, *tally.Leaving)))
    tally.Leaving = index;
}

}  // namespace

std::optional<size_t> WhoGivesWay(std::span<const Holder> holders, const Kept& kept) {
  // Of two that came at the same time, the later in the snapshot is the younger.
  const auto age = [&](size_t index) { return std::pair(holders[index].Since, index); };
  std::vector<bool> keeps(holders.size());
  std::vector<size_t> bearing;
  // The oldest `most` of those in `bearing` marked in `marks`.
  const auto markOldest = [&](size_t most, std::vector<bool>& marks) {
    const size_t marking = std::min(most, bearing.size());
    std::ranges::nth_element(bearing, bearing.begin() + static_cast<std::ptrdiff_t>(marking),
                             [&](size_t left, size_t right) { return age(left) < age(right); });
    for (size_t place = 0; place < marking; ++place) marks[bearing[place]] = true;
  };
  for (size_t sign = 0; sign < KeepsCount; ++sign) {
    if (kept.Of[sign] == 0) continue;
    bearing.clear();
    for (size_t index = 0; index < holders.size(); ++index) {
      if (!keeps[index] && holders[index].MayGo && (holders[index].Signs & (1U << sign)) != 0) bearing.push_back(index);
    }
    markOldest(kept.Of[sign], keeps);
  }
  std::vector<bool> waitsInPlace(holders.size());
  if (kept.Waiting > 0) {
    bearing.clear();
    for (size_t index = 0; index < holders.size(); ++index) {
      if (!keeps[index] && MayWaitInPlace(holders[index])) bearing.push_back(index);
    }
    markOldest(kept.Waiting, waitsInPlace);
  }
  Tallies groups, addresses;
  for (size_t tier = 0; tier < Tiers; ++tier) {
    const auto counts = [&](size_t index) {
      return !keeps[index] && TierOf(holders[index], waitsInPlace[index]) == tier;
    };
    groups.Clear();
    for (size_t index = 0; index < holders.size(); ++index) {
      if (counts(index)) Count(groups.Of(holders[index].Group), holders, index);
    }
    const Tally* group = groups.Largest(holders);
    if (!group) continue;
    const std::string_view chosen = group->Key;
    addresses.Clear();
    for (size_t index = 0; index < holders.size(); ++index) {
      const std::string_view of = holders[index].Group;
      if (counts(index) && of.size() == chosen.size() && (of.data() == chosen.data() || of == chosen))
        Count(addresses.Of(holders[index].Address), holders, index);
    }
    return addresses.Largest(holders)->Leaving;
  }
  return std::nullopt;
}

}  // namespace common
