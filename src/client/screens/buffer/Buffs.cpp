#include "client/screens/buffer/Buffs.h"

#include "appcore/account/PlayerManager.h"
#include "client/screens/buffer/BufferTexts.h"
#include "client/ui/Views.h"
#include "client/widgets/currency/Balances.h"
#include "common/core/log/Logger.h"
#include "models/fight/props/Buff.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/player/Player.h"

namespace client {

namespace {

std::string TimeLeft(const Buff& buff) {
  return TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromSeconds(buff.RemainingTime()), true);
}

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
  OnUpdate();
}

bool UIBufferItem::IsExpired() const { return m_Buff->IsExpired(); }

void UIBufferItem::OnUpdate() {
  if (m_Buff) m_labCountDown->SetText(TimeLeft(*m_Buff));
}

void UIBufferItem::OnClick() {
  if (m_Buff) HintUtility::ShowHint(Language::BufferHint(m_Buff->Define()->DisplayName, TimeLeft(*m_Buff)));
}

void UIBufferPlane::Follow(Player& me, Subscriptions& following) {
  FollowBuffs(me, following, this, &UIBufferPlane::Redraw);
}

void UIBufferPlane::ShowMine(Player& me) {
  auto buffs = me.Buffs.Values();
  std::erase_if(buffs,
                [](const auto& buff) { return buff->IsExpired() || !buff->Define() || !buff->Define()->IsVisible; });
  m_ItemRoot.Rebuild(buffs, &UIBufferItem::Refresh);
  if (!m_ItemRoot.DisplayItems().empty() && !m_dropping) m_dropping = StartRoutine(DropExpired());
}

Routine UIBufferPlane::DropExpired() {
  while (!m_ItemRoot.DisplayItems().empty()) {
    co_await NextFrame();
    for (const auto& item : m_ItemRoot.DisplayItems())
      if (item->IsExpired()) m_ItemRoot.ReturnPoolObj(*item);
  }
}

void SetActiveByBuff::OnStarted() {
  PlayerManager::Instance().OnMyPlayerChanged.Add(this, &SetActiveByBuff::ObserveMyBuff);
  ObserveMyBuff();
}

void SetActiveByBuff::ObserveMyBuff() {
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
