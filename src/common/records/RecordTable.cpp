#include "common/records/RecordTable.h"

#include <mutex>
#include <typeindex>

#include "common/core/Format.h"
#include "common/core/Singleton.h"

namespace common {
namespace {

struct Registration {
  void (*Build)(RecordTable&);
  std::once_flag Built;
  RecordTable Table;

  const RecordTable& Get() {
    std::call_once(Built, [this] {
      Build(Table);
      detail::AddKeySteps(Table.KeySteps, Table, 0);
    });
    return Table;
  }
};

// Filled before `main`, and only read afterwards.
struct Registry : Singleton<Registry> {
  std::unordered_map<std::type_index, Registration> Tables;
};

}  // namespace

const Member* RecordTable::Find(std::string_view name) const {
  const auto found =
      std::find_if(Members.begin(), Members.end(), [&](const Member& each) { return each.Name == name; });
  return found == Members.end() || name.empty() ? nullptr : &*found;
}

const Member* RecordTable::FindObserved(ptrdiff_t valueOffset) const {
  const auto found =
      std::ranges::find_if(Members, [&](const Member& each) { return each.SetObserved && each.Offset == valueOffset; });
  return found == Members.end() ? nullptr : &*found;
}

const Member* RecordTable::FindComputed(const std::type_info& type, const void* method) const {
  const auto found =
      std::ranges::find_if(Members, [&](const Member& each) { return each.IsMethod && each.IsMethod(type, method); });
  return found == Members.end() ? nullptr : &*found;
}

const RecordTable* FindTable(const std::type_info& type) {
  auto& tables = Registry::Instance().Tables;
  const auto found = tables.find(type);
  return found == tables.end() ? nullptr : &found->second.Get();
}

const RecordTable& TableOf(const std::type_info& type) {
  const RecordTable* table = FindTable(type);
  if (!table) throw InvalidOperationError(Format("{0} has no record table.", TypeName(type)));
  return *table;
}

std::vector<const RecordTable*> AllTables() {
  std::vector<const RecordTable*> tables;
  for (auto& entry : Registry::Instance().Tables) tables.push_back(&entry.second.Get());
  std::ranges::stable_sort(tables, {}, &RecordTable::Name);
  return tables;
}

namespace detail {

bool RegisterTable(const std::type_info& type, void (*build)(RecordTable&)) {
  auto& slot = Registry::Instance().Tables[type].Build;
  if (slot) throw InvalidOperationError(Format("{0} has two record tables.", TypeName(type)));
  slot = build;
  return true;
}

void InheritTable(RecordTable& table, const RecordTable& base, ptrdiff_t baseOffset) {
  for (size_t position = 0; position < base.Members.size(); ++position) {
    Member member = base.Members[position];
    member.Offset += baseOffset;
    AddMember(table, member, position < base.KeyCount);
  }
  table.Rules = base.Rules;
}

void AddMember(RecordTable& table, const Member& member, bool keyed) {
  const auto position = keyed ? table.Members.begin() + static_cast<ptrdiff_t>(table.KeyCount++) : table.Members.end();
  table.Members.insert(position, member);
}

void AddKeySteps(std::vector<KeyStep>& steps, const RecordTable& table, ptrdiff_t offset) {
  using enum KeyStep::Op;
  for (const Member& member : table.Keys()) {
    const Type* type = member.ValueType;
    KeyStep step{.Offset = offset + member.Offset, .ValueType = type};
    if (type && type->Kind == TypeKind::Record && FindTable(*type->Info)) {  // one without a table fails when written
      const RecordTable& inner = type->Table();
      // The header's offset and type are the held record's, for a reader that must read it key by key.
      steps.push_back({.Kind = Header,
                       .Count = static_cast<uint32_t>(inner.KeyCount),
                       .Offset = offset + member.Offset,
                       .ValueType = type});
      steps.insert(steps.end(), inner.KeySteps.begin(), inner.KeySteps.end());
      for (auto step = steps.end() - static_cast<ptrdiff_t>(inner.KeySteps.size()); step != steps.end(); ++step) {
        step->Offset += offset + member.Offset;
      }
      continue;
    }
    if (!type) {
      step.Kind = Nil;
    } else if (type->Kind == TypeKind::Int32 || type->Kind == TypeKind::Enum) {
      step.Kind = Int32;
    } else if (type->Kind == TypeKind::Int64) {
      step.Kind = Int64;
    } else if (type->Kind == TypeKind::String) {
      step.Kind = String;
    } else if (type->Kind == TypeKind::Any) {
      step.Kind = Untyped;
    } else {
      step.Kind = Other;
    }
    steps.push_back(step);
  }
}

MemberRules& RulesAt(RecordTable& table, ptrdiff_t offset) {
  for (MemberRules& rules : table.Rules) {
    if (rules.Offset == offset) return rules;
  }
  return table.Rules.emplace_back(MemberRules{.Offset = offset});
}

}  // namespace detail
}  // namespace common
