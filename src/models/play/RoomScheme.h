#pragma once

#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace models {

// A layout of teams and seats.
struct RoomScheme {
  std::string Title;
  int32_t TeamCount{};
  int32_t MemberCountPerTeam{};
  int32_t TotalSeconds{};            // the longest that a fight lasts
  bool CanMatch{};                   // a room of this scheme may enter matching
  bool CanFight{};                   // its members may fight one another
  int32_t MinMemberCountForRobot{};  // how many people it takes before robots fill the seats
};

class RoomSchemeManager : public Singleton<RoomSchemeManager> {
 public:
  using Table = OrderedMap<std::string, Shared<RoomScheme>>;

  void Start();
  void Stop() { m_roomSchemes.clear(); }

  // Empty for an unknown name.
  Shared<RoomScheme> GetSchemeByName(const std::string& name) const { return m_roomSchemes.GetOrDefault(name); }
  const Table& Schemes() const { return m_roomSchemes; }

 private:
  Table m_roomSchemes;
};

}  // namespace models
