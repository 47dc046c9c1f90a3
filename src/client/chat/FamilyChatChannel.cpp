/*
 * Turns the family manager's news into chat lines and keeps them, with the members' own lines, in
 * one history. Both kinds end in DoRecvMessage, which counts the line as unread, rewrites the
 * sender's name, stores the line and then raises OnRecvMessage. News lines come straight here
 * after their kind is noted in m_systemLines, whereas a newcomer's greeting takes the way through
 * the hub. The subscriptions last from Init to UnInit.
 */
#include "client/chat/FamilyChatChannel.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/ChatManager.h"
#include "client/chat/ChatController.h"
#include "client/chat/ChatTexts.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/text/Language.h"
#include "client/widgets/player/FamilyIdentityExtension.h"
#include "models/general/EC.h"
#include "models/social/family/Family.h"

namespace client {
void FamilyChatChannel::SetIsFocus(bool focus) {
  if (focus) SetUnreadMsgCount(0);
  IChatChannel::SetIsFocus(focus);
}

void FamilyChatChannel::SetUnreadMsgCount(int32_t count) {
  if (count == m_unreadMsgCount) return;
  m_unreadMsgCount = count;
  OnUnreadMsgCountChanged(*this, count);
}

IChatChannel& FamilyChatChannel::Init() {
  // The hub's UnInit forgets its focus without telling the channel, so a flag left from the last
  // session is cleared here. Otherwise new lines would not be counted as unread.
  IChatChannel::SetIsFocus(false);
  SetUnreadMsgCount(0);
  m_history.Clear();
  m_systemLines.clear();
  FamilyManager& families = FamilyManager::Instance();
  m_family.Add(families.OnSystemMessageJoinFamily, this, &FamilyChatChannel::OnJoinFamily);
  m_family.Add(families.OnSystemMessageLeaveFamily, this, &FamilyChatChannel::OnLeaveFamily);
  m_family.Add(families.OnSystemMessageModifyIdentity, this, &FamilyChatChannel::OnModifyIdentity);
  m_family.Add(families.OnSystemMessageFamilyVipExpired, this, &FamilyChatChannel::OnFamilyVipExpired);
  m_family.Add(families.OnSystemMessageOpenFamilyVip, this, &FamilyChatChannel::OnOpenFamilyVip);
  return *this;
}

void FamilyChatChannel::UnInit() {
  m_family.Clear();
  m_history.Clear();
  m_systemLines.clear();
}

// News of a family is dropped while the player holds none: its texts name the family.
void FamilyChatChannel::OnJoinFamily(int32_t memberId, const std::string& nickName) {
  const Shared<Family> family = FamilyManager::MyFamily();
  if (!family) return;
  const std::string familyName = family->Name();
  const int32_t me = PlayerManager::MyUserId();
  HintUtility::ShowHint(Language::WelcomeJoin(nickName, familyName));
  // When member 9 joins, the owner gets this line, the one for managing members and the greeting.
  // Another member gets this line and the greeting, and member 9 gets the greeting alone.
  if (memberId != me) AddSystemLine(MessageType::JoinFamily, Language::WelcomeNewFamilyMember(nickName, familyName));
  if (family->OwnerId() == me)
    AddSystemLine(MessageType::ManageJoinFamily, Language::ChangeNewFamilyMemberIdentity(nickName, familyName));
  const auto member = family->FamilyMembers.Find(memberId);
  // The lines above need only the name from the event, but the greeting needs the member's record,
  // so it alone is left out when the list lacks the newcomer.
  if (!member) return;
  // The newcomer's greeting, as if they had written it; it goes through the hub, so thumbnail lists show it too.
  const auto greeting = New<ChatMessage>();
  greeting->ChatType = models::ChatType::Family;
  greeting->ContentType = ChatMessageContentType::Text;
  greeting->Content = Language::JoinFamilyHello(nickName);
  greeting->Sender->UserId = memberId;
  greeting->Sender->Sex = member->Sex();
  // This is the plain name: DoRecvMessage adds the identity to it, which is why Identity must be
  // filled in too.
  greeting->Sender->NickName = member->NickName();
  greeting->Sender->HeadIcon = member->HeadIcon();
  greeting->Sender->HeadFrame = member->HeadFrame();
  greeting->Sender->Identity = member->Identity();
  greeting->Sender->VipExpiredTimestamp = member->VipExpiredTimestamp();
  greeting->Sender->VipGrowth = member->VipGrowth();
  ChatController::Instance().DoRecvMsg(greeting);
}

void FamilyChatChannel::OnLeaveFamily(int32_t, const std::string& nickName) {
  if (const Shared<Family> family = FamilyManager::MyFamily())
    AddSystemLine(MessageType::LeaveFamily, Language::LeaveFamily(nickName, family->Name()));
}

void FamilyChatChannel::OnModifyIdentity(int32_t, const std::string& nickName, FamilyIdentity before,
                                         FamilyIdentity after) {
  if (FamilyManager::MyFamily())
    AddSystemLine(MessageType::IdentityChanged,
                  Language::FamilyIdentityChanged(nickName, FamilyIdentityExtension::GetDisplayName(before),
                                                  FamilyIdentityExtension::GetDisplayName(after)));
}

void FamilyChatChannel::OnFamilyVipExpired() {
  if (const Shared<Family> family = FamilyManager::MyFamily())
    AddSystemLine(MessageType::VipExpired, Language::FamilyVipExpired(family->Name()));
}

void FamilyChatChannel::OnOpenFamilyVip(int32_t, const std::string& nickName, int32_t days) {
  if (FamilyManager::MyFamily())
    AddSystemLine(MessageType::OpenFamilyVip, Language::FamilyMemberOpenFamilyVip(nickName, days));
}

void FamilyChatChannel::AddSystemLine(MessageType type, const std::string& content) {
  const auto line = New<FamilySystemMessage>();
  line->Type = type;
  line->Content = content;
  RecvFamilySystemMsg(line);
}

void FamilyChatChannel::RecvFamilySystemMsg(const Shared<FamilySystemMessage>& line) {
  if (!line) return;
  line->ChatType = models::ChatType::Family;
  // A fresh sender has id 0, so DoRecvMessage gives it the system's name; a sender set by the
  // caller is replaced.
  line->Sender = New<ChatContact>();
  // Entries hold their lines weakly and do not keep them alive. Those whose line is gone are
  // removed at each new one, so the map does not grow through the session.
  std::erase_if(m_systemLines, [](const auto& entry) { return entry.second.first.expired(); });
  const ChatLine message = line;
  // Noted before delivery, so that a listener of OnRecvMessage can already ask SystemTypeOf about
  // the line.
  m_systemLines[message.Get()] = {message.Std(), line->Type};
  DoRecvMessage(message);
}

std::optional<FamilyChatChannel::MessageType> FamilyChatChannel::SystemTypeOf(const ChatLine& line) const {
  const auto found = line ? m_systemLines.find(line.Get()) : m_systemLines.end();
  // An address may be reused after its line is freed. Comparing the owner as well keeps a new
  // message at an old address from passing as news.
  if (found == m_systemLines.end() || found->second.first.lock() != line.Std()) return std::nullopt;
  return found->second.second;
}

void FamilyChatChannel::DoRecvMessage(const ChatLine& message) {
  if (!message || !message->Sender) return;
  // Listeners of the count run before the line is in the history.
  if (!IsFocus()) SetUnreadMsgCount(m_unreadMsgCount + 1);
  // Names are rewritten on the shared line, so the hub's filters show the same name.
  ChatContact& sender = *message->Sender;
  // A member's name is wrapped in the format at each pass, so a line must come through here once.
  // RecoverMessages respects this by raising the event directly with the stored lines.
  sender.NickName = sender.UserId == 0 ? Language::System()
                                       : Language::FamilyChatSenderNameFormat(
                                             FamilyIdentityExtension::GetDisplayName(sender.Identity), sender.NickName);
  m_history.Add(message);
  OnRecvMessage(message);
}

void FamilyChatChannel::SendMessage(const std::string& text, ChatMessageContentType type, TextSent completed) {
  if (!FamilyManager::MyFamily()) {
    if (completed) completed(EC::NotJoinedFamily, text);
    return;
  }
  // Nothing enters the history here; that happens in DoRecvMessage alone.
  ChatManager::Instance().SendChatToFamily(text, type, std::move(completed));
}

}  // namespace client
