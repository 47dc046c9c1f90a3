/*
 * Keeps an end time and a countdown for each pair of user and skill kind, and shows the icons of
 * what is still running. Adding or removing an entry raises OnChanged with the user's id, on which
 * that user's list rebuilds its icons.
 */
#include "client/fight/fight/props/EffectDurations.h"

#include "client/ui/Views.h"

namespace client {

void EffectDurationManager::AddSkillEffectDuration(int32_t userId, const PropsSkillDefine& define) {
  const Key key{userId, define.EntityType};
  Duration& duration = m_durations[key];
  duration.Icon = define.BuffIcon;
  // Extends what still runs: at 100 s, with an end at 103 s, a firing of 5000 ms moves the end to
  // 108 s and the countdown to 8000 ms. A new entry has 0 here and so starts from now.
  duration.EndsAt = std::max<double>(duration.EndsAt, Frame::Time()) + define.Duration / 1000.0;
  duration.Countdown.After(std::llround((duration.EndsAt - Frame::Time()) * 1000), this, [this, key] { Remove(key); });
  OnChanged(userId);
}

void EffectDurationManager::UnInit() {
  while (!m_durations.empty()) Remove(m_durations.begin()->first);
}

// The key is passed by value because UnInit hands over the one inside the entry, which is gone
// after the erase while OnChanged still needs the user.
void EffectDurationManager::Remove(Key key) {
  m_durations.erase(key);
  OnChanged(key.first);
}

std::vector<std::string> EffectDurationManager::IconsOf(int32_t userId) const {
  std::vector<std::string> icons;
  for (const auto& [key, duration] : m_durations) {
    if (key.first == userId) icons.push_back(duration.Icon);
  }
  return icons;
}

COMPONENT(UISkillEffectDurationList, _parent);

void UISkillEffectDurationList::Init(int32_t userId, EffectDurationManager& manager) {
  m_whileBound.Clear();
  _parent.CleanPool();
  // The manager is captured by reference and must outlive this subscription.
  m_whileBound.Add(manager.OnChanged, this, [this, userId, &manager](int32_t changedId) {
    if (changedId != userId) return;
    _parent.Rebuild(manager.IconsOf(userId), [](Image& image, const std::string& icon) {
      image.SetSprite(SpriteAtlasHelper::GetSprite("SpriteAtlas/Props", icon));
    });
  });
}

}  // namespace client
