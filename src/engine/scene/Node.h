#pragma once

#include <string>
#include <vector>

#include "common/core/Event.h"
#include "common/core/FunctionRef.h"
#include "engine/scene/Setting.h"

class QQuickItem;

namespace engine {

class Placement;
class Pointer;

enum class Edge { Left, Right, Top, Bottom };

// One rectangle of the scene: an item of a layout, with the components on it.
//
// Positions are those of the pivot, with y up. The world's origin is the centre of the screen, and its unit that of the
// canvas. Whatever is read is right at once after a change, because pending layout is done first.
class Node : public Object {
 public:
  explicit Node(QQuickItem& item);
  ~Node() override;

  // An empty node under the parent, or under the scene's root.
  static Ref<Node> Create(std::string_view name, NodeRef parent = {});
  // The node of an item, made on first use. For the engine's own code.
  static Node& Of(QQuickItem& item);
  QQuickItem& Item() const;

  // The layout's `objectName`, else its id. A template's root is named after its file.
  std::string Name() const;
  void SetName(std::string_view name);

  // A new instance, under the parent, of the template whose root this is.
  Ref<Node> Copy(NodeRef parent = {}) const;
  // Hides the node now, and destroys it with all below it at the end of the frame.
  void Destroy();
  // Moves the node out of the scene, so that it outlives it.
  void KeepAcrossScenes();

  // Activity. It is the item's `visible`.

  bool ActiveSelf() const;
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Hierarchy. Later siblings draw above earlier ones.

  // Empty at the top of the scene.
  Ref<Node> Parent() const;
  // Makes this the last child; no parent means the scene's root. The node keeps its place relative to its parent, or,
  // with `keepWorldPlace`, its place and size on the screen.
  void SetParent(NodeRef parent, bool keepWorldPlace = false);
  // Also true for the node itself.
  bool IsInside(NodeRef ancestor) const;
  std::vector<Ref<Node>> Children() const;
  int ChildCount() const;
  Ref<Node> Child(int index) const;
  // The nearest node below with that name or id; "a/b" looks for b below a.
  Ref<Node> Find(std::string_view path) const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Components. T may be any base class or interface; a search gives empty when there is none.

  template <class T>
  Ref<T> AddComponent() {
    const auto component = New<T>();
    Attach(component);
    return component;
  }
  template <class T>
  Ref<T> GetComponent() const {
    return First<T>(Scope::Self);
  }
  // These three begin with the node itself.
  template <class T>
  Ref<T> GetComponentInParent() const {
    return First<T>(Scope::Parents);
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return First<T>(includeInactive ? Scope::AllChildren : Scope::ActiveChildren);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return All<T>(includeInactive ? Scope::AllChildren : Scope::ActiveChildren);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return All<T>(Scope::Self);
  }
  // The node's presses, clicks and drags. From the first call on, its rectangle takes the pointer.
  Pointer& GetPointer();
  // How the input, which stands above the scene, gives a node its pointer; it installs this as the program starts.
  static void InstallPointers(Pointer& (*pointerOf)(Node& node));

  // Place. A row, column or grid places its children itself, and setting their position does nothing.

  Vec2 Position() const;
  void SetPosition(Vec2 world);
  // From the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  // From the anchors. For an item that its layout anchors or arranges, zero is where the layout puts it.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // Shifts what is drawn without the layout knowing. It works on any node, and counts in the positions.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  // In fractions of the size, from the lower-left corner; the centre unless the layout sets `transformOrigin`.
  Vec2 Pivot() const;
  void SetPivot(Vec2 pivot);
  // In fractions of the parent, the centre by default; where they differ the node stretches. They replace the layout's.
  Vec2 AnchorMin() const;
  Vec2 AnchorMax() const;
  void SetAnchors(Vec2 min, Vec2 max);
  void FillParent();
  void SetInsetAndSize(Edge parentEdge, float inset, float size);

  Vec2 Scale() const;
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  Vec2 WorldScale() const;
  // Degrees, anticlockwise.
  float Rotation() const;
  void SetRotation(float degrees);

  Rect WorldRect() const;
  // The bounds of this node, measured from the pivot of the other.
  Rect RectIn(NodeRef other) const;
  Vec2 ToWorld(Vec2 local) const;
  Vec2 ToLocal(Vec2 world) const;

  // For the node and all below it.

  float Alpha() const;
  void SetAlpha(float alpha);
  // When not, the pointer reaches what lies behind.
  void SetTakesInput(bool takes);

  // Any property that the layout declares, such as `state`. An unknown name throws.

  Setting Get(const char* property) const;
  void Set(const char* property, const Setting& value);
  bool Has(const char* property) const;

 private:
  friend class Lifecycle;
  friend class RecyclingList;
  friend class Template;

  enum class Scope { Self, Parents, ActiveChildren, AllChildren };

  // Stops, and returns true, as soon as the visitor does.
  bool Visit(Scope scope, FunctionRef<bool(Component&)> visitor) const;
  void Attach(const Shared<Component>& component);
  Placement& Place() const;
  // Drops all anchors, for an owner that sets the geometry of the item itself.
  void HandOverPlacing();

  template <class T>
  Ref<T> First(Scope scope) const {
    T* found = nullptr;
    Visit(scope, [&](auto& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> All(Scope scope) const {
    std::vector<Ref<T>> found;
    Visit(scope, [&](auto& component) {
      if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
      return false;
    });
    return found;
  }

  QQuickItem* m_item;                        // null once destroyed
  mutable Placement* m_placement = nullptr;  // made on first use, and owned by the item
  std::vector<Shared<Component>> m_components;
  Template m_source;
};

}  // namespace engine
