#include "client/screens/chat/EmojiPicker.h"

#include <charconv>

#include "client/ui/Views.h"
#include "common/config/ConfigManager.h"

namespace client {

COMPONENT(EmojiItem, image, OnClick);
COMPONENT(EmojiPopupFrame, _cells);

namespace EmojiTable {

const List<models::Emoji>& Rows() {
  static const Shared<List<models::Emoji>> rows = ConfigManager::Instance().Get<List<models::Emoji>>("Emojis.json");
  return *rows;
}

const models::Emoji* RowOf(const std::string& content) {
  int index = -1;
  const char* end = content.data() + content.size();
  const auto [next, error] = std::from_chars(content.data(), end, index);
  if (error != std::errc() || next != end || index < 0 || index >= static_cast<int>(Rows().size())) return nullptr;
  return &Rows().at(index);
}

const models::Emoji* WithPreview(const std::string& preview) {
  const auto& rows = Rows();
  const auto found = std::ranges::find(rows, preview, &models::Emoji::Preview);
  return found == rows.end() ? nullptr : &*found;
}

std::vector<SpriteRef> FramesOf(const models::Emoji& emoji) {
  std::vector<SpriteRef> frames;
  for (const std::string& name : emoji.Sprites) {
    if (SpriteRef frame = SpriteAtlasHelper::GetSprite(emoji.Atlas, name)) frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace EmojiTable

void EmojiItem::SetSprite(int index, const std::string& name, const SpriteRef& picture) {
  Index = index;
  EmojiName = name;
  // A copied node's name carries this mark; the table knows the original's.
  for (size_t mark; (mark = EmojiName.find("(Clone)")) != std::string::npos;) EmojiName.erase(mark, 7);
  image->SetSprite(picture);
}

void EmojiPopupFrame::SetItems() {
  Clear();
  const auto& rows = EmojiTable::Rows();
  for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
    EmojiItem& cell = _cells.GetPoolObj();
    cell.OnClickEvent.Add(this, &EmojiPopupFrame::OnClickCell);
    cell.SetSprite(index, rows[index].Preview, SpriteAtlasHelper::GetSprite(rows[index].Atlas, rows[index].Preview));
  }
}

void EmojiPopupFrame::Clear() {
  for (const Ref<EmojiItem>& cell : _cells.DisplayItems()) cell->OnClickEvent.Remove(this);
  _cells.CleanPool();
}

}  // namespace client
