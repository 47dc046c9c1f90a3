/*
 * Opens the award view over whatever is on screen and fills it with small cells or one big award.
 * The static entry points all go through ShowEmpty, which resets the view, and then add their own
 * content. Code that knows only IAwardScreen gets here through the adapter installed at start-up.
 */
#include "client/screens/award/UIAwardView.h"

#include "client/screens/award/AwardTexts.h"
#include "client/ui/Views.h"
#include "client/widgets/awards/AwardScreen.h"
#include "common/config/DefineManager.h"
#include "common/core/log/Logger.h"
#include "models/economy/AwardDefine.h"
#include "views/Award.h"

namespace client {

namespace {

struct SAwardItem {
  Shared<AwardDefine> Define;
  int32_t Amount;
};

// Awards of the same type and item become one entry, at the place and with the definition of the
// first: 5 of A, 1 of B and 3 of A give 8 of A, then 1 of B. The sum is kept beside the definition
// because that is shared and must not change. Entries must not be null.
std::vector<SAwardItem> Merge(const std::vector<Shared<AwardDefine>>& awards) {
  std::vector<SAwardItem> items;
  for (const auto& award : awards) {
    const auto same = std::ranges::find_if(items, [&](const SAwardItem& item) {
      return item.Define->Type == award->Type && item.Define->ItemName == award->ItemName;
    });
    if (same == items.end())
      items.push_back({award, award->Amount});
    else
      same->Amount += award->Amount;
  }
  return items;
}

// What the code beneath the screens gives shows here.
class AwardScreen : public IAwardScreen {
 public:
  void ShowAwards(const std::vector<Shared<AwardDefine>>& awards, const std::string& title) override {
    UIAwardView::ShowAwardView(awards, title);
  }
  void ShowMissionAward(const MissionDefine& mission, int32_t awardIndex) override {
    UIAwardView::ShowMissionAward(mission, awardIndex);
  }
};

// The constant exists for its initialiser, which installs the adapter as the program's static
// objects are set up.
[[maybe_unused]] const bool installed = IAwardScreen::Install(New<AwardScreen>());

}  // namespace

COMPONENT(UIAwardView, m_pnlAward, m_BigAwardItem, m_labTitle, m_buttonText);

void UIAwardView::ShowAwardView(const std::string& awardName, const std::string& title) {
  ShowAwardView(std::vector{awardName}, title);
}

void UIAwardView::ShowAwardView(const std::vector<Shared<AwardDefine>>& awards, const std::string& title) {
  // The view opens even when the list is empty.
  const auto view = ShowEmpty(title);
  if (!view) return;
  for (const auto& [define, amount] : Merge(awards)) view->m_pnlAward.GetPoolObj().Refresh(*define, amount, true);
}

void UIAwardView::ShowAwardView(const std::vector<std::string>& awardNames, const std::string& title) {
  std::vector<Shared<AwardDefine>> awards;
  for (const std::string& name : awardNames) {
    if (const auto define = DefineManager::Instance().GetDefine<AwardDefine>(name))
      awards.push_back(define);
    else
      Logger::LogError("ShowAwardView Award Define is null:{0}", name);
  }
  ShowAwardView(awards, title);
}

void UIAwardView::ShowAwardView(const BoxAwardDefine& award, const std::string& title) {
  if (const auto view = ShowEmpty(title)) view->m_pnlAward.GetPoolObj().Refresh(award, true);
}

void UIAwardView::ShowPropsView(const PropsDefine& props, const std::string& title, Action onClosed) {
  const auto view = ShowEmpty(title);
  if (!view) return;
  // Stored only once the view is there; if it cannot be shown, onClosed is dropped without being
  // called.
  view->m_onClosed = std::move(onClosed);
  view->m_pnlAward.GetPoolObj().Refresh(props, true);
}

void UIAwardView::ShowBigAwardView(const std::string& awardName, const std::string& title) {
  // Looked up before the view is opened, so an unknown name opens nothing rather than an empty
  // view.
  const auto define = DefineManager::Instance().GetDefine<AwardDefine>(awardName);
  if (const auto view = define ? ShowEmpty(title, true) : nullptr) view->m_BigAwardItem->Refresh(*define);
}

void UIAwardView::ShowMissionAward(const MissionDefine& mission, int32_t awardIndex) {
  // For a mission with a choice only the award at awardIndex is shown, and the index must lie
  // within Awards. Otherwise the index is ignored and all awards are listed, except for a division
  // season, which shows nothing here.
  if (mission.SelectableAwards)
    ShowBigAwardView(mission.Awards[awardIndex], Language::GetAward());
  else if (mission.Type != MissionType::DivisionSeason)
    ShowAwardView(mission.Awards, Language::GetAward());
}

Ref<UIAwardView> UIAwardView::ShowEmpty(const std::string& title, bool big) {
  auto view = UIViewManager::ShowView<UIAwardView>();
  if (!view) return nullptr;
  // A preview is recognised by its title alone, so a caller must pass exactly this text to get the
  // other button and no sound.
  const bool isPreview = title == Language::AwardPreview();
  view->m_labTitle->SetText(title);
  view->m_buttonText->SetText(isPreview ? Language::GotIt() : Language::TakeIt());
  // The view may still hold the cells of its last showing; they go back before new ones are taken.
  view->m_pnlAward.CleanPool();
  view->m_pnlAward.Container().SetActive(!big);
  view->m_BigAwardItem->SetActive(big);
  if (!isPreview) UISound::PlayOneShot("Art/Sound/Award");
  return view;
}

void UIAwardView::DoCloseComplete() {
  UIBaseView::DoCloseComplete();
  // The callback is taken out before it runs, so it runs once, and one that opens this view again
  // can set a new callback without having it wiped afterwards.
  if (const Action onClosed = std::exchange(m_onClosed, {})) onClosed();
}

}  // namespace client
