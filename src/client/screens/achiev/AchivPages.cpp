// The list of parent achievements, with a filter.

#include "appcore/account/PlayerManager.h"
#include "client/screens/achiev/AchievRows.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "models/account/PlayerStanding.h"

namespace client {

// Keeps the parents that pass the filter and rebuilds the rows from them. It follows no events:
// the list is made anew on enabling and when a filter toggle turns on, while the rows inside
// follow the records themselves.
class UIArchievPage : public Component {
 public:
  enum class ArchievFilterType { aftAll, aftDoing, aftDone };

  void Refresh(ArchievFilterType filter) {
    std::vector<Shared<AchievementRecord>> parents;
    for (const auto& record : PlayerManager::MyStanding()->AchievementRecords.Values()) {
      const auto define = record->Define();
      if (!define || define->Type != AchievementType::Parent) continue;
      // For aftDoing the right side is false, so records not yet obtained stay; for aftDone it is
      // true, so the obtained ones stay.
      if (filter == ArchievFilterType::aftAll || record->IsObtained() == (filter == ArchievFilterType::aftDone))
        parents.push_back(record);
    }
    // The loop above dropped records without a definition, so Order can be read here. Equal orders
    // keep the sequence of the records.
    std::ranges::stable_sort(parents, {}, [](const auto& record) { return record->Define()->Order; });
    m_ItemRoot.Rebuild(parents, [](UIAchivItem& row, const auto& record) { row.Refresh(record->Define()); });
  }

 protected:
  void OnEnabled() override {
    // Set silently, so that OnClickAll does not build the list a second time.
    m_DefaultToggle->SetIsOnWithoutNotify(true);
    Refresh(ArchievFilterType::aftAll);
  }
  void OnDisabled() override {
    // No toggle stays on from the last visit, so the next enabling starts with the default one
    // alone.
    if (const auto group = m_DefaultToggle->Group()) group->SetAllOff(false);
  }

 private:
  void OnClickAll(bool on) {
    if (on) Refresh(ArchievFilterType::aftAll);
  }
  void OnClickDoing(bool on) {
    if (on) Refresh(ArchievFilterType::aftDoing);
  }
  void OnClickDone(bool on) {
    if (on) Refresh(ArchievFilterType::aftDone);
  }

  PooledRows<UIAchivItem> m_ItemRoot;
  Ref<Toggle> m_DefaultToggle;
};

// The same list, with how many child achievements are obtained.
class UIAchivPage : public UIArchievPage {
  void OnEnabled() override {
    RefreshCount();
    UIArchievPage::OnEnabled();
  }

  // Counted once per enabling; 7 obtained among 20 children reads "7/20".
  void RefreshCount() {
    int32_t obtained = 0, total = 0;
    for (const auto& record : PlayerManager::MyStanding()->AchievementRecords.Values()) {
      const auto define = record->Define();
      if (!define || define->Type != AchievementType::Child) continue;
      ++total;
      if (record->IsObtained()) ++obtained;
    }
    m_labCount->SetText(Format("{0}/{1}", obtained, total));
  }

  Ref<Label> m_labCount;
};

COMPONENT(UIArchievPage, m_ItemRoot, m_DefaultToggle, OnClickAll, OnClickDoing, OnClickDone);
COMPONENT(UIAchivPage, m_labCount);

}  // namespace client
