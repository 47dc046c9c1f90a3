/*
 * Keeps a list of loaded views and takes them through loading, opening, closing and the return to
 * the pool. An opening by name passes the filter, finds or loads the view, closes its rivals, then
 * opens the view, or refreshes it if it is open. HidView only starts a close: the entry stays
 * listed and marked as shown until RemoveDisplayerView lifts the input mask and frees the object.
 * The static methods share the one instance that OnCreated sets. Init has to run before a view can
 * load, because it reads the templates that LoadUIForm searches.
 */
#include "client/ui/views/UIViewManager.h"

#include <ranges>

#include "appcore/resources/pools/SceneObjectPool.h"
#include "common/core/Strings.h"
#include "common/core/log/Logger.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Canvas.h"
#include "engine/tween/UITweenedCtrler.h"

namespace client {
namespace {

// The position of a type here is its index in _levelTransforms, so the layout has to list its
// layer nodes in this order: PopUp, whose value is 200, is at index 4.
constexpr std::array Layers{UIFormType::Normal, UIFormType::NormalUp, UIFormType::Fixed, UIFormType::FixedUp,
                            UIFormType::PopUp,  UIFormType::Guide,    UIFormType::Top};

struct {
  Life OwnerLife;
  std::function<bool()> IsRunning;
} guideQuery;

// A local static is built at its first use, so a hint can be installed while the statics of other
// source files are still being set up.
Action& NotLoadedHint() {
  static Action hint;
  return hint;
}

bool Contains(const std::vector<ViewName>& names, const std::string& name) {
  return std::ranges::any_of(names, [&](const ViewName& each) { return each == name; });
}

// Two views that both leave their layer at 0 are not related.
bool IsOfRelatingLayer(const UIBaseView& view, int32_t layer) {
  return layer != 0 && view.TypeUI().UIForm_RelatingLayer == layer;
}

}  // namespace

COMPONENT(UIViewManager, _levelTransforms, _freezeMask);

void UIViewManager::OnCreated() {
  s_instance = this;
  UITweenedCtrler::OnFreeze().Add(this, [](bool frozen) { frozen ? Freeze() : Unfreeze(); });
}

// The lines after Instantiate rely on OnCreated having set s_instance. A second call keeps the
// root, but reads the configuration again and goes back to landscape.
void UIViewManager::Init() {
  if (!s_instance) Instantiate("Views/Common/UIRoot");
  s_instance->m_isVertical = false;
  s_instance->m_config = ViewManagerData::Load();
  s_instance->SetReferenceResolution();
}

void UIViewManager::SetOrientation(bool vertical) {
  // The canvas changes only when the orientation does. Views already loaded keep their layout, as
  // LoadUIForm picks the path when it loads.
  if (std::exchange(m_isVertical, vertical) != vertical) SetReferenceResolution();
}

void UIViewManager::SetReferenceResolution() const {
  const auto& size = (m_isVertical ? m_config.Canvas.Vertical : m_config.Canvas.Horizontal).ReferenceResolution;
  // With no size configured the canvas keeps its resolution. A list of one number throws at the
  // second at().
  if (size.empty()) return;
  Canvas::SetReferenceResolution({static_cast<float>(size.at(0)), static_cast<float>(size.at(1))}, !m_isVertical);
}

Node& UIViewManager::Layer(UIFormType type) {
  // A type missing from the table falls back to index 0, the Normal layer.
  const auto layer = std::ranges::find(Layers, type);
  return *s_instance->_levelTransforms.at(layer == Layers.end() ? 0 : layer - Layers.begin());
}

// Skips entries whose view is gone, so the predicate may use View unchecked. The pointer leads
// into m_views and holds only until an entry is added or erased.
UIViewManager::Entry* UIViewManager::Find(FunctionRef<bool(const Entry&)> matches) {
  if (!s_instance) return nullptr;
  for (Entry& entry : s_instance->m_views)
    if (entry.View && matches(entry)) return &entry;
  return nullptr;
}

Ref<UIBaseView> UIViewManager::GetView(const ViewName& name) {
  const Entry* found = Find([&](const Entry& entry) { return entry.Name == name; });
  return found ? found->View : nullptr;
}

// Shown is the manager's own mark, which lasts until RemoveDisplayerView. While a view closes it
// is still true, though the view's IsShown is already false.
bool UIViewManager::ViewIsShow(const ViewName& name) {
  return Find([&](const Entry& entry) { return entry.Shown && entry.Name == name; });
}

std::string UIViewManager::GetViewName(const UIBaseView& view) {
  const Entry* found = Find([&](const Entry& entry) { return entry.View == &view; });
  return found ? found->Name.Text() : "";
}

void UIViewManager::ThrowNotOfType(const ViewName& name) {
  throw std::logic_error("the view " + name.Text() + " has a script of another type");
}

Ref<UIBaseView> UIViewManager::ShowView(const ViewName& name, Action onStart, Action onComplete) {
  if (name.Text().empty() || !BeforeOpenViewFilterChain.DoFilter(name)) return nullptr;
  return Show(name, {}, std::move(onStart), std::move(onComplete));
}

void UIViewManager::ShowViewWithParams(const std::string& descriptor) {
  // Text without a mark splits into one part, and the resize adds empty parameters. A second mark
  // makes three parts, and the descriptor is ignored.
  auto parts = Split(descriptor, '?');
  if (parts.size() > 2) return;
  parts.resize(2);
  const auto name = ViewName::Find(parts[0]);
  const std::string& params = parts[1];
  if (!name || !BeforeOpenViewFilterChain.DoFilter(*name)) return;
  // An open view just takes the new parameters: no rival is closed, and no open event is sent.
  if (const auto view = GetView(*name); view && view->IsShown()) return view->DoParseOpenParams(params);
  Show(*name, params, {}, {});
}

bool UIViewManager::InstallNotLoadedHint(Action hint) {
  NotLoadedHint() = std::move(hint);
  return true;
}

void UIViewManager::Prepare(const ViewName& name) {
  if (s_instance && !GetView(name)) s_instance->LoadUIForm(name);
}

void UIViewManager::PrepareAsleep(const ViewName& name) {
  if (!s_instance || GetView(name)) return;
  Ref<Node>& asleep = s_instance->m_asleep;
  // Made at first use and switched off before a view is put under it, so that nothing wakes there.
  if (!asleep) {
    asleep = Node::Create("Asleep", &s_instance->GetNode());
    asleep->SetActive(false);
  }
  s_instance->LoadUIForm(name, asleep);
}

Ref<UIBaseView> UIViewManager::Show(const ViewName& name, const std::string& params, Action onStart,
                                    Action onComplete) {
  Ref<UIBaseView> view = GetView(name);
  if (!view && s_instance) view = s_instance->LoadUIForm(name);
  if (!view) {
    Logger::LogError("LoadFormsToAllUIFormsCatch return null{0}", name.Text());
    if (const Action& hint = NotLoadedHint()) hint();
    return nullptr;
  }
  if (!params.empty()) view->SetOpenParams(params);
  CloseRivalsOf(*view);
  OpenView(name, *view, std::move(onStart), std::move(onComplete));
  OnOpenView(name, *view);
  return view;
}

Ref<UIBaseView> UIViewManager::LoadUIForm(const ViewName& name, NodeRef asleepUnder) {
  const auto entry = std::ranges::find(m_config.Templates, name.Text(), &ViewManagerTemplatesData::Name);
  const Ref<Node> object =
      entry == m_config.Templates.end()
          ? nullptr
          : SceneObjectPool::Allocate(m_isVertical ? entry->Vertical : entry->Horizontal, asleepUnder);
  if (!object) {
    Logger::LogError("No layout for the view {0}", name.Text());
    return nullptr;
  }
  object->SetActive(false);
  object->SetName(name.Text());
  auto view = object->GetComponent<UIBaseView>();
  if (!view) {
    Logger::LogError("The layout of the view {0} has no view script", name.Text());
    // Not yet listed in m_views, so no later close would give the object back.
    SceneObjectPool::Free(object);
    return nullptr;
  }
  view->m_isLoadView = true;
  // Dead entries are dropped in the one place that adds new ones. Both steps can move entries, so
  // a pointer from Find must not be kept across a load.
  std::erase_if(m_views, [](const Entry& loaded) { return !loaded.View; });
  m_views.push_back({name, view});
  if (!asleepUnder) view->Init();  // otherwise at its opening
  return view;
}

// HideOther closes every other open view. HideRelatingLayer closes those of its own mode and
// layer: a view of layer 3 closes another such view of layer 3, but not a Normal one of layer 3.
// The remaining modes close nothing.
void UIViewManager::CloseRivalsOf(const UIBaseView& view) {
  const UIType& type = view.TypeUI();
  CloseAll([&](const Entry& other) {
    if (other.View == &view) return false;
    if (type.UIForms_ShowMode == UIFormShowMode::HideOther) return true;
    return type.UIForms_ShowMode == UIFormShowMode::HideRelatingLayer &&
           other.View->TypeUI().UIForms_ShowMode == UIFormShowMode::HideRelatingLayer &&
           IsOfRelatingLayer(*other.View, type.UIForm_RelatingLayer);
  });
}

void UIViewManager::OpenView(const ViewName& name, UIBaseView& view, Action onStart, Action onComplete) {
  // An open view is refreshed in place: both callbacks run at once, and OnViewOpenEvent and the
  // relevant views are left out.
  if (view.IsShown()) {
    if (onStart) onStart();
    view.Refresh();
    if (onComplete) onComplete();
    return;
  }
  if (ViewIsShow(name)) Unfreeze();  // the close that this cuts short will never do it
  Node& node = view.GetNode();
  // Takes a view that PrepareAsleep built out from under the hidden node, before OpenWith starts
  // to open it.
  node.SetParent(Layer(view.FormType()));
  node.FillParent();
  view.OpenWith(std::move(onStart), std::move(onComplete));
  for (const std::string& relevant : view.TypeUI().RelevancyViews)
    if (const auto name = ViewName::Find(relevant)) ShowView(*name);
  OnViewOpenEvent(view, name);
}

void UIViewManager::HidView(const ViewName& name, Action onStart, Action onComplete) {
  if (!ViewIsShow(name)) return;
  const Ref<UIBaseView> view = GetView(name);
  // A view that blocks no input as it fades, as the tutorial's over a race, blocks none as it closes: the tap after
  // the one that closed it is the player's.
  const auto tweens = view->GetComponent<UITweenedCtrler>();
  // Handed to CloseWith as its start callback: the mask goes up before the caller's onStart runs,
  // and RemoveDisplayerView takes it down.
  const auto freeze = [freezes = !tweens || tweens->Freezes(), onStart = std::move(onStart)] {
    if (freezes) Freeze();
    if (onStart) onStart();
  };
  view->CloseWith(freeze, std::move(onComplete));
}

void UIViewManager::HidAllView(Action onStart, Action onComplete) {
  HidAllViewEX({}, std::move(onStart), std::move(onComplete));
}

void UIViewManager::HidAllViewEX(const std::vector<ViewName>& keep, Action onStart, Action onComplete) {
  HidAllViewEX(0, keep, std::move(onStart), std::move(onComplete));
}

void UIViewManager::HidAllViewEX(int32_t relatingLayer, const std::vector<ViewName>& keep, Action onStart,
                                 Action onComplete) {
  // With one name kept and layer 2, that view and the views of layer 2 stay. With no name kept,
  // all go, layer 2 too.
  const auto goes = [&](const Entry& entry) {
    return keep.empty() || !(Contains(keep, entry.Name) || IsOfRelatingLayer(*entry.View, relatingLayer));
  };
  CloseAll(goes, std::move(onStart), std::move(onComplete));
}

void UIViewManager::CloseAll(FunctionRef<bool(const Entry&)> chosen, Action onStart, Action onComplete) {
  if (!s_instance) return;
  // The names are copied before anything closes, because a close or its callbacks may change
  // m_views.
  std::vector<ViewName> names;
  // One that is closing already would swallow the callbacks.
  for (const Entry& entry : s_instance->m_views)
    if (entry.View && entry.View->IsShown() && chosen(entry)) names.emplace_back(entry.Name);
  // Of three views, the first gets onStart and the third onComplete, so neither runs once per
  // view. The order is that of loading.
  for (size_t i = 0; i < names.size(); ++i)
    HidView(names[i], i == 0 ? onStart : nullptr, i + 1 == names.size() ? onComplete : nullptr);
}

void UIViewManager::AddDisplayerView(UIBaseView& view) {
  if (Entry* found = Find([&](const Entry& entry) { return entry.View == &view; })) found->Shown = true;
}

void UIViewManager::RemoveDisplayerView(UIBaseView& view) {
  const auto isTheView = [&](const Entry& entry) { return entry.View == &view; };
  Entry* found = Find(isTheView);
  if (!found) return Logger::LogError("Cannot remove a view that is not shown: {0}", view.GetNode().Name());
  // Cleared before the event, so that a listener that asks ViewIsShow gets false.
  found->Shown = false;
  Unfreeze();
  // The name is copied, since a listener may load a view and so move the entry that found points
  // to.
  TryAndLog([&, name = found->Name] { OnCloseView(name, view); });
  // A listener may have opened the view again; then it has to stay listed and out of the pool.
  if (view.IsShown()) return;
  std::erase_if(s_instance->m_views, isTheView);
  SceneObjectPool::Free(view);
}

// Goes through the layers from the front, and tells the last child of the first layer in which
// that child is active.
void UIViewManager::NotifyViewCloseComplete() {
  if (!s_instance) return;
  for (const Ref<Node>& layer : s_instance->_levelTransforms | std::views::reverse) {
    const auto views = layer->Children();
    if (views.empty() || !views.back()->ActiveSelf()) continue;
    if (const auto top = views.back()->GetComponent<UIBaseView>()) top->OnChangedToTop();
    return;
  }
}

// Both loops run against the drawing order, so the first result is the topmost. A view counts as a
// dialog when its node has a "covered" property.
std::vector<Ref<UIBaseView>> UIViewManager::OpenDialogsFromTheTop() {
  std::vector<Ref<UIBaseView>> dialogs;
  if (!s_instance) return dialogs;
  for (const Ref<Node>& layer : s_instance->_levelTransforms | std::views::reverse) {
    for (const Ref<Node>& node : layer->Children() | std::views::reverse) {
      const auto view = node->GetComponent<UIBaseView>();
      if (view && view->IsShown() && node->Has("covered")) dialogs.push_back(view);
    }
  }
  return dialogs;
}

void UIViewManager::StackDialogs() {
  // The exchange hands out the old value: three open dialogs get false, true, true from the top.
  bool covered = false;
  for (const Ref<UIBaseView>& dialog : OpenDialogsFromTheTop())
    dialog->GetNode().Set("covered", std::exchange(covered, true));
  TryAndLog([] { OnDialogsChanged(); });
}

Ref<Node> UIViewManager::TopDialogPanel() {
  const auto dialogs = OpenDialogsFromTheTop();
  return dialogs.empty() ? nullptr : dialogs.front()->GetNode().Get("panel").AsNode();
}

bool UIViewManager::IsUnderADialog(const Node& node) {
  if (!s_instance) return false;
  const auto holds = [&node](const Node& view) {
    for (const Node* inside = &node; inside; inside = inside->Parent().Get())
      if (inside == &view) return true;
    return false;
  };
  // From the front, as they are drawn, until the view that holds it.
  for (const Ref<Node>& layer : s_instance->_levelTransforms | std::views::reverse) {
    for (const Ref<Node>& view : layer->Children() | std::views::reverse) {
      // Tested before the dialog check, so that a dialog does not count as standing in front of
      // its own content.
      if (holds(*view)) return false;
      const auto shown = view->GetComponent<UIBaseView>();
      if (shown && shown->IsShown() && view->Has("covered")) return true;
    }
  }
  // Reached when no view holds the node and no dialog is open. With a dialog open, a node outside
  // the layers counts as under it.
  return false;
}

void UIViewManager::Freeze() {
  // The owner's life is checked first, so the query is not called once its owner is gone.
  const bool guided = !guideQuery.OwnerLife.IsOver() && guideQuery.IsRunning();
  if (s_instance && !guided) s_instance->_freezeMask->SetActive(true);
}

void UIViewManager::Unfreeze() {
  if (s_instance && s_instance->_freezeMask) s_instance->_freezeMask->SetActive(false);
}

bool UIViewManager::IsFrozen() { return s_instance && s_instance->_freezeMask->ActiveSelf(); }

// One query is held at a time; a later call replaces it.
void UIViewManager::SetGuideQuery(const Object& owner, std::function<bool()> isGuideRunning) {
  guideQuery = {owner.CurrentLife(), std::move(isGuideRunning)};
}

}  // namespace client
