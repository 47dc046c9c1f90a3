/*
 * Lets the player earn the free award by watching a video, from a button with a dot or from a view
 * that pictures the award. Both go through the same chain: the video is shown, its reward event
 * sends the request, and the reply opens the award view. The state of the award's mission decides
 * what each of them offers.
 */
#include "appcore/managers/progression/MissionManager.h"
#include "client/platform/ads/AdHelper.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/lobby/LobbyTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/currency/ShopRules.h"
#include "client/widgets/player/PlayerWidget.h"
#include "common/config/DefineManager.h"
#include "models/economy/AwardDefine.h"
#include "models/player/Player.h"

namespace client {

namespace {

// Finished means ready to be taken; once the award has been taken the state is Taken, and this
// turns false.
bool CanTakeFreeAward() { return ShopRules::FreeAwardState() == MissionState::Finished; }

// The award is asked for, and shown, even when the view has closed meanwhile.
void TakeFreeAward() {
  MissionManager& missions = MissionManager::Instance();
  Request(WhicheverScreen(), missions.OnTakeMissionAward,
          missions.TakeMissionAward(ShopRules::FreeAwardMission, MissionManager::AllAwards),
          [](const Shared<MissionDefine>& mission, int32_t awardIndex) {
            // The reply may carry no mission, and then there is nothing to show.
            if (mission) UIAwardView::ShowMissionAward(*mission, awardIndex);
          });
}

// Only the reward event asks for the award, so a video that ends without one earns nothing. A
// failure gives a hint, and other events are ignored.
void WatchForFreeAward() {
  AdHelper::Show(AdType::RewardVideo, AdPosIds::RewardVideoAdPosId, AdRemark::TakeFreePoint, [](AdEvent event) {
    if (event == AdEvent::Fail) HintUtility::ShowHint(Language::GetAdFail());
    if (event == AdEvent::Reward) TakeFreeAward();
  });
}

}  // namespace

// Earns the day's free award with a video, and has a dot until then. The dot follows the award's mission record.
class TakeDailyAdAwardBtn : public PlayerWidget {
 public:
  TakeDailyAdAwardBtn() : PlayerWidget({}, true) {}

 private:
  void Follow(Player& me, Subscriptions& following) override {
    following.Add(me.MissionRecords.OnAdd, this, &TakeDailyAdAwardBtn::Redraw);
    following.Add(me.MissionRecords.OnRemove, this, &TakeDailyAdAwardBtn::Redraw);
    following.Add(me.MissionRecords.OnItemChanged, this, &TakeDailyAdAwardBtn::Redraw);
  }
  // Redrawn whenever a mission record is added, removed or changed, so the dot goes out once the
  // record says that the award is taken.
  void ShowMine(Player&) override { _hint->SetActive(CanTakeFreeAward()); }

  // Finished starts the video and Taken explains why there is none; in any other state the tap
  // does nothing.
  void OnClick() {
    if (CanTakeFreeAward()) WatchForFreeAward();
    if (ShopRules::FreeAwardState() == MissionState::Taken) HintUtility::ShowHint(Language::DailyAdAwardTakenHint());
  }

  Ref<Node> _hint;
};

COMPONENT(TakeDailyAdAwardBtn, _hint, OnClick);

// Shows what the day's video earns.
class UIAdTakeFreePointView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    // This view does not follow the mission records, so it polls the state to keep the button
    // right, for instance after the award has been taken. It starts before the return below, so
    // the button is kept up to date even when the mission has no define.
    PollWhileOpen(250, this, [this] { _adBtn->SetInteractable(CanTakeFreeAward()); });
    const auto& defines = DefineManager::Instance();
    const auto mission = defines.GetDefine<MissionDefine>(ShopRules::FreeAwardMission);
    if (!mission) return;
    // Only the mission's first award is pictured, while TakeFreeAward asks for all of them.
    const auto award = defines.GetDefine<AwardDefine>(mission->Awards[0]);
    _awardIcon->SetSprite(SpriteAtlasHelper::GetSprite(award->SpriteAtlas, award->Icon));
    _awardDisplayText->SetText(award->Description);
  }

  void OnClickWatchAd() { WatchForFreeAward(); }

  Ref<Image> _awardIcon;
  Ref<Label> _awardDisplayText;
  Ref<Button> _adBtn;
};

COMPONENT(UIAdTakeFreePointView, _awardIcon, _awardDisplayText, _adBtn, OnClickWatchAd);

}  // namespace client
