/*
 * Describes the three collection test records with `RECORD`, which unlike `MESSAGE` takes no id.
 */
#include "serialisation/account/CollectionTestRecords.h"

#include "common/records/Describe.h"

namespace serialisation {

RECORD(IntKeySyncDictionaryTestMsg, Materials);
RECORD(StrKeySyncDictionaryTestMsg, Materials);
RECORD(SyncListTestMsg, Materials);

}  // namespace serialisation
