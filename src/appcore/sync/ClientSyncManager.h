#pragma once

#include "appcore/shell/Manager.h"
#include "common/records/Record.h"

namespace serialisation {
struct ClientSyncListAddMsg;
struct ClientSyncListRemoveMsg;
struct ClientSyncUpdateMsg;
}  // namespace serialisation

namespace appcore {

// Knows the records that the server keeps in step, by sync id, and applies its changes to them by member name.
// It owns none of them: whoever holds a root record registers it, and unregisters it again.
class ClientSyncManager : public Manager<ClientSyncManager> {
 public:
  void Start();
  void Stop();

  // Both take in every synchronised record below the one given. Of two records with one id, the first is kept.
  void AddSyncObject(const Ref<SyncRecord>& record);
  void RemoveSyncObject(const Ref<SyncRecord>& record);
  void RemoveSyncObject(int64_t syncId);

  Ref<SyncRecord> GetSyncObject(int64_t syncId) const;
  size_t Count() const { return m_syncObjects.size(); }
  void DumpLeaks() const;

 private:
  struct Registration {
    Ref<SyncRecord> Record;
    const std::type_info* Type;  // for the leak report, which may outlive the record
  };

  template <class Collection, class Message>
  Collection* CollectionOf(const Message& message) const;
  template <class Key, class Message>
  void HandleDictionaryAdd(const Message& message);
  template <class Key, class Message>
  void HandleDictionaryRemove(const Message& message);
  void HandleClientSyncUpdateMsg(const ClientSyncUpdateMsg& message);
  void HandleClientSyncListAddMsg(const ClientSyncListAddMsg& message);
  void HandleClientSyncListRemoveMsg(const ClientSyncListRemoveMsg& message);

  std::map<int64_t, Registration> m_syncObjects;
};

}  // namespace appcore
