#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "common/core/Namespaces.h"

namespace common {

// An operation that the object's present state does not allow.
struct InvalidOperationError : std::logic_error {
  using std::logic_error::logic_error;
};

// An empty `Shared` or `Ref` was dereferenced.
struct EmptyReferenceError : std::logic_error {
  using std::logic_error::logic_error;
};

// Text or bytes that do not have the expected form.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A class's name as it is written in the code, without its namespaces.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyReference();
[[noreturn]] void ThrowIndexOutOfRange(long long index, size_t size);
[[noreturn]] void ThrowDuplicateKey();
[[noreturn]] void ThrowKeyNotFound();

}  // namespace common
