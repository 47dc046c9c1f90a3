/*
 * Collects an emoji's frames from its atlas and fills the picker with pooled cells. A tapped cell
 * passes itself to the popup's handler, which raises the popup's own event, so listeners subscribe
 * once to the popup and read the cell's Index and EmojiName.
 */
#include "client/screens/chat/EmojiPicker.h"

#include "client/chat/EmojiParse.h"
#include "client/ui/Views.h"

namespace client {

COMPONENT(EmojiItem, image, OnClick);
COMPONENT(EmojiPopupFrame, _cells);

std::vector<SpriteRef> FramesOf(const models::Emoji& emoji) {
  std::vector<SpriteRef> frames;
  for (const std::string& name : emoji.Sprites) {
    if (SpriteRef frame = SpriteAtlasHelper::GetSprite(emoji.Atlas, name)) frames.push_back(std::move(frame));
  }
  return frames;
}

void EmojiItem::SetSprite(int index, const std::string& name, const SpriteRef& picture) {
  Index = index;
  EmojiName = name;
  // A copied node's name carries this mark; the table knows the original's.
  for (size_t mark; (mark = EmojiName.find("(Clone)")) != std::string::npos;) EmojiName.erase(mark, 7);
  image->SetSprite(picture);
}

void EmojiPopupFrame::SetItems() {
  // Empties the picker first, so a second call does not double the cells.
  Clear();
  const auto& rows = EmojiParse::Emojis();
  for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
    const models::Emoji& emoji = *rows[index];
    EmojiItem& cell = _cells.GetPoolObj();
    cell.OnClickEvent.Add(this, &EmojiPopupFrame::OnClickCell);
    cell.SetSprite(index, emoji.Preview, SpriteAtlasHelper::GetSprite(emoji.Atlas, emoji.Preview));
  }
}

void EmojiPopupFrame::Clear() { _cells.CleanPool(); }

}  // namespace client
