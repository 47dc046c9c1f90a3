#pragma once

#include "client/ui/views/BeforeOpenViewFilterChain.h"
#include "client/ui/views/UIBaseView.h"
#include "client/ui/views/ViewManagerData.h"
#include "client/ui/views/ViewName.h"

namespace client {

// Opens, layers and closes views by name (`ViewName.h`) or by type. The instance is the script of the layout `UIRoot`,
// which also holds the toasts, the music and the interface's sounds; without it no view is shown, and none can be.
class UIViewManager : public Component {
 public:
  // At the end of every `ShowView` that has a view, also of one that was open.
  static inline Event<const std::string&, UIBaseView&> OnOpenView;
  // Only when the view was not open.
  static inline Event<UIBaseView&, const std::string&> OnViewOpenEvent;
  // The view has hidden, and is about to go back to the pool.
  static inline Event<const std::string&, UIBaseView&> OnCloseView;
  // A dialog has started to open or to close, so another may now be on top, or none.
  static inline Event<> OnDialogsChanged;
  static inline client::BeforeOpenViewFilterChain BeforeOpenViewFilterChain;

  // Tells the player that a view would not load; installed once as the program starts, by the toasts.
  static bool InstallNotLoadedHint(Action hint);

  // Adds the root to the scene unless it is there, and reads the view configuration.
  static void Init();
  static Ref<UIViewManager> GetInstance() { return s_instance; }

  // Empty when a filter refuses the view, or it cannot be loaded. The opening completes in a later frame.
  static Ref<UIBaseView> ShowView(const ViewName& name, Action onStart = {}, Action onComplete = {});
  // The view named after the class; a view whose script has another name is `ShowView<T>(views::…)`. Then fill it
  // with the view's own methods. Throws when the view's script is not a `View`.
  template <class View>
  static Ref<View> ShowView() {
    return ShowView<View>(NameOf<View>());
  }
  template <class View>
  static Ref<View> ShowView(const ViewName& name) {
    return Typed<View>(ShowView(name), name);
  }
  // Opens the view by its type, or under a name that its layout has, and hands it what it shows through its own
  // `SetData`, so that an opener that hands it anything else does not compile. Empty when it cannot be opened.
  template <class View, class... Data>
  static Ref<UIBaseView> ShowFilled(const Data&... data) {
    return Filled(ShowView<View>(), data...);
  }
  template <class View, class... Data>
  static Ref<UIBaseView> ShowFilled(const ViewName& name, const Data&... data) {
    return Filled(ShowView<View>(name), data...);
  }
  // For a name-only opener, such as a table: in "UIShopView?togDiamond" what follows the mark goes to the view's
  // `DoParseOpenParams`.
  static void ShowViewWithParams(const std::string& descriptor);
  template <std::size_t N>
  static void ShowViewWithParams(const char (&)[N]) = delete;  // code opens by type, then calls the view
  // Builds a view, closed, so that its first opening is as quick as its next ones. Nothing for a view already built.
  static void Prepare(const ViewName& name);
  // The same for a view built before what it shows is known, as the lobby while the player signs in: only its layout
  // is built, under a hidden node, and its parts first wake when it opens.
  static void PrepareAsleep(const ViewName& name);

  // No callback runs when there is nothing to close.
  static void HidView(const ViewName& name, Action onStart = {}, Action onComplete = {});
  static void HidAllView(Action onStart = {}, Action onComplete = {});
  static void HidAllViewEX(const std::vector<ViewName>& keep, Action onStart = {}, Action onComplete = {});
  // Also keeps the views of that relating layer, unless no name is given.
  static void HidAllViewEX(int32_t relatingLayer, const std::vector<ViewName>& keep, Action onStart = {},
                           Action onComplete = {});

  // Both include a view that is still closing.
  static Ref<UIBaseView> GetView(const ViewName& name);
  template <class View>
  static Ref<View> GetView() {
    return GetView<View>(NameOf<View>());
  }
  template <class View>
  static Ref<View> GetView(const ViewName& name) {
    return Typed<View>(GetView(name), name);
  }
  static bool ViewIsShow(const ViewName& name);
  // Empty for a view that the manager has not loaded.
  static std::string GetViewName(const UIBaseView& view);

  // The mask that swallows input is a flag, not a count. It stays down while the query says that a guide is running.
  static void Freeze();
  static void Unfreeze();
  static bool IsFrozen();
  static void SetGuideQuery(const Object& owner, std::function<bool()> isGuideRunning);

  static bool IsVerticalScreen() { return !s_instance || s_instance->m_isVertical; }
  static void SetVerticalScreen() { s_instance->SetOrientation(true); }
  static void SetHorizontalScreen() { s_instance->SetOrientation(false); }

  // The container of a layer's views.
  static Node& Layer(UIFormType type);
  // The panel of the topmost open dialog, or nothing; what else shows, such as a toast, keeps off it.
  static Ref<Node> TopDialogPanel();
  // Whether an open dialog stands in front of the view that holds the node.
  static bool IsUnderADialog(const Node& node);

 private:
  friend class UIBaseView;

  struct Entry {
    ViewName Name;
    Ref<UIBaseView> View;
    bool Shown = false;
  };

  template <class View>
  static const ViewName& NameOf() {
    static_assert(
        requires { ViewOf<View>::Name(); },
        "no layout is named after this class: include views/<its layouts' folder>.h, or name its view");
    return ViewOf<View>::Name();
  }
  template <class View>
  static Ref<View> Typed(const Ref<UIBaseView>& view, const ViewName& name) {
    Ref<View> typed = view.template As<View>();
    if (view && !typed) ThrowNotOfType(name);
    return typed;
  }
  [[noreturn]] static void ThrowNotOfType(const ViewName& name);
  template <class View, class... Data>
  static Ref<UIBaseView> Filled(const Ref<View>& view, const Data&... data) {
    if (view) view->SetData(data...);
    return view;
  }

  static void AddDisplayerView(UIBaseView& view);
  static void RemoveDisplayerView(UIBaseView& view);
  static void NotifyViewCloseComplete();
  // Only the topmost open dialog shows: those beneath it are covered until it starts to close.
  static void StackDialogs();
  static std::vector<Ref<UIBaseView>> OpenDialogsFromTheTop();

  static Ref<UIBaseView> Show(const ViewName& name, const std::string& params, Action onStart, Action onComplete);
  static void CloseAll(FunctionRef<bool(const Entry&)> chosen, Action onStart = {}, Action onComplete = {});
  static Entry* Find(FunctionRef<bool(const Entry&)> matches);

  void OnCreated() override;
  void SetOrientation(bool vertical);
  void SetReferenceResolution() const;
  Ref<UIBaseView> LoadUIForm(const ViewName& name, NodeRef asleepUnder = {});
  static void CloseRivalsOf(const UIBaseView& view);
  static void OpenView(const ViewName& name, UIBaseView& view, Action onStart, Action onComplete);

  static inline Ref<UIViewManager> s_instance;

  std::vector<Ref<Node>> _levelTransforms;
  Ref<Node> _freezeMask;
  Ref<Node> m_asleep;  // hidden, for the views that `PrepareAsleep` builds

  ViewManagerData m_config;
  std::vector<Entry> m_views;  // the loaded ones, in the order of loading
  bool m_isVertical = false;
};

}  // namespace client
