/*
 * Presents a won PVE level, may offer to double its drops, and leads on to the next level.
 * DoOpenStart wipes the state of the previous opening, so RefreshData has to come after it. Moving
 * on takes several steps: the click asks the fight to quit, the quit notice closes the view, and
 * the preview of the next level appears once closing is complete. The flags _quitting and
 * m_toNextLevel carry that intent from step to step.
 */
#include "appcore/fight/FightManager.h"
#include "client/platform/ads/SettleOffer.h"
#include "client/screens/lobby/SubSystemUnlockController.h"
#include "client/screens/pvemap/PVEMapTexts.h"
#include "client/screens/pvemap/Progress.h"
#include "client/screens/pvemap/PveResultViews.h"
#include "client/screens/pvemap/UIPveLevelAwardPreviewView.h"
#include "client/screens/pvemap/UIStoryLineView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "models/data/MapManager.h"

namespace client {

COMPONENT(UIPVEPassLevelV2View, _stars, _awardList, winSound, _adBtns, _normalBtns, _nextLevelTextBtn, _starInterval,
          _awardInterval, OnClickNextLevel);

void UIPVEPassLevelV2View::DoOpenStart() {
  BasePveFightResultView::DoOpenStart();
  _quitting = m_toNextLevel = false;
  _fightResult.Reset();
  // Remembered so that closing quits this fight and not one that has replaced it since.
  m_fight = FightManager::Instance().Controller();
  SetAdGroupBtnsActive(false);
  GetNode().Set("drops", 0);
  WhileOpen(FightManager::Instance().OnAfterNotifyQuitFight, this, &UIPVEPassLevelV2View::OnAfterNotifyQuitFight);
  WhileOpen(_adBtns->OnGranted, this, &UIPVEPassLevelV2View::OnDoubled);
  WhileOpen(_adBtns->OnLapsed, this, [this] { SetAdGroupBtnsActive(false); });
}

void UIPVEPassLevelV2View::DoOpenComplete() {
  BasePveFightResultView::DoOpenComplete();
  UISound::PlayOneShot(winSound);
}

void UIPVEPassLevelV2View::RefreshData(const Shared<PVELevel>& level, const Shared<PVEModeFightResult>& result) {
  _fightResult = result;
  // Without a next level the name stays empty, and GoToNextLevel then shows a hint instead of
  // closing.
  _nextLevelMapName = level->AbsoluteNext ? level->AbsoluteNext->MapName : "";
  ShowStars(result->Stars);
  if (!result->AwardDrops.IsAbsent()) PlayAwards();

  const bool mayDouble = !result->AwardDrops.empty() && level->LevelType != LevelType::Teaching;
  SetAdGroupBtnsActive(_adBtns->OfferDoubleAward(mayDouble));

  // Passed along as the story's follow-up, so the unlock check waits until the closing story is
  // over.
  const auto checkUnlocks = [] { SubSystemUnlockController::Instance().Check(); };
  if (level->EndStoryLineName.empty()) return checkUnlocks();
  UIStoryLineView::Play(level->EndStoryLineName, checkUnlocks);
}

void UIPVEPassLevelV2View::ShowStars(int32_t stars) {
  for (const auto& star : _stars) star->SetActive(false);
  const auto land = [this](size_t index) {
    _stars[index]->SetActive(true);
    UISound::PlayOneShot("Art/Sound/Star");
  };
  // The count is clamped before the loop, as a negative one would turn into a huge size_t. With 3
  // stars, the first lands at once, the second after one _starInterval and the third after two; a
  // count of 5 with three star nodes still lights three.
  for (size_t index = 0; index < std::min<size_t>(std::max(stars, 0), _stars.size()); ++index)
    index == 0 ? land(index) : static_cast<void>(CallAfter(index * _starInterval, [land, index] { land(index); }));
}

void UIPVEPassLevelV2View::PlayAwards() {
  // OnDoubled plays the awards again, perhaps while the first run is still dropping; two routines
  // would fill the same pool.
  if (m_awards) m_awards->Stop();
  const auto& drops = _fightResult->AwardDrops;
  GetNode().Set("drops", static_cast<int32_t>(drops.size()));
  m_awards = StartRoutine(DropAwards({drops.begin(), drops.end()}));
}

// Takes the list by value: the coroutine outlives the call that started it, and a reference could
// dangle across co_await.
Routine UIPVEPassLevelV2View::DropAwards(std::vector<Shared<DropResult>> drops) {
  _awardList.CleanPool();
  for (const auto& drop : drops) {
    _awardList.GetPoolObj().Refresh(*drop);
    co_await Seconds(_awardInterval);
  }
}

// The offer's group holds its own way on, which shows only after the offer has had two seconds to itself.
void UIPVEPassLevelV2View::SetAdGroupBtnsActive(bool active) {
  _adBtns->SetActive(active);
  _normalBtns->SetActive(!active);
  _nextLevelTextBtn->SetActive(false);
  // Cancels a reveal still pending from an offer that has since been taken or has lapsed.
  _seqWhenAdIsOn.Stop();
  if (active) _seqWhenAdIsOn.After(2000, &OpenScope(), [this] { _nextLevelTextBtn->SetActive(true); });
}

// The server pays the doubled drops as the fight is quit; the record shows them already.
void UIPVEPassLevelV2View::OnDoubled() {
  SetAdGroupBtnsActive(false);
  if (!_fightResult || _fightResult->AwardDrops.IsAbsent()) return;
  for (const auto& drop : _fightResult->AwardDrops) {
    // Changes the shared records in place, so a second pass would double them again. A drop with
    // IntValue 30 and StrValueCount 2 becomes 60 and 4; a ChapterElement becomes 60 and 2.
    drop->IntValue *= 2;
    if (drop->Type != DropType::ChapterElement) drop->StrValueCount *= 2;
  }
  PlayAwards();
}

void UIPVEPassLevelV2View::OnClickNextLevel() {
  const auto& fight = FightManager::Instance().Controller();
  if (!fight) return GoToNextLevel();
  // The success action is empty because OnAfterNotifyQuitFight does the moving on.
  _quitting = Request(fight->OnQuit, fight->Quit(), [] {});
}

void UIPVEPassLevelV2View::OnAfterNotifyQuitFight() {
  SetAdGroupBtnsActive(false);
  // A quit that this view did not ask for must not lead to the next level.
  if (!std::exchange(_quitting, false)) return;
  GoToNextLevel();
}

void UIPVEPassLevelV2View::GoToNextLevel() {
  if (_nextLevelMapName.empty()) return HintUtility::ShowHint(Language::PassAllPVELevels());
  m_toNextLevel = true;
  Close();
}

void UIPVEPassLevelV2View::DoCloseComplete() {
  StopRoutines();
  _awardList.CleanPool();
  // However the view closes, the fight it was opened for is quit if it is still the current one.
  if (const auto& fight = FightManager::Instance().Controller(); fight && m_fight == fight)
    ToastUnlessSuccess(fight->Quit());
  BasePveFightResultView::DoCloseComplete();
  // Read and cleared in one step, so a later close does not jump again.
  if (!std::exchange(m_toNextLevel, false)) return;
  const auto map = MapManager::Instance().GetMapByName(_nextLevelMapName);
  if (const auto level = map ? map->PVELevel() : nullptr) Adventure::ShowPreview(*level);
}

}  // namespace client
