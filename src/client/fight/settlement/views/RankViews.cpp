/*
 * Shows a ranked or last stand result in steps: place and experience, division, then the best
 * three. The first two steps can be entered in two ways: `LeadOn` stores what to open next and
 * then calls `SetData`, while `SetData` alone leaves the next step empty, so that a chain
 * listening for the close decides. The division view keeps the shared result from its filling to
 * its closing, because the video offer, the climb and the protection hint all read it once the
 * view has opened.
 */
#include "client/fight/settlement/views/RankViews.h"

#include "appcore/account/PlayerManager.h"
#include "client/fight/settlement/SettlementTexts.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/fight/settlement/views/WatchOffer.h"
#include "client/fight/settlement/widgets/DivisionClimb.h"
#include "client/platform/ads/SettleOffer.h"
#include "client/ui/Views.h"
#include "client/ui/hints/UIDrawerHintView.h"
#include "client/widgets/player/Avatar.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/PlayerBadges.h"
#include "views/Settlement.h"

namespace client {

// One card of the best-three view. The view hides its cards before each filling, so a card turns
// itself on here, and a place that no line claims stays hidden.
class FightResultRankTopPlayer : public Component {
 public:
  void SetPlayerInfo(bool isLastStandMode, const IPlayerFightResult& line, const PlayerInfo& player) {
    SetActive(true);
    _avatar->Refresh(player.Fashion);
    ShowHead(*_playerHeadIcon, player);
    _nickName->SetText(player.NickName);
    // The player's own card has no like button.
    _likeButton->SetActive(player.UserId != PlayerManager::MyUserId());
    _likeButton->Refresh(player.UserId, player.LikeCount);
    // The same label serves both modes: defeated opponents in a last stand, otherwise erased cells
    // against the line's maximum of valid cells.
    _defeatPlayerCount->SetText(isLastStandMode ? Language::DefeatCount(line.DefeatCount)
                                                : Language::EraseCount(line.EraseCount, line.ValidCellsMaxCount));
    _maxCombo->SetText(Language::MaxCombo(line.MaxComboCount));
  }

 private:
  Ref<Avatar> _avatar;
  Ref<HeadIcon> _playerHeadIcon;
  Ref<Label> _nickName, _defeatPlayerCount, _maxCombo;
  Ref<LikeButton> _likeButton;
};

COMPONENT(RankStepView);
COMPONENT(UIRankScoreFightResultView, exp, _watchOffer);
COMPONENT(UIRankDivisionFightResultView, _climb, _watchAdBtn, gotoNextStepBtn, _protectDivisionIsAppliedLabel);
COMPONENT(UILastStandRankTop3View, _top);
COMPONENT(FightResultRankTopPlayer, _avatar, _playerHeadIcon, _nickName, _defeatPlayerCount, _maxCombo, _likeButton);

// Forgets the follow-up of an earlier showing. Without this, a view used again through `SetData`
// would lead on from an old result when the player closes it.
void RankStepView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_showNextView = nullptr;
}

// `std::exchange` empties the member before the call, so a second press finds nothing to open, and
// the callable lives on in a temporary even if the view that it opens resets this one.
void RankStepView::OnClickClose() {
  Close();
  if (m_showNextView) std::exchange(m_showNextView, nullptr)();
}

namespace {

template <class Step>
Ref<UIBaseView> OpenLeading(const PvpResult& result) {
  const Ref<Step> view = UIViewManager::ShowView<Step>();
  if (view) view->LeadOn(result);
  return view;
}

}  // namespace

Ref<UIBaseView> OpenRankSteps(const PvpResult& result) { return OpenLeading<UIRankScoreFightResultView>(result); }

// `SetData` makes no offer, so one left from an earlier showing has to be withdrawn here.
void UIRankScoreFightResultView::DoResetOpening() {
  RankStepView::DoResetOpening();
  _watchOffer->Withdraw();
}

void UIRankScoreFightResultView::LeadOn(const PvpResult& result) {
  // The capture copies the shared pointer, which keeps the result alive until the player closes
  // the view. The opened view is not looked at: if the division's cannot be shown, the road ends
  // there.
  LeadTo([result] { OpenLeading<UIRankDivisionFightResultView>(result); });
  SetData(result->IsWin, result->Ranking, result->Score);
  _watchOffer->Offer(result);
}

void UIRankScoreFightResultView::SetData(bool isWin, int32_t ranking, int32_t expDelta) {
  GetNode().Set("won", isWin);
  GetNode().Set("place", ranking);
  CountUp(*exp, expDelta, ExpChangeText);
}

void UIRankDivisionFightResultView::LeadOn(const PvpResult& result) {
  LeadTo([result] { OpenMVPSettlementView(result); });
  SetData(result);
}

// Draws the division as it stood before the fight; the score is added later by the climb. Both
// buttons stay hidden until the view has finished opening.
void UIRankDivisionFightResultView::SetData(const Shared<IRankModeFightResult>& result) {
  m_result = result;
  GetNode().Set("won", result->IsWin);
  _climb->Show(result->PlayerInfo->DivisionExp);
  _watchAdBtn->SetActive(false);
  gotoNextStepBtn->SetActive(false);
  _protectDivisionIsAppliedLabel->SetActive(result->DivisionFallDown && result->AppliedDivisionProtection);
}

void UIRankDivisionFightResultView::DoOpenComplete() {
  RankStepView::DoOpenComplete();
  constexpr double GoOnDelay = 3;
  // The button appears after 3 seconds, or with no delay when the protection label already shows.
  // The end of the climb shows it too, whichever comes first; while a video is on offer the climb
  // waits, and this timer is what keeps a way forward.
  CallAfter(_protectDivisionIsAppliedLabel->ActiveSelf() ? 0 : GoOnDelay, [this] { gotoNextStepBtn->SetActive(true); });

  const PlayerInfo& player = *m_result->PlayerInfo;
  // A video is worth offering just for a fall that no protection has stopped yet and that the
  // player's profile lets a video prevent.
  const bool mayBeProtected = m_result->DivisionFallDown && !m_result->AppliedDivisionProtection &&
                              !player.DivisionInProtection && player.DivisionInProtectionByAd;
  // Without an offer the climb plays at once. With one, it waits for the offer to lapse; a granted
  // protection goes to `OnProtected`, which plays no climb.
  if (!_watchAdBtn->OfferProtection(mayBeProtected)) return PlayAnimation();
  WhileOpen(_watchAdBtn->OnGranted, this, &UIRankDivisionFightResultView::OnProtected);
  WhileOpen(_watchAdBtn->OnLapsed, this, &UIRankDivisionFightResultView::PlayAnimation);
}

void UIRankDivisionFightResultView::DoCloseStart() {
  UIDrawerHintView::HideHint();
  // The view may close before it was filled, hence the check.
  if (m_result) PlaySettleSound(m_result->IsWin);
  RankStepView::DoCloseStart();
}

void UIRankDivisionFightResultView::PlayAnimation() {
  _climb->Play(m_result->Score, [this] { gotoNextStepBtn->SetActive(true); });
  ExplainProtection();
}

// The views that follow show the same record.
void UIRankDivisionFightResultView::OnProtected() {
  // A loss of 20 becomes 0 in the shared result itself. The climb still stands at the experience
  // drawn by `SetData`, which is the right picture for no change.
  m_result->Score = 0;
  _protectDivisionIsAppliedLabel->SetActive(true);
}

void UIRankDivisionFightResultView::ExplainProtection() const {
  const auto picture = [](const char* name) { return SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::Props, name); };
  if (m_result->ModifyScoreReason == ModifyFightResultScoreReason::PropsProtectScore) {
    UIDrawerHintView::ShowHint(Language::ScoreProtectionHintTitle(), Language::ScoreProtectionHintText(),
                               picture("DivisionScoreProtection"));
  } else if (m_result->ModifyScoreReason == ModifyFightResultScoreReason::PropsProtectDivision) {
    UIDrawerHintView::ShowHint(Language::DivisionProtectionHintTitle(), Language::DivisionProtectionHintText(),
                               picture("DivisionProtection"));
  }
}

void UILastStandRankTop3View::SetData(bool isLastStandMode, const IForechPlayerFightResult& result) {
  for (const auto& card : _top) card->SetActive(false);
  result.Foreach([&](const Shared<IPlayerFightResult>& line, const Shared<PlayerInfo>& player) {
    // Place 1 goes to card 0 and place 3 to card 2; with three cards, place 4 is skipped, and so
    // is a place of 0, which would otherwise index before the first card. If two lines share a
    // place, the later one overwrites the card.
    if (line->Ranking >= 1 && line->Ranking <= std::ssize(_top))
      _top[static_cast<size_t>(line->Ranking - 1)]->SetPlayerInfo(isLastStandMode, *line, *player);
    return true;
  });
}

}  // namespace client
