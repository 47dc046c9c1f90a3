#pragma once

#include "client/ui/sound/AudioCtrler.h"

namespace client {

// The interface's sounds, which outlast the view that caused them. It clicks for every button that is not `silent`.
// Without an instance the calls do nothing.
class UISound : public AudioCtrler {
 public:
  // "Art/Sound/Coin"
  static void PlayOneShot(const std::string& path);
  static void ButtonClick();
  static void ButtonMouseEnter();

 private:
  void OnCreated() override;

  static inline Ref<UISound> s_instance;

  std::string m_aoButtonClick;
  std::string m_aoButtonMouseEnter;
};

}  // namespace client
