#pragma once

#include "client/ui/binding/ListAdapter.h"
#include "engine/assets/Sprites.h"
#include "models/progression/LineGridRace.h"
#include "models/progression/Ranks.h"

namespace client {

class DivisionStar;
class DivsionIcon;
class DivsionLabel;
class HeadIcon;
class NicknameLabel;
class PlayerSexIcon;
class ScoreLevelLabel;

// A place on a board: a medal for the first three, the number beyond them, and a dash for none.
class UIRankIndex : public Component {
 public:
  void SetIndex(int32_t index) {
    m_Index = index;
    Refresh();
  }
  int32_t GetIndex() const { return m_Index; }
  void Refresh();

 private:
  std::vector<engine::SpriteRef> m_IconSprites;
  Ref<Image> m_Icon;
  Ref<Label> m_Text;
  bool m_IndexZeroStart = false;  // the index counts from 0
  int32_t m_Index = 0;
};

// What every row of a leaderboard shows of its player. The own row is one too, with the index -1, outside the list.
class UIRankItem : public ListAdapterItem {
 public:
  void DoSelect(bool selected) override;

 protected:
  // The place goes on the badge and picks the background: one of its own for the first three.
  void ShowPlayer(const RankedPlayer& player, int32_t place);

 private:
  Ref<UIRankIndex> m_Index;
  Ref<HeadIcon> m_HeadIcon;
  Ref<PlayerSexIcon> m_TogSex;
  Ref<NicknameLabel> m_labNickName;
};

class UIRankScoreItem : public UIRankItem {
 public:
  static constexpr const char* RES_NAME = "Views/Rank/PFBRankScoreItem";
  void Refresh(const Shared<ScoreRank>& rank, int index);

 private:
  Ref<ScoreLevelLabel> m_labScoreLevel;
  Ref<Label> m_LabScore;
  Ref<Label> m_labWinReate;
};

class UIRankDivisionItem : public UIRankItem {
 public:
  static constexpr const char* RES_NAME = "Views/Rank/PFBRankDivisionItem";
  void Refresh(const Shared<DivisionRank>& rank, int index);

 private:
  Ref<DivsionLabel> m_labDivsion;
  Ref<Label> m_labWinReate;
  Ref<DivisionStar> m_divisionStar;
  Ref<DivsionIcon> m_divsionIcon;
};

class UIRankPVEPassItem : public UIRankItem {
 public:
  static constexpr const char* RES_NAME = "Views/Rank/PFBRankPVEPassItem";
  void Refresh(const Shared<PassRank>& rank, int index);

 private:
  Ref<Label> m_labText;
};

class UIRankPVEStarItem : public UIRankItem {
 public:
  static constexpr const char* RES_NAME = "Views/Rank/PFBRankPVEStarItem";
  void Refresh(const Shared<StarRank>& rank, int index);

 private:
  Ref<Label> m_labText;
};

class UIRankSingleItem : public UIRankItem {
 public:
  static constexpr const char* RES_NAME = "Views/Rank/PFBRankSingleItem";
  void Refresh(const Shared<SingleLineGridRaceRank>& rank, int index);

 private:
  Ref<Label> m_labSpeed;
};

// A board file's record: the board, who set it and the time. It has no place.
class UIRankSpeedItem : public UIRankItem {
 public:
  static constexpr const char* RES_NAME = "Views/Rank/PFBRankSpeedItem";
  void Refresh(const Shared<LineGridRace>& race, int index);

 private:
  Ref<Label> m_LabMap;
  Ref<Label> m_labSpeed;
};

}  // namespace client
