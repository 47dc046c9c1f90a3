/*
 * Turns the honours of a result, given as names and levels, into labels. The lists and
 * HasKnownHonors go through the same filter, so a table's honour state agrees with the labels that
 * its rows can show. Last-stand honours bring their texts and sprites with them and skip that
 * lookup.
 */
#include "client/fight/settlement/widgets/HonorWidgets.h"

#include "client/ui/Views.h"
#include "common/config/DefineManager.h"

namespace client {

COMPONENT(PVPHonorLabelItem, _background, _displayText);
COMPONENT(PVPHonorLabels, _labels);
COMPONENT(PVPHonorDropDownList, _honorsList, _first, _arrow, _honorCount, _options);
COMPONENT(LastStandHonorItem, m_Icon, m_IconName, m_Explain);

namespace {

// Visits in the dictionary's own order, passing over a name without a define and a level that the
// define lacks.
void ForEachKnown(const PVPHonors& honors, FunctionRef<void(const PVPHonorDefine&, const HonorLevel&)> visit) {
  for (const auto& [name, number] : honors) {
    const auto define = DefineManager::Instance().GetDefine<PVPHonorDefine>(name);
    if (const HonorLevel* level = define ? define->FindLevel(number) : nullptr) visit(*define, *level);
  }
}

}  // namespace

bool HasKnownHonors(const PVPHonors& honors) {
  bool isKnown = false;
  ForEachKnown(honors, [&](const auto&, const auto&) { isKnown = true; });
  return isKnown;
}

void PVPHonorLabelItem::Refresh(const PVPHonorDefine& define, const HonorLevel& level) {
  _background->SetSprite(SpriteAtlasHelper::GetSprite(level.SpriteAtlas, level.Background));
  _displayText->SetText(define.DisplayName);
  // A colour that does not parse leaves the label's present colour.
  if (const auto color = Color::Parse(level.LabelColor)) _displayText->SetColor(*color);
}

void PVPHonorLabels::Refresh(const PVPHonors& honors) {
  // Rows from an earlier call go first; otherwise a refresh would add to them.
  _labels.CleanPool();
  ForEachKnown(honors, [this](const auto& define, const auto& level) { _labels.GetPoolObj().Refresh(define, level); });
}

void PVPHonorDropDownList::Refresh(const PVPHonors& honors) {
  _options.CleanPool();
  int32_t count = 0;
  ForEachKnown(honors, [&](const auto& define, const auto& level) {
    // The count is compared before it grows, so the first known honour fills the closed list's
    // label. It goes into the options as well, which therefore hold the full set.
    if (count++ == 0) _first->Refresh(define, level);
    _options.GetPoolObj().Refresh(define, level);
  });
  _honorCount->SetText(count > 0 ? std::to_string(count) : "");
  _honorsList->SetActive(count > 0);
  // No honour hides the list, one shows it without an arrow and not to be opened, and two or more
  // let it open.
  _honorsList->SetInteractable(count > 1);
  _arrow->SetActive(count > 1);
}

void LastStandHonorItem::Refresh(const LastStandModeHonor& honor) {
  m_Icon->SetSprite(SpriteAtlasHelper::GetSprite(honor.SpriteAtlas, honor.Icon));
  m_IconName->SetText(honor.DisplayName);
  m_Explain->SetText(honor.Description);
}

}  // namespace client
