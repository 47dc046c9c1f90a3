#pragma once

#include "common/records/Record.h"

namespace serialisation {

// Each of these changes one member of the record with that sync id. `ObjectBytes` is an entry's record, serialised
// with the default options.
struct ClientSyncUpdateMsg {
  int64_t SyncId{};
  String PropertyName;
  common::Value Value{};
  int32_t Index{};  // below 0 for the member itself, else one of its slots
};

struct ClientSyncIntKeyDictionaryAddMsg {
  int64_t SyncId{};
  String PropertyName;
  int32_t Key{};
  Binary ObjectBytes;
};

struct ClientSyncIntKeyDictionaryRemoveMsg {
  int64_t SyncId{};
  String PropertyName;
  int32_t Key{};
  int64_t ItemSyncId{};
};

struct ClientSyncLongKeyDictionaryAddMsg {
  int64_t SyncId{};
  String PropertyName;
  int64_t Key{};
  Binary ObjectBytes;
};

struct ClientSyncLongKeyDictionaryRemoveMsg {
  int64_t SyncId{};
  String PropertyName;
  int64_t Key{};
  int64_t ItemSyncId{};
};

struct ClientSyncStrKeyDictionaryAddMsg {
  int64_t SyncId{};
  String PropertyName;
  String Key;
  Binary ObjectBytes;
};

struct ClientSyncStrKeyDictionaryRemoveMsg {
  int64_t SyncId{};
  String PropertyName;
  String Key;
  int64_t ItemSyncId{};
};

struct ClientSyncListAddMsg {
  int64_t SyncId{};
  String PropertyName;
  Binary ObjectBytes;
};

struct ClientSyncListRemoveMsg {
  int64_t SyncId{};
  String PropertyName;
  int64_t ItemSyncId{};
};

}  // namespace serialisation
