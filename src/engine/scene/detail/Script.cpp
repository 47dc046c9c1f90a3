/*
 * Turns the scripts declared in a layout into components on their host items. Each script enters a
 * shared list in classBegin as QML creates it, and BuildDeclared later takes the whole list. It
 * works in passes: first it attaches the components, then binds their fields, and last binds the
 * actions of the widgets, so each pass can rely on what the one before has made.
 */
#include "engine/scene/detail/Script.h"

#include "common/core/Format.h"
#include "engine/scene/Widget.h"
#include "engine/scene/detail/ComponentClasses.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/QtBridge.h"

namespace engine {
namespace {

using binding::Member;

struct Declared : Singleton<Declared> {
  std::vector<QPointer<Script>> Scripts;
};

// Children come before their parents.
void ForEachItem(QQuickItem& item, FunctionRef<void(QQuickItem&)> visit) {
  for (QQuickItem* child : item.childItems()) ForEachItem(*child, visit);
  visit(item);
}

}  // namespace

void Script::classBegin() {
  // Later, a dialog or scroll view hands its children on to an inner item.
  m_host = qobject_cast<QQuickItem*>(parent());
  Declared::Instance().Scripts.push_back(this);
}

void Script::BuildDeclared(QQuickItem& root) {
  // The list is emptied first, so scripts declared while this runs wait for the next call. Those
  // whose script or host is already deleted drop out.
  auto scripts = std::exchange(Declared::Instance().Scripts, {});
  std::erase_if(scripts, [](const auto& script) { return !script || !script->m_host; });

  ForEachItem(root, [&](QQuickItem& item) {
    // Making the node is enough: Lifecycle::Adopt reads the property and attaches the widget.
    if (item.metaObject()->indexOfProperty("widget") >= 0) Node::Of(item);
    for (Script* script : scripts) {
      if (script->m_host == &item) script->Attach();
    }
  });
  // A script outside this root, or one whose component could not be made, has none and is passed
  // over.
  for (Script* script : scripts) {
    if (script->m_component) script->BindFields();
  }
  for (const auto& widget : Node::Of(root).GetComponentsInChildren<Widget>(true)) widget->BindActions();
}

void Script::Attach() {
  CheckLayout(*this, FromQt(m_type), [&] {
    const auto component = binding::CreateComponent(FromQt(m_type));
    Lifecycle::Instance().Attach(Node::Of(*m_host), component);
    m_component = component;
  });
}

// The field CloseButton looks for the id closeButton.
std::optional<Setting> Script::FindItem(const std::string& field) const {
  QString id = ToQt(field);
  id[0] = id[0].toLower();  // an id cannot begin with a capital
  QObject* found = FindById(*this, *m_host, id);
  return found ? std::optional(ToSetting(QVariant::fromValue(found))) : std::nullopt;
}

void Script::BindFields() {
  const auto& members = binding::MembersOf(*m_component);
  const std::string type = FromQt(m_type);
  std::map<std::string, Setting> given;
  CheckLayout(*this, type + " set", [&] {
    const Setting values = m_values.isValid() ? ToSetting(m_values) : Setting::Members();
    // Filled before the names are checked, so an unknown name is logged while the valid values
    // beside it still get bound.
    given.insert(values.AsMembers().begin(), values.AsMembers().end());
    for (const auto& [name, value] : given) {
      const auto listed = members.find(name);
      if (listed == members.end() || listed->second.Kind == Member::Handler) {
        throw FormatError(Format("its COMPONENT lists no field {0}", name));
      }
    }
  });

  for (const auto& entry : members) {
    const auto& [name, member] = entry;
    if (member.Kind == Member::Handler) continue;
    CheckLayout(*this, Format("{0}::{1}", type, name), [&] {
      const auto& [field, how] = entry;
      std::optional<Setting> value;
      if (given.contains(field)) {
        value = given[field];
      } else if (how.Kind != Member::Value) {
        value = FindItem(field);
      }
      // A null given in the layout is a value too, so it reaches Apply and satisfies a required
      // field.
      if (value) return how.Apply(*m_component, *value);
      if (how.Kind == Member::Required) throw FormatError("no item has this id (set it to null to leave it empty)");
    });
  }
}

}  // namespace engine
