// Finding a family, and answering the invitations of those that want the player.

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "client/screens/family/FamilyPages.h"
#include "client/screens/family/FamilyTexts.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/dialogs/UIInputDialogView.h"
#include "client/widgets/player/NicknameLabel.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "models/social/family/FamilyLevelManager.h"
#include "views/Family.h"

namespace client {

namespace {

// Passed to the page's timer as its period. Each tick works the remaining wait out afresh, so a
// late tick doesn't add up to a wrong time.
constexpr int64_t CooldownTick = 1000;
// Handed to the input dialog as the limit on a new family's name.
constexpr int32_t MaxFamilyNameLength = 7;

// The wait before the player may join again, below a day.
std::string CooldownText() {
  // The wait is split into parts for the text: 3725 seconds give 1 hour, 2 minutes and 5 seconds.
  // The parts leave out whole days. A current player is needed here, which the page's label checks
  // before it calls.
  const TimeSpan left =
      TimeSpan::FromSeconds(static_cast<double>(PlayerManager::MyPlayer()->JoinFamilyCdRemainingTime()));
  return Language::JoinFamilyCDDetailTip(left.Hours(), left.Minutes(), left.Seconds());
}

// The cooldown is told with the time that it has left.
void ShowJoinRefusal(int32_t code) {
  // Shared by the single and the batch join, so both word the cooldown alike. Other codes get
  // their general text.
  if (code == EC::JoinFamilyCding) return HintUtility::ShowHint(CooldownText());
  HintUtility::ShowHintAtErrorCode(code);
}

}  // namespace

// A family that was found, and whether the player has asked to join it.
class UIFamilyListItem : public Component {
 public:
  // Raised with the family once the server has the request.
  Event<int64_t> OnAsked;

  // The caller says whether the family was asked, as the search result doesn't hold it. Text and
  // button state are set both ways, so a row that showed another family before keeps nothing of
  // it.
  void Refresh(const Shared<FamilySearchResult>& found, bool asked) {
    m_FSR = found;
    m_labFamilyName->SetText(found->Name);
    m_labNickName->Refresh(found->OwnerNickName, found->IsOwnerValidVip(), found->OwnerVipLevel());
    m_labCount->SetText(Format("{0}/{1}", found->MemberCount, FamilySearchResult::MaxMemberCount));
    m_labActive->SetNumber(found->Vitality);
    // The level isn't part of the search result; it is looked up from the vitality, and the lookup
    // must find an entry.
    m_imgBadge->SetSprite(FamilyBadge(FamilyLevelManager::Instance().GetItem(found->Vitality)->Level));
    m_imgVip->SetActive(found->IsValidVip());
    m_btnJoin->SetText(asked ? Language::RequestSent() : Language::FamilyJoin());
    m_btnJoin->SetInteractable(!asked);
  }

 private:
  void OnClickJoin() {
    FamilyManager& families = FamilyManager::Instance();
    RequestShowingRefusal(
        EnabledScope(), families.OnJoinFamily, families.JoinFamily(m_FSR->FamilyId),
        [this, asked = m_FSR->FamilyId] {
          HintUtility::ShowHint(Language::JoinFamilySuccess());
          OnAsked(asked);
        },
        &ShowJoinRefusal);
  }

  Ref<Image> m_imgBadge;
  Ref<Label> m_labFamilyName;
  Ref<NicknameLabel> m_labNickName;
  Ref<Label> m_labCount;
  Ref<Label> m_labActive;
  Ref<Node> m_imgVip;
  Ref<Button> m_btnJoin;
  // Kept for the join button, so Refresh must have run before a click.
  Shared<FamilySearchResult> m_FSR;
};

COMPONENT(UIFamilyListItem, m_imgBadge, m_labFamilyName, m_labNickName, m_labCount, m_labActive, m_imgVip, m_btnJoin,
          OnClickJoin);
// The timer and the set of asked families are left out, being the page's own state rather than
// parts of its scene.
COMPONENT(UIFamilyListPage, m_ItemRoot, m_empty, m_labSearch, m_joinFamilyCdTimeHint, OnClickSearch, OnClickRefresh,
          OnClickJoinAll, OnClickInvite, OnClickCreateFamily);

// Draws the results that FamilyManager still holds and sends no request. New ones are asked for by
// OnClickRefresh or a search.
void UIFamilyListPage::OnEnabled() {
  WhileEnabled(FamilyManager::Instance().OnMyFamilyChanged, this,
               &UIFamilyListPage::RefreshJoinFamilyCdTimeHintLabelStatus);
  // The first call comes at once, and it stops the timer again when there is no wait to show.
  m_joinFamilyCdTimer.NowAndEvery(CooldownTick, this, &UIFamilyListPage::RefreshJoinFamilyCdTimeHintLabelStatus);
  Refresh();
}

// The rows aren't redrawn here. At the next Refresh, families asked during an earlier opening can
// be asked again.
void UIFamilyListPage::Clear() {
  m_labSearch->SetText("");
  m_asked.clear();
}

// The subscription made in OnEnabled ends with its scope, but the timer has to be stopped by hand.
void UIFamilyListPage::OnDisabled() { m_joinFamilyCdTimer.Stop(); }

void UIFamilyListPage::RefreshJoinFamilyCdTimeHintLabelStatus() {
  const auto& me = PlayerManager::MyPlayer();
  // The order matters: the player is tested before the remaining time is read, and CooldownText,
  // which makes no such test, runs just when this is true. A remaining time of 0 hides the label.
  const bool waits = !FamilyManager::MyFamily() && me && me->JoinFamilyCdRemainingTime() > 0;
  m_joinFamilyCdTimeHint->SetActive(waits);
  if (waits) m_joinFamilyCdTimeHint->SetText(CooldownText());
  // Nothing is left to count down.
  if (!waits) m_joinFamilyCdTimer.Stop();
}

// Rebuilds the whole list from the manager's results and the asked set. An accepted request comes
// back here through the row's OnAsked and MarkAsked, which is how its button turns to the sent
// state.
void UIFamilyListPage::Refresh() {
  m_ItemRoot.Rebuild(FamilyManager::Instance().SearchResults,
                     [this](Node& row, const Shared<FamilySearchResult>& found) {
                       const auto item = row.GetComponent<UIFamilyListItem>();
                       item->OnAsked.Add(this, &UIFamilyListPage::MarkAsked);
                       item->Refresh(found, m_asked.contains(found->FamilyId));
                     });
  m_empty->SetActive(m_ItemRoot.IsEmpty());
}

// A family that is already in the set changes nothing there, and the list is still redrawn.
void UIFamilyListPage::MarkAsked(int64_t familyId) {
  m_asked.insert(familyId);
  Refresh();
}

void UIFamilyListPage::OnClickSearch() {
  // Input of blanks alone, such as three spaces, trims to nothing and is turned down. An empty
  // condition must not go on from here, because Search takes it as the request of OnClickRefresh.
  const std::string condition(Trim(m_labSearch->Text()));
  if (condition.empty()) return HintUtility::ShowHint(Language::FindCantBeEmpty());
  Search(condition);
}

// Also called by the family view, once it is open and after the player has left a family. With a
// family held, the list is hidden and nothing is asked.
void UIFamilyListPage::OnClickRefresh() {
  if (FamilyManager::MyFamily()) return;
  Search("");
}

// An empty condition asks for families without a filter. The answer carries no list to the
// callbacks; they read SearchResults, which the manager has updated by then.
void UIFamilyListPage::Search(const std::string& condition) {
  FamilyManager& families = FamilyManager::Instance();
  const auto show = [this] {
    Refresh();
    if (FamilyManager::Instance().SearchResults.empty()) HintUtility::ShowHint(Language::NotFoundEligibleFamilies());
  };
  // A refusal keeps the page that was held.
  Request(EnabledScope(), families.OnSearchFamilies, families.SearchFamilies(condition), show,
          [this](int32_t) { Refresh(); });
}

void UIFamilyListPage::OnClickJoinAll() {
  FamilyManager& families = FamilyManager::Instance();
  RequestShowingRefusal(
      EnabledScope(), families.OnBatchJoinFamilies, families.BatchJoinFamiliesBySearchResults(),
      [this] {
        HintUtility::ShowHint(Language::JoinFamilySuccess());
        // The families are all marked before one Refresh. Calling MarkAsked for each would rebuild
        // the list once per family.
        for (const auto& found : FamilyManager::Instance().SearchResults) m_asked.insert(found->FamilyId);
        Refresh();
      },
      &ShowJoinRefusal);
}

// Opens the invitations that the player has received; it sends none.
void UIFamilyListPage::OnClickInvite() { UIViewManager::ShowView(views::UIFamilyInvitedView); }

// The question names the cost from Misc, and the request goes out after the player confirms. The
// success callback is empty because the change of family is what moves the view on.
void UIFamilyListPage::OnClickCreateFamily() {
  const std::string hint = Language::CreateFamilyHint(Misc::Get()->CreateFamilyCost);
  UIInputDialogView::ShowDialog(Language::CreateFamily(), hint,
                                Bind(this,
                                     [this](bool confirmed, const std::string& name) {
                                       if (!confirmed) return;
                                       Logger::LogInfo("Creating the family {0}", name);
                                       FamilyManager& families = FamilyManager::Instance();
                                       // The family view turns to the new family's page, as it follows the family.
                                       Request(EnabledScope(), families.OnCreateFamily, families.CreateFamily(name),
                                               [] {});
                                     }),
                                MaxFamilyNameLength);
}

// One invitation, with its answers.
class UIFamilyInviteItem : public Component {
 public:
  // Keeps the invitation as well as drawing it, since both answers need its family id.
  void Refresh(const Shared<FamilyJoinInvite>& invite) {
    m_FJI = invite;
    m_labFamilyName->SetText(invite->FamilyName());
    m_labOwnerName->Refresh(invite->OwnerNickName(), invite->IsOwnerValidVip(), invite->OwnerVipLevel());
    m_imgVip->SetActive(invite->IsValidVip());
  }

 private:
  // The invitation leaves the list before the answer comes, so the request outlives its row. Once in the family, the
  // player has no invitations left to answer; the family view turns to the family's page, as it follows the family.
  void OnClickAccept() {
    FamilyManager& families = FamilyManager::Instance();
    // The callback captures nothing of the row, so it can still run when the row is gone or shows
    // another invitation.
    Request(WhicheverScreen(), families.OnAcceptJoinInvite, families.AcceptJoinInvite(m_FJI->FamilyId()),
            [] { UIViewManager::HidView(views::UIFamilyInvitedView); });
  }

  void OnClickReject() {
    FamilyManager& families = FamilyManager::Instance();
    // Success needs no step here: the view redraws when the invitation is removed from the
    // player's collection.
    Request(EnabledScope(), families.OnRejectJoinInvite, families.RejectJoinInvite(m_FJI->FamilyId()), [] {});
  }

  Ref<Label> m_labFamilyName;
  Ref<NicknameLabel> m_labOwnerName;
  Ref<Node> m_imgVip;
  Shared<FamilyJoinInvite> m_FJI;
};

// The invitations that wait for the player's answer. The list follows them as the server changes them.
class UIFamilyInvitedView : public UIBaseView {
  // Subscribes first, then draws the invitations that were there before the view opened. The
  // player must exist by now.
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    auto& invites = PlayerManager::MyPlayer()->FamilyJoinInvites;
    WhileOpen(invites.OnAdd, this, &UIFamilyInvitedView::ShowInvites);
    WhileOpen(invites.OnRemove, this, &UIFamilyInvitedView::ShowInvites);
    ShowInvites();
  }

  // Runs on each addition and removal and rebuilds the whole list, so the empty sign always
  // matches the rows.
  void ShowInvites() {
    m_ItemRoot.Rebuild(PlayerManager::MyPlayer()->FamilyJoinInvites.Values(),
                       [](Node& row, const Shared<FamilyJoinInvite>& invite) {
                         row.GetComponent<UIFamilyInviteItem>()->Refresh(invite);
                       });
    m_empty->SetActive(m_ItemRoot.IsEmpty());
  }

  PooledRows<Node> m_ItemRoot;
  Ref<Node> m_empty;
};

// A badge that lights while invitations wait, wherever it is placed. It follows the player's invitations, so it needs
// no timer.
class UIFamilyInvitedHint : public Component {
  void OnEnabled() override {
    WhileEnabled(PlayerManager::Instance().OnMyPlayerChanged, this, &UIFamilyInvitedHint::Follow);
    Follow();
  }

  // These subscriptions are held by hand, so they are dropped here rather than by the enabled
  // scope.
  void OnDisabled() override { m_invites.Clear(); }

  // Clearing first lets go of the former player's collection and keeps a second call from
  // subscribing twice. Without a player nothing is followed, and Refresh puts the badge out.
  void Follow() {
    m_invites.Clear();
    if (const auto& me = PlayerManager::MyPlayer()) {
      m_invites.Add(me->FamilyJoinInvites.OnAdd, this, &UIFamilyInvitedHint::Refresh);
      m_invites.Add(me->FamilyJoinInvites.OnRemove, this, &UIFamilyInvitedHint::Refresh);
    }
    Refresh();
  }

  void Refresh() {
    const auto& me = PlayerManager::MyPlayer();
    m_image->SetActive(me && !me->FamilyJoinInvites.empty());
  }

  Ref<Node> m_image;
  // Bound to one player's collection, so it is renewed whenever the player changes, while the
  // subscription to that change lasts as long as the component is enabled.
  Subscriptions m_invites;
};

COMPONENT(UIFamilyInviteItem, m_labFamilyName, m_labOwnerName, m_imgVip, OnClickAccept, OnClickReject);
COMPONENT(UIFamilyInvitedView, m_ItemRoot, m_empty);
COMPONENT(UIFamilyInvitedHint, m_image);

}  // namespace client
