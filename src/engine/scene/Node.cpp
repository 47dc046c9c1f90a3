/*
 * Gives a Qt item the interface of a scene node: name, activity, hierarchy and properties are read
 * from and written to the item itself. `Of` leads from an item to its node, and `Item` leads back.
 * Child lists and indexes leave out helper items, while searches by name or component walk all of
 * Qt's children. `SetActive`, `SetParent`, `Attach` and `Set` end by settling the lifecycle.
 */
#include "engine/scene/Node.h"

#include <QQmlProperty>

#include "common/core/Errors.h"
#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/Placement.h"
#include "engine/scene/detail/QtBridge.h"

namespace engine {
namespace {

QList<QQuickItem*> ChildItems(const QQuickItem& item) {
  auto children = item.childItems();
  children.removeIf([](const QQuickItem* child) { return IsHelper(*child); });
  return children;
}

// Searches breadth first, so the nearest match wins; the top itself is not tested. The queue grows
// while it is walked, which is why the loop uses an index and not iterators.
QQuickItem* FindBelow(const QQuickItem& top, const QString& name) {
  QList<QQuickItem*> queue = top.childItems();
  for (qsizetype i = 0; i < queue.size(); ++i) {
    QQuickItem* item = queue[i];
    if (item->objectName() == name || IdOf(*item) == name) return item;
    queue.append(item->childItems());
  }
  return nullptr;
}

QQmlProperty PropertyOf(const Node& node, const char* name) {
  QQmlProperty property(&node.Item(), name, qmlContext(&node.Item()));
  if (!property.isValid()) throw FormatError(Format("{0}: there is no property {1}", SourceOf(node.Item()), name));
  return property;
}

}  // namespace

Node::Node(QQuickItem& item) : m_item(&item) {}
Node::~Node() = default;

Ref<Node> Node::Create(std::string_view name, NodeRef parent) {
  // Held here until `SetParent` has given it an owner, so that an exception before then does not
  // leak it.
  auto item = std::make_unique<QQuickItem>();
  Node& node = Of(*item);
  node.SetName(name);
  node.SetParent(parent);
  static_cast<void>(item.release());  // the parent owns it now
  // Comes after `SetParent`, because a local position is measured from the parent's pivot.
  node.SetLocalPosition({});
  return &node;
}

Node& Node::Of(QQuickItem& item) {
  Node* known = Lifecycle::Instance().Find(item);
  return known ? *known : Lifecycle::Instance().Adopt(item);
}

QQuickItem& Node::Item() const {
  if (!m_item) ThrowEmptyReference();
  return *m_item;
}

std::string Node::Name() const { return FromQt(Item().objectName().isEmpty() ? IdOf(Item()) : Item().objectName()); }
void Node::SetName(std::string_view name) { Item().setObjectName(ToQt(name)); }

Ref<Node> Node::Copy(NodeRef parent) const {
  // Only a node that knows its template can be copied; others throw.
  if (!m_source) throw InvalidOperationError(Format("{0}: only a template's root can be copied", SourceOf(Item())));
  return m_source.Instantiate(parent);
}

void Node::Destroy() {
  // Marked before it is hidden, because `SetActive` settles the lifecycle and the mark is then
  // already in place.
  Lifecycle::Instance().Mark(*this);
  SetActive(false);
}

void Node::KeepAcrossScenes() { SetParent(Scenes::KeptRoot()); }

bool Node::ActiveSelf() const { return IsVisibleItself(Item()); }
// Qt's `isVisible` also counts the parents, unlike `ActiveSelf`.
bool Node::ActiveInHierarchy() const { return Item().isVisible(); }

void Node::SetActive(bool active) {
  Item().setVisible(active);
  Lifecycle::Instance().Settle();
}

Ref<Node> Node::Parent() const {
  QQuickItem* parent = Item().parentItem();
  // Both roots count as no parent, so a component search through the parents ends below them too.
  if (!parent || parent == &Scenes::Root().Item() || parent == &Scenes::KeptRoot().Item()) return nullptr;
  return &Of(*parent);
}

void Node::SetParent(NodeRef parent, bool keepWorldPlace) {
  Node& target = parent ? *parent : Scenes::Root();
  // Also refuses the node itself, since `IsInside` is true for it; a cycle can therefore not
  // arise.
  if (target.IsInside(this)) throw InvalidOperationError(Format("{0} cannot be put inside itself", Name()));
  // Read before the move, while the old parent still determines them.
  const Vec2 position = keepWorldPlace ? Position() : Vec2{};
  const Vec2 scale = keepWorldPlace ? WorldScale() : Vec2{};

  // The first call sets who owns and deletes the item, the second where it is drawn; both must
  // name the same target.
  Item().setParent(&target.Item());
  Item().setParentItem(&target.Item());
  SetAsLastSibling();
  if (keepWorldPlace) {
    const Vec2 inherited = target.WorldScale();
    // A world scale of 2 under a parent of 4 needs a scale of 0.5. With a parent scaled to zero
    // there is nothing to divide by, and the scale stays as it was.
    if (inherited.x != 0 && inherited.y != 0) SetScale({scale.x / inherited.x, scale.y / inherited.y});
    SetPosition(position);
  }
  Lifecycle::Instance().Settle();
}

bool Node::IsInside(NodeRef ancestor) const {
  return ancestor && (ancestor.Get() == this || ancestor->Item().isAncestorOf(&Item()));
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  for (QQuickItem* child : ChildItems(Item())) children.push_back(&Of(*child));
  return children;
}

int Node::ChildCount() const { return int(ChildItems(Item()).size()); }

Ref<Node> Node::Child(int index) const {
  const auto children = ChildItems(Item());
  if (index < 0 || index >= children.size()) ThrowIndexOutOfRange(index, children.size());
  return &Of(*children[index]);
}

Ref<Node> Node::Find(std::string_view path) const {
  QQuickItem* item = &Item();
  for (const auto& name : Split(path, '/')) {
    // Each name is looked for anywhere below the last match, without going back: if the nearest
    // "a" has no "b", "a/b" gives empty even when another "a" has one.
    item = FindBelow(*item, ToQt(name));
    if (!item) return nullptr;
  }
  return &Of(*item);
}

void Node::SetSiblingIndex(int index) {
  auto others = ChildItems(*Item().parentItem());
  // The index counts the siblings without this node. For A, B, C, moving A to 1 leaves B, C and
  // stacks A before C, giving B, A, C. A negative index means first, one past the end last.
  others.removeOne(&Item());
  if (index >= others.size()) return SetAsLastSibling();
  if (!others.isEmpty()) Item().stackBefore(others[std::max(index, 0)]);
}

void Node::SetAsLastSibling() {
  // Includes helper items, so the node ends up above them too. The list is never empty, as this
  // item is in it.
  const QQuickItem* last = Item().parentItem()->childItems().constLast();
  if (last != &Item()) Item().stackAfter(last);
}

void Node::Attach(const Shared<Component>& component) {
  Lifecycle::Instance().Attach(*this, component);
  Lifecycle::Instance().Settle();
}

// Tries the node's own components first, then goes up, or down depth first. The visitor must not
// change the node's component list, which is walked directly.
bool Node::Visit(Scope scope, FunctionRef<bool(Component&)> visitor) const {
  for (const auto& component : m_components) {
    if (visitor(*component)) return true;
  }
  if (scope == Scope::Self) return false;
  if (scope == Scope::Parents) return Parent() && Parent()->Visit(scope, visitor);

  // Items without a node have no components, but their children may.
  const auto below = [&](const auto& self, const QQuickItem& item) -> bool {
    return std::ranges::any_of(item.childItems(), [&](const QQuickItem* child) {
      // A hidden child is skipped with all below it. The starting node's own visibility is not
      // checked.
      if (scope == Scope::ActiveChildren && !IsVisibleItself(*child)) return false;
      // `Find` and not `Of`, so that a search makes no nodes.
      const Node* node = Lifecycle::Instance().Find(*child);
      return (node && node->Visit(Scope::Self, visitor)) || self(self, *child);
    });
  };
  return below(below, Item());
}

namespace {

// The input, above the scene, installs it as the program starts.
Pointer& (*installedPointerOf)(Node& node) = nullptr;

}  // namespace

void Node::InstallPointers(Pointer& (*pointerOf)(Node& node)) { installedPointerOf = pointerOf; }

Pointer& Node::GetPointer() {
  // Until `InstallPointers` has been called, asking for a pointer throws.
  if (!installedPointerOf) throw InvalidOperationError("There is no input to give a node its pointer");
  return installedPointerOf(*this);
}

// The node's own value, not multiplied by that of its parents.
float Node::Alpha() const { return float(Item().opacity()); }
void Node::SetAlpha(float alpha) { Item().setOpacity(alpha); }
void Node::SetTakesInput(bool takes) { Item().setEnabled(takes); }

Setting Node::Get(const char* property) const { return ToSetting(PropertyOf(*this, property).read()); }

// The same lookup as in `PropertyOf`, but an unknown name gives false and does not throw.
bool Node::Has(const char* property) const { return QQmlProperty(&Item(), property, qmlContext(&Item())).isValid(); }

void Node::Set(const char* property, const Setting& value) {
  // Throws in two cases: the property does not exist, or Qt refuses the value.
  if (!PropertyOf(*this, property).write(ToVariant(value))) {
    throw FormatError(Format("{0}: {1} cannot take this value", SourceOf(Item()), property));
  }
  Lifecycle::Instance().Settle();
}

}  // namespace engine
