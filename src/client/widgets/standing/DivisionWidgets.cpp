#include "client/widgets/standing/DivisionWidgets.h"

#include "client/ui/Views.h"
#include "engine/services/StoredSettings.h"
#include "models/player/Player.h"
#include "models/progression/DivisionManager.h"

namespace client {

COMPONENT(DivsionIcon);
COMPONENT(DivsionLabel);
COMPONENT(DivisionStar, m_pnlStars, m_pnlKingStars, m_labKingStars, currentDivisionStarsSlider);
COMPONENT(DivisionArrow, m_Text, Display);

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
  constexpr const char* Key = "m_DivisionPlace";
  const int32_t before = StoredSettings::GetInt(Key);
  SetActive(Display && place != before);
  GetNode().Set("rose", place < before);
  m_Text->SetNumber(std::abs(place - before));
  StoredSettings::SetInt(Key, place);
  StoredSettings::Save();
}

}  // namespace client
