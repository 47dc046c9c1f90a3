#pragma once

#include "engine/scene/Component.h"

class QMediaPlayer;

namespace engine {

// Streams a video, without its sound, into the sprite that it is on. It stops when it is disabled.
//
//   Sprite { id: m_VP; Script { type: "VideoPlayer"; set: ({ Loop: true }) } }
class VideoPlayer : public Component {
 public:
  // Both are read at the next `Play`.
  std::string Url;
  bool Loop = false;

  // The first frame is on the sprite.
  Event<> OnPrepared;
  // The video cannot be had or decoded; that is logged as a warning.
  Event<> OnFailed;

  VideoPlayer();
  ~VideoPlayer() override;

  // From the beginning.
  void Play();
  void Stop();
  // Also while the first frame is on its way.
  bool IsPlaying() const;

 protected:
  void OnUpdate() override;
  void OnDisabled() override { Stop(); }

 private:
  std::unique_ptr<QMediaPlayer> m_player;
  std::optional<int64_t> m_shownFrameTime;
  int64_t m_plays = 0;
};

}  // namespace engine
