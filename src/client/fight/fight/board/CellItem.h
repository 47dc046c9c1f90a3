#pragma once

#include "engine/assets/Sprites.h"
#include "engine/scene/Component.h"
#include "models/board/LineCell.h"
#include "models/general/GameMode.h"

namespace models {
struct LineCardDefine;
}  // namespace models

namespace client {

class SpriteAnimPlayer;

// The view of one cell. It follows the cell's changes, and goes along when the cell moves.
class CellItem : public Component {
 public:
  Event<CellItem&> OnChoosableChanged;

  void Init(const Shared<LineCell>& cell, GameType gameType);
  void UnInit();
  // The column counts within the window that is shown.
  void Place(int32_t row, int32_t column, bool isInWindow, bool glide);

  const Ref<LineCell>& CellData() const { return m_cell; }
  Vec2 Position() const { return GetNode().Position(); }
  // The cell's size in units of its design size, which is what effects are drawn for.
  float UIScale() const;
  const SpriteRef& IconSprite() const;
  // Only on a living cell.
  void SetIcon(const SpriteRef& sprite);

  void SetSelected();
  void CancelSelected();
  void ShakeIcon();
  // Points the cell out for a while.
  void Blink();
  // A pooled effect that frees itself, at the cell's size.
  void PlayEffect(const std::string& effectRes);

 private:
  void OnPropertyChanged(std::string_view name);
  void RefreshState();
  void RefreshTerrain();
  void RefreshHP();
  void RefreshCardDefine();
  void RefreshIsEmpty();
  std::string DealtFaceAtlas() const;
  // A face that the card turns into: its transition's sprites in turn, ending on its icon.
  void PlayTransition(const LineCardDefine& card);
  void StopTransition() const;

  Ref<Image> cellBgp;
  Ref<Image> cellIcon;
  Ref<SpriteAnimPlayer> m_transition;  // on the icon, made for the first card that has a transition
  Ref<LineCell> m_cell;
  GameType m_gameType{};
  bool m_isFilled = false;
  Subscriptions m_whileBound;
  Timer m_concealAgain;
};

}  // namespace client
