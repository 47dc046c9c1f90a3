/*
 * Gives the nine messages that report changes to a synchronised record the consecutive ids 1159 to
 * 1167. After the plain update come add and remove pairs for dictionaries with int, long and
 * string keys, then for lists. An addition carries the entry's bytes, while a removal names the
 * entry by its sync id.
 */
#include "serialisation/account/ClientSyncMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1159, ClientSyncUpdateMsg, SyncId, PropertyName, Value, Index);
MESSAGE(1160, ClientSyncIntKeyDictionaryAddMsg, SyncId, PropertyName, Key, ObjectBytes);
MESSAGE(1161, ClientSyncIntKeyDictionaryRemoveMsg, SyncId, PropertyName, Key, ItemSyncId);
MESSAGE(1162, ClientSyncLongKeyDictionaryAddMsg, SyncId, PropertyName, Key, ObjectBytes);
MESSAGE(1163, ClientSyncLongKeyDictionaryRemoveMsg, SyncId, PropertyName, Key, ItemSyncId);
MESSAGE(1164, ClientSyncStrKeyDictionaryAddMsg, SyncId, PropertyName, Key, ObjectBytes);
MESSAGE(1165, ClientSyncStrKeyDictionaryRemoveMsg, SyncId, PropertyName, Key, ItemSyncId);
MESSAGE(1166, ClientSyncListAddMsg, SyncId, PropertyName, ObjectBytes);
MESSAGE(1167, ClientSyncListRemoveMsg, SyncId, PropertyName, ItemSyncId);

}  // namespace serialisation
