#pragma once

#include "appcore/fight/BaseFightController.h"
#include "client/fight/fight/board/CellController.h"

namespace client {

class FloatingText;
class JinShouCountDown;
class MultipleSubfieldPieceSelectorBubble;

// One player's board on a screen. It sends the links that are tapped, and draws those that the fight reports.
// Its layout has the properties `remaining` and `maxCombo`, for the screen around it to show.
class CellCheckerboard : public Component {
 public:
  // Every tap on a cell, before it is used for the selection.
  Event<const Shared<LineCell>&> OnClickCellItemEvent;
  // After each link or clearing skill, with the place of its last cell.
  Event<const Shared<IFightContext>&, Vec2> OnUpdateCombEvent;
  // Without it, sounds still play.
  bool ShowEffect = true;

  // Ends an earlier binding first.
  virtual void Init(const Shared<IFightContext>& context, const Shared<models::LineGrid>& lineGrid, bool operable,
                    bool isSpectate, GameType gameType, const Shared<LineGridFileDefine>& lineGridFileDefine);
  virtual void UnInit();

  // Both are empty while the board is not bound.
  const Shared<models::LineGrid>& LineGrid() const { return m_lineGrid; }
  const Shared<IFightContext>& FightContext() const { return m_context; }
  // Empty on a rival's small board, which has no cell views.
  const Ref<CellController>& CellCtrller() const { return cellCtrller; }
  bool IsMySelf() const;

  // Ignores the links of another union.
  void DoConnectLineCells(int32_t side, int32_t operatorId, const std::vector<LinePoint>& path,
                          const Shared<LineCell>& startCell, const Shared<LineCell>& endCell);
  void UpdateComboInfoAndTotalValidCellsCount(bool showComboFloatingText, int64_t endCellId);
  // A hint's line is silent, and stays for longer.
  void PlayLinkLightingEffect(const std::vector<Vec2>& corners, bool onlyShowLighting);
  void PlayClearEffect(Vec2 position);
  void PlayClearEffect(const LineCell& cell);
  void PlayBombEffect(Vec2 position);
  // A pooled effect that frees itself, at the size of the board's cells. Empty when effects are off.
  Ref<Node> PlayEffect(const std::string& path, Vec2 position);
  void ReserveEffects() const;

  // Durations are in milliseconds, and those of overlapping blinds add up.
  void ShowBlackMask(bool show, int32_t duration);
  void JinShouCountdown(double durationMs);

 protected:
  // The player's own board springs a badge at the link's last cell; the others let "Combo n/max" rise.
  virtual void DoShowComboEffect(int32_t comboCount, int32_t maxComboCount, int64_t endCellId);
  void ShowComboBadge(int32_t comboCount, int64_t endCellId);
  void FloatComboText(int32_t comboCount, int32_t maxComboCount);
  // Whether a fight in that state takes the player's taps.
  virtual bool TakesTapsIn(int32_t /*stateId*/) const { return false; }

  Subscriptions m_whileBound;

 private:
  void FollowFight(IFightController& fight);
  void ShowSubfield(int32_t index);
  void OnDoRequestLink(const Shared<LineCell>& startCell, const Shared<LineCell>& endCell);
  int32_t ComboTier() const;

  Ref<CellController> cellCtrller;
  Ref<Node> effectLayer;
  Ref<Node> comboBadge;
  Ref<FloatingText> floatingText;
  Ref<Node> sightBlockMask;
  Ref<JinShouCountDown> jinshouCountDown;
  Ref<MultipleSubfieldPieceSelectorBubble> pieceSelectorBubble;
  Shared<models::LineGrid> m_lineGrid;
  Shared<IFightContext> m_context;
  int32_t m_subfieldCount = 1;
  bool m_isSpectate = false;
  Timer m_sightBlockTimer;
  double m_sightReturnsAt = 0;  // in game time
};

// The large board of a fight against others: the player's own, or one that is watched.
class MyCellCheckerboard : public CellCheckerboard {
  bool TakesTapsIn(int32_t stateId) const override;
  void DoShowComboEffect(int32_t comboCount, int32_t, int64_t endCellId) override {
    ShowComboBadge(comboCount, endCellId);
  }
};

class PVECellCheckerboard : public CellCheckerboard {
  bool TakesTapsIn(int32_t stateId) const override;
  void DoShowComboEffect(int32_t comboCount, int32_t maxComboCount, int64_t) override {
    FloatComboText(comboCount, maxComboCount);
  }
};

}  // namespace client
