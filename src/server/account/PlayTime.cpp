#include "server/account/PlayTime.h"

#include "common/config/ConfigManager.h"
#include "common/core/log/Logger.h"
#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/AgeHelper.h"
#include "models/account/ClientConfig.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "server/account/AccountTuning.h"
#include "server/core/Store.h"

namespace server {
namespace {

constexpr int64_t MillisecondsPerDay = 86'400'000, CheckpointInterval = 60'000;

// What a minor has played on one day of the server's calendar.
struct PlayedToday {
  int32_t Day{};  // since 1970-01-01
  int64_t Milliseconds{};
};
RECORD(PlayedToday, Day, Milliseconds);

int64_t MillisecondsNow() { return ServerTimestamp::Instance().NowInMilliseconds(); }

// The server's Unix time in milliseconds, moved into its time zone, so that whole days begin at its midnight.
int64_t OnCalendar(int64_t unixMilliseconds) {
  const int64_t seconds = unixMilliseconds / 1000;
  const TimeSpan offset = ServerTimestamp::Instance().ConvertToDateTime(seconds) -
                          DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds));
  return unixMilliseconds + offset.Ticks / TimeSpan::TicksPerMillisecond;
}

int64_t DayOf(int64_t calendar) { return calendar / MillisecondsPerDay - (calendar % MillisecondsPerDay < 0); }
int64_t TimeOfDay(int64_t calendar) { return calendar - DayOf(calendar) * MillisecondsPerDay; }

bool InCurfew(int64_t unixMilliseconds) {
  const int64_t wholeSeconds = TimeOfDay(OnCalendar(unixMilliseconds)) / 1000;  // the ranges name whole seconds
  const TimeSpan second{wholeSeconds * TimeSpan::TicksPerSecond};
  const auto& ranges = Misc::Get()->UnderageCannotLoginTimeRanges;
  return std::ranges::any_of(ranges, [&](const RangeTimeSpan& range) { return range.In(second); });
}

// Until the next curfew begins; a day and more when there is none.
int64_t UntilCurfew(int64_t unixMilliseconds) {
  const int64_t timeOfDay = TimeOfDay(OnCalendar(unixMilliseconds));
  int64_t until = 2 * MillisecondsPerDay;
  for (const RangeTimeSpan& range : Misc::Get()->UnderageCannotLoginTimeRanges) {
    const int64_t begins = range.MinValue.Ticks / TimeSpan::TicksPerMillisecond - timeOfDay;
    until = std::min(until, begins > 0 ? begins : begins + MillisecondsPerDay);
  }
  return until;
}

int64_t Allowance() { return int64_t{AccountTuning::Get().MinorsDailyPlayTime} * 1000; }

std::string KeyOf(int32_t userId) { return ToText(userId); }

// Today's record: empty when the last was of another day.
PlayedToday Today(int32_t userId, int64_t now) {
  const auto day = static_cast<int32_t>(DayOf(OnCalendar(now)));
  const auto stored = Store::Instance().Load<PlayedToday>("PlayTime", KeyOf(userId));
  return stored && stored->Day == day ? *stored : PlayedToday{day, 0};
}

// What has been played since then, and is not counted yet; only today's part of it.
int64_t PlayedSince(int64_t since, int64_t now) {
  const int64_t calendar = OnCalendar(now);
  return calendar - std::max(OnCalendar(since), DayOf(calendar) * MillisecondsPerDay);
}

}  // namespace

void PlayTime::Start() {
  Sessions::Instance().OnEntered.Add(this, [this](Player& player) { Entered(player.UserId()); });
  Sessions::Instance().OnLeft.Add(this, [this](Player& player) { Left(player.UserId()); });
  // So that a crash loses little of what has been played.
  m_checkpoint.Every(CheckpointInterval, this, [this] {
    for (auto& [userId, playing] : m_playing) Count(userId, playing);
  });
}

bool PlayTime::Limits(bool isRealName, DateTime birthday) {
  if (!isRealName || AgeHelper::IsAdult(birthday)) return false;
  return ConfigManager::Instance().Get<ClientConfig>("Server/ClientConfig.json")->EnabledAntiAddiction;
}

void PlayTime::RequireMayPlay(int32_t userId) {
  Require(!InCurfew(MillisecondsNow()), EC::InUnderageCannotLoginTimeRanges);
  Require(Instance().Remaining(userId) > 0, EC::AntiAddictionExpired);
}

int64_t PlayTime::Remaining(int32_t userId) const {
  const int64_t now = MillisecondsNow();
  int64_t played = Today(userId, now).Milliseconds;
  if (const auto playing = m_playing.find(userId); playing != m_playing.end())
    played += PlayedSince(playing->second.Since, now);
  return std::max<int64_t>(Allowance() - played, 0) / 1000;
}

void PlayTime::Follow(int32_t userId, bool limited) {
  if (!limited) {
    Left(userId);
    m_followed.erase(userId);
    return;
  }
  if (!m_followed.insert(userId).second) return;
  if (Sessions::Instance().Find(userId)) Entered(userId);  // a real name given in the game
}

void PlayTime::RequireMayEnter(int32_t userId) const {
  if (m_followed.contains(userId)) RequireMayPlay(userId);
}

void PlayTime::Entered(int32_t userId) {
  if (!m_followed.contains(userId)) return;
  Left(userId);
  Playing& playing = m_playing[userId];
  playing.Since = MillisecondsNow();
  Arm(userId, playing);
}

// To the moment that the allowance runs out, or the next curfew begins.
void PlayTime::Arm(int32_t userId, Playing& playing) {
  const int64_t now = MillisecondsNow();
  const int64_t left = InCurfew(now) ? 0 : std::max<int64_t>(Allowance() - Today(userId, now).Milliseconds, 0);
  playing.End.After(std::min(left, UntilCurfew(now)), this, [this, userId] { TimeIsUp(userId); });
}

void PlayTime::Left(int32_t userId) {
  const auto playing = m_playing.find(userId);
  if (playing == m_playing.end()) return;
  Count(userId, playing->second);
  m_playing.erase(playing);
}

void PlayTime::TimeIsUp(int32_t userId) {
  const auto playing = m_playing.find(userId);
  if (playing == m_playing.end()) return;
  Count(userId, playing->second);
  if (!InCurfew(MillisecondsNow()) && Remaining(userId) > 0)
    return Arm(userId, playing->second);  // a new day has begun
  if (const Ref<Session> session = Sessions::Instance().Find(userId)) {
    Logger::LogInfo("{0} may play no longer today", session->Peer());
    session->Disconnect();
  }
}

void PlayTime::Count(int32_t userId, Playing& playing) {
  const int64_t now = MillisecondsNow();
  PlayedToday today = Today(userId, now);
  today.Milliseconds += PlayedSince(playing.Since, now);
  playing.Since = now;
  Store::Instance().Save("PlayTime", KeyOf(userId), today);
}

FEATURE(PlayTime);

}  // namespace server
