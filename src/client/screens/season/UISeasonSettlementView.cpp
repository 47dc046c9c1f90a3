#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/season/SeasonRules.h"
#include "client/screens/season/SeasonTexts.h"
#include "client/screens/season/SeasonViews.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/dialogs/UITextDialogView.h"
#include "client/widgets/standing/DivisionWidgets.h"
#include "common/async/MessageLooper.h"
#include "engine/tween/Animator.h"
#include "engine/tween/NodeTweens.h"
#include "models/economy/AwardDefine.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/DivisionSeasonCourse.h"
#include "views/Season.h"

namespace client {

namespace {

// The course of the latest season that the player took part in.
Shared<DivisionSeasonCourse> LatestCourse(const Player& me) {
  const auto courses = me.DivisionSeasonCourses.Values();
  return courses.empty() ? nullptr : courses.back();
}

Shared<DivisionSeason> SeasonBefore(const DivisionSeason& season) {
  const auto& seasons = DivisionSeasonManager::Instance().Seasons;
  return seasons.HasIndex(season.Index - 1) ? seasons[season.Index - 1] : nullptr;
}

}  // namespace

// One panel of the settlement: it names the season that it speaks of and shows the division that the player ended
// that season in, with whichever of these widgets the panel has.
class UISeasonSettlementStep : public Component {
 public:
  void Refresh() {
    const auto me = PlayerManager::MyPlayer();
    const auto season = ShownSeason();
    if (!me || !season) return;
    preSeason = SeasonBefore(*season);
    if (m_DivisionName) m_DivisionName->SetText(season->Name);
    if (m_PreDivisionName && preSeason) m_PreDivisionName->SetText(preSeason->Name);
    ShowCourse(*me, *season, m_DivisionImg, m_SeasonRank);
    if (preSeason) ShowCourse(*me, *preSeason, m_PreSeasonImg, m_PreSeasonRank);
  }

  void Hide() { GetNode().SetActive(false); }
  void Show() { GetNode().SetActive(true); }

 private:
  // A season that the player has no course of leaves its widgets as they were.
  static void ShowCourse(const Player& me, const DivisionSeason& season, const Ref<DivsionIcon>& icon,
                         const Ref<DivsionLabel>& label) {
    const auto course = me.DivisionSeasonCourses.Find(season.Index);
    if (!course) return;
    if (icon) icon->Refresh(course->Exp());
    if (label) label->Refresh(course->Exp());
  }

  Ref<Label> m_DivisionName;
  Ref<Label> m_PreDivisionName;
  Ref<DivsionIcon> m_PreSeasonImg;
  Ref<DivsionIcon> m_DivisionImg;
  Ref<DivsionLabel> m_PreSeasonRank;
  Ref<DivsionLabel> m_SeasonRank;
  Ref<Button> m_NextBtn;
  Shared<DivisionSeason> preSeason;
};

COMPONENT(UISeasonSettlementStep, m_DivisionName, m_PreDivisionName, m_PreSeasonImg, m_DivisionImg, m_PreSeasonRank,
          m_SeasonRank, m_NextBtn);

// Tells a player back after a season how it went: the division they ended it in and its close award, or that they
// did not play it; then their division in the new season, and on to what the new season offers. One panel shows at a
// time.
class UISeasonSettlementView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    const auto me = PlayerManager::MyPlayer();
    const auto season = ShownSeason();
    for (const auto& step : Steps()) step->Hide();
    if (!me || !season) return;
    Refresh(*me);
    const auto course = LatestCourse(*me);
    if (!course) {
      UIViewManager::ShowView(views::UISeasonAwardPreviewView);
      Close();
    } else if (season->Index - course->Index() == 1 && !course->TakenCloseAward()) {
      m_PreSeasonRank->Show();
    } else {
      m_NoData->Show();
    }
  }

  std::array<Ref<UISeasonSettlementStep>, 4> Steps() const {
    return {m_PreSeasonRank, m_SeasonBox, m_NoData, m_SeasonRank};
  }

  // Each panel names its season and shows that season's end; the new season's division is the player's present one,
  // which holds before the new season has a course of theirs.
  using UIBaseView::Refresh;
  void Refresh(const Player& me) {
    for (const auto& step : Steps()) step->Refresh();
    m_DivisionIcon->Refresh(me.DivisionExp());
    m_DivsionLabel->Refresh(me.DivisionExp());
  }

  void OnClickPreSeasonNext() {
    m_PreSeasonRank->Hide();
    m_SeasonBox->Show();
  }

  // The close award of the division that the last season ended in, not of the present one.
  void OnClickSeasonBoxNext() {
    DivisionSeasonManager& seasons = DivisionSeasonManager::Instance();
    Request(seasons.OnTakeCloseAward, seasons.TakeCloseAward(), [this] {
      const auto course = LatestCourse(*PlayerManager::MyPlayer());
      const int32_t division = course ? DivisionManager::Instance().GetItem(course->Exp())->Division : -1;
      const auto& awards = DivisionSeasonManager::Instance().CloseAwards;
      if (awards.HasIndex(division))
        UIAwardView::ShowAwardView(std::vector<std::string>(awards[division].begin(), awards[division].end()),
                                   Language::GetAward());
      m_SeasonBox->Hide();
      m_SeasonRank->Show();
    });
  }

  void OnClickNoDataNext() {
    m_NoData->Hide();
    m_SeasonRank->Show();
  }

  void OnClickRankNext() {
    m_SeasonRank->Hide();
    UIViewManager::ShowView(views::UISeasonAwardPreviewView);
    Close();
  }

  Ref<UISeasonSettlementStep> m_PreSeasonRank;
  Ref<UISeasonSettlementStep> m_SeasonBox;
  Ref<UISeasonSettlementStep> m_NoData;
  Ref<UISeasonSettlementStep> m_SeasonRank;
  Ref<DivsionIcon> m_DivisionIcon;
  Ref<DivsionLabel> m_DivsionLabel;
};

COMPONENT(UISeasonSettlementView, m_PreSeasonRank, m_SeasonBox, m_NoData, m_SeasonRank, m_DivisionIcon, m_DivsionLabel,
          OnClickPreSeasonNext, OnClickSeasonBoxNext, OnClickNoDataNext, OnClickRankNext);

// Three pages on what a season offers. The last leads to the season's track, and the season's settlement is over.
class UISeasonAwardPreviewView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    ShowPage(0);
    const auto season = ShownSeason();
    for (size_t slot = 0; slot < m_AwardImgs.size(); ++slot) {
      const bool shown = season && slot < season->AwardIcons.size();
      m_AwardSlots.at(slot)->SetActive(shown);
      if (shown)
        m_AwardImgs[slot]->SetSprite(SpriteAtlasHelper::GetSprite(season->SpriteAtlas, season->AwardIcons[slot]));
    }
  }

  void ShowPage(size_t page) {
    const std::array pages{m_FirstPreview, m_SecondPreview, m_ThirdPreview};
    for (size_t index = 0; index < pages.size(); ++index) pages[index]->SetActive(index == page);
  }

  void OnClickFirstNext() { ShowPage(1); }
  void OnClickSecondNext() { ShowPage(2); }
  void OnClickThirdNext() {
    UIViewManager::ShowView(views::UISeasonMainView);
    ToastUnlessSuccess(PlayerController::Instance().RemoveHint(HintType::LastDivisionSeasonAward));
    Close();
  }

  Ref<Node> m_FirstPreview;
  Ref<Node> m_SecondPreview;
  Ref<Node> m_ThirdPreview;
  std::vector<Ref<Image>> m_AwardImgs;
  std::vector<Ref<Node>> m_AwardSlots;  // what holds each picture
};

COMPONENT(UISeasonAwardPreviewView, m_FirstPreview, m_SecondPreview, m_ThirdPreview, m_AwardImgs, m_AwardSlots,
          OnClickFirstNext, OnClickSecondNext, OnClickThirdNext);

// The box of the season's track reaching a new level; its button leads to the track. The old level's ring fills, and a
// moment later a green ring carries it over to the new box.
class UISeasonAwardLevelUpView : public UIBaseView {
 public:
  static constexpr int64_t MoveDelay = 1500;
  static constexpr float MoveSeconds = 1;

  void InitView(int32_t currentLevel, int32_t nextLevel) {
    m_CurrentLevel->SetText(ToText(currentLevel));
    m_NextLevel->SetText(ToText(nextLevel));
    m_Progress->SetActive(true);
    m_BlueRing->SetActive(true);
    m_GreenRing->SetPosition(m_OriginalPoint->Position());
  }

 private:
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    m_DBGreenLight->SetActive(true);
  }

  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    m_DBProgress->Play("newAnimation", 1);
    UISound::PlayOneShot(m_Clip);
    MessageLooper::Instance().DelayPost(MoveDelay, &OpenScope(), [this] { Move(); });
  }

  void Move() {
    m_Progress->SetActive(false);
    m_BlueRing->SetActive(false);
    Tweens::Move(m_GreenRing, m_Center->Position(), MoveSeconds).OnComplete(&OpenScope(), [this] {
      m_DBGreenLight->SetActive(false);
    });
  }

  void OnClickTake() {
    ClearAllSeasonViews();
    Close();
    UIViewManager::ShowView(views::UISeasonMainView);
  }

  Ref<Label> m_CurrentLevel;
  Ref<Label> m_NextLevel;
  Ref<Node> m_Center;
  Ref<Node> m_OriginalPoint;
  Ref<Node> m_Progress;
  Ref<Node> m_BlueRing;
  Ref<Node> m_GreenRing;
  Ref<Animator> m_DBProgress;
  Ref<Node> m_DBGreenLight;
  std::string m_Clip;
};

COMPONENT(UISeasonAwardLevelUpView, m_CurrentLevel, m_NextLevel, m_Center, m_OriginalPoint, m_Progress, m_BlueRing,
          m_GreenRing, m_DBProgress, m_DBGreenLight, m_Clip, OnClickTake);

void ShowSeasonLevelUp(int32_t currentLevel, int32_t nextLevel) {
  if (const auto view = UIViewManager::ShowView<UISeasonAwardLevelUpView>()) view->InitView(currentLevel, nextLevel);
}

// The close award of one division: its first award, which a click shows whole.
class UISeasonRankAwardItem : public Component {
 public:
  void Refresh(const Shared<AwardDefine>& define, const std::string& awardName) {
    m_AD = define;
    AwardName = awardName;
    m_Icon->SetSprite(define ? SpriteAtlasHelper::GetSprite(define->SpriteAtlas, define->Icon) : SpriteRef{});
    m_Amount->SetText(define ? ToText(define->Amount) : std::string());
  }

  // Marks the division's own card, and shows the division's badge.
  void ShowDivision(int32_t division, bool mine) {
    GetNode().Set("mine", mine);
    const auto first = DivisionManager::Instance().GetItem(division, 0, 0);
    m_Division->Refresh(first ? first->ThresholdExp : 0);
  }

 private:
  void OnClickAwardIcon() {
    if (!AwardName.empty()) UIAwardView::ShowAwardView({AwardName}, Language::AwardPreview());
  }

  Ref<DivsionIcon> m_Division;
  Ref<Image> m_Icon;
  Ref<Label> m_Amount;
  Shared<AwardDefine> m_AD;
  std::string AwardName;
};

COMPONENT(UISeasonRankAwardItem, m_Division, m_Icon, m_Amount, OnClickAwardIcon);

// The close awards of every division, with the player's own marked.
class UISeasonRankAwardView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    if (const auto me = PlayerManager::MyPlayer()) RefreshRank(me->DivisionExp());
  }

  void RefreshRank(int32_t exp) {
    const int32_t division = DivisionManager::Instance().GetItem(exp)->Division;
    const auto& awards = DivisionSeasonManager::Instance().CloseAwards;
    std::vector<std::pair<int32_t, std::string>> rows;
    for (int32_t index = 0; index < awards.Count(); ++index)
      if (!awards[index].empty()) rows.emplace_back(index, awards[index].front());
    m_Awards.Rebuild(rows, [division](UISeasonRankAwardItem& row, const std::pair<int32_t, std::string>& entry) {
      row.Refresh(DefineManager::Instance().GetDefine<AwardDefine>(entry.second), entry.second);
      row.ShowDivision(entry.first, entry.first == division);
    });
  }

  void OnClickHelp() {
    UITextDialogView::ShowTextDialog(Language::SeasonHelpViewTitleText(), Language::SeasonHelpViewText());
  }
  void OnClickClose() override { ClearAllSeasonViews(); }

  PooledRows<UISeasonRankAwardItem> m_Awards;
};

COMPONENT(UISeasonRankAwardView, m_Awards, OnClickHelp);

}  // namespace client
