/*
 * Steps through the sprites by counting updates, so the speed follows the frame rate.
 */
#include "client/ui/effects/SpriteAnimPlayer.h"

#include "engine/Ui.h"

namespace client {

COMPONENT(SpriteAnimPlayer, m_sprites, fps, loop, OnPlayEndEvent, Play, Stop);

void SpriteAnimPlayer::Play() {
  m_next = 0;
  m_frames = 0;
  m_playing = !m_sprites.empty();
  SetEnabled(m_playing);
  if (m_playing) GetComponent<Image>()->SetSprite(m_sprites.front());
}

void SpriteAnimPlayer::Stop() {
  m_playing = false;
  SetEnabled(false);
}

void SpriteAnimPlayer::OnUpdate() {
  // One that a layout made, and nothing has played yet.
  if (!m_playing) return SetEnabled(false);
  // With `fps` 6 and two sprites, update 6 sets the first again, update 12 sets the second, and
  // update 18 ends the round.
  if (++m_frames < fps) return;
  m_frames = 0;
  if (m_next < m_sprites.size()) return GetComponent<Image>()->SetSprite(m_sprites[m_next++]);
  Stop();
  OnPlayEndEvent();
  if (loop) Play();
}

}  // namespace client
