/*
 * Keeps an audience in step with trees of records by listening to their events. Watching a record
 * hooks its property changes and its synced collections, then goes down into its children. An
 * event on a synced member becomes a message that names the record by its sync id and goes to the
 * users the audience gives at that moment. Entries are watched as they are added and let go as
 * they are removed. `OnChanged` follows the push, and comes even when nothing was pushed.
 */
#include "server/core/SyncPublisher.h"

#include "common/core/ScopeExit.h"
#include "common/records/PropertyHelper.h"
#include "common/records/SyncCollection.h"
#include "serialisation/account/ClientSyncMessages.h"
#include "serialisation/codec/ClientSyncObjectSerializer.h"
#include "server/core/Session.h"

namespace server {
namespace {

void ForeachCollection(SyncRecord& record, FunctionRef<void(const Member&, ISyncCollection&)> visit) {
  PropertyHelper::Foreach(record, [&](const Member& member) {
    auto* collection = dynamic_cast<ISyncCollection*>(PropertyHelper::GetSyncObject(record, member));
    if (collection && member.Synced) visit(member, *collection);
    return true;
  });
}

}  // namespace

// The first call gives 1, so 0 stays free to mean a record without an id, which is what `Watch`
// tests for.
int64_t NextSyncId() {
  static int64_t last = 0;
  return ++last;
}

void SyncPublisher::Watch(SyncRecord& record) {
  // Watching a record twice would otherwise hook it twice and push each change twice.
  Unwatch(record);
  if (record.SyncId() == 0) record.SyncId.Set(NextSyncId());
  record.PropertyChanged.Add(this, &SyncPublisher::PublishUpdate);
  ForeachCollection(
      record, [&](const Member& member, ISyncCollection& collection) { WatchCollection(record, member, collection); });
  for (const auto& child : PropertyHelper::SyncChildren(record)) {
    // Filled before the child is watched, so that it passes down: under a record of user 7, a
    // child and a grandchild that both have 0 end with 7.
    if (child->UserId() == 0) child->UserId.SetSilently(record.UserId());
    Watch(*child);
  }
}

void SyncPublisher::Unwatch(SyncRecord& record) {
  record.PropertyChanged.Remove(this);
  ForeachCollection(record, [this](const Member&, ISyncCollection& collection) {
    collection.OnEntryAdded.Remove(this);
    collection.OnEntryRemoved.Remove(this);
  });
  for (const auto& child : PropertyHelper::SyncChildren(record)) Unwatch(*child);
}

void SyncPublisher::WatchCollection(SyncRecord& holder, const Member& member, ISyncCollection& collection) {
  collection.OnEntryAdded.Add(this, [this, &holder, &member](const Value& key, const ISyncCollection::Entry& added) {
    SyncRecord& entry = *added.As<SyncRecord>();
    if (entry.UserId() == 0) entry.UserId.SetSilently(holder.UserId());
    // Before the push, as this gives the entry and what is below it the sync ids that clients will
    // know them by.
    Watch(entry);
    PublishAdd(holder, member, key, entry);
    OnChanged();
  });
  collection.OnEntryRemoved.Add(this,
                                [this, &holder, &member](const Value& key, const ISyncCollection::Entry& removed) {
                                  // The entry keeps its sync id when it is let go, and the removal
                                  // is pushed under that id.
                                  Unwatch(*removed.As<SyncRecord>());
                                  PublishRemove(holder, member, key, *removed.As<SyncRecord>());
                                  OnChanged();
                                });
}

void SyncPublisher::Quietly(FunctionRef<void()> change) {
  ++m_quiet;
  // A count and not a flag, so that calls may nest: when an inner one ends, 2 becomes 1 and the
  // outer one is still quiet. It is lowered also when the change throws.
  const ScopeExit loud([this] { --m_quiet; });
  change();
}

template <class Message>
void SyncPublisher::Publish(const Message& message) {
  if (m_quiet > 0) return;
  for (const int32_t userId : m_audience()) Send(userId, message);
}

void SyncPublisher::PublishUpdate(ObservableRecord& record, std::string_view name) {
  // A member that is unknown, not synced or without a conversion to a value is pushed to nobody,
  // but still raises `OnChanged` below.
  if (const Member* member = PropertyHelper::Find(record, name);
      member && member->Synced && member->ValueType->ToValue) {
    Publish(ClientSyncUpdateMsg{static_cast<SyncRecord&>(record).SyncId(), String(name),
                                PropertyHelper::GetValue(record, name), -1});
  }
  OnChanged();
}

void SyncPublisher::PublishAdd(const SyncRecord& holder, const Member& member, const Value& key,
                               const SyncRecord& entry) {
  const int64_t id = holder.SyncId();
  const String name(member.Name);
  const Binary bytes = ClientSyncObjectSerializer::Serialize(entry);
  // The kind of collection decides the type that the key is read as; by default the message
  // carries no key.
  switch (member.ValueType->SyncType) {
    case SyncMemberType::IntKeyDictionary:
      return Publish(ClientSyncIntKeyDictionaryAddMsg{id, name, key.As<int32_t>(), bytes});
    case SyncMemberType::LongKeyDictionary:
      return Publish(ClientSyncLongKeyDictionaryAddMsg{id, name, key.As<int64_t>(), bytes});
    case SyncMemberType::StrKeyDictionary:
      return Publish(ClientSyncStrKeyDictionaryAddMsg{id, name, key.As<String>(), bytes});
    default:
      return Publish(ClientSyncListAddMsg{id, name, bytes});
  }
}

void SyncPublisher::PublishRemove(const SyncRecord& holder, const Member& member, const Value& key,
                                  const SyncRecord& entry) {
  const int64_t id = holder.SyncId(), entryId = entry.SyncId();
  const String name(member.Name);
  switch (member.ValueType->SyncType) {
    case SyncMemberType::IntKeyDictionary:
      return Publish(ClientSyncIntKeyDictionaryRemoveMsg{id, name, key.As<int32_t>(), entryId});
    case SyncMemberType::LongKeyDictionary:
      return Publish(ClientSyncLongKeyDictionaryRemoveMsg{id, name, key.As<int64_t>(), entryId});
    case SyncMemberType::StrKeyDictionary:
      return Publish(ClientSyncStrKeyDictionaryRemoveMsg{id, name, key.As<String>(), entryId});
    default:
      return Publish(ClientSyncListRemoveMsg{id, name, entryId});
  }
}

}  // namespace server
