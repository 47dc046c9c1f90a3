/*
 * Plays what a Mixer renders on the default audio device, from a thread of its own. The sink
 * pulls: when it wants data it reads from MixerStream, which has the mixer render that many
 * samples. Rendering thus happens off the thread that made the AudioOutput, and the mixer must
 * outlive it, since only references are held.
 */
#include "engine/audio/AudioOutput.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

constexpr int SamplesPerSecond = 48000;
// Short enough for a tap to sound at once, long enough to ride out a busy machine.
constexpr qint64 BufferMicroseconds = 60'000;

class MixerStream : public QIODevice {
 public:
  explicit MixerStream(Mixer& mixer) : m_mixer(mixer) { open(ReadOnly | Unbuffered); }

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return SamplesPerSecond * sizeof(float); }

 private:
  qint64 readData(char* data, qint64 size) override {
    // Rounds down to whole samples: a request for 10 bytes renders 2 floats and returns 8.
    m_samples.resize(size / sizeof(float));
    m_mixer.Render(m_samples, SamplesPerSecond);
    const auto bytes = std::as_bytes(std::span(m_samples));
    std::ranges::copy(bytes, reinterpret_cast<std::byte*>(data));
    return std::ssize(bytes);
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  Mixer& m_mixer;
  std::vector<float> m_samples;
};

class AudioThread : public QThread {
 public:
  explicit AudioThread(Mixer& mixer) : m_mixer(mixer) {}

 private:
  void run() override {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(SamplesPerSecond);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);

    // Both objects are created here so that they belong to this thread, whose event loop exec()
    // runs. The stream comes first so that it is destroyed after the sink that reads it.
    MixerStream stream(m_mixer);
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(BufferMicroseconds));
    sink.start(&stream);
    exec();
    sink.stop();
  }

  Mixer& m_mixer;
};

}  // namespace

AudioOutput::AudioOutput(Mixer& mixer) : m_thread(std::make_unique<AudioThread>(mixer)) { m_thread->start(); }

AudioOutput::~AudioOutput() {
  // Quitting ends exec(), after which run() stops the sink; a QThread must have finished before it
  // is destroyed, hence the wait.
  m_thread->quit();
  m_thread->wait();
}

}  // namespace engine
