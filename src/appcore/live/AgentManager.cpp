#include "appcore/live/AgentManager.h"

#include "appcore/live/LiveController.h"

namespace appcore {
namespace {

const List<std::string>& AgentUrls() { return LiveController::Instance().ClientConfig.AgentUrls; }

}  // namespace

void AgentManager::Start() {
  m_index = 0;
  m_ensures.clear();
  Follow(LiveController::Instance().OnRequestSuccess, &AgentManager::RequestSuccess);
}

std::string AgentManager::CurrentUrl() const { return m_ensures.empty() ? "" : AgentUrls()[m_index]; }

bool AgentManager::AllEnsured() const { return std::ranges::count(m_ensures, false) == 0; }

void AgentManager::Ensure() {
  if (!m_ensures.empty()) m_ensures[m_index] = true;
}

void AgentManager::Next() {
  if (++m_index < m_ensures.size()) return;
  m_index = 0;
  m_ensures.assign(m_ensures.size(), false);
}

// The configuration comes again after every connection, and a list of the same length keeps the place.
void AgentManager::RequestSuccess() {
  if (m_ensures.size() == AgentUrls().size()) return;
  m_index = 0;
  m_ensures.assign(AgentUrls().size(), false);
}

}  // namespace appcore
