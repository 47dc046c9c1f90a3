#pragma once

#include "common/core/Strings.h"
#include "common/records/Type.h"

// How a server with one database table per record would store it. The client never acts on these.
namespace common {

enum class SqlParameterType : int32_t { Simple, Indexer };

struct SqlParameterAttribute {
  SqlParameterType Type{};
  int32_t MaxCount{};
};

struct DbSyncMemberAttribute {
  SyncMemberType Type{};
  int32_t MaxCount{};
};

struct DbSyncObjectAttribute {
  std::string Table;
  std::string Where;
  bool InsertWhenModify{};
  std::string Keys;  // column names, joined by commas

  std::vector<std::string> KeysArray() const { return Split(Keys, ','); }
};

}  // namespace common
