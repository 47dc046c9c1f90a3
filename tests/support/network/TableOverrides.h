#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Overrides of the server's tables, as `ServerProcess` takes them: table names, and JSON merge patches for them.
namespace support {

// For a server whose fights have no waits, and whose robots never move unless `robotInterval` is given. Every classic
// fight is played on that board. `tuning` patches the fights' numbers on top of those.
std::map<std::string, std::string> BriskFights(const std::string& board = "Board_Picnic", int robotInterval = 3'600'000,
                                               std::string_view tuning = "{}");

// Leaves only the first level, with that many milliseconds on its clock.
std::map<std::string, std::string> ShortFirstLevel(int32_t milliseconds);

// Merges the patch into the override of that table, or adds it as the table's override.
void Patch(std::map<std::string, std::string>& overrides, const std::string& table, std::string_view patch);

}  // namespace support
