#pragma once

#include "engine/scene/Component.h"
#include "models/data/Map.h"
#include "models/data/pve/PVELevel.h"

namespace client {

// One star of a bar. Its layout places it at the share `place` along the bar.
class StarEvaluation : public Component {
 public:
  void SetLight() { lightImg->SetActive(true); }
  void SetDark() { lightImg->SetActive(false); }
  bool IsLit() const { return lightImg->ActiveSelf(); }
  void SetHorizontalPosition(float percent) { GetNode().Set("place", percent); }

 private:
  Ref<Node> lightImg;
};

// The time that is left of a level's main phase, with a star at each threshold; a star goes dark as the time passes it.
class StarsGraduationV2 : public Component {
 public:
  // Lights all three stars again, and shows the whole time.
  void Reset(const models::Map& map);
  // In milliseconds. The text shows whole seconds.
  void UpdateRemainTime(int64_t time);
  int64_t GetRemainTime() const;

 private:
  Ref<StarEvaluation> star1, star2, star3;
  Ref<Label> remainTime;
  Ref<Slider> timeSlider;
  Shared<models::PVELevel> levelConfig;
};

}  // namespace client
