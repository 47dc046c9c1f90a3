#include "client/widgets/standing/DivisionWidgets.h"

#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"
#include "models/player/Player.h"
#include "models/progression/DivisionManager.h"

namespace client {
namespace {

// The place that the arrow last compared with.
const StoredSetting<int32_t> ShownPlace{"m_DivisionPlace", 0};

}  // namespace

COMPONENT(DivsionIcon);
COMPONENT(DivsionLabel);
COMPONENT(DivisionStar, m_pnlStars, m_pnlKingStars, m_labKingStars, currentDivisionStarsSlider);
COMPONENT(DivisionArrow, m_Arrow, m_Arrows, m_Text, Display);

DivisionWidget::DivisionWidget() : PlayerWidget({&Player::DivisionExp}) {}

void DivisionWidget::ShowMine(Player& me) { Refresh(me.DivisionExp()); }

void DivsionIcon::Refresh(int32_t exp) {
  const auto row = DivisionManager::Instance().GetItem(exp);
  GetComponent<Image>()->SetSprite(SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::DivisionIcons, row->Icon));
}

void DivsionLabel::Refresh(int32_t exp) {
  GetComponent<Label>()->SetText(DivisionManager::Instance().GetItem(exp)->Name);
}

void DivisionStar::Refresh(int32_t exp) {
  const auto row = DivisionManager::Instance().GetItem(exp);
  m_pnlKingStars->SetActive(row->IsMaxDivision());
  m_pnlStars->SetActive(!row->IsMaxDivision());
  if (row->IsMaxDivision()) return m_labKingStars->SetText(Format("X {0}", row->DivisionStar));

  for (int32_t slot = 0; const auto& star : currentDivisionStarsSlider) {
    star->SetProgress(slot < row->DivisionStar    ? row->UpExp
                      : slot == row->DivisionStar ? exp - row->ThresholdExp
                                                  : 0,
                      row->UpExp);
    ++slot;
  }
}

// A place below 1 is none: an arrow beside it would tell of a climb that never was. It is still stored, so that the
// next place compares with none, as on a new device.
void DivisionArrow::Refresh(int32_t place) {
  m_Index = ShownPlace();
  SetActive(Display && place >= 1 && place != m_Index);
  const bool rose = place < m_Index;
  GetNode().Set("rose", rose);
  if (const size_t sprite = rose ? 1 : 0; sprite < m_Arrows.size()) m_Arrow->SetSprite(m_Arrows[sprite]);
  m_Text->SetNumber(std::abs(place - m_Index));
  m_Index = place;
  ShownPlace.Set(place);
}

}  // namespace client
