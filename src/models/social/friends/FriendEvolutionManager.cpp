/*
 * Loads the conditions of each relation and the matrix of relations that go together, and answers
 * questions about the latter.
 */
#include "models/social/friends/FriendEvolutionManager.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace models {

JSON_RECORD(FriendMakeCondition, IsUnique, Relation, Intimacy, DiamondPrice, Material);
JSON_RECORD(FriendRemoveCondition, DiamondPrice, Material);
JSON_RECORD(FriendEvolution, MakeCondition, RemoveCondition);

void FriendEvolutionManager::Start() {
  m_evolutions = *ConfigManager::Instance().Get<decltype(m_evolutions)>("FriendEvolutions.json");
  m_phylogeny = *ConfigManager::Instance().Get<decltype(m_phylogeny)>("FriendPhylogenyMatrix.json");
}

void FriendEvolutionManager::Stop() {
  m_evolutions.clear();
  m_phylogeny.clear();
}

// The size tests come before the access, and each row is measured by itself, so rows may differ in
// length. A negative column turns into a huge unsigned number and fails its test.
bool FriendEvolutionManager::CheckPhylogeny(FriendRelation first, FriendRelation second) const {
  const auto row = static_cast<int32_t>(first);
  const auto column = static_cast<size_t>(second);
  return m_phylogeny.HasIndex(row) && column < m_phylogeny[row].size() && m_phylogeny[row][column];
}

}  // namespace models
