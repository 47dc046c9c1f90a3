/*
 * Carries pointer events to the handlers of nodes and finds the nodes at a point. An area passes
 * its events to `Deliver`, which checks that the pointer may react and then calls `Handle`; `Send`
 * first climbs from a node to a pointer that handles the action. `Connect` must come before any
 * delivery, because `m_area` is null until then.
 */
#include "engine/input/Pointer.h"

#include "engine/input/detail/PointerArea.h"
#include "engine/scene/Binding.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/Stage.h"

namespace engine {
namespace {

// In the order of `PointerAction`.
constexpr std::array Events = {&Pointer::OnDown,  &Pointer::OnUp,      &Pointer::OnClick,
                               &Pointer::OnEnter, &Pointer::OnExit,    &Pointer::OnBeginDrag,
                               &Pointer::OnDrag,  &Pointer::OnEndDrag, &Pointer::OnWheel};

// Children go before their parent, and the frontmost child first. Siblings a, b, c with z of 0, 1,
// 0 sort to a, c, b and are walked backwards as b, c, a.
void CollectHits(QQuickItem& item, QPointF scenePoint, std::vector<Ref<Node>>& hits) {
  if (!item.isVisible() || !item.isEnabled()) return;
  const bool inside = item.contains(item.mapFromScene(scenePoint));
  // Only a clipping item rules out its children; elsewhere they may reach beyond their parent and
  // still be hit.
  if (item.clip() && !inside) return;

  auto children = item.childItems();
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (auto child = children.rbegin(); child != children.rend(); ++child) CollectHits(**child, scenePoint, hits);
  if (inside && qobject_cast<PointerArea*>(&item))
    hits.push_back(&Node::Of(IsHelper(item) ? *item.parentItem() : item));
}

Pointer& PointerOfNode(Node& node) {
  if (const auto existing = node.GetComponent<Pointer>()) return *existing;
  const auto added = node.AddComponent<Pointer>();
  added->Connect();
  return *added;
}

// The comma expression installs the function during static initialisation.
[[maybe_unused]] const bool pointersInstalled = (Node::InstallPointers(&PointerOfNode), true);

}  // namespace

COMPONENT(Pointer);

void Pointer::Connect() {
  QQuickItem& item = GetNode().Item();
  m_area = qobject_cast<PointerArea*>(&item);
  if (!m_area) {
    // The item passed as parent owns the area, hence the `release`. With a z of -1 it lies behind
    // siblings of ordinary z, which get the press first.
    m_area = std::make_unique<PointerArea>(&item).release();
    m_area->setZ(-1);
    MakeFillingHelper(*m_area);
  }
  m_area->ReportTo(this);
}

void Pointer::BindActions() {
  BindAction("action", OnClick);
  BindAction("pressAction", OnDown);
  BindAction("releaseAction", OnUp);
}

bool Pointer::IsInteractable() const { return m_area->property("interactable").toBool(); }
void Pointer::SetInteractable(bool interactable) { m_area->setProperty("interactable", interactable); }

bool Pointer::Handles(PointerAction action) const {
  // Areas look for a receiver by `Drag` alone, so a handler for either end of the drag must claim
  // it too.
  if (action == PointerAction::Drag && (OnBeginDrag.HasHandlers() || OnEndDrag.HasHandlers())) return true;
  return (this->*Events.at(size_t(action))).HasHandlers();
}

void Pointer::Handle(PointerAction action, const PointerEvent& event) { (this->*Events.at(size_t(action)))(event); }

void Pointer::Deliver(PointerAction action, const PointerEvent& event) {
  Lifecycle::Instance().Settle();
  // Comes before the check, so that a pointer disabled in mid-press doesn't stay drawn as pressed.
  if (action == PointerAction::Up) m_area->ShowPressed(false);
  if (!IsInteractable() || !IsActiveAndEnabled()) return;
  if (action == PointerAction::Down) m_area->ShowPressed(true);
  React([&] {
    if (action == PointerAction::Click) emit m_area->clicked();
    Handle(action, event);
  });
}

std::vector<Ref<Node>> Pointer::HitTest(Vec2 point) {
  QQuickItem& canvas = Stage::Current().Canvas();
  // Hits are judged by the items' geometry, so pending layout has to be done first.
  FinishLayout(canvas);
  std::vector<Ref<Node>> hits;
  CollectHits(canvas, canvas.mapToScene(FromWorld(canvas, point)), hits);
  return hits;
}

Ref<Pointer> Pointer::FindReceiver(NodeRef node, PointerAction action) {
  for (; node; node = node->Parent()) {
    auto pointer = node->GetComponent<Pointer>();
    if (pointer && pointer->IsActiveAndEnabled() && pointer->Handles(action)) return pointer;
  }
  return nullptr;
}

bool Pointer::Send(NodeRef node, PointerAction action, const PointerEvent& event) {
  // A pointer that isn't interactable is still found: `Deliver` drops the event, yet it counts as
  // taken and goes no higher.
  const auto receiver = FindReceiver(node, action);
  if (receiver) receiver->Deliver(action, event);
  return bool(receiver);
}

}  // namespace engine
