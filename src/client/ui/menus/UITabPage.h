#pragma once

#include "engine/scene/Component.h"

namespace client {

// Chooses among the toggles below it, which are known by their ids. A tab shows its page through its own `shows`.
class UITabPage : public Component {
 public:
  // Of the direct child that is on; empty when none is.
  std::string GetCurrentPageName() const;
  // These switch every tab off first, so the chosen one's handlers always run.
  void ActivePage(int index);
  // Also a tab of a nested group, whose `ActiveSwitch` then unfolds it. An unknown name leaves all off.
  void ActivePage(std::string_view name);

 private:
  std::vector<Ref<Toggle>> DirectTabs() const;
};

// Shows a page, or else its own node, while a toggle is on: the toggle's `action: "OnCheckChange"`.
class UITogglePage : public Component {
 public:
  void OnCheckChange(bool on) { (m_Page ? *m_Page : GetNode()).SetActive(on); }

 private:
  Ref<Node> m_Page;
};

// On a tab with `action: "onChangeValue"`: folds a group of further tabs in and out.
class ActiveSwitch : public Component {
 public:
  Node& Target() const { return *m_Target; }
  void onChangeValue(bool on);

 private:
  Ref<Node> m_Target;
};

}  // namespace client
