#pragma once

#include <string>

namespace client::DaysAgoHelper {

// "Just now", "3 h ago", "2 d ago", or that it is over a week.
std::string ToString(float daysAgo);

}  // namespace client::DaysAgoHelper
