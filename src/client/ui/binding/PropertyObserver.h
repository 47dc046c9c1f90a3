#pragma once

#include "common/records/PropertyHelper.h"
#include "engine/scene/Setting.h"

namespace models {
class PlayerInfo;
enum class Sex : int32_t;
}  // namespace models

namespace client {

// The part of `PropertyObserver` that does not depend on the value's type. As a field, it is set to the member's name.
class PropertyObserverBase : public Object {
 public:
  explicit PropertyObserverBase(std::string propertyName = {}) : m_propertyName(std::move(propertyName)) {}

  // In place of the record observed so far. Raises the present value at once, and then every later one.
  void StartObserve(Ref<ObservableRecord> record);
  void StopObserve();

  friend void Read(const Setting& value, PropertyObserverBase& field) { field.m_propertyName = value.AsText(); }

 protected:
  virtual void Raise() = 0;

  std::string m_propertyName;
  Ref<ObservableRecord> m_observable;

 private:
  void OnPropertyChanged(std::string_view name);
};

// Follows one member of a record by its name. A member that the record lacks reads as T's default.
template <class T>
class PropertyObserver : public PropertyObserverBase {
 public:
  using PropertyObserverBase::PropertyObserverBase;

  Event<const T&> Events;

  T GetValue() const {
    if (const T* stored = PropertyHelper::GetStored<T>(*m_observable, m_propertyName)) return *stored;
    if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
      const Value value = PropertyHelper::GetValue(*m_observable, m_propertyName);
      if (!value.IsNil()) return value.As<T>();
    }
    return {};
  }

 private:
  void Raise() override { Events(GetValue()); }
};

using StringObserver = PropertyObserver<std::string>;
using IntObserver = PropertyObserver<int32_t>;
using FloatObserver = PropertyObserver<float>;
using SexObserver = PropertyObserver<models::Sex>;
using PlayerInfoObserver = PropertyObserver<Shared<models::PlayerInfo>>;

}  // namespace client
