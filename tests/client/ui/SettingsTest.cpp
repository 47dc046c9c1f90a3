/*
 * Checks that settings reach the disk at once, that sounds and music play at the volumes set, and
 * which window sizes a screen offers. The settings are shared statics, so the tests write them
 * through CustomConfig and observe the effect elsewhere: in a copied folder, or in the volumes
 * that AudioSource reports.
 */
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/settings/ResolutionManager.h"
#include "client/ui/sound/EffectSound.h"
#include "client/ui/sound/GameMusic.h"
#include "engine/services/StoredSettings.h"
#include "support/client/ViewTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using SettingsTest = support::ViewTest;

TEST_F(SettingsTest, SettingsAreOnTheDiskAsSoonAsTheyAreWritten) {
  CustomConfig::SoundVolume.Set(0);
  CustomConfig::FullScreen.Set(true);
  // A copy of the folder stands for the next run.
  support::TemporaryFolder nextRun;
  // The copy is taken between the two writes, so it holds 0 while the first folder goes on to 1.
  // Reading 0 afterwards shows that the value comes from the folder now set and not from memory.
  std::filesystem::copy(profile.Path(), nextRun.Path(), std::filesystem::copy_options::recursive);
  CustomConfig::SoundVolume.Set(1);
  DataFolders::SetPersistent(nextRun.Path());
  EXPECT_EQ(CustomConfig::SoundVolume(), 0);
  EXPECT_EQ(StoredSettings::GetInt("full_screen"), 1);
  EXPECT_EQ(CustomConfig::QualityLevel(), 2);
}

TEST_F(SettingsTest, SoundsFollowTheirVolumesAndMusicIsNotRestarted) {
  std::vector<float> volumes;
  AudioSource::OnPlayed().Add(this, [&](float volume) { volumes.push_back(volume); });
  Node& button = driver.Build("Button {}");
  driver.Click(button);
  CustomConfig::SoundVolume.Set(0);
  driver.Click(button);
  GameMusic::Play(GameMusic::Lobby);
  GameMusic::Play(GameMusic::Lobby);
  GameMusic::Stop();
  CustomConfig::MusicVolume.Set(0);
  GameMusic::Play(GameMusic::Lobby);
  // The clicks give 1 and then 0. The second Play of the same track adds nothing, so the music
  // gives one 1, and then 0 once its volume is 0.
  EXPECT_THAT(volumes, ElementsAre(1, 0, 1, 0));
}

TEST_F(SettingsTest, ALoopCountsItsStartsAndIgnoresSurplusStops) {
  const std::string tick = "Art/Sound/Tick";
  auto& sound = *driver.Build(R"(Item { Script { type: "EffectSound" } })").GetComponent<EffectSound>();
  std::string playing;
  // The count runs 1, 2, 1, 0, 0, 1, 0. The third stop must not take it below zero, or the start
  // after it would leave the loop silent.
  for (const char step : std::string("++---+-")) {
    step == '+' ? sound.LoopPlayer(tick) : sound.StopLoopPlayer(tick);
    playing += sound.GetComponent<AudioSource>()->IsPlaying() ? 'y' : 'n';
  }
  EXPECT_EQ(playing, "yyynnyn");
}

TEST(ResolutionTest, WindowSizesShareTheScreensShape) {
  // On this 16:9 screen 1280x1024 is dropped for its shape, the repeated 1280x720 is listed once,
  // and the screen's own size is no window size. Level 7 is past the two keys left and gives the
  // first.
  const ResolutionManager sizes({2560, 1440}, {{1920, 1080}, {1280, 720}, {2560, 1440}, {1280, 1024}, {1280, 720}});
  EXPECT_THAT(sizes.GetResolutionKeys(), ElementsAre("1280x720", "1920x1080"));
  EXPECT_EQ(sizes.GetResolutionByLevel(7), "1280x720");
  EXPECT_EQ(sizes.GetSuitableWindowResolution().Key(), "1920x1079");
  EXPECT_FALSE(sizes.CheckValidResolution(sizes.MaxResolutionValue(), false));
  EXPECT_TRUE(sizes.CheckValidResolution(sizes.MaxResolutionValue(), true));
  EXPECT_THROW(ResolutionManager({}, {}).MaxResolutionValue(), InvalidOperationError);
}

}  // namespace
}  // namespace client
