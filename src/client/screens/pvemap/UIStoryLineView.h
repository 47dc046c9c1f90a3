#pragma once

#include "client/ui/views/UIBaseView.h"
#include "models/data/pve/Storyline.h"

namespace client {

class WriterEffect;

// Tells a story, once for each player. It counts as told however the view closes.
class UIStoryLineView : public UIBaseView {
 public:
  // Runs the action when the story is over; at once when there is none to tell.
  static void Play(const std::string& name, Action afterwards);

 private:
  void Tell(const std::string& name);
  void DoResetOpening() override;
  void DoOpenStart() override;
  void DoOpenComplete() override;
  void DoCloseComplete() override;

  void PlayNext();
  void Speak(const Storyline::Snippet& snippet);
  void OnWriterFishEvent();
  void OnClickPlayNext();
  void OnClickSkip();
  void OnClickAutoPlay(bool on);

  Ref<Image> _storyLineBgp, _speakerPortrait;
  Ref<Label> _speakerNickname;
  Ref<engine::Toggle> _autoSpeakBtn;
  Ref<WriterEffect> _writerEffect;
  float _operableDelay = 0.5f;

  Shared<Storyline> m_storyline;
  int32_t m_nextSnippet = 0;
  bool m_autoPlay = false;
  bool m_operable = false;
  Timer m_delayTimer;
  Action m_afterwards;
};

}  // namespace client
