#include "common/records/PropertyHelper.h"

#include "common/core/Format.h"
#include "common/records/SyncCollection.h"

namespace common {

bool PropertyHelper::Foreach(const ObservableRecord& record, FunctionRef<bool(const Member&)> visit) {
  for (const Member& member : TableOf(typeid(record)).Members) {
    if (!member.Name.empty() && !visit(member)) return false;
  }
  return true;
}

const Member* PropertyHelper::Find(const ObservableRecord& record, std::string_view name) {
  return TableOf(typeid(record)).Find(name);
}

int32_t PropertyHelper::IndexOf(const ObservableRecord& record, std::string_view name) {
  int32_t index = -1;
  return Foreach(record, [&](const Member& member) { return ++index, member.Name != name; }) ? -1 : index;
}

bool PropertyHelper::IsSynced(const ObservableRecord& record, std::string_view name) {
  const Member* member = Find(record, name);
  return member && member->Synced;
}

Value PropertyHelper::GetValue(const ObservableRecord& record, std::string_view name) {
  const Member* member = Find(record, name);
  if (!member) return {};
  const void* address = member->In(dynamic_cast<const void*>(&record));
  if (member->Compute) return member->Compute(address);
  return member->ValueType->ToValue ? member->ValueType->ToValue(address) : Value();
}

void PropertyHelper::SetValue(ObservableRecord& record, std::string_view name, const Value& value) {
  const Member* member = Find(record, name);
  if (!member) return;
  const Type* type = member->ValueType;
  if (!type || !(type->FromValue || (value.IsNil() && type->Reset))) {
    throw std::invalid_argument(Format("{0} cannot be set to a value of kind {1}.", name, value.Kind()));
  }
  member->Write(dynamic_cast<void*>(&record),
                [&](void* target) { type->FromValue ? type->FromValue(target, value) : type->Reset(target); });
}

const void* PropertyHelper::GetStored(const ObservableRecord& record, std::string_view name,
                                      const std::type_info& type) {
  const Member* member = Find(record, name);
  if (!member || !member->ValueType || *member->ValueType->Info != type) return nullptr;
  return member->In(dynamic_cast<const void*>(&record));
}

Object* PropertyHelper::GetSyncObject(ObservableRecord& record, const Member& member) {
  if (!member.ValueType || !member.ValueType->SyncObject) return nullptr;
  return member.ValueType->SyncObject(member.In(dynamic_cast<void*>(&record)));
}

std::vector<Shared<SyncRecord>> PropertyHelper::SyncChildren(ObservableRecord& record) {
  std::vector<Shared<SyncRecord>> children;
  for (const Member& member : TableOf(typeid(record)).Members) {
    Object* held = member.Synced ? GetSyncObject(record, member) : nullptr;
    if (const auto* collection = dynamic_cast<ISyncCollection*>(held)) {
      for (const auto& entry : collection->Entries()) children.push_back(entry.As<SyncRecord>());
    } else {
      children.push_back(Share(dynamic_cast<SyncRecord*>(held)));
    }
  }
  std::erase(children, nullptr);
  return children;
}

}  // namespace common
