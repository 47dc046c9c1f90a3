#pragma once

#include <vector>

#include "client/ui/binding/PooledRows.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "models/progression/Mission.h"

namespace models {
class PlayerStanding;
}  // namespace models

namespace client {

class UIAwardItem;
class UISilderHandle;

// What a mission's row says of its state; an unlocked mission that leads somewhere offers to go there.
std::string MissionStateText(MissionState state, bool canGo);

// A mission of a list: what to do, how far it has come, what it pays, and the way to do it or to claim it. It redraws
// itself whenever its record changes, until it is filled with another.
class UIMissionItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Mission/PFBMissionItem";

  // An empty record leaves the row as it was.
  void Refresh(const Shared<MissionRecord>& record);

 private:
  void Draw();
  void DrawAwards(bool finished);
  void OnClickTake();
  void OnDisabled() override { m_watching.Clear(); }

  Ref<Label> m_labDesc;
  Ref<Label> m_labState;
  Ref<Label> m_labCount;
  Ref<Slider> m_Slider;
  Ref<Button> m_btnTake;
  Ref<Node> m_imgHint;
  std::vector<Ref<UIAwardItem>> m_btnAwards;
  std::vector<Color> m_BtnTextColors;  // a finished row, one to do, a taken one
  Shared<MissionDefine> m_MD;
  Shared<MissionRecord> m_Record;
  Subscriptions m_watching;
};

// A chest on the daily or weekly points' track.
class UIMissionAward : public Component {
 public:
  void Refresh(const Shared<MissionPointAward>& mpa, int32_t index, MissionType type, float totalPoints);
  bool IsDone() const;
  bool CanTake() const;

 private:
  void OnClick();

  Ref<Label> m_labCount;
  std::vector<Ref<Node>> m_Effects;
  Ref<Node> m_Effect;
  Ref<Node> isGot;
  MissionType m_Type{};
  int32_t m_Index = 0;
  Shared<MissionPointAward> m_MPA;
};

// The missions of one kind, finished ones first, and for daily and weekly ones the track of their points.
class UIMissionPage : public Component {
 public:
  void Refresh();

 private:
  void RefreshTrack(const PlayerStanding& me, bool& workable);

  std::vector<Ref<UIMissionAward>> m_btnAwards;
  PooledRows<UIMissionItem> m_ItemRoot;
  MissionType m_Type{};
  Ref<Slider> m_Slider;
  Ref<Node> m_imgBlock;
  Ref<Label> m_pointValue;
};

// Which missions of a page get a row, in the order of the page: finished ones (the latest first), then those to do,
// then those taken. A chain of chapter missions shows only its next step, and that only once its earlier steps are
// taken.
std::vector<Shared<MissionRecord>> MissionRows(const PlayerStanding& me, MissionType type);

}  // namespace client
