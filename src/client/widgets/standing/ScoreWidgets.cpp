/*
 * Shows a score's tier as a sprite or a name, both looked up through ScoreManager, and fills one
 * line of a report card. Once bound to the signed-in player, the tier widgets redraw when `Score`
 * changes.
 */
#include "client/widgets/standing/ScoreWidgets.h"

#include "client/ui/Views.h"
#include "models/player/Player.h"
#include "models/progression/ScoreManager.h"

namespace client {

COMPONENT(ScoreIcon);
COMPONENT(ScoreLevelLabel);
COMPONENT(ScoreLevelInfo, _subjectText, _subjectLevelText, _subjectScore);

ScoreWidget::ScoreWidget() : PlayerWidget({&Player::Score}) {}

void ScoreWidget::ShowMine(Player& me) { Refresh(me.Score()); }

void ScoreIcon::Refresh(int32_t score) {
  const auto tier = ScoreManager::Instance().GetItem(score);
  GetComponent<Image>()->SetSprite(SpriteAtlasHelper::GetSprite(tier->SpriteAtlas, tier->Icon));
}

void ScoreLevelLabel::Refresh(int32_t score) {
  GetComponent<Label>()->SetText(ScoreManager::Instance().GetItem(score)->Name);
}

void ScoreLevelInfo::RefreshData(const std::string& subject, ScoreLevel level, int32_t score) {
  _subjectText->SetText(subject);
  const auto grade = static_cast<size_t>(level);
  // Levels 0 to 3 give C, B, A and S; a negative one casts to a huge index, so -1 shows as "-1".
  _subjectLevelText->SetText(grade < 4 ? std::string(1, "CBAS"[grade]) : std::to_string(static_cast<int32_t>(level)));
  _subjectScore->SetNumber(score);
}

}  // namespace client
