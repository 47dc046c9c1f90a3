/*
 * Keeps buffs on screen in step with the player's collection and the server's clock. Three
 * collection events redraw the strip or recheck a node, but a buff that merely runs out is caught
 * by timers. An item therefore re-arms its own timer second by second, while the strip sleeps
 * until its earliest buff ends and then rebuilds its rows. `SetActiveByBuff` listens to the
 * collection alone and must follow the new collection when the player changes.
 */
#include "client/screens/buffer/Buffs.h"

#include <algorithm>

#include "appcore/account/PlayerManager.h"
#include "client/screens/buffer/BufferTexts.h"
#include "client/ui/Views.h"
#include "client/widgets/currency/Balances.h"
#include "common/core/log/Logger.h"
#include "common/timers/ServerTimestamp.h"
#include "models/fight/props/Buff.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/player/Player.h"

namespace client {

namespace {

std::string TimeLeft(const Buff& buff) {
  return TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromSeconds(buff.RemainingTime()), true);
}

// Ties one handler to additions, removals and changes, so the caller recomputes its whole picture
// instead of applying a difference.
template <class Owner, class Handler>
void FollowBuffs(Player& player, Subscriptions& following, Owner* owner, Handler handler) {
  following.Add(player.Buffs.OnAdd, owner, handler);
  following.Add(player.Buffs.OnRemove, owner, handler);
  following.Add(player.Buffs.OnItemChanged, owner, handler);
}

// The power bar shows the buff that makes power endless as this folder shows every buff.
[[maybe_unused]] const bool installed = SliderPower::InstallBuff(
    [](Node& item, const Shared<Buff>& buff) { item.GetComponentInChildren<UIBufferItem>(true)->Refresh(buff); });

}  // namespace

COMPONENT(UIBufferItem, m_labCountDown, m_imgIcon, OnClick);
COMPONENT(UIBufferPlane, m_ItemRoot);
COMPONENT(SetActiveByBuff, m_BuffDefineName);

void UIBufferItem::Refresh(const Shared<Buff>& buff) {
  m_Buff = buff;
  m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(buff->Define()->SpriteAtlas, buff->Define()->Icon));
  ShowTimeLeft();
}

// Needs a buff, so `Refresh` must have come first; the other methods that read `m_Buff` accept
// null.
bool UIBufferItem::IsExpired() const { return m_Buff->IsExpired(); }

// Stops the pending tick first, since enabling, a refresh and the timer itself lead here. An
// expired buff keeps its last text and arms nothing more.
void UIBufferItem::ShowTimeLeft() {
  m_nextSecond.Stop();
  if (!m_Buff) return;
  m_labCountDown->SetText(TimeLeft(*m_Buff));
  if (m_Buff->IsExpired()) return;
  const int64_t now = ServerTimestamp::Instance().NowInMilliseconds();
  // Waits for the rest of the current second: at 12345 ms that is 655 ms, and on an exact second a
  // full 1000 ms, never zero.
  m_nextSecond.After(1000 - now % 1000, this, &UIBufferItem::ShowTimeLeft);
}

void UIBufferItem::OnClick() {
  if (m_Buff) HintUtility::ShowHint(Language::BufferHint(m_Buff->Define()->DisplayName, TimeLeft(*m_Buff)));
}

void UIBufferPlane::Follow(Player& me, Subscriptions& following) {
  FollowBuffs(me, following, this, &UIBufferPlane::Redraw);
}

void UIBufferPlane::ShowMine(Player& me) {
  m_nextEnd.Stop();
  auto buffs = me.Buffs.Values();
  std::erase_if(buffs,
                [](const auto& buff) { return buff->IsExpired() || !buff->Define() || !buff->Define()->IsVisible; });
  m_ItemRoot.Rebuild(buffs, &UIBufferItem::Refresh);
  // With no rows there is no earliest end to look for, and `min` needs a range that is not empty.
  if (buffs.empty()) return;
  // A buff has run out once the server's clock has passed its last second.
  const int64_t end =
      std::ranges::min(buffs, {}, [](const auto& buff) { return buff->ExpiredTimestamp(); })->ExpiredTimestamp();
  // An end at second 100 arms the redraw for 101000 ms; that redraw filters the buff out and arms
  // the next end.
  m_nextEnd.After((end + 1) * 1000 - ServerTimestamp::Instance().NowInMilliseconds(), this, &UIBufferPlane::Redraw);
}

void UIBufferPlane::OnDisabled() {
  PlayerWidget::OnDisabled();
  m_nextEnd.Stop();
}

void SetActiveByBuff::OnStarted() {
  PlayerManager::Instance().OnMyPlayerChanged.Add(this, &SetActiveByBuff::ObserveMyBuff);
  ObserveMyBuff();
}

void SetActiveByBuff::ObserveMyBuff() {
  // Drops the handlers on the previous player's buffs before following the new one's, then checks
  // at once because the new player may already hold the buff.
  m_following.Clear();
  if (const auto me = PlayerManager::MyPlayer()) FollowBuffs(*me, m_following, this, &SetActiveByBuff::Check);
  Check();
}

void SetActiveByBuff::Check() {
  const auto me = PlayerManager::MyPlayer();
  if (m_BuffDefineName.empty()) return Logger::LogInfo("SetActivityActive.m_DefineName Is Null");
  if (!me) return Logger::LogInfo("MyPlayer Is Null");
  const auto buff = me->Buffs.Find(m_BuffDefineName);
  SetActive(buff && !buff->IsExpired());
}

}  // namespace client
