/*
 * Both forms of ActivePage switch their toggles off and then the chosen one on; an index counts
 * direct children, while a name is also sought in nested groups. For a nested tab, the toggle of
 * the ActiveSwitch that targets its parent goes on first. ActiveSwitch leaves one toggle on in a
 * group that it opens.
 */
#include "client/ui/menus/UITabPage.h"

#include "engine/Ui.h"

namespace client {
namespace {

// A group would keep its last toggle on.
void SwitchOff(const std::vector<Ref<Toggle>>& toggles) {
  for (const auto& toggle : toggles) {
    if (const auto group = toggle->Group(); group && toggle->IsOn()) group->SetAllOff();
    toggle->SetIsOn(false);
  }
}

}  // namespace

COMPONENT(UITabPage);
COMPONENT(UITogglePage, m_Page, OnCheckChange);
COMPONENT(ActiveSwitch, m_Target, onChangeValue);

std::vector<Ref<Toggle>> UITabPage::DirectTabs() const {
  std::vector<Ref<Toggle>> tabs;
  for (const Ref<Node>& child : GetNode().Children())
    if (const auto tab = child->GetComponent<Toggle>()) tabs.push_back(tab);
  return tabs;
}

std::string UITabPage::GetCurrentPageName() const {
  for (const auto& tab : DirectTabs())
    if (tab->IsOn()) return tab->GetNode().Name();
  return "";
}

void UITabPage::ActivePage(int index) {
  const auto tabs = DirectTabs();
  SwitchOff(tabs);
  // An index out of range, such as -1, therefore leaves all direct tabs off.
  if (index < 0 || index >= std::ssize(tabs)) return;
  tabs[index]->SetIsOn(true);
  if (const auto fold = tabs[index]->GetComponentInParent<ActiveSwitch>()) fold->Target().SetActive(true);
}

void UITabPage::ActivePage(std::string_view name) {
  const auto tabs = GetComponentsInChildren<Toggle>(true);
  SwitchOff(tabs);
  Ref<Toggle> chosen;
  // If several tabs share the name, the last one found is chosen.
  for (const auto& tab : tabs)
    if (tab->GetNode().Name() == name) chosen = tab;
  if (!chosen) return;

  if (const auto parent = chosen->GetNode().Parent(); parent != &GetNode()) {
    const auto folds = GetComponentsInChildren<ActiveSwitch>(true);
    const auto fold = std::ranges::find_if(folds, [&](const auto& each) { return parent == &each->Target(); });
    if (fold == folds.end()) return;
    (*fold)->GetComponent<Toggle>()->SetIsOn(true);
    // Needed even after the toggle above, because onChangeValue folds a target that was already
    // open.
    parent->SetActive(true);
  }
  chosen->SetIsOn(true);
}

void ActiveSwitch::onChangeValue(bool on) {
  // Switching on folds a target that is already open; switching off folds it in either state.
  m_Target->SetActive(on && !m_Target->ActiveSelf());
  if (!m_Target->ActiveSelf()) return;
  const auto toggles = m_Target->GetComponentsInChildren<Toggle>();
  if (toggles.empty()) return;
  // Kept if no toggle is on; if several are, the last of them replaces it.
  Ref<Toggle> kept = toggles.front();
  for (const auto& toggle : toggles)
    if (toggle->IsOn()) kept = toggle;
  // On before the others go off, since a group would hold on to its last active toggle.
  kept->SetIsOn(true);
  for (const auto& toggle : toggles)
    if (toggle != kept) toggle->SetIsOn(false);
}

}  // namespace client
