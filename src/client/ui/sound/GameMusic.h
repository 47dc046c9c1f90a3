#pragma once

#include "engine/audio/AudioSource.h"

namespace client {

// The background music: one looping clip at a time. Without an instance the calls do nothing.
class GameMusic : public Component {
 public:
  static constexpr const char* Lobby = "Art/Music/MainBgm_loop";

  // Goes on undisturbed when that music is playing. A missing clip is silence.
  static void Play(const std::string& path);
  static void Stop();

 private:
  void OnCreated() override;

  static inline Ref<GameMusic> s_instance;

  Ref<AudioSource> m_source;
  std::string m_path;
};

}  // namespace client
