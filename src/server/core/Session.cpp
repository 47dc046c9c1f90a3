#include "server/core/Session.h"

#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "common/records/RecordTable.h"
#include "models/account/PlayerCard.h"
#include "models/general/EC.h"
#include "serialisation/account/EnterGameMessages.h"
#include "server/core/Requests.h"

namespace server {
namespace {

// While the store cannot commit, no sign-in is answered, and each player tries again and again: the store's fault tells
// of it in a few lines, and the sign-ins and sign-outs that it causes are not told one by one.
bool Heard() { return !Outbox::Instance().CannotCommit(); }

}  // namespace

void Session::Send(const RecordTable& type, const void* message) {
  if (!m_connection) return;
  try {
    Outbox::Instance().Queue(m_connection, type, message);
  } catch (const TooLargeForConnection& refused) {
    // Whatever others said must not cost this player his connection.
    if (!std::exchange(m_warnedOfSize, true))
      Logger::LogWarning("{0} to {1} was not sent: {2}; later ones are dropped without a word", type.Name, Peer(),
                         refused.what());
  }
}

std::string Session::Peer() const { return Format("user {0} at {1}:{2}", UserId, m_endPoint.Address, m_endPoint.Port); }

void Session::Drop(std::string_view fault) {
  if (std::exchange(m_dropped, true)) return;
  if (OnDrop) OnDrop();
  Logger::LogWarning("Dropped {0}: {1}", Peer(), fault);
  if (m_connection) m_connection->Reject();
}

void Sessions::SignIn(Session& session, int32_t userId) {
  Require(!session.HasEnded(), EC::LoginFail);  // nobody would be signed in
  const auto found = m_signedIn.find(userId);
  const Session* earlier = found == m_signedIn.end() ? nullptr : found->second.Get();
  // A sign-in that waited, for its turn or its hash, while the player signed in again elsewhere is the older of the
  // two: it must not put out the one that followed it, whose client would quit.
  Require(!earlier || earlier == &session || session.Arrived == 0 || earlier->SignedInAt <= session.Arrived,
          EC::LoginFail);
  SignOut(session, "it signs in again");
  // Told why it ends, so that it does not sign in again at once and put this one out in turn.
  PutOut(userId, &session, "the user signed in elsewhere", EC::Success);
  session.UserId = userId;
  session.SignedInAt = Clock::Monotonic().Ticks;
  m_signedIn[userId] = &session;
  if (Heard()) Logger::LogInfo("Signed in {0}", session.Peer());
}

void Sessions::SignOut(Session& session, std::string_view why) {
  if (session.UserId != 0 && Heard()) Logger::LogInfo("Signed out {0}: {1}", session.Peer(), why);
  Leave(session);
  m_signedIn.erase(std::exchange(session.UserId, 0));
  session.Account.clear();
  session.Token.clear();
}

void Sessions::PutOut(int32_t userId, const Session* kept, std::string_view why, int32_t reason) {
  const auto found = m_signedIn.find(userId);
  if (found == m_signedIn.end() || !found->second || found->second.Get() == kept) return;
  const Ref<Session> earlier = found->second;
  SignOut(*earlier, why);
  earlier->Send(LeaveGameRspMsg{.ErrorCode = reason});
  earlier->Disconnect();
}

void Sessions::Enter(Session& session, Shared<Player> player) {
  session.Player = player;
  if (const Action first = std::exchange(session.OnFirstEntry, nullptr)) {
    first();
    if (Heard()) Logger::LogInfo("{0} entered the game", session.Peer());
  }
  OnEntered(*player);
}

void Sessions::Leave(Session& session) {
  if (const Shared<Player> player = std::exchange(session.Player, nullptr)) OnLeft(*player);
}

Ref<Session> Sessions::Find(int32_t userId) const {
  const auto found = m_signedIn.find(userId);
  return found != m_signedIn.end() && found->second && found->second->Player ? found->second : nullptr;
}

Ref<Session> Sessions::FindByToken(std::string_view token) const {
  for (const auto& [userId, session] : m_signedIn) {
    if (session && !token.empty() && session->Token == token) return session;
  }
  return nullptr;
}

std::vector<Ref<Session>> Sessions::InGame() const {
  std::vector<Ref<Session>> sessions;
  for (const auto& [userId, session] : m_signedIn) {
    if (Find(userId)) sessions.push_back(session);
  }
  return sessions;
}

std::vector<Ref<Session>> Sessions::InGameAfter(int32_t userId, size_t most) const {
  std::vector<Ref<Session>> sessions;
  for (auto next = m_signedIn.upper_bound(userId); next != m_signedIn.end() && sessions.size() < most; ++next) {
    if (next->second && next->second->Player) sessions.push_back(next->second);
  }
  return sessions;
}

}  // namespace server
