#include "appcore/account/PlayerController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/season/SeasonRules.h"
#include "client/screens/season/SeasonTexts.h"
#include "client/screens/season/SeasonViews.h"
#include "client/ui/Views.h"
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

// Tells a player back after a season how it went: the division they ended it in and its close award, or that they
// did not play it; then their division in the new season, and on to what the new season offers.
class UISeasonSettlementView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    const auto me = PlayerManager::MyPlayer();
    const auto season = ShownSeason();
    for (const auto& panel : {m_PreSeasonRank, m_SeasonBox, m_NoData, m_SeasonRank}) panel->SetActive(false);
    if (!me || !season) return;
    Refresh(*me, *season);
    const auto course = LatestCourse(*me);
    if (!course) {
      UIViewManager::ShowView(views::UISeasonAwardPreviewView);
      Close();
    } else if (season->Index - course->Index() == 1 && !course->TakenCloseAward()) {
      m_PreSeasonRank->SetActive(true);
    } else {
      m_NoData->SetActive(true);
    }
  }

  using UIBaseView::Refresh;
  void Refresh(const Player& me, const DivisionSeason& season) {
    if (const auto before = SeasonBefore(season)) {
      for (const auto& label : {m_PreSeasonLable, m_BoxSeasonLable, m_NoDataLable}) label->SetText(before->Name);
    }
    m_RankLable->SetText(season.Name);
    m_DivisionIcon->Refresh(me.DivisionExp());
    m_DivsionLabel->Refresh(me.DivisionExp());
    if (const auto course = LatestCourse(me)) {
      m_PreIcon->Refresh(course->Exp());
      m_PreDivsionLabel->Refresh(course->Exp());
    }
  }

  void OnClickPreSeasonNext() {
    m_PreSeasonRank->SetActive(false);
    m_SeasonBox->SetActive(true);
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
      m_SeasonBox->SetActive(false);
      m_SeasonRank->SetActive(true);
    });
  }

  void OnClickNoDataNext() {
    m_NoData->SetActive(false);
    m_SeasonRank->SetActive(true);
  }

  void OnClickRankNext() {
    m_SeasonRank->SetActive(false);
    UIViewManager::ShowView(views::UISeasonAwardPreviewView);
    Close();
  }

  Ref<Node> m_PreSeasonRank;
  Ref<Node> m_SeasonBox;
  Ref<Node> m_NoData;
  Ref<Node> m_SeasonRank;
  Ref<Label> m_PreSeasonLable;
  Ref<DivsionIcon> m_PreIcon;
  Ref<DivsionLabel> m_PreDivsionLabel;
  Ref<Label> m_BoxSeasonLable;
  Ref<Label> m_NoDataLable;
  Ref<Label> m_RankLable;
  Ref<DivsionIcon> m_DivisionIcon;
  Ref<DivsionLabel> m_DivsionLabel;
};

COMPONENT(UISeasonSettlementView, m_PreSeasonRank, m_SeasonBox, m_NoData, m_SeasonRank, m_PreSeasonLable, m_PreIcon,
          m_PreDivsionLabel, m_BoxSeasonLable, m_NoDataLable, m_RankLable, m_DivisionIcon, m_DivsionLabel,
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
