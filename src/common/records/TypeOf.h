/*
 * Builds, at compile time, the `Type` that describes a C++ type to code that works over bare
 * addresses. `TypeOf<T>` is initialised by `MakeType`, which sorts T into a kind with `KindOf` and
 * lets the matching `Describe...` functions fill in the operations as lambdas without captures.
 * Containers and pointers refer to the `TypeOf` of what they hold, so a nested type is described
 * all the way down to plain values and records.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "common/records/SyncCollection.h"
#include "common/records/Type.h"

namespace common {

using Json = nlohmann::ordered_json;

namespace detail {

// Declared ahead because `TypeOf` is initialised from it, while the functions it calls refer to
// further `TypeOf`s.
template <class T>
constexpr Type MakeType();

}  // namespace detail

// Being inline, there is one object per type in the whole program, so its address can be kept as
// `Element` or `Key`.
template <class T>
inline constexpr Type TypeOf = detail::MakeType<T>();

namespace detail {

// True only for the template itself, not for a class derived from an instance of it.
template <class T, template <class...> class Template>
inline constexpr bool IsInstance = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstance<Template<Args...>, Template> = true;

// The order of the tests matters, as a type may pass several. `Shared<Json>` must come before the
// other pointers, texts and bytes before the lists, and maps before lists: a `std::map` has both a
// `mapped_type` and a `value_type`. A class that passes none is taken for a record.
template <class T>
constexpr TypeKind KindOf() {
  if constexpr (std::same_as<T, bool>)
    return TypeKind::Bool;
  else if constexpr (std::same_as<T, int16_t>)
    return TypeKind::Int16;
  else if constexpr (std::same_as<T, uint16_t>)
    return TypeKind::UInt16;
  else if constexpr (std::same_as<T, int32_t>)
    return TypeKind::Int32;
  else if constexpr (std::same_as<T, int64_t>)
    return TypeKind::Int64;
  else if constexpr (std::same_as<T, float>)
    return TypeKind::Float32;
  else if constexpr (std::same_as<T, double>)
    return TypeKind::Float64;
  else if constexpr (std::is_enum_v<T> && sizeof(T) == sizeof(int32_t))
    return TypeKind::Enum;
  else if constexpr (std::same_as<T, DateTime>)
    return TypeKind::DateTime;
  else if constexpr (std::same_as<T, TimeSpan>)
    return TypeKind::TimeSpan;
  else if constexpr (std::same_as<T, Value>)
    return TypeKind::Any;
  else if constexpr (std::same_as<T, Shared<Json>>)
    return TypeKind::Json;
  else if constexpr (std::derived_from<T, std::string>)
    return TypeKind::String;
  else if constexpr (std::derived_from<T, Bytes>)
    return TypeKind::Bytes;
  else if constexpr (IsInstance<T, Shared> || IsInstance<T, std::optional>)
    return TypeKind::Pointer;
  else if constexpr (IsInstance<T, Grid>)
    return TypeKind::Grid;
  else if constexpr (std::derived_from<T, ISyncIndexer>)
    return TypeKind::Indexer;
  else if constexpr (requires { typename T::mapped_type; })
    return TypeKind::Map;
  else if constexpr (requires { typename T::value_type; })
    return TypeKind::List;
  else {
    // Stops the build for what is no class, such as an enumeration of one byte or a `uint32_t`.
    static_assert(std::is_class_v<T>, "A record's member cannot have this type.");
    return TypeKind::Record;
  }
}

// Nothing checks the address: it must be that of a T, as the descriptor and the value travel
// separately.
template <class T>
T& At(void* address) {
  return *static_cast<T*>(address);
}
template <class T>
const T& At(const void* address) {
  return *static_cast<const T*>(address);
}

template <class T>
constexpr void DescribePlain(Type& type) {
  type.ToValue = [](const void* value) -> Value {
    // `Value` has no constructor that turns absent bytes into nil, as it has for `String`, so that
    // is done here.
    if constexpr (std::same_as<T, Binary>) {
      if (At<T>(value).IsAbsent()) return {};
    }
    return At<T>(value);
  };
  // A `Value` is copied whole, because `As` would treat it as a text. For the others `As` throws
  // before the assignment, so a refused source, such as 70000 for an `int16_t`, leaves the old
  // value in place.
  type.FromValue = [](void* value, const Value& source) {
    if constexpr (std::same_as<T, Value>)
      At<T>(value) = source;
    else
      At<T>(value) = source.As<T>();
  };
}

template <class T>
constexpr void DescribePointer(Type& type) {
  using Target = std::remove_cvref_t<decltype(*std::declval<T>())>;
  type.Element = &TypeOf<Target>;
  type.IsAbsent = [](const void* value) { return !At<T>(value); };
  // Dereferences the pointer, so ask `IsAbsent` first.
  type.Target = [](const void* value) -> const void* { return &*At<T>(value); };
  type.Renew = [](void* value) -> void* {
    if constexpr (IsInstance<T, Shared>)
      return (At<T>(value) = New<Target>()).Get();
    else
      return &At<T>(value).emplace();
  };
  if constexpr (std::derived_from<Target, SyncRecord>) {
    type.SyncType = SyncMemberType::SyncObject;
    type.SyncObject = [](void* value) -> Object* { return At<T>(value).Get(); };
  }
}

template <class T, class Item>
constexpr void DescribeSequence(Type& type) {
  type.Element = &TypeOf<Item>;
  type.Count = [](const void* value) { return At<T>(value).size(); };
  // Items are passed by address, which holds only during the visit unless the collection stays
  // unchanged.
  type.Foreach = [](const void* value, FunctionRef<void(const void*, const void*)> visit) {
    for (const Item& item : At<T>(value)) visit(nullptr, &item);
  };
}

template <class T>
constexpr void DescribeList(Type& type) {
  using Item = typename T::value_type;
  DescribeSequence<T, Item>(type);
  if constexpr (std::ranges::contiguous_range<const T>) {
    type.Items = [](const void* value) -> const void* { return std::ranges::data(At<T>(value)); };
    type.ItemSize = sizeof(Item);
  }
  // The item is filled before it is added, so a filler that throws leaves the list as it was, and
  // the handlers of a `SyncList` see a finished item.
  type.Append = [](void* value, Filler fill) {
    Item item{};
    fill(&item);
    if constexpr (std::derived_from<T, ISyncList>)
      At<T>(value).Add(std::move(item));
    else
      At<T>(value).push_back(std::move(item));
  };
}

template <class T>
constexpr void DescribeGrid(Type& type) {
  DescribeSequence<T, std::remove_cvref_t<decltype(*std::declval<T>().begin())>>(type);
  type.Shape = [](const void* value) { return std::pair(At<T>(value).Rows(), At<T>(value).Columns()); };
  // The old grid is gone before the count is checked. Fewer items than cells are accepted, and the
  // rest stay as the constructor made them; for a grid of 6 cells, a count of 7 throws with index
  // 6.
  type.Reshape = [](void* value, int32_t rows, int32_t columns, size_t count, Filler fill) {
    T& grid = At<T>(value) = T(rows, columns);
    if (count > grid.size()) ThrowIndexOutOfRange(static_cast<long long>(count - 1), grid.size());
    for (auto item = grid.begin(); count > 0; --count) fill(&*item++);
  };
}

template <class T>
constexpr void DescribeMap(Type& type) {
  using Key = typename T::key_type;
  using Item = typename T::mapped_type;
  type.Key = &TypeOf<Key>;
  type.Element = &TypeOf<Item>;
  type.Count = [](const void* value) { return At<T>(value).size(); };
  type.Foreach = [](const void* value, FunctionRef<void(const void*, const void*)> visit) {
    for (const auto& entry : At<T>(value)) visit(&entry.first, &entry.second);
  };
  type.Insert = [](void* value, Filler fillKey, Filler fillItem) {
    Key key{};
    Item item{};
    fillKey(&key);
    fillItem(&item);
    T& map = At<T>(value);
    // A `SyncDictionary` reports the new entry and refuses a known key itself; for a standard map,
    // a failed `emplace` means that the key was there already.
    if constexpr (requires { map.Add(key, item); })
      map.Add(std::move(key), std::move(item));
    else if (!map.emplace(std::move(key), std::move(item)).second)
      ThrowDuplicateKey();
  };
}

template <class T>
constexpr void DescribeSyncCollection(Type& type) {
  using enum SyncMemberType;
  // Whatever is neither a dictionary nor a list counts as an indexer, which gets no `Reset` or
  // `Renew` here.
  type.SyncType = std::derived_from<T, IIntKeySyncDictionary>    ? IntKeyDictionary
                  : std::derived_from<T, ILongKeySyncDictionary> ? LongKeyDictionary
                  : std::derived_from<T, IStrKeySyncDictionary>  ? StrKeyDictionary
                  : std::derived_from<T, ISyncList>              ? List
                                                                 : Indexer;
  type.SyncObject = [](void* value) -> Object* { return &At<T>(value); };
  if constexpr (std::derived_from<T, ISyncCollection>) {
    // Emptied in place rather than replaced, so subscribers keep their collection and hear of the
    // removals. `IsAbsent` needs both the flag and emptiness, so `Renew` must take the flag back
    // or an empty collection would still read as absent.
    type.Reset = [](void* value) {
      At<T>(value).Clear();
      At<T>(value).SetAbsent(true);
    };
    type.Renew = [](void* value) {
      At<T>(value).Clear();
      At<T>(value).SetAbsent(false);
      return value;
    };
  }
}

template <class T>
constexpr Type MakeType() {
  constexpr TypeKind kind = KindOf<T>();
  Type type{kind, &typeid(T)};
  // Only the address of the function is stored, so the table is not needed until run time, and a
  // record that contains its own type does not lead to endless recursion.
  if constexpr (kind == TypeKind::Record) {
    type.Table = &TableOf<T>;
  } else {
    // Relies on the order of `TypeKind`: a plain kind must be declared no later than `Any`.
    if constexpr (kind <= TypeKind::Any) DescribePlain<T>(type);
    if constexpr (kind == TypeKind::Pointer) DescribePointer<T>(type);
    if constexpr (kind == TypeKind::List) DescribeList<T>(type);
    if constexpr (kind == TypeKind::Grid) DescribeGrid<T>(type);
    if constexpr (kind == TypeKind::Map) DescribeMap<T>(type);

    if constexpr (std::derived_from<T, Object>)
      DescribeSyncCollection<T>(type);
    else
      type.Reset = [](void* value) { At<T>(value) = T(); };

    if constexpr (requires(const T& value) { value.IsAbsent(); }) {
      type.IsAbsent = [](const void* value) { return At<T>(value).IsAbsent(); };
    }
    // The change-reporting collections spell it `Clear`, so they keep the `Renew` that they were
    // given above.
    if constexpr (requires(T & value) { value.clear(); }) {
      type.Renew = [](void* value) {
        At<T>(value).clear();
        return value;
      };
    }
  }
  return type;
}

}  // namespace detail
}  // namespace common
