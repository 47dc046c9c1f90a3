#pragma once

#include "appcore/shell/Manager.h"

namespace appcore {

// Chooses among the gateways of the client configuration, and knows when each has had its turn.
class AgentManager : public Manager<AgentManager> {
 public:
  void Start();

  // Empty while there is none.
  std::string CurrentUrl() const;
  // Whether every address has been tried since the last wrap-around; true when there is none.
  bool AllEnsured() const;

  // Marks the current address as tried.
  void Ensure();
  // Coming round to the first address clears the marks.
  void Next();

 private:
  void RequestSuccess();

  size_t m_index = 0;
  std::vector<bool> m_ensures;  // one for each address
};

}  // namespace appcore
