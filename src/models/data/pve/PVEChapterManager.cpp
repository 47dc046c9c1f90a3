/*
 * Builds two views of the levels: one chain across all chapters, and one within each chapter. Both
 * use the same linking step, with different pairs of links. Lookups by name go through separate
 * maps.
 */
#include "models/data/pve/PVEChapterManager.h"

#include "common/config/ConfigManager.h"
#include "models/data/Map.h"
#include "models/data/MapManager.h"

namespace models {

namespace {

// Appends the item, links it with the one before, and returns its index.
template <class T>
int32_t Chain(List<Shared<T>>& chain, const Shared<T>& item, Ref<T> T::*prior, Ref<T> T::*next) {
  // The first item has nothing before it, so its prior link stays unset.
  if (!chain.empty()) {
    (*item).*prior = chain.back();
    (*chain.back()).*next = item;
  }
  chain.push_back(item);
  return chain.Count() - 1;
}

}  // namespace

void PVEChapterManager::Start() {
  // Clearing first lets Start run again without its names clashing with those of the earlier load.
  Stop();
  const auto chapters = ConfigManager::Instance().Create<List<Shared<PVEChapter>>>("PVEChapters.json");
  const auto levels = ConfigManager::Instance().Create<List<Shared<PVELevel>>>("PVELevels.json");
  // Chapters go first, because each level looks up its chapter by name as it is added.
  for (const auto& chapter : *chapters) AddChapter(chapter);
  for (const auto& level : *levels) AddLevel(level);
}

void PVEChapterManager::Stop() {
  m_namedChapters.clear();
  m_namedLevels.clear();
  m_chapters.clear();
  m_levels.clear();
}

void PVEChapterManager::AddChapter(const Shared<PVEChapter>& chapter) {
  m_namedChapters.Add(chapter->Name, chapter);
  chapter->Index = Chain(m_chapters, chapter, &PVEChapter::Prior, &PVEChapter::Next);
}

void PVEChapterManager::AddLevel(const Shared<PVELevel>& level) {
  m_namedLevels.Add(level->Name, level);
  // If the first chapter has two levels and the next has one, listed in that order, that last
  // level gets AbsoluteIndex 2 but Index 0.
  level->AbsoluteIndex = Chain(m_levels, level, &PVELevel::AbsolutePrior, &PVELevel::AbsoluteNext);

  const Shared<PVEChapter> chapter = GetChapterByName(level->ChapterName);
  // A level without a known chapter stays in the overall chain and can be found by name, but gets
  // no chapter, map or place within a chapter.
  if (!chapter) return;
  level->Chapter = chapter;
  level->Map = MapManager::Instance().GetMapByName(level->MapName);
  level->Index = Chain(chapter->Levels, level, &PVELevel::Prior, &PVELevel::Next);
}

Shared<PVEChapter> PVEChapterManager::GetChapterByName(const std::string& name) const {
  return name.empty() ? nullptr : m_namedChapters.GetOrDefault(name);
}

// A map's level is looked up here, among the chapters, which stand above the maps that their levels name.
Shared<PVELevel> Map::PVELevel() const { return PVEChapterManager::Instance().GetLevelByName(PVELevelName); }

Shared<PVELevel> PVEChapterManager::GetLevelByName(const std::string& name) const {
  return name.empty() ? nullptr : m_namedLevels.GetOrDefault(name);
}

}  // namespace models
