#include "common/records/Json.h"

#include <nlohmann/json.hpp>

#include "common/core/Format.h"
#include "common/core/Singleton.h"
#include "common/records/RecordTable.h"

namespace common {
namespace {

using detail::At;

constexpr int MaxDepth = 128;

struct JsonEvents : Singleton<JsonEvents> {
  Event<std::string_view, const std::string&> OnUnknownMember;
};

[[noreturn]] void ThrowExpected(std::string_view what, const Json& json) {
  throw FormatError(Format("expected {0}, found {1}", what, json.type_name()));
}

template <class T>
T Required(const std::optional<T>& parsed, std::string_view what) {
  if (!parsed) throw FormatError(Format("not {0}", what));
  return *parsed;
}

// Prefixes a failure with the property or index at which it happened.
void Within(std::string_view place, FunctionRef<void()> read) {
  try {
    read();
  } catch (const std::exception& failure) {
    throw FormatError(Format("{0}: {1}", place, failure.what()));
  }
}

Value ValueOf(const Json& json) {
  if (json.is_null()) return {};
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_float()) return json.get<double>();
  if (json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX) return json.get<uint64_t>();
  if (json.is_number()) return json.get<int64_t>();
  if (json.is_string()) return json.get<std::string>();
  std::vector<Value> items;
  for (const auto& item : json.items()) {
    if (json.is_object()) items.emplace_back(item.key());
    items.push_back(ValueOf(item.value()));
  }
  return json.is_object() ? Value::Map(std::move(items)) : Value::Array(std::move(items));
}

Json JsonOf(const Value& value) {
  const auto items = value.Items();
  switch (value.Kind()) {
    case ValueKind::Nil:
      return nullptr;
    case ValueKind::Bool:
      return value.As<bool>();
    case ValueKind::UInt64:
      return value.As<uint64_t>();
    case ValueKind::Float32:
      return ParseDouble(value.ToString()).value_or(0);  // 0.1, not 0.10000000149
    case ValueKind::Float64:
      return value.As<double>();
    case ValueKind::DateTime:
    case ValueKind::String:
      return value.ToString();
    case ValueKind::Bytes:
      return value.As<Bytes>();
    case ValueKind::Array: {
      Json array = Json::array();
      for (const Value& item : items) array.push_back(JsonOf(item));
      return array;
    }
    case ValueKind::Map: {
      Json object = Json::object();
      for (size_t i = 0; i < items.size(); i += 2) object[items[i].ToString()] = JsonOf(items[i + 1]);
      return object;
    }
    default:
      return value.As<int64_t>();
  }
}

// Numbers and flags may be quoted, as the keys of a map always are, and a text may be a bare number or flag.
std::string ScalarText(const Json& json) {
  if (json.is_structured() || json.is_null()) ThrowExpected("a plain value", json);
  return json.is_string() ? json.get<std::string>() : json.dump();
}

Value ReadPlain(const Type& type, const Json& json) {
  if (type.Kind == TypeKind::Any) return ValueOf(json);
  if (type.Kind == TypeKind::Bytes) return json.get<Bytes>();
  const std::string text = ScalarText(json);
  switch (type.Kind) {
    case TypeKind::String:
      return text;
    case TypeKind::Enum:
      return Required(ParseEnum(*type.Info, text), "a member of " + TypeName(*type.Info));
    case TypeKind::TimeSpan:
      return Required(TimeSpan::Parse(text), "a time span");
    case TypeKind::Float32:
      return static_cast<float>(Required(ParseDouble(text), "a number"));
    case TypeKind::Float64:
      return Required(ParseDouble(text), "a number");
    case TypeKind::Bool:
      if (EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false")) return EqualsIgnoreCase(text, "true");
      return Required(ParseInt64(text), "true or false") != 0;
    default:
      return json.is_number() ? ValueOf(json) : Required(ParseInt64(text), "a whole number");
  }
}

const Member* FindStoredMember(const RecordTable& table, std::string_view name) {
  if (const Member* exact = table.Find(name)) return exact->ValueType ? exact : nullptr;
  for (const Member& member : table.Members) {
    if (member.ValueType && EqualsIgnoreCase(member.Name, name)) return &member;
  }
  return nullptr;
}

void ReadRecord(const RecordTable& table, void* record, const Json& json) {
  if (!json.is_object()) ThrowExpected("an object", json);
  for (const auto& property : json.items()) {
    const Member* member = FindStoredMember(table, property.key());
    if (!member) {
      OnUnknownJsonMember()(table.Name, property.key());
      continue;
    }
    Within(property.key(),
           [&] { member->Write(record, [&](void* value) { ReadJson(*member->ValueType, value, property.value()); }); });
  }
}

void ReadList(const Type& type, void* list, const Json& json) {
  if (!json.is_array()) ThrowExpected("an array", json);
  type.Renew(list);
  for (const auto& entry : json.items()) {
    Within(entry.key(), [&] { type.Append(list, [&](void* item) { ReadJson(*type.Element, item, entry.value()); }); });
  }
}

void ReadMap(const Type& type, void* map, const Json& json) {
  if (!json.is_object()) ThrowExpected("an object", json);
  type.Renew(map);
  for (const auto& entry : json.items()) {
    Within(entry.key(), [&] {
      type.Insert(
          map, [&](void* key) { ReadJson(*type.Key, key, entry.key()); },
          [&](void* item) { ReadJson(*type.Element, item, entry.value()); });
    });
  }
}

void ReadGrid(const Type& type, void* grid, const Json& json) {
  if (!json.is_array()) ThrowExpected("an array of rows", json);
  const size_t rows = json.size(), columns = rows > 0 ? json[0].size() : 0;
  for (const Json& row : json) {
    if (!row.is_array() || row.size() != columns) ThrowExpected("rows of one length", row);
  }
  size_t next = 0;
  type.Reshape(grid, static_cast<int32_t>(rows), static_cast<int32_t>(columns), rows * columns, [&](void* item) {
    ReadJson(*type.Element, item, json[next / columns][next % columns]);
    ++next;
  });
}

Json TreeOf(const Type& type, const void* value);

Json TreeOfCollection(const Type& type, const void* collection) {
  Json tree = type.Kind == TypeKind::Map ? Json::object() : Json::array();
  const auto columns = static_cast<size_t>(type.Shape ? type.Shape(collection).second : 0);
  type.Foreach(collection, [&](const void* key, const void* item) {
    if (key) {
      tree[ScalarText(TreeOf(*type.Key, key))] = TreeOf(*type.Element, item);
      return;
    }
    if (type.Shape && (tree.empty() || tree.back().size() == columns)) tree.push_back(Json::array());
    (type.Shape ? tree.back() : tree).push_back(TreeOf(*type.Element, item));
  });
  return tree;
}

Json TreeOf(const Type& type, const void* value) {
  if (type.IsAbsent && type.IsAbsent(value)) return nullptr;
  if (type.Foreach) return TreeOfCollection(type, value);
  switch (type.Kind) {
    case TypeKind::DateTime:
      return At<DateTime>(value).ToString();
    case TypeKind::TimeSpan:
      return At<TimeSpan>(value).ToString();
    case TypeKind::Json:
      return At<Shared<Json>>(value) ? *At<Shared<Json>>(value) : Json();
    case TypeKind::Pointer:
      return TreeOf(*type.Element, type.Target(value));
    case TypeKind::Indexer:
      return nullptr;
    case TypeKind::Record: {
      Json object = Json::object();
      for (const Member& member : type.Table().Members) {
        if (member.ValueType) object[std::string(member.Name)] = TreeOf(*member.ValueType, member.In(value));
      }
      return object;
    }
    default:
      return JsonOf(type.ToValue(value));
  }
}

}  // namespace

Shared<Json> ParseJsonTree(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > MaxDepth) throw FormatError("The JSON text is nested too deeply.");
    return true;
  };
  try {
    return New<Json>(Json::parse(text, limitDepth, true, true));
  } catch (const Json::exception& failure) {
    throw FormatError(failure.what());
  }
}

void ReadJson(const Type& type, void* value, const Json& json) {
  if (json.is_null() && type.Kind >= TypeKind::String && type.Reset) return type.Reset(value);
  switch (type.Kind) {
    case TypeKind::DateTime:
      At<DateTime>(value) = Required(DateTime::Parse(ScalarText(json)), "a date and time");
      break;
    case TypeKind::Json:
      At<Shared<Json>>(value) = New<Json>(json);
      break;
    case TypeKind::Record:
      return ReadRecord(type.Table(), value, json);
    case TypeKind::Pointer:
      return ReadJson(*type.Element, type.Renew(value), json);
    case TypeKind::List:
      return ReadList(type, value, json);
    case TypeKind::Grid:
      return ReadGrid(type, value, json);
    case TypeKind::Map:
      return ReadMap(type, value, json);
    case TypeKind::Indexer:
      break;
    default:
      type.FromValue(value, ReadPlain(type, json));
  }
}

std::string WriteJson(const Type& type, const void* value, int indent) {
  return TreeOf(type, value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

Event<std::string_view, const std::string&>& OnUnknownJsonMember() { return JsonEvents::Instance().OnUnknownMember; }

}  // namespace common
