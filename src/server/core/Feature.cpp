#include "server/core/Feature.h"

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
  for (const auto start : Starts()) start();
}

}  // namespace server
