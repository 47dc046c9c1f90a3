/*
 * Chooses which of the bodies now arriving is to be cut when they hold too much together. It
 * narrows by total bytes held, first to the largest group, then to the largest address within it,
 * then to the largest sender there, and takes that sender's newest body. It keeps no state: the
 * answer is an index into the caller's span, whose order stands for age, oldest first.
 */
#include "network/web/server/detail/BodyGivesWay.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace network::detail {
namespace {

struct Tally {
  size_t Held = 0;
  size_t Newest = 0;  // the index of its newest body
};

// Of those that `within` lets count, the key whose share is the largest, by `keyOf`.
template <class KeyOf, class Within>
std::string_view LargestKey(std::span<const ArrivingShare> bodies, const std::vector<bool>& counts, KeyOf keyOf,
                            Within within) {
  // The keys are views into the bodies or into the caller's own strings, which must outlive the
  // returned view.
  std::unordered_map<std::string_view, Tally> shares;
  for (size_t index = 0; index < bodies.size(); ++index) {
    if (!counts[index] || !within(bodies[index])) continue;
    Tally& share = shares[keyOf(bodies[index], index)];
    share.Held += bodies[index].Held;
    share.Newest = index;
  }
  std::string_view largest;
  const Tally* most = nullptr;
  for (const auto& [key, share] : shares) {
    // Two keys never share a newest index, so this tie-break makes the result independent of the
    // map's order. With A and B both at 300 bytes and newest at 1 and 4, B is chosen.
    if (!most || share.Held > most->Held || (share.Held == most->Held && share.Newest > most->Newest)) {
      largest = key;
      most = &share;
    }
  }
  return largest;
}

}  // namespace

// For example, group G has addresses holding 50 and 40, and group H one address holding 70. G
// leads with 90, so the address with 50 gives way, although 70 is the largest single share.
std::optional<size_t> WhichBodyGivesWay(std::span<const ArrivingShare> bodies) {
  if (bodies.empty()) return std::nullopt;
  // Once any body is behind, only those behind are counted, both in the totals and in the final
  // search.
  const bool anyBehind = std::ranges::any_of(bodies, &ArrivingShare::Behind);
  std::vector<bool> counts(bodies.size());
  for (size_t index = 0; index < bodies.size(); ++index) counts[index] = !anyBehind || bodies[index].Behind;
  // A body without a sender is a sender of its own, keyed by its index.
  std::vector<std::string> alone(bodies.size());
  const auto senderOf = [&](const ArrivingShare& body, size_t index) -> std::string_view {
    if (!body.Sender.empty()) return body.Sender;
    if (alone[index].empty()) alone[index] = "#" + std::to_string(index);
    return alone[index];
  };
  const auto all = [](const ArrivingShare&) { return true; };
  const std::string_view group = LargestKey(
      bodies, counts, [](const ArrivingShare& body, size_t) { return body.Group; }, all);
  const auto inGroup = [&](const ArrivingShare& body) { return body.Group == group; };
  const std::string_view address = LargestKey(
      bodies, counts, [](const ArrivingShare& body, size_t) { return body.Address; }, inGroup);
  const auto atAddress = [&](const ArrivingShare& body) { return inGroup(body) && body.Address == address; };
  const std::string sender(LargestKey(bodies, counts, senderOf, atAddress));
  for (size_t index = bodies.size(); index-- > 0;) {
    if (counts[index] && atAddress(bodies[index]) && senderOf(bodies[index], index) == sender) return index;
  }
  return std::nullopt;
}

}  // namespace network::detail
