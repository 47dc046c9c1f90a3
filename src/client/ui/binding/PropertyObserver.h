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
  // Of the member of that name, in whichever record it observes: `IntObserver{MemberName<Player>(&Player::Coin)}`.
  explicit PropertyObserverBase(std::string_view propertyName = {}) : m_propertyName(propertyName) {}
  // A field that a layout names a member of that table in; a name that the table lacks is the layout's fault.
  explicit PropertyObserverBase(const RecordTable& followed) : m_followed(&followed) {}

  // In place of the record observed so far. Raises the present value at once, and then every later one. A record that
  // lacks the member is an error, since its value would never change.
  void StartObserve(Ref<ObservableRecord> record);
  void StopObserve();

  friend void Read(const Setting& value, PropertyObserverBase& field);

 protected:
  virtual void Raise() = 0;

  std::string m_propertyName;
  Ref<ObservableRecord> m_observable;

 private:
  const RecordTable* m_followed = nullptr;

  void OnPropertyChanged(std::string_view name);
};

// Follows one member of a record by its name.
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
