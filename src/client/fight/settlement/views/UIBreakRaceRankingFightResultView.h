#pragma once

#include "client/fight/settlement/ResultFacts.h"
#include "client/ui/views/UIBaseView.h"

namespace client {

// Celebrates the best time ever, or of the week, on a board.
class UIBreakRaceRankingFightResultView : public UIBaseView {
 public:
  static bool BreaksARecord(const TraditionalPvpFightResult& result);
  void SetData(const TraditionalPvpFightResult& result);

 private:
  Ref<HeadIcon> _headIcon;
  Ref<Label> _mapName, _nickname, _spentTime;
};

}  // namespace client
