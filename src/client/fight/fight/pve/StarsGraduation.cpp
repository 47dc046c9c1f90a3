/*
 * Places three stars along a time bar by their thresholds and darkens them as UpdateRemainTime
 * lowers the time; the slider itself stores the time that GetRemainTime reads back.
 */
#include "client/fight/fight/pve/StarsGraduation.h"

#include "common/core/Numbers.h"
#include "engine/Ui.h"

namespace client {

COMPONENT(StarEvaluation, lightImg);
COMPONENT(StarsGraduationV2, star1, star2, star3, remainTime, timeSlider);

void StarsGraduationV2::Reset(const Map& map) {
  levelConfig = map.PVELevel();
  if (!levelConfig) return;
  // At least 1, because the thresholds are divided by it. A threshold of 60,000 in 120,000 ms puts
  // its star at 0.5.
  const auto duration = static_cast<float>(std::max(levelConfig->ChuZhiDurationMs, 1));
  star1->SetHorizontalPosition(static_cast<float>(levelConfig->Star1Score) / duration);
  star2->SetHorizontalPosition(static_cast<float>(levelConfig->Star2Score) / duration);
  star3->SetHorizontalPosition(static_cast<float>(levelConfig->Star3Score) / duration);
  timeSlider->SetRange(0, duration);
  for (const auto& star : {star1, star2, star3}) star->SetLight();
  remainTime->SetText("");
  UpdateRemainTime(levelConfig->ChuZhiDurationMs);
}

void StarsGraduationV2::UpdateRemainTime(int64_t time) {
  // Rounded to the nearest second, so 1,600 ms reads 2.
  remainTime->SetNumber(RoundToInt(static_cast<double>(time) / 1000));
  timeSlider->SetValue(static_cast<float>(time));
  if (!levelConfig) return;
  // Stars are lit again only by a reset.
  if (time < levelConfig->Star3Score) star3->SetDark();
  // The test is strict: at exactly its threshold a star stays lit.
  if (time < levelConfig->Star2Score) star2->SetDark();
  if (time < levelConfig->Star1Score) star1->SetDark();
}

int64_t StarsGraduationV2::GetRemainTime() const { return static_cast<int64_t>(timeSlider->Value()); }

}  // namespace client
