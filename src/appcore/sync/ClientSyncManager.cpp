#include "appcore/sync/ClientSyncManager.h"

#include "common/core/log/Logger.h"
#include "common/records/PropertyHelper.h"
#include "common/records/SyncCollection.h"
#include "serialisation/account/ClientSyncMessages.h"
#include "serialisation/codec/ClientSyncObjectSerializer.h"

namespace appcore {

void ClientSyncManager::Start() {
  using Self = ClientSyncManager;
  Handle(&Self::HandleClientSyncUpdateMsg);
  Handle(&Self::HandleDictionaryAdd<int32_t, ClientSyncIntKeyDictionaryAddMsg>);
  Handle(&Self::HandleDictionaryRemove<int32_t, ClientSyncIntKeyDictionaryRemoveMsg>);
  Handle(&Self::HandleDictionaryAdd<int64_t, ClientSyncLongKeyDictionaryAddMsg>);
  Handle(&Self::HandleDictionaryRemove<int64_t, ClientSyncLongKeyDictionaryRemoveMsg>);
  Handle(&Self::HandleDictionaryAdd<std::string, ClientSyncStrKeyDictionaryAddMsg>);
  Handle(&Self::HandleDictionaryRemove<std::string, ClientSyncStrKeyDictionaryRemoveMsg>);
  Handle(&Self::HandleClientSyncListAddMsg);
  Handle(&Self::HandleClientSyncListRemoveMsg);
}

void ClientSyncManager::Stop() {
  DumpLeaks();
  Manager::Stop();
}

void ClientSyncManager::AddSyncObject(const Ref<SyncRecord>& record) {
  if (!record) return;
  const SyncRecord& object = *record.Get();
  if (GetSyncObject(object.SyncId())) {
    Logger::LogError("The sync id {0} of a {1} is registered already.", object.SyncId(), TypeName(typeid(object)));
    return;
  }
  m_syncObjects[object.SyncId()] = {record, &typeid(object)};
  for (const auto& child : PropertyHelper::SyncChildren(*record)) AddSyncObject(child);
}

void ClientSyncManager::RemoveSyncObject(const Ref<SyncRecord>& record) {
  if (!record) return;
  // A record that was refused as a duplicate must not take the first one's registration with it.
  if (GetSyncObject(record->SyncId()) == record) m_syncObjects.erase(record->SyncId());
  for (const auto& child : PropertyHelper::SyncChildren(*record)) RemoveSyncObject(child);
}

void ClientSyncManager::RemoveSyncObject(int64_t syncId) {
  RemoveSyncObject(GetSyncObject(syncId));
  m_syncObjects.erase(syncId);  // also when the record itself is gone
}

Ref<SyncRecord> ClientSyncManager::GetSyncObject(int64_t syncId) const {
  const auto found = m_syncObjects.find(syncId);
  return found == m_syncObjects.end() ? nullptr : found->second.Record;
}

void ClientSyncManager::DumpLeaks() const {
  if (m_syncObjects.empty()) return;
  Logger::LogWarning("ClientSyncManager Leaks Count: {0}", m_syncObjects.size());
  for (const auto& entry : m_syncObjects)
    Logger::LogWarning("ClientSyncManager Leaks Type: {0}", TypeName(*entry.second.Type));
}

template <class Collection, class Message>
Collection* ClientSyncManager::CollectionOf(const Message& message) const {
  const Ref<SyncRecord> owner = GetSyncObject(message.SyncId);
  return owner ? PropertyHelper::GetCollection<Collection>(*owner, message.PropertyName) : nullptr;
}

void ClientSyncManager::HandleClientSyncUpdateMsg(const ClientSyncUpdateMsg& message) {
  const auto pin = GetSyncObject(message.SyncId).Lock();
  if (message.Index >= 0) {
    if (auto* indexer = CollectionOf<ISyncIndexer>(message)) indexer->SetValue(message.Index, message.Value);
  } else if (const Ref<SyncRecord> owner = GetSyncObject(message.SyncId)) {
    PropertyHelper::SetValue(*owner, message.PropertyName, message.Value);
  }
}

template <class Key, class Message>
void ClientSyncManager::HandleDictionaryAdd(const Message& message) {
  const auto pin = GetSyncObject(message.SyncId).Lock();
  auto* dictionary = CollectionOf<ISyncDictionary<Key>>(message);
  if (!dictionary) return;
  const auto entry = ClientSyncObjectSerializer::Deserialize(dictionary->GetValueType(), message.ObjectBytes);
  if (!entry) return;
  RemoveSyncObject(dictionary->FindEntry(message.Key).template As<SyncRecord>());
  dictionary->Remove(message.Key);
  AddSyncObject(entry);  // first, so that a failing listener cannot leave the entry cut off from its updates
  dictionary->AddEntry(message.Key, entry);
}

template <class Key, class Message>
void ClientSyncManager::HandleDictionaryRemove(const Message& message) {
  const auto pin = GetSyncObject(message.SyncId).Lock();
  auto* dictionary = CollectionOf<ISyncDictionary<Key>>(message);
  if (!dictionary) return;
  RemoveSyncObject(message.ItemSyncId);  // first, while its children can still be found
  dictionary->Remove(message.Key);
}

void ClientSyncManager::HandleClientSyncListAddMsg(const ClientSyncListAddMsg& message) {
  const auto pin = GetSyncObject(message.SyncId).Lock();
  auto* list = CollectionOf<ISyncList>(message);
  const auto item = list ? ClientSyncObjectSerializer::Deserialize(list->GetValueType(), message.ObjectBytes) : nullptr;
  if (!item) return;
  AddSyncObject(item);
  list->AddEntry(item);
}

void ClientSyncManager::HandleClientSyncListRemoveMsg(const ClientSyncListRemoveMsg& message) {
  const auto pin = GetSyncObject(message.SyncId).Lock();
  auto* list = CollectionOf<ISyncList>(message);
  if (!list) return;
  RemoveSyncObject(message.ItemSyncId);
  const auto items = list->Entries();
  const auto found = std::find_if(items.begin(), items.end(), [&](const ISyncList::Entry& item) {
    const auto record = item.As<SyncRecord>();
    return record && record->SyncId() == message.ItemSyncId;
  });
  if (found != items.end()) list->RemoveAt(static_cast<int32_t>(found - items.begin()));
}

}  // namespace appcore
