/*
 * Keeps a widget in step with the signed-in player's record: enabling it, a change of player or a
 * change of `m_bIsSelf` binds it afresh, and a change to a listed property redraws it.
 */
#include "client/widgets/player/PlayerWidget.h"

#include "appcore/account/PlayerManager.h"
#include "engine/Ui.h"
#include "models/player/Player.h"

namespace client {

COMPONENT(PlayerWidget, m_bIsSelf);

PlayerWidget::PlayerWidget(std::initializer_list<MemberName<Player>> members, bool isSelf)
    : m_bIsSelf(isSelf), m_properties(members.begin(), members.end()) {}

void PlayerWidget::SetIsSelf(bool isSelf) {
  if (std::exchange(m_bIsSelf, isSelf) != isSelf && IsActiveAndEnabled()) Rebind();
}

void PlayerWidget::OnEnabled() {
  WhileEnabled(PlayerManager::Instance().OnMyPlayerChanged, this, &PlayerWidget::Rebind);
  Rebind();
}

void PlayerWidget::Redraw() {
  if (const auto me = PlayerManager::MyPlayer(); me && m_bIsSelf) ShowMine(*me);
}

void PlayerWidget::Rebind() {
  // Comes before the checks, so that a widget no longer bound, or left without a player, stops
  // following the old record.
  m_following.Clear();
  const auto me = PlayerManager::MyPlayer();
  if (!me || !m_bIsSelf) return;
  m_following.Add(me->PropertyChanged, this, &PlayerWidget::OnPropertyChanged);
  Follow(*me, m_following);
  ShowMine(*me);
}

void PlayerWidget::OnPropertyChanged(std::string_view name) {
  if (std::ranges::find(m_properties, name) != m_properties.end()) Redraw();
}

}  // namespace client
