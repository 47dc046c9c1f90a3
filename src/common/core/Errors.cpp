#include "common/core/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "common/core/Format.h"

namespace common {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string name = readable ? readable.get() : type.name();
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyReference() { throw EmptyReferenceError("An empty reference was used."); }

void ThrowIndexOutOfRange(long long index, size_t size) {
  throw std::out_of_range(Format("Index {0} is outside a collection of {1}.", index, size));
}

void ThrowDuplicateKey() { throw std::invalid_argument("An entry with the same key has already been added."); }

void ThrowKeyNotFound() { throw std::out_of_range("The key is not in the collection."); }

}  // namespace common
