#include "client/ui/binding/PropertyObserver.h"

#include "common/core/log/Logger.h"

namespace client {

void PropertyObserverBase::StartObserve(Ref<ObservableRecord> record) {
  if (!record) return Logger::LogError("ObservableProperty:observable object is null !");
  if (m_propertyName.empty()) return Logger::LogError("ObservableProperty:_propertyName isnull !");
  StopObserve();
  m_observable = record;
  record->PropertyChanged.Add(this, &PropertyObserverBase::OnPropertyChanged);
  Raise();
}

void PropertyObserverBase::StopObserve() {
  if (m_observable) m_observable->PropertyChanged.Remove(this);
  m_observable.Reset();
}

void PropertyObserverBase::OnPropertyChanged(std::string_view name) {
  if (m_observable && name == m_propertyName) Raise();
}

}  // namespace client
