/*
 * Keeps a list of start and stop pairs, filled during static initialization and run through as a
 * whole later.
 */
#include "client/ui/dialogs/Reactions.h"

#include <vector>

namespace client {
namespace {

std::vector<ManagerEntry>& Entries() {
  // Built on first use, so an Add from another file's static initializer finds it ready.
  static std::vector<ManagerEntry> entries;
  return entries;
}

}  // namespace

bool AllReactions::Add(ManagerEntry entry) {
  Entries().push_back(entry);
  return true;
}

void AllReactions::StartAll() {
  for (const ManagerEntry& entry : Entries()) entry.Start();
}

void AllReactions::StopAll() {
  for (const ManagerEntry& entry : Entries()) entry.Stop();
}

}  // namespace client
