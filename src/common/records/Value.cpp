/*
 * Makes, converts, prints and compares values that carry their kind. Integers, booleans and times
 * share `m_integer`, reals use `m_real`, texts and bytes `m_text`, arrays and maps `m_items`. `As`
 * relies on `Expect` and `IntegerWithin` to throw on a mismatch.
 */
#include "common/records/Value.h"

#include "common/core/Format.h"
#include "common/core/Numbers.h"

namespace common {

ENUM_NAMES(ValueKind, Nil, Bool, Int8, UInt8, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float32, Float64, DateTime,
           String, Bytes, Array, Map);

// Only ticks are kept and `As<DateTime>` marks them as UTC, so a local time must be converted
// first.
Value::Value(DateTime time)
    : m_kind(ValueKind::DateTime),
      m_integer((time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time).Ticks()) {}

Value Value::Array(std::vector<Value> items) {
  Value array;
  array.m_kind = ValueKind::Array;
  array.m_items = std::make_shared<std::vector<Value>>(std::move(items));
  return array;
}

Value Value::Map(std::vector<Value> keysAndValues) {
  if (keysAndValues.size() % 2 != 0) throw std::invalid_argument("A map's last key has no value.");
  // Stored flat like an array; only the kind differs.
  Value map = Array(std::move(keysAndValues));
  map.m_kind = ValueKind::Map;
  return map;
}

const Value& Value::Expect(ValueKind kind) const {
  if (m_kind != kind) throw std::invalid_argument(Format("A value of kind {0} cannot be used as {1}.", m_kind, kind));
  return *this;
}

int64_t Value::IntegerWithin(int64_t least, int64_t most) const {
  // Nil passes as 0, since its `m_integer` is never set; a boolean or a text throws.
  if (!IsNil() && !IsInteger() && !IsReal()) Expect(ValueKind::Int64);
  const int64_t number = IsReal() ? TruncateToInt<int64_t>(RoundHalfEven(m_real)) : m_integer;
  // A `uint64_t` above `INT64_MAX` is stored as a negative number: 2^64 - 1 would pass for -1. The
  // negated comparison also catches NaN.
  const bool beyondInt64 = IsReal() ? !(std::abs(m_real) < 0x1p63) : m_kind == ValueKind::UInt64 && number < 0;
  if (beyondInt64 || number < least || number > most) throw std::overflow_error(Format("{0} is out of range.", *this));
  return number;
}

std::string Value::ToString() const {
  switch (m_kind) {
    case ValueKind::Nil:
      return {};
    case ValueKind::Bool:
      return ToText(m_integer != 0);
    case ValueKind::UInt64:
      return ToText(static_cast<uint64_t>(m_integer));
    case ValueKind::Float32:
      return ToText(static_cast<float>(m_real));
    case ValueKind::Float64:
      return ToText(m_real);
    case ValueKind::DateTime:
      return As<DateTime>().ToString();
    case ValueKind::String:
      return m_text;
    case ValueKind::Bytes:
    case ValueKind::Array:
    case ValueKind::Map:
      return EnumName(m_kind);
    default:
      return ToText(m_integer);
  }
}

// Kinds must match too: an `Int32` 5 differs from an `Int64` 5. Maps compare pair by pair in their
// stored order.
bool Value::operator==(const Value& other) const {
  const auto items = Items(), otherItems = other.Items();
  return m_kind == other.m_kind && m_integer == other.m_integer && m_real == other.m_real && m_text == other.m_text &&
         std::equal(items.begin(), items.end(), otherItems.begin(), otherItems.end());
}

}  // namespace common
