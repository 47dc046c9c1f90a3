#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace network::detail {

// A body that is arriving, as the bound on what all hold sees it.
struct ArrivingShare {
  std::string_view Group;    // its source group
  std::string_view Address;  // within its group
  // Who its route says sends it, an account; empty, the connection alone.
  std::string_view Sender;
  size_t Held = 0;
  // It arrives slower than the slowest sender's rate, counted from its first byte, less a piece.
  bool Behind = false;
};

// Which of the bodies gives way, given the oldest first: of those that are behind, if any, else of all, the source
// group that holds the most bytes, then its address that holds the most, then that address's sender that holds the
// most, and of that sender the newest body. Of two as large, the one whose newest came later. So a crowd that holds
// bodies open gives way from itself, and a slow honest sender is never the one to go for having come before it. None
// when empty.
std::optional<size_t> WhichBodyGivesWay(std::span<const ArrivingShare> bodies);

}  // namespace network::detail
