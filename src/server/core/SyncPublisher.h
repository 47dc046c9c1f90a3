#pragma once

#include "common/core/FunctionRef.h"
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

  // The changes made within are followed and raise `OnChanged` as any others, but are pushed to nobody: the audience
  // sees them when it next gets the whole record.
  void Quietly(FunctionRef<void()> change);

 private:
  void WatchCollection(SyncRecord& holder, const Member& member, ISyncCollection& collection);
  void PublishUpdate(ObservableRecord& record, std::string_view name);
  void PublishAdd(const SyncRecord& holder, const Member& member, const Value& key, const SyncRecord& entry);
  void PublishRemove(const SyncRecord& holder, const Member& member, const Value& key, const SyncRecord& entry);
  template <class Message>
  void Publish(const Message& message);

  Audience m_audience;
  int32_t m_quiet = 0;  // while above 0, nothing is pushed
};

}  // namespace server
