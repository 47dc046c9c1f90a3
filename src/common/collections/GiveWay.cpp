#include "common/collections/GiveWay.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace common {

std::optional<size_t> WhoGivesWay(std::span<const Holder> holders, const Kept& kept) {
  // Of two that came at the same time, the later in the snapshot is the younger.
  const auto age = [&](size_t index) { return std::pair(holders[index].Since, index); };
  std::vector<bool> keeps(holders.size());
  std::vector<size_t> bearing;
  for (size_t sign = 0; sign < KeepsCount; ++sign) {
    if (kept.Of[sign] == 0) continue;
    bearing.clear();
    for (size_t index = 0; index < holders.size(); ++index) {
      if (!keeps[index] && holders[index].MayGo && (holders[index].Signs & (1U << sign)) != 0) bearing.push_back(index);
    }
    const size_t keeping = std::min(kept.Of[sign], bearing.size());
    std::ranges::nth_element(bearing, bearing.begin() + static_cast<std::ptrdiff_t>(keeping),
                             [&](size_t left, size_t right) { return age(left) < age(right); });
    for (size_t place = 0; place < keeping; ++place) keeps[bearing[place]] = true;
  }
  struct Tally {
    size_t Count = 0;
    size_t Youngest = 0;            // of all that it counts
    std::optional<size_t> Leaving;  // its youngest that may go
  };
  std::unordered_map<std::string_view, Tally> groups;
  for (const bool overstayed : {true, false}) {
    groups.clear();
    for (size_t index = 0; index < holders.size(); ++index) {
      const Holder& holder = holders[index];
      if (keeps[index] || holder.Overstayed != overstayed) continue;
      Tally& tally = groups[holder.Group];
      if (tally.Count++ == 0 || age(index) > age(tally.Youngest)) tally.Youngest = index;
      if (holder.MayGo && (!tally.Leaving || age(index) > age(*tally.Leaving))) tally.Leaving = index;
    }
    const Tally* largest = nullptr;
    for (const auto& [group, tally] : groups) {
      if (!tally.Leaving) continue;
      if (!largest || std::pair(tally.Count, age(tally.Youngest)) > std::pair(largest->Count, age(largest->Youngest)))
        largest = &tally;
    }
    if (largest) return largest->Leaving;
  }
  return std::nullopt;
}

}  // namespace common
