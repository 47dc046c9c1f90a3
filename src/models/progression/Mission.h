#pragma once

#include "models/general/DefinedRecord.h"
#include "models/general/GameMode.h"
#include "models/progression/ActivityDefine.h"

namespace models {

enum class MissionType : int32_t {
  Daily,
  Weekly,
  Chapter,
  Activity,
  MainGuide,
  SideGuide,
  HiddenGuide,
  UnlockFunctionSystem,
  Switch,
  Internal,
  DivisionSeason,
  Day7Guide,
  Day7GuideBox,
  SkyshardVipDaily,
  SkyshardVipGuide,
  SkyshardSuperVipDaily,
  SkyshardYearVipDaily,
  TavixGameHallGrow,
  TavixGameHallRegist,
  TavixGameHallDaily,
  InviteAward,
  NewDay7Guide,
  NewDay7GuideSignIn,
  NewDay7GuideBox,
  NewDay7GuideFreshmanGift
};

// A finished mission has reached its goal; its award is yet to be taken.
enum class MissionState : int32_t { Locked, Unlocked, Finished, Taken };

enum class MissionResetMode : int32_t { None, Daily, Weekly, DivisionSeasonally, AfterTakeAward };

// What counts as a step of a mission that only the client can watch.
enum class ClientAddProgressType : int32_t { None, OpenView, SendWorldChatMsg, BindAccount, Common, WatchAd };

struct MissionDefine : Define {
  MissionType Type{};
  models::ClientAddProgressType ClientAddProgressType{};
  MissionResetMode ResetMode{};
  int32_t Order{};
  MissionState State{};  // of a new record
  bool UpdateProgressBeforeUnlock{};
  int32_t MaxProgress{};
  int32_t MaxFinishTimes{};
  bool ShareProgress{};
  List<std::string> NextMissions;
  std::string SpriteAtlas;
  std::string AwardIcon;
  bool SelectableAwards{};  // the player picks one
  bool AutoTakeAward{};
  List<std::string> Awards;
  std::optional<RangeDateTime> DateRange;
  std::optional<RangeTimeSpan> TimeRange;
  std::string PVELevelName;
  std::string Activity;
  List<GameMode> GameModes;
  List<std::string> ItemNames;
  std::string MapName;
  std::string GoodsName;
  std::string GoToViewAndParams;  // where its go button leads; for an unlock mission, the views it unlocks
  int32_t RankPlace{};
  int32_t Score{};
  int32_t DivisionExp{};
  int32_t UsePropsCount{};
  int32_t ErasedTimes{};
  int32_t MaxCombo{};
  int32_t TopPlace{};
  int32_t UnlockDaysAfterRegister{};
  int32_t SkyshardVipLevel{};
  float RemainTimePercent{};
  float MaxEraseSpeed{};
  List<int32_t> SeasonIndexes;
  std::string MailTemplate1;
  std::string MailTemplate2;

  Shared<models::ActivityDefine> ActivityDefine() const;
  // By the server's clock; false without the range.
  bool InDateRange() const;
  bool InTimeRange() const;
};

class MissionRecord : public DefinedRecord<MissionDefine> {
 public:
  OBSERVED(MissionState, State);
  OBSERVED(int32_t, Progress);
  OBSERVED(DateTime, ProgressTime);
  OBSERVED(int32_t, FinishTimes);
};

// A chest on the track that the points of daily or weekly missions fill.
struct MissionPointAward {
  int32_t Point{};
  std::string Icon;
  List<std::string> Awards;

  static const List<Shared<MissionPointAward>>& DailyTable();
  static const List<Shared<MissionPointAward>>& WeeklyTable();
};

}  // namespace models
