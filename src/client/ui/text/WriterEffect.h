#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace client {

// Types a text into the label that it is on, one character at a time.
class WriterEffect : public Component {
 public:
  Event<> OnFishEvent;

  void StartEffect(std::string text);
  // Both show the whole text; only `SkipEffect` raises the event.
  void Stop();
  void SkipEffect();
  bool Finished() const { return m_finished; }

 private:
  void OnEnabled() override;
  // Looks at every frame while it types, and not once it has finished, so that a finished text lets the loop sleep.
  engine::Routine Type();
  void Show(std::string_view text);

  float charsPerSecond = 0.03f;  // in fact the seconds between two characters

  std::string m_words;
  float m_waited = 0;
  int32_t m_shown = 0;
  bool m_typing = false;
  bool m_finished = false;
  Ref<engine::RunningRoutine> m_typist;
};

}  // namespace client
