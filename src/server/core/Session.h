#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/core/Singleton.h"
#include "models/general/AccountEnums.h"
#include "network/service/NetPackage.h"
#include "server/core/Outbox.h"

namespace models {
class Player;
}

namespace server {

// One client's connection. Who it is follows from what it has proved here, never from what a message claims.
class Session : public Object {
 public:
  explicit Session(Shared<INetConnection> connection)
      : m_connection(std::move(connection)), m_endPoint(m_connection->RemoteEndPoint()) {}

  int32_t UserId = 0;  // 0 until it has signed in
  std::string Account;
  bool Seasoned = false;  // it signed in to an account that the password queue ranks as seasoned
  // It signed in from a device that its account knows, by the device's fast check, which waits for no hash.
  bool ProvenDevice = false;
  std::string Token;
  ClientOperatingSystem OperatingSystem{};
  int32_t PlatformId = 0;         // the build it signed in from
  Shared<models::Player> Player;  // only while it is in the game
  int64_t LastHeard = 0;          // when its last package came, by `Clock::MonotonicMilliseconds`
  Action OnFirstEntry;            // called when it first enters the game
  Action OnDrop;                  // called when it is dropped
  Action OnResumed;               // called when a held request has been answered, for what waited behind it
  // When the request in hand reached the server, and when the session last signed in, in ticks of `Clock::Monotonic`:
  // a sign-in puts out no session that signed in after it was sent (`Sessions::SignIn`). 0 while no gateway serves it.
  int64_t Arrived = 0;
  int64_t SignedInAt = 0;

  // While a request waits on work elsewhere, the requests that follow it wait in the gateway's turns, in order
  // (`Requests::Hold`).
  bool IsHeld = false;

  // A request's work that a bounded queue elsewhere took up at its maker's cost, as the password queue takes a slow
  // hash: it waits there, then it is done, a step toward the game (a password that matched, a new one hashed), or it
  // failed, which is none (a password that did not match, or work dropped unserved). Where the work is taken up it
  // tells so (`Tell`), and the connection's gateway follows it; a hold that only keeps the order of the answers tells
  // nothing.
  enum class Work : uint8_t { Waits, Done, Failed };
  std::function<void(Work)> OnWork;
  void Tell(Work work) const {
    if (OnWork) OnWork(work);
  }

  // A message that the connection cannot carry is dropped, with a warning the first time; the connection stays.
  template <class Message>
  void Send(const Message& message) {
    Send(TableOf<Message>(), &message);
  }
  void Send(const RecordTable& type, const void* message);
  // For the answer to a request, which is answered with an error code instead: so it throws `TooLargeForConnection`.
  template <class Message>
  void Answer(const Message& message) {
    Answer(TableOf<Message>(), &message);
  }
  void Answer(const RecordTable& type, const void* message) {
    if (m_connection) Outbox::Instance().Queue(m_connection, type, message);
  }
  // An answer framed before (`KeptAnswer`), sent as it is.
  void AnswerFrame(std::shared_ptr<const Bytes> frame) {
    if (m_connection) Outbox::Instance().QueueFrame(m_connection, std::move(frame));
  }
  void Disconnect() {
    if (m_connection) Outbox::Instance().QueueDisconnect(m_connection);
  }
  // The largest frame that the connection carries, as `Outbox::Queue` measures one; any once it has ended.
  size_t MaxPayloadSize() const { return m_connection ? m_connection->MaxPayloadSize() : SIZE_MAX; }
  // Its connection has ended, and what it sent before is still served (`Gateway`): nothing is sent any more, and the
  // transport, its buffers and its secure layer, is let go now rather than with the session.
  void End() { m_connection.Reset(); }
  bool HasEnded() const { return !m_connection; }
  // Tells its connection whether it signed in to a seasoned account, so that what its transport shares among
  // connections gives way after others' (`INetConnection::SetSeasoned`).
  void ShareAsSeasoned(bool seasoned) {
    if (m_connection) m_connection->SetSeasoned(seasoned);
  }
  // Ends the connection at once for a fault of the client's, with a warning the first time; nothing that it sends
  // afterwards is served.
  void Drop(std::string_view fault);
  bool IsDropped() const { return m_dropped; }
  // The user and the address, for the log.
  std::string Peer() const;
  // The peer's address, without its port.
  std::string Address() const { return m_endPoint.Address; }

  // What a rule counts for this connection alone, one of each type, made empty at its first use: it ends with the
  // connection, so that no ledger keeps it after.
  template <class T>
  T& Keep() {
    if (const T* kept = Kept<T>()) return const_cast<T&>(*kept);
    return *static_cast<T*>(m_kept.emplace_back(&KindOf<T>, std::make_shared<T>()).second.get());
  }
  // Null until it is first kept.
  template <class T>
  const T* Kept() const {
    for (const auto& [kind, kept] : m_kept)
      if (kind == &KindOf<T>) return static_cast<const T*>(kept.get());
    return nullptr;
  }

 private:
  template <class T>
  static constexpr char KindOf = 0;

  Shared<INetConnection> m_connection;  // null once it has ended
  IPEndPoint m_endPoint;
  bool m_dropped = false;
  bool m_warnedOfSize = false;
  std::vector<std::pair<const void*, std::shared_ptr<void>>> m_kept;  // by the address of `KindOf`
};

// The sessions that have signed in, one for each user.
class Sessions : public Singleton<Sessions> {
 public:
  // The player has got their record, for the first time or after a reconnection, and can be sent more.
  Event<Player&> OnEntered;
  // The player's connection has ended, or another has taken its place. They may well come back.
  Event<Player&> OnLeft;

  // Ends any other session of that user, unless that one signed in after the request in hand was sent (`Arrived`):
  // then, as for a session whose connection has ended, it refuses the sign-in (`Refusal`), before it changes anything.
  // The log tells each sign-in, the first entry of a session into the game, and each sign-out with why.
  void SignIn(Session& session, int32_t userId);
  void SignOut(Session& session, std::string_view why = "it signed out");
  // Ends the user's session, unless it is `kept`: it is told so by an unasked `LeaveGameRspMsg` with `reason` before
  // its connection closes, 0 for a sign-in elsewhere, whose client then quits rather than sign in again.
  void PutOut(int32_t userId, const Session* kept, std::string_view why, int32_t reason);
  void Enter(Session& session, Shared<Player> player);
  void Leave(Session& session);

  // Empty unless the user is in the game.
  Ref<Session> Find(int32_t userId) const;
  Ref<Session> FindByToken(std::string_view token) const;
  std::vector<Ref<Session>> InGame() const;
  // At most that many of the users in the game, in the order of their user ids, from the first after that one.
  std::vector<Ref<Session>> InGameAfter(int32_t userId, size_t most) const;
  // The users signed in, some of whom may not be in the game yet.
  size_t SignedIn() const { return m_signedIn.size(); }

 private:
  std::map<int32_t, Ref<Session>> m_signedIn;
};

// Does nothing for a robot, or for a player who is not in the game.
template <class Message>
void Send(int32_t userId, const Message& message) {
  if (const Ref<Session> session = Sessions::Instance().Find(userId)) session->Send(message);
}

}  // namespace server
