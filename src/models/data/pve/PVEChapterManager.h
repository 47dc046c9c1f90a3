#pragma once

#include "common/core/Singleton.h"
#include "models/data/pve/PVELevel.h"

namespace models {

// Loads the chapters and levels, and chains them. Starts after `MapManager`.
class PVEChapterManager : public Singleton<PVEChapterManager> {
 public:
  // Throws when two chapters, or two levels, have one name.
  void Start();
  void Stop();

  // In file order.
  const List<Shared<PVEChapter>>& Chapters() const { return m_chapters; }
  const List<Shared<PVELevel>>& Levels() const { return m_levels; }

  // Empty for an empty or unknown name.
  Shared<PVEChapter> GetChapterByName(const std::string& name) const;
  Shared<PVELevel> GetLevelByName(const std::string& name) const;

 private:
  void AddChapter(const Shared<PVEChapter>& chapter);
  void AddLevel(const Shared<PVELevel>& level);

  List<Shared<PVEChapter>> m_chapters;
  List<Shared<PVELevel>> m_levels;
  OrderedMap<std::string, Shared<PVEChapter>> m_namedChapters;
  OrderedMap<std::string, Shared<PVELevel>> m_namedLevels;
};

}  // namespace models
