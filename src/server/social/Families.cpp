/*
 * Keeps the families in memory, answers what players ask of them, and saves them through the
 * store. Newcomers enter through `Admit`, and members go through `Remove` or `Dissolve`; these
 * keep the member map, the family's record and the player's own `FamilyId` in step. Handlers check
 * first, then spend the push budget, and change records last. A change to a hosted record passes
 * through its publisher, which marks the family for saving before the next commit and makes kept
 * search pages stale. Work that runs later, such as a robot's answer, carries ids and looks the
 * family up again, since it may be gone by then.
 */
#include "server/social/Families.h"

#include <set>

#include "common/async/MessageLooper.h"
#include "common/config/ConfigManager.h"
#include "common/core/Format.h"
#include "common/core/Letters.h"
#include "common/core/Strings.h"
#include "common/records/Describe.h"
#include "common/records/PropertyHelper.h"
#include "common/timers/ServerTimestamp.h"
#include "common/util/UserIdHelper.h"
#include "models/account/IllegalWordManager.h"
#include "models/account/PlayerInfo.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/social/FamilyAdministrationMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "server/core/Feature.h"
#include "server/core/KeptAnswer.h"
#include "server/core/Session.h"
#include "server/core/Store.h"
#include "server/services/Bag.h"
#include "server/services/PlayerIndex.h"
#include "server/services/Players.h"
#include "server/social/PushBudgets.h"
#include "server/social/SocialTuning.h"

namespace server {
namespace {

constexpr std::string_view FamilyKind = "Family";
constexpr int32_t MaxMembers = FamilySearchResult::MaxMemberCount;
constexpr int32_t MaxNameLength = 7, MaxConditionLength = 30;
constexpr int32_t MaxLogLineLength = 100;  // the longest line names a player, with room to spare
// The first owner of each robots' family, and how far apart the owners' ids lie.
constexpr int32_t FirstRobotOwner = 300, RobotOwnerSpacing = 211;

struct StoredFamily {
  int64_t FamilyId{};
  Binary WireForm;
};
RECORD(StoredFamily, FamilyId, WireForm);

// Clears the sync ids of the record and, by recursion, of all records under it, so that ids from
// an earlier run don't come back with the stored bytes. It is done silently, so it does not count
// as a change.
void ForgetFamilySyncIds(SyncRecord& record) {
  record.SyncId.SetSilently(0);
  for (const auto& child : PropertyHelper::SyncChildren(record)) ForgetFamilySyncIds(*child);
}

int64_t SecondsNow() { return ServerTimestamp::Instance().Now(); }

// A line of the family's log, worded as the client words the rest.
template <class... Args>
std::string LogLine(const std::string& key, const Args&... args) {
  const auto lines = ConfigManager::Instance().Get<Dictionary<std::string, std::string>>("Language/ServerLines.json");
  return Format(lines->at(key), args...);
}

// An identity beyond the configured names gives an empty text, not an error. A negative one
// becomes a huge index through the cast and ends the same way.
std::string NameOf(FamilyIdentity identity) {
  const auto names = ConfigManager::Instance().Get<List<std::string>>("FamilyIdentityDisplayName.json");
  const auto index = static_cast<size_t>(identity);
  return index < names->size() ? (*names)[index] : std::string();
}

// A player's name as the family's members see it: bounded, should it be kept from before names were checked.
std::string ShownName(const Player& player) { return Bounded(player.NickName(), MaxNickNameLength); }

template <class Card>
void CopyCard(Card& card, const Player& player) {
  // The copy comes first, as it brings the full nickname along; the bounded one must then replace
  // it.
  card.CopyFrom(player);
  card.NickName.Set(ShownName(player));
}

// A family kept from before texts were checked may hold more than its members' answers can carry.
void BoundTexts(Family& family) {
  family.Name.Set(Bounded(family.Name(), MaxNameLength));
  for (const auto& member : family.FamilyMembers.Values())
    member->NickName.Set(Bounded(member->NickName(), MaxNickNameLength));
  for (const auto& asking : family.FamilyJoinRequests.Values())
    asking->NickName.Set(Bounded(asking->NickName(), MaxNickNameLength));
  for (const auto& line : family.FamilyLogs.Values()) line->Content.Set(Bounded(line->Content(), MaxLogLineLength));
}

// Robots have no session to look for, so they count as online at all times.
bool IsOnline(const Player& player) { return player.IsRobot() || Sessions::Instance().Find(player.UserId()); }

void RequireFamilyName(const std::string& name) {
  RequireText(name, MaxNameLength);
  // A name of nothing but spaces must be refused here, since the callers trim it before keeping it
  // and would be left with an empty one.
  Require(!IsBlank(name), EC::InvalidArg);
  Require(!IllegalWordManager::Instance().Contains(name), EC::ContainsIllegalWord);
}

// Ignores case, so "Lions" contains "ION". An empty part counts as not found, because its match is
// an empty range, so `Search` must skip this test when there is no condition.
bool Contains(std::string_view text, std::string_view part) {
  // Taking the letter as unsigned matters: `std::tolower` is undefined for negative values, which
  // bytes outside ASCII may be as plain `char`.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return !std::ranges::search(text, part, {}, lower, lower).empty();
}

// One family, and who of its members has been given it: only they are sent its changes.
struct HostedFamily {
  Shared<Family> Record;
  Shared<SyncPublisher> Publisher;
  // May lag behind the members for a moment: a newcomer is added once he has been sent the whole
  // family, so that no change reaches him before the record that it belongs to.
  std::set<int32_t> Told;
};

// Spends the sender's budget for a change of the family, which its members are told, and his towards the one more
// player whom it concerns.
void RequirePushes(const Player& sender, int32_t more = 0) {
  // The span points at the parameter itself, which lives until the call returns. With `more` at 0
  // the span is empty and only the members' side is counted.
  PushBudgets::Instance().Require(sender.UserId(), more != 0 ? std::span(&more, 1) : std::span<const int32_t>());
}

// Families of six at most. The owner accepts who asks and invites whom they like; the owner's leaving ends the family.
// Robots own a few families from the first run on, and take every request and invitation.
class Families : public Feature<Families> {
 public:
  void Start() {
    // Comes before the handlers, so that the first request already finds the families and their
    // members.
    Load();
    Handle(&Families::Create);
    Handle(&Families::Join);
    Handle(&Families::BatchJoin);
    Handle(&Families::Leave);
    Handle(&Families::Kickout);
    Handle(&Families::Search);
    Handle(&Families::AcceptRequest);
    Handle(&Families::RejectRequest);
    Handle(&Families::ModifyIdentity);
    Handle(&Families::ModifyName);
    Handle(&Families::Invite);
    Handle(&Families::AcceptInvite);
    Handle(&Families::RejectInvite);
    Sessions::Instance().OnEntered.Add(this, [this](Player& player) { Follow(player, true); });
    Sessions::Instance().OnLeft.Add(this, [this](Player& player) { Follow(player, false); });
    // Saving is tied to the commit, so a family changed many times between two commits is written
    // once.
    Store::Instance().OnBeforeCommit.Add(this, &Families::SaveChanged);
    // A profile names the family that its player belongs to now.
    Players::Instance().OnDescribe.Add(this, [this](PlayerInfo& info) {
      const Shared<Family> family = Of(info.UserId);
      info.FamilyId = family ? family->FamilyId() : 0;
      info.FamilyName = family ? std::string(family->Name()) : "";
    });
  }

  // Gives null for a player without a family. The lookup by `at` relies on `m_memberOf` naming no
  // family that has left `m_families`, which `Dissolve` sees to.
  Shared<Family> Of(int32_t userId) {
    const auto found = m_memberOf.find(userId);
    return found == m_memberOf.end() ? nullptr : m_families.at(found->second).Record;
  }

 private:
  // Loading and saving.

  void Load() {
    for (const StoredFamily& stored : Store::Instance().LoadAll<StoredFamily>(FamilyKind)) {
      const Shared<Family> family = New<Family>();
      MessagePackSerializer::Deserialize(TypeOf<Family>, family.Get(), stored.WireForm);
      // This and the bounding of texts happen before `Host` starts to watch the record, so tidying
      // a loaded family does not mark it as changed.
      ForgetFamilySyncIds(*family);
      BoundTexts(*family);
      // Nobody is in the game yet.
      for (const auto& member : family->FamilyMembers.Values())
        member->IsOnline.Set(UserIdHelper::IsRobot(member->UserId()));
      Host(family);
    }
    // Depends on the store holding no family at all, so robots' families are founded at any start
    // that finds none, and one stored family is enough to prevent it.
    if (m_families.empty()) FoundRobotFamilies();
  }

  // The owners' ids run 300, 511, 722 and so on, one for each configured name. The company are the
  // ids right after the owner's, at most two, so the spacing keeps the groups from sharing a
  // robot.
  void FoundRobotFamilies() {
    int32_t ownerId = FirstRobotOwner;
    for (const std::string& name : SocialTuning::Get().RobotFamilies) {
      HostedFamily& hosted = Found(*Players::Instance().Find(ownerId), name);
      // Some company, leaving room for people.
      const int32_t company = static_cast<int32_t>(hosted.Record->FamilyId() % 3);
      for (int32_t i = 1; i <= company; ++i) Admit(hosted, *Players::Instance().Find(ownerId + i), Welcome::Quiet);
      // Spreads the starting values by owner, below 900: owner 300 gives 2100 % 900 = 300, owner
      // 511 gives 3577 % 900 = 877.
      hosted.Record->Vitality.Set(static_cast<int32_t>((ownerId * 7) % 900));
      ownerId += RobotOwnerSpacing;
    }
  }

  // Puts a family, loaded or newly founded, under watch. A new one has no members yet, so the loop
  // at the end does nothing for it and `Admit` fills both lists instead.
  HostedFamily& Host(const Shared<Family>& family) {
    const int64_t familyId = family->FamilyId();
    HostedFamily& hosted = m_families[familyId];
    hosted.Record = family;
    // The receivers are read from `Told` when the publisher asks, not fixed now. Holding `hosted`
    // by reference works because entries of a `std::map` stay where they are until they are
    // erased.
    hosted.Publisher = New<SyncPublisher>([&hosted] { return std::vector(hosted.Told.begin(), hosted.Told.end()); });
    hosted.Publisher->Watch(*family);
    ++m_changes;
    // Captures the id instead of the entry, as the id is what `SaveChanged` needs to tell a
    // changed family from one that is gone.
    hosted.Publisher->OnChanged.Add(this, [this, familyId] {
      ++m_changes;
      m_changed.insert(familyId);
      Outbox::Instance().FlushSoon();
    });
    for (const auto& member : family->FamilyMembers.Values()) {
      m_memberOf[member->UserId()] = familyId;
      hosted.Told.insert(member->UserId());
    }
    return hosted;
  }

  void SaveChanged() {
    for (const int64_t familyId : m_changed) {
      const auto found = m_families.find(familyId);
      // An id that is marked but no longer hosted belongs to a dissolved family, so its stored
      // copy is removed.
      if (found == m_families.end()) {
        Store::Instance().Remove(FamilyKind, ToText(familyId));
        continue;
      }
      const Binary wire = MessagePackSerializer::Serialize(*found->second.Record, Uncompressed);
      Store::Instance().TrySave(FamilyKind, ToText(familyId), StoredFamily{familyId, wire});
    }
    m_changed.clear();
  }

  // Who is in which, and what they may do.

  HostedFamily& Find(int64_t familyId) {
    const auto found = m_families.find(familyId);
    Require(found != m_families.end(), EC::FamilyNotExists);
    return found->second;
  }

  HostedFamily& FamilyOfMember(const Player& player) {
    const auto found = m_memberOf.find(player.UserId());
    Require(found != m_memberOf.end(), EC::NotJoinedFamily);
    return m_families.at(found->second);
  }

  // Refuses in two steps, so that a player without a family gets a different code from a member
  // who is not the owner.
  HostedFamily& OwnedFamily(const Player& player) {
    HostedFamily& hosted = FamilyOfMember(player);
    Require(hosted.Record->OwnerId() == player.UserId(), EC::IsNotFamilyOwner);
    return hosted;
  }

  // Whether the player may found or join a family now.
  int32_t CheckFree(const Player& player) const {
    if (m_memberOf.contains(player.UserId())) return EC::HasJoinedFamily;
    if (player.JoinFamilyCdRemainingTime() > 0) return EC::JoinFamilyCding;
    if (player.MaxScore() < Misc::Get()->CreateOrJoinFamilyCondition) return EC::CreateOrJoinFamilyConditionFail;
    return EC::Success;
  }

  // The player's own obstacles come before the family's, so one who already has a family hears
  // that and not that this one is full.
  int32_t CheckJoin(const Player& player, const HostedFamily& hosted) const {
    const int32_t code = CheckFree(player);
    if (code != EC::Success) return code;
    return hosted.Record->FamilyMembers.Count() < MaxMembers ? EC::Success : EC::FamilyIsFull;
  }

  // Founding, joining and leaving.

  HostedFamily& Found(Player& owner, const std::string& name) {
    const Shared<Family> family = New<Family>();
    family->FamilyId.Set(Store::Instance().NextId("Family"));
    family->OwnerId.Set(owner.UserId());
    family->Name.Set(name);
    family->CreateTimestamp.Set(SecondsNow());
    HostedFamily& hosted = Host(family);
    // The fields above were set before the publisher watched the record, so the family is marked
    // for saving by hand.
    m_changed.insert(family->FamilyId());
    Admit(hosted, owner, owner.IsRobot() ? Welcome::Quiet : Welcome::Answer);
    return hosted;
  }

  // How a newcomer learns of the family: by a notice, by the answer to their request, or not at all (a robot's
  // founding). They are told before anyone is told of them.
  enum class Welcome { Notice, Answer, Quiet };

  // Makes the player a member without checking anything: callers must have made sure that he is
  // free and that there is room. Bookkeeping is complete before he or the others are told, so
  // whoever reacts to a message finds the maps in agreement.
  void Admit(HostedFamily& hosted, Player& player, Welcome welcome) {
    Family& family = *hosted.Record;
    const int32_t userId = player.UserId();
    // A player belongs to one family at a time, so his requests to all others lapse here along
    // with his invitations. This also takes away the request that is being accepted.
    for (auto& [id, other] : m_families) other.Record->FamilyJoinRequests.Remove(userId);
    player.FamilyJoinInvites.Clear();

    const Shared<FamilyMember> member = New<FamilyMember>();
    member->UserId.Set(userId);
    member->FamilyId.Set(family.FamilyId());
    member->IsOnline.Set(IsOnline(player));
    CopyCard(*member, player);
    // The first one in is the founder, as `Found` admits the owner into an empty family.
    if (family.FamilyMembers.empty()) member->Identity.Set(FamilyIdentity::Owner);
    family.FamilyMembers.Add(userId, member);
    family.MemberCount.Set(family.FamilyMembers.Count());
    player.FamilyId.Set(family.FamilyId());
    m_memberOf[userId] = family.FamilyId();
    AddLog(family,
           LogLine(userId == family.OwnerId() ? "CreateFamilyLogContent" : "JoinFamilyLogContent", ShownName(player)));

    // May run after the answer has gone out, when the family may have been dissolved or the
    // newcomer taken out again. So it holds ids and a copy of the name, and does nothing if he is
    // no longer a member.
    const auto greet = [this, familyId = family.FamilyId(), userId, name = ShownName(player)] {
      const auto found = m_families.find(familyId);
      if (found == m_families.end() || !found->second.Record->FamilyMembers.ContainsKey(userId)) return;
      // Must precede `TellAll`, which goes by this list, so the newcomer gets the line about his
      // joining too. An owner's founding has no such line.
      found->second.Told.insert(userId);
      if (userId != found->second.Record->OwnerId()) TellAll(found->second, SystemMessageJoinFamilyMsg{userId, name});
    };
    switch (welcome) {
      case Welcome::Notice:
        // Carries the whole family, so it has to go out before `greet` puts the player among those
        // who get its changes.
        Send(userId, NotifyJoinFamilyMsg{hosted.Record});
        return greet();
      case Welcome::Answer:
        // The answer carries the family here, so greeting waits until it has been sent.
        return AfterAnswer(greet);
      case Welcome::Quiet:
        hosted.Told.insert(userId);
    }
  }

  // Takes the member out; the owner's leaving dissolves the family.
  void Remove(HostedFamily& hosted, int32_t userId, bool kicked) {
    Family& family = *hosted.Record;
    // `Dissolve` erases the entry behind `hosted`, so after this call the caller may not use its
    // reference when the owner was the one to leave.
    if (family.OwnerId() == userId) return Dissolve(hosted);
    // Holding the member keeps his name readable for the log and the message after he is taken out
    // of the family.
    const Shared<FamilyMember> member = family.FamilyMembers.GetValue(userId);
    // Done first, so that one who leaves is not among the receivers of the changes that his
    // leaving causes, nor of the message below.
    hosted.Told.erase(userId);
    m_memberOf.erase(userId);
    family.FamilyMembers.Remove(userId);
    family.MemberCount.Set(family.FamilyMembers.Count());
    // A member whose player can't be found is still removed; there is just no player record to
    // clear.
    if (const auto player = Players::Instance().Find(userId)) player->FamilyId.Set(0);
    if (kicked) Send(userId, NotifyKickedoutFamilyMsg{});
    const std::string& name = member->NickName();
    AddLog(family, LogLine(kicked ? "KickedoutFamilyLogContent" : "LeaveFamilyLogContent", name));
    TellAll(hosted, SystemMessageLeaveFamilyMsg{userId, name});
  }

  void Dissolve(HostedFamily& hosted) {
    const Family& family = *hosted.Record;
    for (const auto& member : family.FamilyMembers.Values()) {
      const int32_t userId = member->UserId();
      m_memberOf.erase(userId);
      if (const auto player = Players::Instance().Find(userId)) player->FamilyId.Set(0);
      // The owner left by his own choice, so he is spared the notice that the others get.
      if (userId != family.OwnerId()) Send(userId, NotifyKickedoutFamilyMsg{});
    }
    // The id is copied because `family` and `hosted` both end with the erasure below.
    const int64_t familyId = family.FamilyId();
    hosted.Publisher->Unwatch(*hosted.Record);
    m_families.erase(familyId);
    ++m_changes;
    // The record is no longer watched, so the mark is set by hand; `SaveChanged` then finds no
    // such family and deletes what is stored.
    m_changed.insert(familyId);
  }

  void AddLog(Family& family, const std::string& content) {
    const Shared<FamilyLog> log = New<FamilyLog>();
    log->LogId.Set(Store::Instance().NextId("FamilyLog"));
    log->FamilyId.Set(family.FamilyId());
    log->Content.Set(content);
    log->Timestamp.Set(SecondsNow());
    family.FamilyLogs.Add(log->LogId(), log);
    // Widening to 64 bits before multiplying keeps a large number of days from overflowing. Seven
    // days give 7 * 24 * 3600 = 604800 seconds.
    const int64_t oldest = SecondsNow() - int64_t{Misc::Get()->MaxFamilyLogDays} * 24 * 3600;
    // The count is read anew at each entry: with a limit of 50 and 51 lines, one line goes for
    // number, and the rest stay unless they are too old.
    for (const auto& entry : family.FamilyLogs.Values()) {
      if (family.FamilyLogs.Count() > Misc::Get()->MaxFamilyLogCount || entry->Timestamp() < oldest)
        family.FamilyLogs.Remove(entry->LogId());
    }
  }

  template <class Message>
  void TellAll(const HostedFamily& hosted, const Message& message) {
    for (const int32_t userId : hosted.Told) Send(userId, message);
  }

  // Keeps the members' cards as their players come and go.
  void Follow(Player& player, bool online) {
    const auto family = Of(player.UserId());
    // The member map decides which family the player belongs to, and his own record is corrected
    // to match. It is set only where it differs, so that entering and leaving cause no needless
    // change.
    if (player.FamilyId() != (family ? family->FamilyId() : 0)) player.FamilyId.Set(family ? family->FamilyId() : 0);
    if (!family) return;
    const auto member = family->FamilyMembers.GetValue(player.UserId());
    // The state comes from the event and not from the session list, so it does not matter whether
    // the list is already up to date.
    member->IsOnline.Set(online);
    CopyCard(*member, player);
  }

  void LetRobotAnswer(Action answer) {
    // Callers must look everything up again inside the answer, as requests are still handled
    // during the delay.
    MessageLooper::Instance().DelayPost(SocialTuning::Get().RobotAnswerDelay, this, std::move(answer));
  }

  // The handlers.

  CreateFamilyRspMsg Create(Player& player, const CreateFamilyReqMsg& request) {
    RequireSuccess(CheckFree(player));
    RequireFamilyName(request.Name);
    // Charged after the other checks, so a taken player or a bad name costs nothing.
    Bag::Charge(player, CurrencyType::Coin, Misc::Get()->CreateFamilyCost);
    return {.Family = Found(player, std::string(Trim(request.Name))).Record};
  }

  void Join(Player& player, const JoinFamilyReqMsg& request) { RequireSuccess(Ask(player, request.FamilyId)); }

  void BatchJoin(Player& player, const BatchJoinFamiliesReqMsg& request) {
    // Wants at least one family and no more than a search page shows.
    Require(!request.FamilyIds.empty() && std::ssize(request.FamilyIds) <= SocialTuning::Get().ListLength,
            EC::InvalidArg);
    int32_t firstRefusal = EC::Success;
    bool asked = false;
    for (const int64_t familyId : request.FamilyIds) {
      const int32_t code = Ask(player, familyId);
      asked = asked || code == EC::Success;
      if (code != EC::Success && firstRefusal == EC::Success) firstRefusal = code;
    }
    // One accepted request makes the whole batch a success. If the first family is full and the
    // second is gone, the player hears that the first is full, but only when no other could be
    // asked.
    if (!asked) RequireSuccess(firstRefusal);
  }

  // Files a request with the family and returns a code, so that one refusal doesn't end a batch.
  // Budget is spent after the checks, so a request that could not be filed costs none.
  int32_t Ask(Player& player, int64_t familyId) {
    const auto found = m_families.find(familyId);
    if (found == m_families.end()) return EC::FamilyNotExists;
    const int32_t code = CheckJoin(player, found->second);
    if (code != EC::Success) return code;
    Family& family = *found->second.Record;
    if (const int32_t spent = PushBudgets::Instance().Spend(player.UserId(), family.OwnerId()); spent != EC::Success)
      return spent;
    const Shared<FamilyJoinRequest> asking = New<FamilyJoinRequest>();
    asking->UserId.Set(player.UserId());
    asking->FamilyId.Set(familyId);
    CopyCard(*asking, player);
    asking->Timestamp.Set(SecondsNow());
    // The owner answers it, so it counts among what strangers push to him; past that, the members find it in the
    // family that they get when they next enter.
    const auto add = [&requests = family.FamilyJoinRequests, &asking] {
      // Removing an earlier request first means that asking again renews it and does not push out
      // someone else's. With a limit of 20 and 20 others waiting, the first in the list makes way
      // and the count stays at 20.
      requests.Remove(asking->UserId());
      if (requests.Count() >= Misc::Get()->MaxFamilyJoinRequestCount)
        requests.Remove(requests.Values().front()->UserId());
      requests.Add(asking->UserId(), asking);
    };
    if (PushBudgets::Instance().Reaches(player.UserId(), family.OwnerId()))
      add();
    else
      found->second.Publisher->Quietly(add);
    if (UserIdHelper::IsRobot(family.OwnerId())) {
      LetRobotAnswer([this, familyId, userId = player.UserId()] {
        const auto hosted = m_families.find(familyId);
        const auto asker = Players::Instance().Find(userId);
        // By now the request may be gone, for instance because the asker has joined another
        // family, which removes it.
        if (hosted == m_families.end() || !hosted->second.Record->FamilyJoinRequests.ContainsKey(userId)) return;
        // The last place may have been taken during the delay; the request then stays as it is.
        if (CheckJoin(*asker, hosted->second) == EC::Success) Admit(hosted->second, *asker, Welcome::Notice);
      });
    }
    return EC::Success;
  }

  void Leave(Player& player, const LeaveFamilyReqMsg&) {
    HostedFamily& hosted = FamilyOfMember(player);
    Remove(hosted, player.UserId(), false);
    // Set for a leaving owner as well. Members who are kicked out or whose family is dissolved
    // don't pass here, so they get no such wait.
    player.JoinFamilyCdExpiredTimestamp.Set(SecondsNow() + Misc::Get()->JoinFamilyCd);
  }

  KickoutFamilyRspMsg Kickout(Player& player, const KickoutFamilyReqMsg& request) {
    HostedFamily& hosted = OwnedFamily(player);
    Require(hosted.Record->FamilyMembers.ContainsKey(request.MemberId), EC::FamilyMemberNotExists);
    // Without this, `Remove` would take the owner's own id as his leaving and dissolve the family.
    Require(request.MemberId != player.UserId());
    RequirePushes(player, request.MemberId);
    Remove(hosted, request.MemberId, true);
    return {.MemberId = request.MemberId};
  }

  // A page after the cursor, in the order of the families' ids. A text finds the names that hold it. The same for all
  // who ask alike, so kept as bytes until a family changes, or the record of an owner that the page shows.
  KeptAnswer<SearchFamiliesRspMsg> Search(Player&, const SearchFamiliesReqMsg& request) {
    const std::string condition(Trim(request.Condition));
    RequireText(condition, MaxConditionLength);
    const auto latest = [](std::span<const int32_t> owners) { return PlayerIndex::Instance().LatestChangeOf(owners); };
    // The cursor and the condition tell one kept page from another, and the map's address tells
    // them from other answers. The owners collected while building tell `latest` whose records the
    // page depends on.
    return KeptAnswers::Instance().GetFollowing<SearchFamiliesRspMsg>(
        {&m_families, request.FamilyId, 0, 0, condition}, {m_changes}, latest, [&](std::vector<int32_t>& owners) {
          SearchFamiliesRspMsg answer{.SearchResults = std::vector<Shared<FamilySearchResult>>()};
          // Starts strictly after the cursor: with families 3, 5 and 9, a cursor of 5 begins at 9.
          // Passing the last id of one page therefore gives the next without repeats.
          for (auto it = m_families.upper_bound(request.FamilyId); it != m_families.end(); ++it) {
            const Family& family = *it->second.Record;
            if (!condition.empty() && !Contains(family.Name(), condition)) continue;
            answer.SearchResults.push_back(ResultOf(family));
            // The page shows the owner's name and VIP state, which can change without any change
            // to the family.
            owners.push_back(family.OwnerId());
            // Counts matches, not families looked at, so a rare text may take the loop through the
            // whole map.
            if (std::ssize(answer.SearchResults) == SocialTuning::Get().ListLength) break;
          }
          return answer;
        });
  }

  static Shared<FamilySearchResult> ResultOf(const Family& family) {
    const auto owner = Players::Instance().Find(family.OwnerId());
    return New<FamilySearchResult>(FamilySearchResult{
        .FamilyId = family.FamilyId(),
        .Name = family.Name(),
        .OwnerId = family.OwnerId(),
        .OwnerNickName = ShownName(*owner),
        .Vitality = family.Vitality(),
        .MemberCount = family.MemberCount(),
        .VipExpiredTimestamp = family.VipExpiredTimestamp(),
        .OwnerVipExpiredTimestamp = owner->VipExpiredTimestamp(),
        .OwnerVipGrowth = owner->VipGrowth(),
    });
  }

  AcceptJoinFamilyRequestRspMsg AcceptRequest(Player& player, const AcceptJoinFamilyRequestReqMsg& request) {
    HostedFamily& hosted = OwnedFamily(player);
    auto& requests = hosted.Record->FamilyJoinRequests;
    Require(requests.ContainsKey(request.MemberId), EC::FamilyJoinRequestNotExists);
    const auto asker = Players::Instance().Find(request.MemberId);
    // Checked anew, because the asker may have joined elsewhere or the family filled up since the
    // request. If only room or waiting time stands in the way, the request is kept and can be
    // accepted later.
    const int32_t code = CheckJoin(*asker, hosted);
    if (code == EC::HasJoinedFamily) requests.Remove(request.MemberId);  // that request has lapsed
    RequireSuccess(code);
    RequirePushes(player, request.MemberId);
    Admit(hosted, *asker, Welcome::Notice);
    return {.MemberId = request.MemberId};
  }

  RejectJoinFamilyRequestRspMsg RejectRequest(Player& player, const RejectJoinFamilyRequestReqMsg& request) {
    HostedFamily& hosted = OwnedFamily(player);
    Require(hosted.Record->FamilyJoinRequests.ContainsKey(request.MemberId), EC::FamilyJoinRequestNotExists);
    // The asker is not told of the rejection, so no further player counts here, unlike on
    // acceptance.
    RequirePushes(player);
    hosted.Record->FamilyJoinRequests.Remove(request.MemberId);
    return {.MemberId = request.MemberId};
  }

  ModifyFamilyIdentityRspMsg ModifyIdentity(Player& player, const ModifyFamilyIdentityReqMsg& request) {
    HostedFamily& hosted = OwnedFamily(player);
    const auto member = hosted.Record->FamilyMembers.Find(request.MemberId);
    Require(static_cast<bool>(member), EC::FamilyMemberNotExists);
    const auto identity = static_cast<int32_t>(request.Identity);
    // The value comes from the client and a cast enum can hold any number, so the range is checked
    // before it is stored or used for a name.
    Require(identity >= 0 && identity <= static_cast<int32_t>(FamilyIdentity::Owner), EC::InvalidArg);
    const bool isOwner = request.MemberId == hosted.Record->OwnerId();
    // Both sides must agree: the owner can't give up his identity and no other member can take it,
    // so ownership does not move through this request.
    Require(isOwner == (request.Identity == FamilyIdentity::Owner), EC::OnlyFamilyOwnerIdCanBeOwner);
    const FamilyIdentity old = member->Identity();
    // Choosing the identity that the member already has succeeds without spending budget, writing
    // a log line or telling anyone.
    if (old != request.Identity) {
      RequirePushes(player);
      member->Identity.Set(request.Identity);
      AddLog(*hosted.Record, LogLine("ModifyFamilyIdentityLogContent", member->NickName(), NameOf(request.Identity)));
      TellAll(hosted,
              SystemMessageModifyFamilyIdentityMsg{request.MemberId, member->NickName(), old, request.Identity});
    }
    return {.MemberId = request.MemberId};
  }

  void ModifyName(Player& player, const ModifyFamilyNameReqMsg& request) {
    HostedFamily& hosted = OwnedFamily(player);
    RequireFamilyName(request.Name);
    RequirePushes(player);
    hosted.Record->Name.Set(std::string(Trim(request.Name)));
  }

  void Invite(Player& player, const InviteJoinMyFamilyReqMsg& request) {
    HostedFamily& hosted = OwnedFamily(player);
    const Family& family = *hosted.Record;
    Require(request.InvitedUserId != player.UserId(), EC::InvalidArg);
    const auto invited = Players::Instance().Find(request.InvitedUserId);
    Require(static_cast<bool>(invited), EC::InvalidArg);
    // Only membership is looked at here. The invited player's waiting time and score are checked
    // by `CheckJoin` when he accepts, as they may change until then.
    Require(!m_memberOf.contains(request.InvitedUserId), EC::HasJoinedFamily);
    Require(family.FamilyMembers.Count() < MaxMembers, EC::FamilyIsFull);
    PushBudgets::Instance().Require(player.UserId(), request.InvitedUserId);
    if (invited->IsRobot()) {
      const int64_t familyId = family.FamilyId();
      // A robot gets no entry in its invitations; it joins after the delay, or nothing happens if
      // the family is gone or full by then.
      return LetRobotAnswer([this, familyId, invited] {
        const auto hosted = m_families.find(familyId);
        if (hosted != m_families.end() && CheckJoin(*invited, hosted->second) == EC::Success)
          Admit(hosted->second, *invited, Welcome::Notice);
      });
    }
    const Shared<FamilyJoinInvite> invite = New<FamilyJoinInvite>();
    invite->FamilyId.Set(family.FamilyId());
    // A copy from the time of inviting: renaming the family later does not alter invitations
    // already made.
    invite->FamilyName.Set(family.Name());
    invite->OwnerId.Set(player.UserId());
    invite->OwnerNickName.Set(ShownName(player));
    invite->VipExpiredTimestamp.Set(family.VipExpiredTimestamp());
    invite->Timestamp.Set(SecondsNow());
    invite->OwnerVipExpiredTimestamp.Set(player.VipExpiredTimestamp());
    invite->OwnerVipGrowth.Set(player.VipGrowth());
    // Past what strangers may push to him, it waits in the list that he gets when he next enters.
    const auto add = [&invites = invited->FamilyJoinInvites, &invite] {
      // One invitation for each family: a new one replaces the old before the limit is applied, so
      // inviting again does not cost another family its place.
      invites.Remove(invite->FamilyId());
      if (invites.Count() >= Misc::Get()->MaxFamilyJoinInviteCount)
        invites.Remove(invites.Values().front()->FamilyId());
      invites.Add(invite->FamilyId(), invite);
    };
    if (PushBudgets::Instance().Reaches(player.UserId(), invited->UserId()))
      add();
    else
      Players::Instance().Quietly(*invited, add);
  }

  AcceptJoinFamilyInviteRspMsg AcceptInvite(Player& player, const AcceptJoinFamilyInviteReqMsg& request) {
    // The player's own list proves the invitation, so an id picked by the client does not get him
    // into a family that did not invite him.
    Require(player.FamilyJoinInvites.ContainsKey(request.FamilyId), EC::FamilyNotExists);
    const auto found = m_families.find(request.FamilyId);
    if (found == m_families.end()) {
      // Dissolving a family leaves invitations to it in place, so a stale one is cleared when
      // someone tries to accept it.
      player.FamilyJoinInvites.Remove(request.FamilyId);  // the family is gone
      Require(false, EC::FamilyNotExists);
    }
    RequireSuccess(CheckJoin(player, found->second));
    RequirePushes(player);
    Admit(found->second, player, Welcome::Answer);
    return {.Family = found->second.Record};
  }

  void RejectInvite(Player& player, const RejectJoinFamilyInviteReqMsg& request) {
    // Refuses if there was no such invitation to remove. The owner is not told.
    Require(player.FamilyJoinInvites.Remove(request.FamilyId), EC::InvalidArg);
  }

  std::map<int64_t, HostedFamily> m_families;  // by id, as the search pages them
  int64_t m_changes = 0;                       // of any family, made, changed or gone, which the search follows
  // Holds one entry for each member of any family, which makes it the quick test of whether a
  // player is free.
  std::map<int32_t, int64_t> m_memberOf;       // user id to family id
  // Ids and not records, as a dissolved family must stay listed here until its stored copy is
  // removed.
  std::set<int64_t> m_changed;
};

FEATURE(Families);

}  // namespace

// Null when the player is in no family, so callers must check before using it.
Shared<Family> FamilyOf(const Player& player) { return Families::Instance().Of(player.UserId()); }

}  // namespace server
