#pragma once

#include "common/records/Record.h"

namespace server {

// A password as it is stored: salted, and slow to guess.
struct PasswordHash {
  Binary Salt;
  int32_t Iterations{};
  Binary Digest;

  static PasswordHash Of(std::string_view password);
  bool Matches(std::string_view password) const;

  // How many slow hashes this process has run, on any thread.
  static int64_t Derivations();
};

}  // namespace server
