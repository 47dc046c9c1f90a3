#pragma once

#include "engine/assets/Sprites.h"
#include "engine/scene/Component.h"

namespace client {

// Shows sprites in turn on the `Sprite` that it is on. The first is held twice as long as the others. Stopped, it is
// switched off, so that a screen where nothing plays sleeps.
class SpriteAnimPlayer : public Component {
 public:
  Event<> OnPlayEndEvent;
  int fps = 6;  // in fact the frames that each sprite is held
  bool loop = false;

  void SetSprites(std::vector<SpriteRef> sprites) { m_sprites = std::move(sprites); }
  void Play();
  // The sprite that is shown stays.
  void Stop();
  bool IsPlaying() const { return m_playing; }

 private:
  void OnUpdate() override;

  std::vector<SpriteRef> m_sprites;
  size_t m_next = 0;
  int m_frames = 0;
  bool m_playing = false;
};

}  // namespace client
