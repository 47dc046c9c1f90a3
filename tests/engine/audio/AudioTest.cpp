/*
 * Checks the mixer sample by sample with tiny clips, then an audio source in a scene whose time
 * the driver steps. The mixer tests hold the voices they start, as a voice that its holder lets go
 * falls silent.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "support/engine/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The clip has 100 samples a second, so a render at 100 takes them one for one.
std::shared_ptr<Voice> Start(Mixer& mixer, std::vector<int16_t> samples, bool loop) {
  auto voice = std::make_shared<Voice>(std::make_shared<AudioClip>("", 100, std::move(samples)), loop);
  mixer.Start(voice);
  return voice;
}

std::vector<float> Render(Mixer& mixer, int count, int sampleRate = 100) {
  // Filled with 9, so that a sample the mixer leaves unwritten shows.
  std::vector<float> output(count, 9);
  mixer.Render(output, sampleRate);
  return output;
}

TEST(MixerTest, AddsLoopsResamplesAndDropsWhatIsLetGo) {
  Mixer mixer;
  auto loop = Start(mixer, {0, 8192}, true);
  const auto once = Start(mixer, {4096}, false);
  // Full scale is 32768, so 8192 gives 0.25 and 4096 gives 0.125. The single clip adds to the
  // first sample only.
  EXPECT_THAT(Render(mixer, 4), ElementsAre(0.125, 0.25, 0, 0.25));
  loop->Volume = 0.5;
  // At twice the clip's rate each second sample lies halfway between two of the clip, the last
  // between its end and its beginning. Half the volume turns 0, 0.125, 0.25, 0.125 into these.
  EXPECT_THAT(Render(mixer, 4, 200), ElementsAre(0, 0.0625, 0.125, 0.0625));
  loop.reset();
  EXPECT_THAT(Render(mixer, 2), ElementsAre(0, 0));
}

TEST(MixerTest, APileOfSoundsStaysWithinFullScale) {
  Mixer mixer;
  const std::array voices{Start(mixer, {30000, -30000}, false), Start(mixer, {30000, -30000}, false)};
  // The plain sum would be 60000 / 32768, about 1.83.
  EXPECT_THAT(Render(mixer, 2), ElementsAre(testing::FloatNear(0.99f, 0.01f), testing::FloatNear(-0.99f, 0.01f)));
}

using AudioSourceTest = support::SceneTest;

TEST_F(AudioSourceTest, PlaysForTheLengthOfItsClipWithoutADevice) {
  const auto source = Node::Create("speaker")->AddComponent<AudioSource>();
  source->Clip = AudioClip::Load("Art/Sound/Win");
  source->Play();
  driver.Advance(source->Clip->Seconds() - 0.1);
  EXPECT_TRUE(source->IsPlaying());
  driver.Advance(0.2);
  EXPECT_FALSE(source->IsPlaying());

  source->Loop = true;
  source->Play();
  driver.Advance(2 * source->Clip->Seconds());
  EXPECT_TRUE(source->IsPlaying());
  source->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(AudioClip::Load("Platform"));
}

}  // namespace
}  // namespace engine
