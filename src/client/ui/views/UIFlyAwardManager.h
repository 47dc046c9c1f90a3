#pragma once

#include <string>
#include <vector>

#include "common/core/FunctionRef.h"
#include "common/core/Singleton.h"
#include "engine/scene/Geometry.h"

namespace client {

enum class EFlyAwardType : int32_t { fatDivisionMission, fatDailyMission, fatWeekMission };

struct UIFlyAwardItem {
  EFlyAwardType m_Type{};
  Vec2 m_SrcPos;  // in the world
  std::string m_SpriteAtlas;
  std::string m_Icon;
  std::string m_Template;
};

// Award icons that wait, where the award was taken, for the server's word that they may fly to their counter.
class UIFlyAwardManager : public Singleton<UIFlyAwardManager> {
 public:
  void AddItem(UIFlyAwardItem item) { m_items.push_back(std::move(item)); }
  int GetCount() const { return static_cast<int>(m_items.size()); }
  UIFlyAwardItem Get(int index) const { return m_items.at(index); }

  void Remove(EFlyAwardType type) {
    std::erase_if(m_items, [&](const UIFlyAwardItem& item) { return item.m_Type == type; });
  }
  void Foreach(EFlyAwardType type, FunctionRef<void(const UIFlyAwardItem&)> action) const {
    for (const UIFlyAwardItem& item : std::vector(m_items))
      if (item.m_Type == type) action(item);
  }

 private:
  std::vector<UIFlyAwardItem> m_items;
};

}  // namespace client
