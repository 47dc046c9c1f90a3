#pragma once

#include <deque>

#include "server/core/Gateway.h"
#include "server/core/Options.h"

namespace server {

// The whole server: its tables, store, features, gateways and web services. One thread runs all of its rules.
class LocalServer {
 public:
  // Listens, and writes deployment.json. Throws when it cannot.
  explicit LocalServer(const Options& options);
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;
  ~LocalServer();

 private:
  void Listen(const Options& options, const Shared<IConfigLoader>& tables);

  std::deque<Gateway> m_gateways;
};

}  // namespace server
