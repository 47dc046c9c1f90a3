#include "server/core/Feature.h"

#include <utility>

namespace server {
namespace {

std::vector<void (*)()>& Starts() {
  static std::vector<void (*)()> starts;
  return starts;
}

}  // namespace

bool Features::Add(void (*start)()) {
  Starts().push_back(start);
  return true;
}

void Features::StartAll() {
  // Once in a process: the suites of the tests that run the rules in their own process share the features.
  static bool started = false;
  if (std::exchange(started, true)) return;
  for (const auto start : Starts()) start();
}

}  // namespace server
