#pragma once

#include "client/ui/views/UIBaseView.h"
#include "models/data/PVELevel.h"
#include "models/fight/results/PVEModeFightResult.h"

namespace client {

// The result of a level. It takes the fight's view with it as it closes, and closes when the next fight starts.
class BasePveFightResultView : public UIBaseView {
 protected:
  void DoOpenStart() override;
  void DoCloseStart() override;
  void DoCloseComplete() override;
};

class UIPVEFailToPassLevelView : public BasePveFightResultView {
 public:
  static constexpr const char* VIEW_NAME = "UIPVEFailToPassLevelView";

  void RefreshData(const Shared<PVELevel>& level, const Shared<PVEModeFightResult>& result);

 private:
  void DoOpenComplete() override;
  void OnClickRetry();

  Ref<Label> levelText, score;
  Shared<PVELevel> m_level;
};

}  // namespace client
