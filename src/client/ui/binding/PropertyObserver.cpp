/*
 * Ties an observer to one named member of a record. Starting checks the record and the name,
 * subscribes to the record's changes and raises the present value; later changes are filtered by
 * name.
 */
#include "client/ui/binding/PropertyObserver.h"

#include "common/core/Format.h"
#include "common/core/log/Logger.h"

namespace client {

void PropertyObserverBase::StartObserve(Ref<ObservableRecord> record) {
  if (!record) return Logger::LogError("ObservableProperty:observable object is null !");
  if (m_propertyName.empty()) return Logger::LogError("ObservableProperty:_propertyName isnull !");
  if (const ObservableRecord& observed = *record; !PropertyHelper::Find(observed, m_propertyName)) {
    return Logger::LogError(Format("{0} has no member {1} to observe", TableOf(typeid(observed)).Name, m_propertyName));
  }
  // Comes after the checks, so a refused call leaves the earlier observation running. Without it,
  // the old record would keep its subscription.
  StopObserve();
  m_observable = record;
  record->PropertyChanged.Add(this, &PropertyObserverBase::OnPropertyChanged);
  Raise();
}

void Read(const Setting& value, PropertyObserverBase& field) {
  const std::string& name = value.AsText();
  // With no table given, the name is stored unchecked, and StartObserve looks it up in the record.
  if (field.m_followed && !field.m_followed->Find(name)) {
    throw FormatError(Format("{0} has no member {1}", field.m_followed->Name, name));
  }
  field.m_propertyName = name;
}

void PropertyObserverBase::StopObserve() {
  if (m_observable) m_observable->PropertyChanged.Remove(this);
  m_observable.Reset();
}

void PropertyObserverBase::OnPropertyChanged(std::string_view name) {
  if (m_observable && name == m_propertyName) Raise();
}

}  // namespace client
