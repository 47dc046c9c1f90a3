#include "client/ui/sound/UISound.h"

#include "client/ui/settings/CustomConfig.h"
#include "engine/Ui.h"

namespace client {
namespace {

// A button with an audio source of its own sounds that in place of the shared sound.
void SoundButton(const Component& button, void (*playShared)()) {
  const auto own = button.GetComponent<AudioSource>();
  if (!own || !own->Clip) return playShared();
  own->SetVolume(CustomConfig::SoundVolume());
  own->PlayOneShot(own->Clip);
}

}  // namespace

// Makes a button sound when the pointer enters it, too.
class UIButtonAudio : public Component {
  void OnCreated() override {
    GetNode().GetPointer().OnEnter.Add(this, [this] { SoundButton(*this, UISound::ButtonMouseEnter); });
  }
};

COMPONENT(UIButtonAudio);
COMPONENT(UISound, m_aoButtonClick, m_aoButtonMouseEnter);

void UISound::OnCreated() {
  AudioCtrler::OnCreated();
  s_instance = this;
  Button::OnAnyClick().Add(this, [](Button& button) { SoundButton(button, ButtonClick); });
}

void UISound::PlayOneShot(const std::string& path) {
  if (!s_instance) return;
  if (const auto clip = LoadSound(path)) s_instance->Source().PlayOneShot(clip);
}

void UISound::ButtonClick() {
  if (s_instance) PlayOneShot(s_instance->m_aoButtonClick);
}

void UISound::ButtonMouseEnter() {
  if (s_instance) PlayOneShot(s_instance->m_aoButtonMouseEnter);
}

}  // namespace client
