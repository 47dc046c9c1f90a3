#pragma once

#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace models {

enum class VipPrivilegeType : int32_t {
  Undefined,
  SelectLineGridFile,
  ExclusiveHeadFrame,
  FreeLineCellFace,
  FreeRole,
  FreeFashion,
  FightAddition,
  ScoreFightAddition,
  CoinFightAddition,
  BuyRebornSave,
  FreeReborn,
  OpenBoxSave,
  FreeOpenBox,
  UpMaxFriend,
  UpMaxRestorePower
};

struct VipPrivilege {
  VipPrivilegeType Type{};
  std::string Title;
  bool IsValid{};   // one that is not is listed, but grants nothing
  int32_t Level{};  // the VIP level that unlocks it
  int32_t Amount{};
  std::string JumpView;
  std::string JumpParam;
  std::string Icon;
  std::string IconAtlas;
  std::string Preview;
  std::string PreviewAtlas;
  bool IsNew{};
};

struct VipLevelItem {
  int32_t ThresholdGrowth{};
  int32_t Level{};
  int32_t UpGrowth{};  // from here to the next level
  std::string DailyAwardIcon;
  std::string DailyAwardDescription;
  List<std::string> DailyAwards;
  std::string WeeklyAwardIcon;
  std::string WeeklyAwardDescription;
  List<std::string> WeeklyAwards;
  List<Shared<VipPrivilege>> BasePrivileges;
  List<Shared<VipPrivilege>> FamilyOwnerPrivileges;
  std::string PlayerVipRenewMailTemplate;
  std::string FamilyVipRenewMailTemplate;
  std::string VipUpLevelMailTemplate;

  // The first of that type, valid or not; empty when there is none.
  Shared<VipPrivilege> GetBasePrivilegeByType(VipPrivilegeType type) const;
  Shared<VipPrivilege> GetFamilyOwnerPrivilegeByType(VipPrivilegeType type) const;
};

// A row of the table in the VIP help.
struct VipUpPreviewItem {
  int32_t Level{};
  int32_t ThresholdGrowth{};
  int32_t DailyDiamond{};
  std::string Award1;
  std::string Award2;
  std::string Service;

  static const List<VipUpPreviewItem>& Table();
};

// The levels that VIP growth reaches. Every question throws while the table is empty.
class VipLevelManager : public Singleton<VipLevelManager> {
 public:
  static constexpr int32_t MinGrowth = 0;

  List<Shared<VipLevelItem>> Table;  // ascending

  void Start();
  void Stop() {}

  int32_t MaxGrowth() const { return Table[Table.Count() - 1]->ThresholdGrowth; }
  // Every growth has a level: those outside the table belong to its first or last.
  Shared<VipLevelItem> GetItem(int32_t growth) const;
  int32_t ClampGrowth(int32_t growth) const { return growth < MinGrowth ? MinGrowth : std::min(growth, MaxGrowth()); }
};

}  // namespace models
