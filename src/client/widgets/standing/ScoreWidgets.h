#pragma once

#include "client/widgets/player/PlayerWidget.h"
#include "models/fight/results/ScoreLevel.h"

namespace client {

// Shows the tier of a score. It goes on the node of its sprite or label.
class ScoreWidget : public PlayerWidget {
 public:
  virtual void Refresh(int32_t score) = 0;

 protected:
  ScoreWidget();

 private:
  void ShowMine(Player& me) override;
};

class ScoreIcon : public ScoreWidget {
 public:
  void Refresh(int32_t score) override;
};

class ScoreLevelLabel : public ScoreWidget {
 public:
  void Refresh(int32_t score) override;
};

// One line of a report card: the subject, its letter and its points.
class ScoreLevelInfo : public Component {
 public:
  void RefreshData(const std::string& subject, ScoreLevel level, int32_t score);

 private:
  Ref<Label> _subjectText;
  Ref<Label> _subjectLevelText;
  Ref<Label> _subjectScore;
};

}  // namespace client
