/*
 * Keeps one certificate file path for the process behind a lock, so that threads may set and read
 * it.
 */
#include "network/TlsTrust.h"

#include <mutex>

#include "common/core/Singleton.h"

namespace network::TlsTrust {
namespace {

struct Trust : Singleton<Trust> {
  std::mutex Lock;
  std::string CaFile;
};

}  // namespace

void SetCaFile(std::string file) {
  const std::lock_guard guard(Trust::Instance().Lock);
  Trust::Instance().CaFile = std::move(file);
}

// Returns a copy, so a later SetCaFile cannot change the caller's string.
std::string CaFile() {
  const std::lock_guard guard(Trust::Instance().Lock);
  return Trust::Instance().CaFile;
}

}  // namespace network::TlsTrust
