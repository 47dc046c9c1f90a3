#pragma once

#include <deque>
#include "common/core/Singleton.h"
#include "models/social/friends/Friend.h"

namespace models {

struct FriendMakeCondition {
  bool IsUnique{};     // it may exist with one friend only
  int32_t Relation{};  // a `FriendRelation`
  int32_t Intimacy{};
  int32_t DiamondPrice{};
  std::string Material;
};

struct FriendRemoveCondition {
  int32_t DiamondPrice{};
  std::string Material;
};

struct FriendEvolution {
  FriendMakeCondition MakeCondition{};
  FriendRemoveCondition RemoveCondition{};
};

// The relations that can be made on top of a friendship.
class FriendEvolutionManager : public Singleton<FriendEvolutionManager> {
 public:
  void Start();
  void Stop();

  // Empty when the table has no row for it.
  Shared<FriendEvolution> GetEvolution(FriendRelation relation) const { return m_evolutions.GetOrDefault(relation); }
  // Whether the two go together; false for any that the table does not cover.
  bool CheckPhylogeny(FriendRelation first, FriendRelation second) const;

 private:
  OrderedMap<FriendRelation, Shared<FriendEvolution>> m_evolutions;
  List<std::deque<bool>> m_phylogeny;
};

}  // namespace models
