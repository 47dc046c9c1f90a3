/*
 * Reveals a text step by step in a routine that runs only while the node is active. StartEffect
 * resets the state, and the routine ends through SkipEffect, which shows the rest and raises the
 * event.
 */
#include "client/ui/text/WriterEffect.h"

#include "common/core/Strings.h"
#include "engine/Ui.h"

namespace client {

COMPONENT(WriterEffect, charsPerSecond, OnFishEvent);

void WriterEffect::StartEffect(std::string text) {
  m_words = std::move(text);
  m_waited = 0;
  m_shown = 0;
  m_typing = true;
  m_finished = false;
  Show("");
  // On an inactive node, OnEnabled starts the typing later.
  if (IsActiveAndEnabled()) m_typist = StartRoutine(Type());
}

void WriterEffect::OnEnabled() {
  if (m_typing && !m_typist) m_typist = StartRoutine(Type());
}

void WriterEffect::Stop() {
  m_typing = false;
  m_finished = true;
  Show(m_words);
}

void WriterEffect::SkipEffect() {
  Stop();
  OnFishEvent();
}

engine::Routine WriterEffect::Type() {
  while (m_typing) {
    co_await engine::NextFrame();
    // Checked again because Stop may have run during the wait.
    if (!m_typing || (m_waited += Frame::Delta()) < charsPerSecond) continue;
    // Extra time is dropped, so a slow frame still adds only one step.
    m_waited = 0;
    // An empty text finishes at its first step.
    if (++m_shown >= Utf16Length(m_words)) {
      SkipEffect();
      co_return;
    }
    Show(Utf16Prefix(m_words, m_shown));
  }
}

void WriterEffect::Show(std::string_view text) { GetComponentInChildren<Label>(true)->SetText(text); }

}  // namespace client
