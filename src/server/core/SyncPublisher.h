#pragma once

#include "common/records/Record.h"

namespace common {
class ISyncCollection;
struct Member;
}  // namespace common

namespace server {

// Unique among all records of this process.
int64_t NextSyncId();

// Turns the change events of records into pushes to an audience, for as long as it lives. Rules only ever set members
// and add or remove entries.
class SyncPublisher : public Object {
 public:
  // The user ids to tell, asked anew for each change.
  using Audience = std::function<std::vector<int32_t>()>;

  explicit SyncPublisher(Audience audience) : m_audience(std::move(audience)) {}

  // Raised for every change of a watched record, also of a member that does not travel.
  Event<> OnChanged;

  // Both take in the records below, and watching follows entries as they come and go. A record without a sync id gets
  // one, and an entry without a user id its holder's.
  void Watch(SyncRecord& record);
  void Unwatch(SyncRecord& record);

 private:
  void WatchCollection(SyncRecord& holder, const Member& member, ISyncCollection& collection);
  void PublishUpdate(ObservableRecord& record, std::string_view name);
  void PublishAdd(const SyncRecord& holder, const Member& member, const Value& key, const SyncRecord& entry);
  void PublishRemove(const SyncRecord& holder, const Member& member, const Value& key, const SyncRecord& entry);
  template <class Message>
  void Publish(const Message& message);

  Audience m_audience;
};

}  // namespace server
