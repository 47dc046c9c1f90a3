/*
 * Keeps a node for each adopted Qt item and turns changes of activity into the hooks of its
 * components. A change only queues its node through Touch; Settle drains the queue, at the start
 * of Update and after each round of frame hooks. m_updated holds the components that may still
 * need a start or a frame hook, and m_listed says whether a component is in it. Destruction has
 * its own queue, filled by Mark and emptied by DestroyMarked.
 */
#include "engine/scene/detail/Lifecycle.h"

#include <QQuickItem>

#include "common/core/log/Logger.h"
#include "engine/scene/Widget.h"
#include "engine/scene/detail/ComponentClasses.h"
#include "engine/scene/detail/QtBridge.h"

namespace engine {

Node* Lifecycle::Find(const QQuickItem& item) const {
  const auto found = m_nodes.find(&item);
  return found == m_nodes.end() ? nullptr : found->second.Get();
}

// Call it only for an item that Find does not know: emplace keeps an existing entry, and the node
// made here would then be in no map.
Node& Lifecycle::Adopt(QQuickItem& item) {
  const auto node = New<Node>(item);
  m_nodes.emplace(&item, node);
  // The pointer serves only as a key: when this signal comes, the QQuickItem part of the object is
  // already gone.
  QObject::connect(&item, &QObject::destroyed, [this, key = &item] { Release(key); });

  if (const QVariant widgetClass = item.property("widget"); widgetClass.isValid()) {
    const auto widget = binding::CreateComponent(FromQt(widgetClass.toString()));
    Attach(*node, widget);
    dynamic_cast<Widget&>(*widget).Connect();
  }
  return *node;
}

void Lifecycle::Attach(Node& node, const Shared<Component>& component) {
  if (node.m_components.empty()) {
    QObject::connect(&node.Item(), &QQuickItem::visibleChanged, [this, changed = Ref<Node>(&node)] {
      if (changed) Touch(*changed);
    });
  }
  component->m_node = &node;
  node.m_components.push_back(component);
  Touch(node);
}

std::vector<Shared<Component>> Lifecycle::ComponentsOf(const std::vector<Ref<Node>>& nodes) {
  std::vector<Shared<Component>> components;
  for (const auto& node : nodes) {
    if (node) components.insert(components.end(), node->m_components.begin(), node->m_components.end());
  }
  return components;
}

// The queue is swapped out before hooks run, so nodes touched by a hook form the next round. The
// active components of a round are all created before the first is enabled, so OnEnabled finds its
// neighbours ready.
void Lifecycle::Settle() {
  while (!m_touched.empty()) {
    const auto components = ComponentsOf(std::exchange(m_touched, {}));
    for (const auto& component : components) Create(*component);
    for (const auto& component : components) FollowActivity(*component);
  }
}

void Lifecycle::Create(Component& component) {
  if (component.m_created || !component.m_node || !component.ActiveInHierarchy()) return;
  component.m_created = true;
  TryAndLog([&] { component.OnCreated(); });
}

void Lifecycle::FollowActivity(Component& component) {
  // An earlier hook of this round may have activated it after the creating pass skipped it.
  Create(component);
  if (!component.m_node) return;
  const bool active = component.ActiveInHierarchy();
  const bool running = active && component.m_enabled;
  // An item hidden and shown again before Settle compares equal here, so neither hook runs.
  if (std::exchange(component.m_running, running) == running) return;

  if (!running) {
    // Routines survive the disabling of the component alone and stop when its node is inactive.
    if (!active) component.StopRoutines();
    component.m_whileEnabled.Clear();
    TryAndLog([&] { component.OnDisabled(); });
    return;
  }
  if (!std::exchange(component.m_listed, true)) m_updated.push_back(&component);
  TryAndLog([&] { component.OnEnabled(); });
}

void Lifecycle::Update() {
  Settle();
  // A started component without hooks of its own at every frame leaves the list until it is next enabled.
  std::erase_if(m_updated, [](const auto& component) {
    // Clearing m_listed lets FollowActivity add the component again; one that has not started yet
    // keeps its place for the loop below.
    if (component &&
        (!component->m_running || (component->m_started && !component->m_ownUpdate && !component->m_ownLateUpdate)))
      component->m_listed = false;
    return !component || !component->m_listed;
  });
  // By index, here and below: a hook may enable more components.
  for (size_t i = 0; i < m_updated.size(); ++i) {
    Component* component = m_updated[i].Get();
    if (!component || !component->m_running || std::exchange(component->m_started, true)) continue;
    TryAndLog([&] { component->OnStarted(); });
  }
  RunHook(&Component::OnUpdate, &Component::m_ownUpdate);
}

void Lifecycle::LateUpdate() { RunHook(&Component::OnLateUpdate, &Component::m_ownLateUpdate); }

void Lifecycle::RunHook(void (Component::*hook)(), bool Component::*own) {
  bool updated = false;
  for (size_t i = 0; i < m_updated.size(); ++i) {
    Component* component = m_updated[i].Get();
    if (!component || !component->m_running || !component->m_started || !(component->*own)) continue;
    TryAndLog([&] { (component->*hook)(); });
    // Read again after the hook, so a flag cleared during the call no longer keeps the loop awake.
    updated = updated || component->*own;
  }
  if (updated) Frame::Wake();
  Settle();
}

void Lifecycle::DestroyMarked() {
  while (!m_marked.empty()) {
    for (const auto& node : std::exchange(m_marked, {})) {
      if (node) Destroy(*node);
    }
  }
}

void Lifecycle::CollectNodes(const QQuickItem& item, std::vector<Ref<Node>>& nodes) const {
  if (Node* node = Find(item)) nodes.push_back(node);
  for (const QQuickItem* child : item.childItems()) CollectNodes(*child, nodes);
}

// The order matters: OnDestroyed runs while the items still stand, then the nodes are released,
// and the item is deleted last, when the function returns.
void Lifecycle::Destroy(Node& node) {
  node.SetActive(false);
  std::vector<Ref<Node>> doomed;
  CollectNodes(node.Item(), doomed);
  for (const auto& component : ComponentsOf(doomed)) {
    // An earlier hook may have saved it, by giving it back to a pool.
    if (!component->m_node || !component->GetNode().IsInside(node)) continue;
    if (std::exchange(component->m_created, false)) TryAndLog([&] { component->OnDestroyed(); });
  }

  // The nodes are collected afresh, since hooks may have moved some out or brought others in.
  // After their release, the items' own destroyed signals find no entry and do nothing.
  const std::unique_ptr<QQuickItem> item(&node.Item());
  doomed.clear();
  CollectNodes(*item, doomed);
  for (const auto& each : doomed) Release(&each->Item());
  item->setParentItem(nullptr);
}

// The extracted entry keeps the node alive until the end of the function, though the map no longer
// knows it.
void Lifecycle::Release(const QQuickItem* item) {
  const auto entry = m_nodes.extract(item);
  if (!entry) return;
  Node& node = *entry.mapped();
  for (const auto& component : node.m_components) {
    component->StopRoutines();
    component->CancelDelayedCalls();
    component->m_running = false;
    component->EndLife();
  }
  node.EndLife();
  node.m_item = nullptr;
}

}  // namespace engine
