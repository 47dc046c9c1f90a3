/*
 * Shows a player's space on tabs: home page, photos, honours and message board. QueryInfo switches
 * the space to a player: it stores the id, loads the pages that are active now, and passes the
 * profile to the home page when the answer comes. The remaining pages load when their tab is
 * clicked. The space and its home page each hold the id and each decide by it whether the space is
 * the player's own, which is what permits editing. Changes to the own profile are followed by a
 * new query, so the page shows what the server holds.
 */
#include "client/screens/playerspace/UIPlayerSpaceView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/MessageBoard.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/screens/messageboard/UIOfflineMessagePage.h"
#include "client/screens/playerspace/HonourPage.h"
#include "client/screens/playerspace/PhotoPage.h"
#include "client/screens/playerspace/PlayerSpaceTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/player/Avatar.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "client/widgets/player/PlayerBadges.h"
#include "client/widgets/standing/DivisionWidgets.h"
#include "client/widgets/standing/ScoreWidgets.h"
#include "common/core/Strings.h"
#include "engine/services/Desktop.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/data/pve/PVELevel.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "models/progression/DivisionManager.h"
#include "views/PlayerSpace.h"

namespace client {

namespace {

constexpr int32_t MaxSignatureLength = 30;  // in letters, as the field and the server count

// The rate is already in percent, and the cast drops the fraction: 66.9 reads 66%, and 0.5 reads
// 0%.
std::string Percent(float rate) { return Format("{0}%", static_cast<int32_t>(rate)); }

}  // namespace

COMPONENT(UIPlayerInfoHome, m_HeadIcon, m_labNickName, m_labID, m_labDivsion, m_DivsionIcon, m_DivisionStar,
          m_labScoreLevel, m_labScoreExp, m_togMale, m_Avatar, m_labAge, m_labLocation, m_edtMem, m_labFunCount,
          m_labFunWinRate, m_labRankCount, m_labRankWinRate, m_labMaxDivsion, m_DivisionStarMax, m_DivsionIconMax,
          m_labMaxScoreLevel, m_MaxScoreIcon, m_labPVELastLevel, m_labPVETotalStar, m_labFamilyName, m_btnLike,
          m_btnModify, m_content, OnClickID, OnClickHeadIcon, OnClickModify, OnEndEditMemo);
COMPONENT(UIPlayerSpaceView, m_pnlTypes, m_InfoHome, m_PhotoPage, m_HonourPage, m_OfflineMessagePage, OnClickPhoto,
          OnClickHonour, OnClickOfflinePage);

void UIPlayerInfoHome::OnEnabled() { WhileEnabled(m_HeadIcon->OnClickEvent, this, &UIPlayerInfoHome::OnClickHeadIcon); }

// An id of 0 means that nobody is shown, so it never counts as the own space, even if MyUserId()
// is 0 as well.
bool UIPlayerInfoHome::IsOwn() const { return m_UserId != 0 && m_UserId == PlayerManager::MyUserId(); }

void UIPlayerInfoHome::Clear() {
  // With the id at 0, IsOwn is false, so the edit handlers do nothing until the next Refresh.
  m_UserId = 0;
  m_content->SetActive(false);
  m_edtMem->SetTextWithoutNotify("");
}

void UIPlayerInfoHome::Refresh(const PlayerInfo& info) {
  // Must come before IsOwn, which reads it; otherwise the page would be judged by the player shown
  // before.
  m_UserId = info.UserId;
  const bool own = IsOwn();
  m_content->SetActive(true);
  m_btnModify->SetActive(own);
  m_HeadIcon->SetIsSelf(own);
  m_HeadIcon->Refresh(info.UserId, info.HeadIcon, info.HeadFrame);
  m_HeadIcon->GetNode().Set("canClick", own);
  m_labNickName->Refresh(info.NickName, info.IsValidVip(), info.VipLevel());
  m_labID->SetNumber(info.UserId);
  m_labDivsion->Refresh(info.DivisionExp);
  m_DivsionIcon->Refresh(info.DivisionExp);
  m_DivisionStar->Refresh(info.DivisionExp);
  m_labScoreLevel->Refresh(info.Score);
  m_labScoreExp->SetNumber(info.Score);
  m_togMale->SetSex(info.Sex);
  m_Avatar->Refresh(info.Fashion);
  // A new player has told no age and no town yet, which the space says as the player's card does.
  m_labAge->SetText(info.Age > 0 ? std::to_string(info.Age) : Language::None());
  const std::string& city = info.City;
  m_labLocation->SetText(city.empty() ? Language::None() : city);
  m_edtMem->SetTextWithoutNotify(info.Signature);
  m_edtMem->SetInteractable(own);
  // Only the owner is asked for a motto: another player's space without one shows nothing there.
  m_edtMem->GetNode().Set("placeholderKey", std::string(own ? Language::SpaceMottoHint.Key : ""));
  m_labFunCount->SetNumber(info.FunTimes);
  m_labFunWinRate->SetText(Percent(info.FunWinRate()));
  m_labRankCount->SetNumber(info.CompetitionTimes);
  m_labRankWinRate->SetText(Percent(info.CompetitionWinRate()));
  m_labMaxDivsion->Refresh(info.MaxDivisionExp);
  m_DivisionStarMax->Refresh(info.MaxDivisionExp);
  m_DivsionIconMax->Refresh(info.MaxDivisionExp);
  m_labMaxScoreLevel->Refresh(info.MaxScore);
  m_MaxScoreIcon->Refresh(info.MaxScore);
  // A name that leads to no level gives null, and the label then reads as no record.
  const auto level = PVEChapterManager::Instance().GetLevelByName(info.LastPassedPVELevelName);
  m_labPVELastLevel->SetText(level ? level->Title : Language::NoRecord());
  m_labPVETotalStar->SetNumber(info.TotalPVEStar);
  m_labFamilyName->SetText(info.FamilyName.empty() ? Language::NotYetJoined() : std::string(info.FamilyName));
  m_btnLike->Refresh(info.UserId, info.LikeCount);
}

void UIPlayerInfoHome::OnClickID() {
  Desktop::SetClipboardText(std::to_string(m_UserId));
  HintUtility::ShowHint(Language::UserIdCopySuccesss());
}

void UIPlayerInfoHome::OnClickHeadIcon() {
  // Ownership is tested here as well, not only through the canClick state that Refresh sets.
  if (IsOwn()) UIViewManager::ShowView(views::UISetHeadIconlView);
}

void UIPlayerInfoHome::OnClickModify() {
  if (IsOwn()) UIViewManager::ShowView(views::UIModifyPlayerInfoView);
}

void UIPlayerInfoHome::OnEndEditMemo(const std::string& text) {
  // Leaving the field with the text unchanged sends nothing.
  if (!IsOwn() || text == PlayerManager::MyPlayer()->Signature()) return;
  // A length of exactly 30 is accepted and 31 is refused. The field keeps the refused text, so it
  // can be shortened.
  if (TextField::LimitSpent(text) > MaxSignatureLength) return HintUtility::ShowHint(Language::MemoTooLong());
  // This reports a failure that the call itself returns. The later answer goes to
  // UIPlayerSpaceView::OnModifySignature.
  ToastUnlessSuccess(PlayerController::Instance().ModifySignature(text));
}

void UIPlayerSpaceView::QueryInfo(int32_t userId) {
  // The id comes first: IsOwn, ShowBoard and the check in the answer all read it.
  m_UserId = userId;
  GetNode().Set("own", IsOwn());
  // Only pages active now are asked for. A page on another tab is loaded by its click handler,
  // which uses the id stored above.
  if (m_PhotoPage->GetNode().ActiveInHierarchy()) m_PhotoPage->QueryItems(userId);
  if (m_HonourPage->GetNode().ActiveInHierarchy()) m_HonourPage->Query(userId);
  if (m_OfflineMessagePage->GetNode().ActiveInHierarchy()) ShowBoard();
  PlayerController& players = PlayerController::Instance();
  Request(players.OnGetPlayerInfo, players.GetPlayerInfo(userId), [this, userId](const Shared<PlayerInfo>& info) {
    // Another screen may have asked about someone else meanwhile.
    if (info && info->UserId == userId && userId == m_UserId) m_InfoHome->Refresh(*info);
  });
}

// Finds the tab by the name of its node; a name that matches none changes nothing. SetIsOn is used
// here and not the variant without notification, so the toggle reports the change.
void UIPlayerSpaceView::ShowToggle(const std::string& tab) {
  for (const auto& toggle : m_pnlTypes->GetComponentsInChildren<Toggle>(true)) {
    if (toggle->GetNode().Name() == tab) toggle->SetIsOn(true);
  }
}

void UIPlayerSpaceView::CustomAction(const std::string& action) {
  UIBaseView::CustomAction(action);
  ShowToggle(action);
}

void UIPlayerSpaceView::DoParseOpenParams(const std::string& params) {
  // With other params nobody is queried here, and the space stays without a player until QueryInfo
  // is called.
  if (params != "ShowSelf") return;
  ShowToggle(togHome);
  QueryInfo(PlayerManager::MyUserId());
}

void UIPlayerSpaceView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  // Zeroed before the tab is switched, because the tab handlers query nothing while the id is 0.
  m_UserId = 0;
  m_InfoHome->Clear();
  ShowToggle(togHome);
}

void UIPlayerSpaceView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  PlayerController& players = PlayerController::Instance();
  // The handler takes no error code, so a refused change also asks for the profile again. These
  // events concern the signed-in player, so another player's space ignores them.
  for (auto* event : {&players.OnModifyNickName, &players.OnModifyAge, &players.OnModifySex})
    WhileOpen(*event, this, [this] {
      if (IsOwn()) AskAgain();
    });
  WhileOpen(players.OnModifySignature, this, &UIPlayerSpaceView::OnModifySignature);
  // Paired with the Clear in DoCloseStart.
  m_OfflineMessagePage->Init();
}

void UIPlayerSpaceView::DoCloseStart() {
  m_OfflineMessagePage->Clear();
  UIBaseView::DoCloseStart();
}

bool UIPlayerSpaceView::IsOwn() const { return m_UserId != 0 && m_UserId == PlayerManager::MyUserId(); }

void UIPlayerSpaceView::AskAgain() {
  if (m_UserId != 0) QueryInfo(m_UserId);
}

void UIPlayerSpaceView::OnModifySignature(int32_t errorCode) {
  // Nothing to redraw on success, as the field already holds the text that was sent.
  if (errorCode == EC::Success) return;
  if (errorCode == EC::ModifySignatureDivisionExpNotEnough) {
    // This message needs the name of the division that allows a signature, which is looked up from
    // the experience configured for it.
    const auto division = DivisionManager::Instance().GetItem(Misc::Get()->DivisionExpOfModifySignature);
    HintUtility::ShowHint(EC::ToString(errorCode, division->Name));
  } else {
    HintUtility::ShowHintAtErrorCode(errorCode);
  }
  AskAgain();  // the field shows the stored signature again
}

void UIPlayerSpaceView::OnClickPhoto() {
  // QueryInfo skips this page while its tab is hidden, so the click has to load it. The honours
  // and the board work the same way.
  if (m_UserId != 0) m_PhotoPage->QueryItems(m_UserId);
}

void UIPlayerSpaceView::OnClickHonour() {
  if (m_UserId != 0) m_HonourPage->Query(m_UserId);
}

void UIPlayerSpaceView::OnClickOfflinePage() {
  if (m_UserId != 0) ShowBoard();
}

// The own board is held already, and looking at it reads its new messages; another's is asked for, its newest first.
void UIPlayerSpaceView::ShowBoard() {
  MessageBoard& board = MessageBoard::Instance();
  if (IsOwn())
    board.ReadLatestReceivedItems();
  else
    Request(board.OnGetMoreOtherReceivedItems, board.GetMoreOtherReceivedItems(m_UserId), [] {});
  // The page is pointed at the player at once, without waiting for the answer to the request
  // above.
  m_OfflineMessagePage->Refresh(m_UserId);
}

}  // namespace client
