/*
 * Shows a room as a list entry and lets a map be chosen from drop-downs. The entry keeps the
 * room's id for its click event, and the options keep the maps behind the chapter titles, so that
 * a choice can be turned back into a map.
 */
#include "client/screens/room/RoomListWidgets.h"

#include "common/core/Format.h"
#include "engine/Ui.h"
#include "models/data/MapManager.h"

namespace client {

COMPONENT(UIRoomItem, _id, _member, _mapName, OnClickJoinRoom);
COMPONENT(UIRoomOptions, _series, _chapter, _mode, OnChapterChanged);

void UIRoomItem::SetData(int64_t roomId, int32_t memberCount, int32_t seatCount, const std::string& mapName) {
  const auto map = MapManager::Instance().GetMapByName(mapName);
  m_roomId = roomId;
  m_mapName = mapName;
  _id->SetNumber(roomId);
  _member->SetText(Format("{0}/{1}", memberCount, seatCount));
  // A name that the map manager doesn't know is shown as it is.
  _mapName->SetText(map ? map->Title : mapName);
}

void UIRoomOptions::SetChapters(std::vector<Shared<Map>> maps) {
  // Titles are added in the order of m_chapters, because GetChapter uses the drop-down's value as
  // an index into it.
  m_chapters = std::move(maps);
  std::vector<std::string> titles;
  for (const auto& map : m_chapters) titles.push_back(map->Title);
  _chapter->SetOptions(titles);
}

void UIRoomOptions::Init(int series, int chapter, int mode) {
  _series->SetValue(series);
  _chapter->SetValue(chapter);
  _mode->SetValue(mode);
}

void UIRoomOptions::SetReadOnly(bool isReadOnly) {
  for (const auto& dropdown : {_series, _chapter, _mode}) dropdown->SetInteractable(!isReadOnly);
}

Shared<Map> UIRoomOptions::GetChapter() const {
  return m_chapters.empty() ? nullptr : m_chapters.at(static_cast<size_t>(_chapter->Value()));
}

// Raises nothing while there are no chapters.
void UIRoomOptions::OnChapterChanged() {
  if (const auto map = GetChapter()) OnTargetMapChangedEvent(map->Name);
}

}  // namespace client
