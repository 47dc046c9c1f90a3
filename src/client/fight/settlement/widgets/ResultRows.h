#pragma once

#include "client/fight/settlement/ResultFacts.h"
#include "client/fight/settlement/widgets/HonorWidgets.h"

namespace client {

class LikeButton;
class PlayerSexIcon;

// What every row of a result table has: the place, the player, and the buttons to like, befriend or report them.
class FightResultBaseItem : public Component {
 public:
  enum class ButtonType : int32_t { GiveLike, AddFriend, ReportCheater };

  // A place of 0 is not decided yet.
  void Init(int64_t fightId, const PlayerInfo& player, int32_t place);
  void ShowButton(ButtonType type) { GetNode().Set("button", static_cast<int>(type)); }
  void ShowAnimation(float delay, float duration);

 private:
  void OnEnabled() override;
  void OnClickAddFriend();
  void OnClickReportCheater();

  Ref<HeadIcon> headIcon;
  Ref<PlayerSexIcon> playerSex;
  Ref<NicknameLabel> nickname;
  Ref<LikeButton> _likeBtnButton;
  Ref<Button> addFriendBtn, reportCheaterBtn;
  int32_t m_userId = 0;
  int64_t m_fightRecordId = 0;
};

// A row of a casual, ranked or room fight. It fills those of its columns that its layout has.
class FightResultRow : public Component {
 public:
  void SetSettleData(const TraditionalPvpFightResult& result, const PvpLine& line);

 private:
  void ShowColumn(const char* name, const std::string& text) const;
};

}  // namespace client
