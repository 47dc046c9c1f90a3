#pragma once

#include <string>

namespace client {

// Opens the leaderboards on a page: "ToSingle" with a board file's name lands on that board's times.
namespace RankPages {

void ShowPage(const std::string& page, const std::string& defineName = "");

}  // namespace RankPages

}  // namespace client
