/*
 * Translates values, coordinates and ids between the engine and Qt Quick, and wraps the private Qt
 * calls the engine needs. Settings pass through ToVariant and ToSetting, which recurse into lists
 * and maps. The searches for ids and sources walk QML contexts and treat files under a Kit
 * directory as internal, so that faults and names refer to the layout that uses the kit. The
 * functions at the end read or change an item's private state and force a pending layout to
 * finish.
 */
#include "engine/scene/detail/QtBridge.h"

#include <private/qqmlcontextdata_p.h>
#include <private/qqmldata_p.h>
#include <private/qquickanchors_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <QJSValue>
#include <QQmlContext>

#include "common/core/log/Logger.h"
#include "engine/scene/Node.h"
#include "engine/scene/detail/InlineTemplate.h"
#include "engine/scene/detail/Stage.h"

namespace engine {
namespace {

// A visitor with an overload for each kind of value a Setting holds. A template is passed on as
// its path, and an empty node reference as a null item pointer.
struct VariantMaker {
  QVariant operator()(std::monostate) const { return QVariant::fromValue(nullptr); }
  QVariant operator()(bool value) const { return value; }
  QVariant operator()(double value) const { return value; }
  QVariant operator()(const std::string& text) const { return ToQt(text); }
  QVariant operator()(Vec2 value) const { return QPointF(value.x, value.y); }
  QVariant operator()(Color color) const { return ToQt(color); }
  QVariant operator()(const Ref<Node>& node) const { return QVariant::fromValue(node ? &node->Item() : nullptr); }
  QVariant operator()(const Template& layout) const { return ToQt(layout.Path()); }

  QVariant operator()(const Setting::List& items) const {
    QVariantList list;
    for (const Setting& item : items) list.append(ToVariant(item));
    return list;
  }

  QVariant operator()(const Setting::Members& members) const {
    QVariantMap map;
    for (const auto& [name, value] : members) map.insert(ToQt(name), ToVariant(value));
    return map;
  }
};

// A null object or one of another class gives an empty Setting. An item gets a node here if it had
// none.
Setting ObjectToSetting(QObject* object) {
  if (auto* item = qobject_cast<QQuickItem*>(object)) return Ref<Node>(&Node::Of(*item));
  if (auto* source = qobject_cast<QQmlComponent*>(object)) return Template(New<Template::Inline>(source));
  return {};
}

bool IsKit(const QUrl& url) { return url.path().contains("/Kit/"); }

// The contexts of the files that the object is the root of, outermost first, after that of the file that declares it.
std::vector<QQmlContext*> ContextsOf(const QObject& object) {
  std::vector<QQmlContext*> contexts;
  const QQmlData* data = QQmlData::get(&object);
  if (!data) return contexts;
  // Each context goes in at the front, so the last one reached in the chain comes before the
  // earlier ones. IdOf relies on this order to let the outermost id win.
  for (QQmlRefPointer<QQmlContextData> context = data->context; context; context = context->linkedContext()) {
    if (context->isValid()) contexts.insert(contexts.begin(), context->asQQmlContext());
  }
  if (QQmlContext* outer = qmlContext(&object); outer && outer->isValid()) contexts.insert(contexts.begin(), outer);
  return contexts;
}

}  // namespace

QColor ToQt(Color color) {
  // Brings a channel such as 1.2 down to 1, since a colour of the engine may lie outside the range
  // of ordinary RGB.
  const auto limit = [](float channel) { return std::clamp(channel, 0.0f, 1.0f); };
  return QColor::fromRgbF(limit(color.r), limit(color.g), limit(color.b), limit(color.a));
}

Color FromQt(const QColor& color) { return Color::FromBytes(color.red(), color.green(), color.blue(), color.alpha()); }

QVariant ToVariant(const Setting& value) { return std::visit(VariantMaker(), value.Value()); }

// Script values are unpacked first and then converted by their content. Object pointers are told
// by a flag, since each class has a meta type of its own and the switch could not list them.
Setting ToSetting(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<QJSValue>()) return ToSetting(value.value<QJSValue>().toVariant());
  if (value.metaType().flags() & QMetaType::PointerToQObject) return ObjectToSetting(value.value<QObject*>());
  switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
      return {};
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::QString:
    case QMetaType::QUrl:
      return FromQt(value.toString());
    case QMetaType::QColor:
      return FromQt(value.value<QColor>());
    case QMetaType::QPointF:
      return Vec2{float(value.toPointF().x()), float(value.toPointF().y())};
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
      Setting::List items;
      for (const QVariant& item : value.toList()) items.push_back(ToSetting(item));
      return items;
    }
    case QMetaType::QVariantMap: {
      Setting::Members members;
      const QVariantMap map = value.toMap();
      // The map is sorted by key, so the members come in that order and not as the layout wrote
      // them.
      for (const QString& name : map.keys()) members.emplace_back(FromQt(name), ToSetting(map[name]));
      return members;
    }
    default:
      // Takes the integer and floating types alike; a value that cannot be converted becomes 0.
      return value.toDouble();
  }
}

// The world's origin is the centre of the canvas. On a canvas of 1000 by 600, the canvas point
// (700, 100) becomes (200, 200). FromWorld is the exact reverse.
Vec2 ToWorld(const QQuickItem& item, QPointF point) {
  const QQuickItem& canvas = Stage::Current().Canvas();
  const QPointF onCanvas = item.mapToItem(&canvas, point);
  return {float(onCanvas.x() - canvas.width() / 2), float(canvas.height() / 2 - onCanvas.y())};
}

QPointF FromWorld(const QQuickItem& item, Vec2 world) {
  const QQuickItem& canvas = Stage::Current().Canvas();
  return item.mapFromItem(&canvas, {canvas.width() / 2 + world.x, canvas.height() / 2 - world.y});
}

// Climbs from the object through its parents past the kit's files, so a fault inside a kit control
// is reported at the place in the layout that uses it.
std::string SourceOf(const QObject& object) {
  for (const QObject* part = &object; part; part = part->parent()) {
    const QQmlContext* context = qmlContext(part);
    if (!context || IsKit(context->baseUrl())) continue;
    return Format("{0}:{1}", FromQt(context->baseUrl().path()), QQmlData::get(part)->lineNumber);
  }
  return "Kit";
}

// The exception ends here, so one faulty step does not keep the caller from the next. Only what
// derives from std::exception is caught.
void CheckLayout(const QObject& where, std::string_view subject, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& failure) {
    Logger::LogError("{0}: {1}: {2}", SourceOf(where), subject, failure.what());
  }
}

QString IdOf(const QQuickItem& item) {
  for (const QQmlContext* context : ContextsOf(item)) {
    // The contexts run inward, so what follows the first kit file belongs to the kit's inside,
    // whose ids are not the layout's.
    if (IsKit(context->baseUrl())) break;
    if (QString id = context->nameForObject(&item); !id.isEmpty()) return id;
  }
  return {};
}

// The script's own file comes first, then the files whose root is the host, outermost first.
// `user` must have been made by QML, as its context is used unchecked.
QObject* FindById(const QObject& user, const QQuickItem& host, const QString& id) {
  if (QObject* found = qmlContext(&user)->objectForName(id)) return found;
  for (const QQmlContext* context : ContextsOf(host)) {
    // The file that merely contains the host has its own ids, which mean nothing to this script.
    if (IsKit(context->baseUrl()) || context->contextObject() != &host) continue;
    if (QObject* found = context->objectForName(id)) return found;
  }
  return nullptr;
}

bool IsVisibleItself(const QQuickItem& item) { return QQuickItemPrivate::get(&item)->explicitVisible; }

bool HasAnchors(const QQuickItem& item) {
  // The field is read directly because the accessor would create the anchors of an item that has
  // none.
  const QQuickAnchors* anchors = QQuickItemPrivate::get(&item)->_anchors;
  return anchors && (anchors->usedAnchors() || anchors->fill() || anchors->centerIn());
}

void ClearAnchors(QQuickItem& item) {
  if (!HasAnchors(item)) return;
  // Writing through QQmlProperty also drops the bindings, which would restore the anchors under a new parent.
  for (const char* name :
       {"fill", "centerIn", "left", "right", "top", "bottom", "horizontalCenter", "verticalCenter"}) {
    const QQmlProperty anchor(&item, QString("anchors.") + name);
    QQmlPropertyPrivate::removeBinding(anchor);
    anchor.reset();
  }
}

bool IsHelper(const QQuickItem& item) { return QQuickItemPrivate::get(&item)->isTransparentForPositioner(); }

// The item must already have a parent: the connections are made to that one and do not move along
// if the item is given another. They end with the item.
void MakeFillingHelper(QQuickItem& item) {
  QQuickItemPrivate::get(&item)->setTransparentForPositioner(true);
  // Rows and columns allow their children no anchors.
  const auto fill = [&item] {
    if (item.parentItem()) item.setSize(item.parentItem()->size());
  };
  QObject::connect(item.parentItem(), &QQuickItem::widthChanged, &item, fill);
  QObject::connect(item.parentItem(), &QQuickItem::heightChanged, &item, fill);
  fill();
}

void FinishLayout(const QQuickItem& anyItem) {
  // Polishing can run code that calls this function again; the flag turns the inner call into
  // nothing, and the guard resets it even if an exception passes.
  static bool busy = false;
  if (busy || !anyItem.window()) return;
  auto* window = QQuickWindowPrivate::get(anyItem.window());
  if (window->itemsToPolish.isEmpty()) return;
  const QScopedValueRollback guard(busy, true);
  window->polishItems();
}

}  // namespace engine
