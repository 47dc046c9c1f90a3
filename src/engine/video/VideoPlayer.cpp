#include "engine/video/VideoPlayer.h"

#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include "common/core/log/Logger.h"
#include "engine/scene/Binding.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/services/Picture.h"
#include "engine/widgets/Image.h"

namespace engine {

COMPONENT(VideoPlayer, Url, Loop, OnPrepared, OnFailed, Play, Stop);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
  Stop();
  ++m_plays;
  // This back end comes with Qt and has its own decoders; the default one needs further packages.
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  m_player = std::make_unique<QMediaPlayer>();
  m_player->setVideoSink(std::make_unique<QVideoSink>(m_player.get()).release());  // the player owns it
  m_player->setSource(QUrl(ToQt(Url)));
  m_player->play();
}

void VideoPlayer::Stop() {
  m_player.reset();
  m_shownFrameTime.reset();
}

bool VideoPlayer::IsPlaying() const { return m_player != nullptr; }

// Polled, so that handlers run in the frame loop and may stop the player.
void VideoPlayer::OnUpdate() {
  if (!m_player) return;
  // Qt 6.4 calls a source that it could not open loaded, only without a picture.
  const bool hasNoPicture = m_player->mediaStatus() != QMediaPlayer::LoadingMedia && m_player->videoTracks().empty();
  if (hasNoPicture || m_player->error() != QMediaPlayer::NoError) {
    Logger::LogWarning("The video {0} cannot be played", FromQt(m_player->source().fileName()));
    Stop();
    return OnFailed();
  }
  // A frame that came with the end is still shown: on a busy machine a short video may end between two updates.
  const bool ended = m_player->mediaStatus() == QMediaPlayer::EndOfMedia;
  const int64_t play = m_plays;  // unless a handler stops it or plays it again
  if (const QVideoFrame frame = m_player->videoSink()->videoFrame();
      frame.isValid() && m_shownFrameTime != frame.startTime()) {
    GetComponent<Image>()->SetPicture(Picture(frame.toImage()));
    if (!std::exchange(m_shownFrameTime, frame.startTime())) OnPrepared();
  }
  if (ended && m_player && m_plays == play) Loop ? Play() : Stop();
}

}  // namespace engine
