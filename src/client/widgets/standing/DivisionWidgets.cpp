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
COMPONENT(DivisionArrow, m_Text, Display);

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

void DivisionArrow::Refresh(int32_t place) {
  const int32_t before = ShownPlace();
  SetActive(Display && place != before);
  GetNode().Set("rose", place < before);
  m_Text->SetNumber(std::abs(place - before));
  ShownPlace.Set(place);
}

}  // namespace client
