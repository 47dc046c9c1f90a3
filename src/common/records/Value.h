#pragma once

#include <concepts>
#include <limits>
#include <memory>

#include "common/collections/Nullable.h"
#include "common/core/time/DateTime.h"

namespace common {

enum class ValueKind : int32_t {
  Nil,
  Bool,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float32,
  Float64,
  DateTime,
  String,
  Bytes,
  Array,
  Map
};

// A value of any of the wire's kinds, which remembers its kind, down to the width of a number.
class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  template <std::integral T>
  Value(T number) : m_kind(KindOfInteger<T>()), m_integer(static_cast<int64_t>(number)) {}
  template <class T>
  requires std::is_enum_v<T> Value(T member) : Value(static_cast<int32_t>(member)) {}
  Value(float number) : m_kind(ValueKind::Float32), m_real(number) {}
  Value(double number) : m_kind(ValueKind::Float64), m_real(number) {}
  // An unmarked time is taken to be UTC.
  Value(DateTime time);
  Value(TimeSpan span) : Value(span.Ticks) {}
  Value(std::string text) : m_kind(ValueKind::String), m_text(std::move(text)) {}
  Value(const char* text) : Value(std::string(text)) {}
  Value(const String& text) : m_kind(text.IsAbsent() ? ValueKind::Nil : ValueKind::String), m_text(text) {}
  Value(const Bytes& bytes) : m_kind(ValueKind::Bytes), m_text(AsText(bytes)) {}

  static Value Array(std::vector<Value> items);
  // Keys and values alternate.
  static Value Map(std::vector<Value> keysAndValues);

  ValueKind Kind() const { return m_kind; }
  bool IsNil() const { return m_kind == ValueKind::Nil; }
  bool IsInteger() const { return m_kind >= ValueKind::Int8 && m_kind <= ValueKind::UInt64; }
  bool IsReal() const { return m_kind == ValueKind::Float32 || m_kind == ValueKind::Float64; }

  // Integers and enumerations take any number that fits, and nil as 0; texts and bytes take nil as absent. Every other
  // type takes only its own kind. Throws `std::invalid_argument` or `std::overflow_error`.
  template <class T>
  T As() const {
    if constexpr (std::same_as<T, bool>) {
      return Expect(ValueKind::Bool).m_integer != 0;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(As<int32_t>());
    } else if constexpr (std::same_as<T, uint64_t>) {
      return static_cast<T>(m_kind == ValueKind::UInt64 ? m_integer : IntegerWithin(0, INT64_MAX));
    } else if constexpr (std::integral<T>) {
      return static_cast<T>(IntegerWithin(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::floating_point<T>) {
      return static_cast<T>(Expect(Value(T{}).Kind()).m_real);
    } else if constexpr (std::same_as<T, DateTime>) {
      return DateTime(Expect(ValueKind::DateTime).m_integer, DateTimeKind::Utc);
    } else if constexpr (std::same_as<T, TimeSpan>) {
      return {As<int64_t>()};
    } else if constexpr (std::derived_from<T, Bytes>) {
      return IsNil() ? T() : T(Bytes(Expect(ValueKind::Bytes).m_text.begin(), m_text.end()));
    } else {
      return IsNil() ? T() : T(Expect(ValueKind::String).m_text);
    }
  }

  // The characters of a text or the bytes of a byte array.
  std::string_view Contents() const { return m_text; }
  // The items of an array, or the alternating keys and values of a map.
  std::span<const Value> Items() const { return m_items ? *m_items : std::span<const Value>(); }

  std::string ToString() const;
  bool operator==(const Value& other) const;

 private:
  template <class T>
  static constexpr ValueKind KindOfInteger() {
    if (std::same_as<T, bool>) return ValueKind::Bool;
    if (sizeof(T) == 1) return std::is_signed_v<T> ? ValueKind::Int8 : ValueKind::UInt8;
    if (sizeof(T) == 2) return std::is_signed_v<T> ? ValueKind::Int16 : ValueKind::UInt16;
    if (sizeof(T) == 4) return std::is_signed_v<T> ? ValueKind::Int32 : ValueKind::UInt32;
    return std::is_signed_v<T> ? ValueKind::Int64 : ValueKind::UInt64;
  }

  const Value& Expect(ValueKind kind) const;
  int64_t IntegerWithin(int64_t least, int64_t most) const;

  ValueKind m_kind = ValueKind::Nil;
  int64_t m_integer = 0;
  double m_real = 0;
  std::string m_text;
  std::shared_ptr<const std::vector<Value>> m_items;
};

}  // namespace common
