#pragma once

#include "client/ui/views/ViewName.h"
#include "engine/scene/Component.h"

namespace client {

// Shows pop-ups strictly one at a time: the next when the one before has closed. One that cannot open is passed over.
class UIForcePopViewManager : public Component {
 public:
  static void AddPopView(const ViewName& name);
  // A view that has just opened, and that the pop-ups still to come wait for: it goes right behind the one in front,
  // which may be the one that opened it.
  static void PutNext(const ViewName& name);
  // Takes out its first entry, and opens nothing.
  static void RemovePopView(const std::string& name);
  static bool ExistPopView(const std::string& name);

 private:
  void OnCreated() override;
  void OnCloseView(const std::string& name);
  void ShowFirst();

  static inline Ref<UIForcePopViewManager> s_instance;

  std::vector<ViewName> m_names;  // the first is the one being shown
};

}  // namespace client
