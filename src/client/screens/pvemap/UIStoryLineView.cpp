/*
 * Tells a storyline snippet by snippet through a writer effect and then runs a follow-up action.
 * Play shows the view and hands it the story, and DoOpenComplete starts the first line. From there
 * PlayNext is driven by clicks or, in auto play, by the writer's finish event. Every ending goes
 * through DoCloseComplete, which records the story as played and runs the action.
 */
#include "client/screens/pvemap/UIStoryLineView.h"

#include "client/ui/Views.h"
#include "client/ui/settings/PlayerSettings.h"
#include "client/ui/text/WriterEffect.h"
#include "views/PVEMap.h"

namespace client {
namespace {

bool WasTold(const std::string& name) {
  return PlayerSettings::Contains(PlayerSettings::Settings().PlayedStoryLine, name);
}

}  // namespace

COMPONENT(UIStoryLineView, _storyLineBgp, _speakerPortrait, _speakerNickname, _autoSpeakBtn, _writerEffect,
          _operableDelay, OnClickPlayNext, OnClickSkip, OnClickAutoPlay);

void UIStoryLineView::Play(const std::string& name, Action afterwards) {
  // A view that could not be shown is treated like a story already told, so the caller's action is
  // not lost.
  const auto view = name.empty() || WasTold(name) ? nullptr : UIViewManager::ShowView<UIStoryLineView>();
  if (!view) return afterwards();
  // Stored before Tell, which may close the view and so need the action.
  view->m_afterwards = std::move(afterwards);
  view->Tell(name);
}

void UIStoryLineView::Tell(const std::string& name) {
  m_storyline = StorylineManager::Instance().GetStorylineByName(name);
  m_nextSnippet = 0;
  if (WasTold(name)) Close();
}

void UIStoryLineView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_storyline = nullptr;
  m_operable = m_autoPlay = false;
  GetNode().Set("speakerPos", 0);
  _storyLineBgp->SetActive(false);
  _autoSpeakBtn->SetIsOnWithoutNotify(false);
  _writerEffect->StartEffect("");
  _writerEffect->Stop();
}

void UIStoryLineView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  WhileOpen(_writerEffect->OnFishEvent, this, &UIStoryLineView::OnWriterFishEvent);
  // Clicks are ignored until this fires, so a tap meant for the screen before does not skip a
  // line. The default of 0.5 gives 500 ms.
  m_delayTimer.After(static_cast<int64_t>(_operableDelay * 1000), &OpenScope(), [this] { m_operable = true; });
}

void UIStoryLineView::DoOpenComplete() {
  UIBaseView::DoOpenComplete();
  // A name without a storyline closes the view, and the action still runs.
  m_storyline ? PlayNext() : Close();
}

void UIStoryLineView::DoCloseComplete() {
  _writerEffect->Stop();
  if (m_storyline && PlayerSettings::Add(PlayerSettings::Settings().PlayedStoryLine, m_storyline->Name))
    PlayerSettings::Save();
  UIBaseView::DoCloseComplete();
  // The member is emptied before the call, so the action may start another story in this view
  // without its own follow-up being wiped.
  if (const Action afterwards = std::exchange(m_afterwards, {})) afterwards();
}

void UIStoryLineView::PlayNext() {
  // While a line is still being written, the call completes that line; it takes another call to
  // move on.
  if (!_writerEffect->Finished()) return _writerEffect->SkipEffect();
  // With 3 snippets the indexes 0 to 2 are spoken, and 3 closes the view.
  m_nextSnippet < m_storyline->Snippets.Count() ? Speak(m_storyline->Snippets[m_nextSnippet]) : Close();
}

void UIStoryLineView::Speak(const Storyline::Snippet& snippet) {
  // A line without a picture of its own takes away the one before.
  const SpriteRef picture = snippet.BigImageAtlas.empty() || snippet.BigImage.empty()
                                ? SpriteRef{}
                                : SpriteAtlasHelper::GetSprite(snippet.BigImageAtlas, snippet.BigImage);
  if (picture) _storyLineBgp->SetSprite(picture);
  _storyLineBgp->SetActive(static_cast<bool>(picture));
  GetNode().Set("speakerPos", static_cast<int32_t>(snippet.SpeakerPos));
  if (snippet.SpeakerPos != Storyline::SpeakerPos::Undefined) {
    _speakerPortrait->SetSprite(SpriteAtlasHelper::GetSprite(snippet.SpeakerAtlas, snippet.SpeakerPortrait));
    _speakerNickname->SetText(snippet.SpeakerName);
  }
  _writerEffect->StartEffect(snippet.Speech);
}

void UIStoryLineView::OnWriterFishEvent() {
  // Advances only when a line has finished, and before PlayNext, which would otherwise repeat the
  // same line.
  ++m_nextSnippet;
  if (m_autoPlay) PlayNext();
}

void UIStoryLineView::OnClickPlayNext() {
  if (m_operable) PlayNext();
}

void UIStoryLineView::OnClickSkip() {
  if (m_operable) Close();
}

void UIStoryLineView::OnClickAutoPlay(bool on) {
  if (!m_operable) return _autoSpeakBtn->SetIsOnWithoutNotify(false);
  m_autoPlay = on;
  // A finished line sends no further event, so auto play has to be set going here; in mid-line the
  // finish event does it.
  if (on && _writerEffect->Finished()) PlayNext();
}

}  // namespace client
