/*
 * Fills each player's box of mails from templates and answers the requests to read, take from and
 * delete them. Send numbers a mail, stamps its expiry and adds it to the box, first of all when a
 * player is created. The request handlers go through Held, which refuses a missing or expired
 * mail, while Sweep clears expired ones on entering and at intervals.
 */
#include "server/social/Mails.h"

#include "common/timers/ServerTimestamp.h"
#include "common/util/UnixTimestamp.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/social/mail/Mail.h"
#include "models/social/mail/MailTemplateManager.h"
#include "serialisation/social/MailMessages.h"
#include "server/core/Feature.h"
#include "server/core/Rounds.h"
#include "server/services/Bag.h"
#include "server/services/Players.h"

namespace server {
namespace {

constexpr int64_t SweepEvery = 60'000;
constexpr int32_t MaxBatch = 100;  // more than a box ever holds

int64_t Now() { return ServerTimestamp::Instance().Now(); }

// A mail is already expired at the very moment of its timestamp, so one valid for zero days can
// never be read.
bool IsExpired(const Mail& mail) { return mail.ExpiredTimestamp() <= Now(); }

// The player's mails: reading, taking what is attached, deleting. A mail is gone once it expires.
class Mailbox : public Feature<Mailbox> {
 public:
  void Start() {
    Handle(&Mailbox::Read);
    Handle(&Mailbox::Take);
    Handle(&Mailbox::Remove);
    Handle(&Mailbox::RemoveBatch);
    Players::Instance().OnCreated.Add(this, [](Player& player) { Mails::Send(player, Mails::Welcome); });
    Sessions::Instance().OnEntered.Add(this, &Mailbox::Sweep);
    m_sweep.Every(SweepEvery, this, &Mailbox::Sweep);
  }

 private:
  static void Sweep(Player& player) {
    for (const auto& mail : player.Mails.Values()) {
      if (IsExpired(*mail)) player.Mails.Remove(mail->MailId());
    }
  }

  // Expired mails can linger until the next sweep, so they are refused here as if absent. The
  // reference relies on the box still holding the mail.
  static Mail& Held(const Player& player, int32_t mailId) {
    const Shared<Mail> mail = player.Mails.Find(mailId);
    Require(mail && !IsExpired(*mail), EC::InvalidArg);
    return *mail;
  }

  void Read(Player& player, const ReadMailReqMsg& request) {
    Mail& mail = Held(player, request.MailId);
    // Only an unread mail changes: setting Read over HasTaken would let its attachments be taken
    // again.
    if (mail.State() == MailState::Unread) mail.State.Set(MailState::Read);
  }

  void Take(Player& player, const TakeMailAttachmentsReqMsg& request) {
    Mail& mail = Held(player, request.MailId);
    Require(!mail.Award().empty() && mail.State() != MailState::HasTaken);
    // Marked before anything is given, so a repeated request fails the check above.
    mail.State.Set(MailState::HasTaken);
    for (const std::string& award : Split(mail.Award(), ',')) Bag::GiveAward(player, award);
  }

  void Remove(Player& player, const RemoveMailReqMsg& request) {
    Held(player, request.MailId);
    player.Mails.Remove(request.MailId);
  }

  // All or none: one id that is not in the box refuses the batch.
  void RemoveBatch(Player& player, const BatchRemoveMailsReqMsg& request) {
    Require(!request.MailIds.empty() && request.MailIds.Count() <= MaxBatch, EC::InvalidArg);
    // Checks the whole batch before removing: for 4 and 9, with 9 expired, 4 stays too.
    for (const int32_t id : request.MailIds) Held(player, id);
    for (const int32_t id : request.MailIds) player.Mails.Remove(id);
  }

  Rounds m_sweep{"MailSweep"};
};

FEATURE(Mailbox);

}  // namespace

void Mails::Send(Player& player, const std::string& templateName) {
  const auto form = MailTemplateManager::Instance().GetMailTemplate(templateName);
  if (!form) throw std::invalid_argument(Format("No mail template {0}", templateName));
  const auto mail = New<Mail>();
  const int64_t now = Now();
  // The counter only grows here, so ids are not reused: after mail 8 is deleted, the next is 9.
  player.LastMailId.Set(player.LastMailId() + 1);
  mail->UserId.Set(player.UserId());
  mail->MailId.Set(player.LastMailId());
  mail->Title.Set(form->Title);
  mail->Content.Set(form->Content);
  // Take splits on the same comma; with no awards the text is empty and Take refuses.
  mail->Award.Set(Join(form->Awards, ","));
  mail->ReceiveTimestamp.Set(now);
  mail->ExpiredTimestamp.Set(now + form->ValidityDays * UnixTimestamp::SecondsPerDay);
  player.Mails.Add(mail->MailId(), mail);
}

}  // namespace server
