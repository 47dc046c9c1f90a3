#pragma once

#include "client/fight/fight/board/CellCheckerboard.h"

namespace client {

// Another player's small board: the whole of it in one painted item, with a dab of colour for each piece.
// Its layout is also given the owner's `nickname` and `rank`.
class OthersCellCheckerboard : public CellCheckerboard {
 public:
  Event<CellCheckerboard&, const Shared<IFightContext>&> OnClickOthersCheckerboardEvent;

  void Init(const Shared<IFightContext>& context, const Shared<models::LineGrid>& lineGrid, bool operable,
            bool isSpectate, GameType gameType, const Shared<LineGridFileDefine>& lineGridFileDefine) override;
  // Also names the owner, with their division in a ranked fight and their tier in any other.
  void Init(GameMode gameMode, const Shared<IFightContext>& context, const Shared<models::LineGrid>& lineGrid,
            const Shared<LineGridFileDefine>& lineGridFileDefine);
  void UnInit() override;

 private:
  void DoShowComboEffect(int32_t comboCount, int32_t maxComboCount, int64_t) override {
    FloatComboText(comboCount, maxComboCount);
  }
  void OnLink(int32_t side, int32_t operatorId, const std::vector<LinePoint>& path, const Shared<LineCell>& startCell,
              const Shared<LineCell>& endCell);
  void OnClickBoard() { OnClickOthersCheckerboardEvent(*this, FightContext()); }
  // The board is painted again once, at the end of a frame in which it changed, however many of its cells changed;
  // a board that does not change costs no frame.
  void MarkStale();
  void Repaint();

  Ref<Node> mosaic;
  bool m_isStale = false;
};

}  // namespace client
