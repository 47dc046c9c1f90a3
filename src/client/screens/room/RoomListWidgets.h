#pragma once

#include "engine/scene/Component.h"
#include "models/data/Map.h"

namespace engine {
class Dropdown;
}

namespace client {

// An entry for a list of rooms.
class UIRoomItem : public Component {
 public:
  // With the room's id.
  Event<int64_t> OnClickJoinRoomEvent;

  void SetData(int64_t roomId, int32_t memberCount, int32_t seatCount, const std::string& mapName);
  int64_t RoomId() const { return m_roomId; }
  const std::string& MapName() const { return m_mapName; }

 private:
  void OnClickJoinRoom() { OnClickJoinRoomEvent(m_roomId); }

  Ref<Label> _id;
  Ref<Label> _member;
  Ref<Label> _mapName;
  int64_t m_roomId = 0;
  std::string m_mapName;
};

// Drop-downs that choose a map.
class UIRoomOptions : public Component {
 public:
  // With the map's name.
  Event<const std::string&> OnTargetMapChangedEvent;

  void SetChapters(std::vector<Shared<Map>> maps);
  void Init(int series, int chapter, int mode);
  void SetReadOnly(bool isReadOnly);
  // Empty without any.
  Shared<Map> GetChapter() const;

 private:
  void OnChapterChanged();

  Ref<Dropdown> _series;
  Ref<Dropdown> _chapter;
  Ref<Dropdown> _mode;
  std::vector<Shared<Map>> m_chapters;
};

}  // namespace client
