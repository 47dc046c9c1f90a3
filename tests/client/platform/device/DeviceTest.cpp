/*
 * Tests the device services: ads, mission reports, pop-up timing, picture saving and picking,
 * notifications and sharing. Without RunOnAndroid they take their desktop or simulated path; with
 * it their calls are noted as text and the answers are played in with Tell. Many of these services
 * are process-wide singletons or statics that keep what a test installs, so a test that sets a
 * clock, a service or a file chooser has to take it back. Most tests write what they hear into one
 * list, whose order is part of the check.
 */
#include "client/platform/OpenManager.h"
#include "client/platform/PlatformTest.h"
#include "client/platform/ReportAddMissionProgressController.h"
#include "client/platform/ads/AdHelper.h"
#include "client/platform/device/ImageSaver.h"
#include "client/platform/device/MobileNotificationHelper.h"
#include "client/platform/device/PicturePicker.h"
#include "client/platform/device/Sharer.h"
#include "client/ui/dialogs/Reactions.h"
#include "common/core/Strings.h"
#include "common/timers/ServerTimestamp.h"
#include "common/util/Files.h"
#include "common/util/UnixTimestamp.h"
#include "engine/services/FileDialogs.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/progression/MissionMessages.h"
#include "views/Common.h"
#include "views/Settings.h"
#include "views/VIP.h"

namespace client {
namespace {

using testing::ElementsAre;

class DeviceTest : public PlatformTest {
 protected:
  // The chooser is shared by the whole process and would otherwise answer the dialogs of later
  // tests.
  ~DeviceTest() override { FileDialogs::SetChooser(nullptr); }

  void ShowAd() {
    AdHelper::Show(AdType::RewardVideo, AdPosIds::RewardVideoAdPosId, AdRemark::OpenBox,
                   [this](AdEvent event) { heard.push_back(EnumName(event)); });
  }
  // No path means that the user cancelled the dialog. The lambda holds a copy, so the caller's
  // value may go away.
  void Choose(std::optional<std::filesystem::path> file) {
    FileDialogs::SetChooser([file](const auto&) { return file; });
  }

  std::vector<std::string> heard;
};

TEST_F(DeviceTest, ASimulatedAdPaysOutAndTheNextMustWaitTenSeconds) {
  ShowAd();
  // Three seconds are enough for the simulated ad to run to its reward, but too few for another,
  // so the second request ends in a toast and adds no event.
  driver.Advance(3);
  ShowAd();
  EXPECT_THAT(heard, ElementsAre("Ready", "Show", "Close", "Reward"));
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::LoadAdTooFrequently)));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::PFBWaitingView));
  EXPECT_EQ(server.Sent<ClientReportLogMsg>().size(), 5u);
  // 3 + 8 = 11 seconds after the first ad, just past the limit of ten.
  driver.Advance(8);
  ShowAd();
  // Four events of the first ad, and two that the new one raises at once, without the clock
  // moving.
  EXPECT_EQ(heard.size(), 6u);
}

TEST_F(DeviceTest, ALateFailureOfAnAndroidAdDoesNotRefuseTheNext) {
  RunOnAndroid();
  ShowAd();
  // Android has not answered for twelve seconds, longer than the ten that must lie between two
  // ads.
  driver.Advance(12);
  // No ad has id 7, so this reward must not be paid out: no "Reward" is heard.
  Tell("NotifyAdObjectOnReward", R"({"Id": 7})");
  Tell("NotifyAdObjectOnFail", R"({"Id": 1, "Code": "20001", "Msg": "no fill"})");
  ShowAd();
  // The code may be null in a message, and reading it must not fail.
  Tell("NotifyAdObjectOnReady", R"({"Id": 1, "Code": null})");
  EXPECT_THAT(heard, ElementsAre("Fail", "Ready"));
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::LoadAdFail)));
  // The ad object is created and initialised once, then loaded again for the second request under
  // the same id.
  EXPECT_THAT(androidCalls, ElementsAre("createAdObject 1 1 rewardVideoAdPosId", "initAdObject 1", "loadAdObject 1",
                                        "loadAdObject 1", "showAdObject 1"));
}

TEST_F(DeviceTest, EachKindOfClientStepIsReportedForItsMission) {
  const auto stored = New<Player>();
  const auto defines = DefineManager::Instance().GetDefines<MissionDefine>();
  using enum ClientAddProgressType;
  // The defines are changed in place before the reporters exist. The index has already moved on
  // when SyncId is set, so the records get 1, 2 and 3 for defines 0, 1 and 2.
  for (size_t index = 0; const auto type : {OpenView, BindAccount, WatchAd}) {
    MissionDefine& define = *defines.at(index++);
    define.ClientAddProgressType = type;
    define.GoToViewAndParams = "UIAdviceView?page";
    const auto record = New<MissionRecord>();
    record->SyncId.Set(static_cast<int64_t>(index));
    record->DefineName.Set(define.Name);
    record->State.Set(MissionState::Unlocked);
    stored->MissionRecords.Add(define.Name, record);
  }
  auth.IsGuest = true;
  // Created before the player signs in, so it has to pick up the missions when the player arrives.
  ReportAddMissionProgressController reporters;
  SignIn(stored);

  ShowAd();
  // Not the view that the mission names, so it does not count. The next bind event does not
  // either, because its code is a failure.
  Open(views::UIBugReportView);
  auth.OnBindMobile(auth, EC::SystemBusy);
  // The mission's target is "UIAdviceView?page"; the part before the question mark is compared
  // with the view that opens.
  Open(views::UIAdviceView);
  auth.OnBindMobile(auth, EC::Success);
  // With its record gone the mission has no reporter, so the second successful bind must send
  // nothing.
  player->MissionRecords.Remove(defines[1]->Name);
  auth.OnBindMobile(auth, EC::Success);
  for (const auto& report : server.Sent<ReportAddMissionProgressReqMsg>()) heard.push_back(report.DefineName);
  // The first four entries of heard are the ad's own events and are skipped. The reports follow in
  // the order of the steps: the ad, the view, the binding.
  EXPECT_THAT(std::vector(heard.begin() + 4, heard.end()),
              ElementsAre(defines[2]->Name, defines[0]->Name, defines[1]->Name));
}

// A mission finished before the player arrived still has its reporter, which waits until a reset opens the mission.
TEST_F(DeviceTest, AMissionFinishedOnArrivalCountsAgainOnceItIsReset) {
  const auto stored = New<Player>();
  MissionDefine& define = *DefineManager::Instance().GetDefines<MissionDefine>().at(0);
  define.ClientAddProgressType = ClientAddProgressType::OpenView;
  define.GoToViewAndParams = "UIAdviceView?page";
  const auto record = New<MissionRecord>();
  record->SyncId.Set(1);
  record->DefineName.Set(define.Name);
  record->State.Set(MissionState::Finished);
  stored->MissionRecords.Add(define.Name, record);
  ReportAddMissionProgressController reporters;
  SignIn(stored);

  // The view opens once in each state, but only the opening in Unlocked is reported. It is hidden
  // after each round so that the next Open is a real opening.
  for (const auto state : {MissionState::Finished, MissionState::Taken, MissionState::Unlocked}) {
    player->MissionRecords.Find(define.Name)->State.Set(state);
    Open(views::UIAdviceView);
    UIViewManager::HidView(views::UIAdviceView);
    Settle();
  }
  const auto reports = server.Sent<ReportAddMissionProgressReqMsg>();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].DefineName, define.Name);
}

// A clock that a test sets.
struct SetClock : IServerTimestamp {
  // Seconds since 1970; a test moves it by adding to it.
  int64_t seconds = 1'700'000'000;
  int64_t NowInMilliseconds() const override { return seconds * 1000; }
  DateTime ConvertToDateTime(int64_t unix) const override { return UnixTimestamp::ToDateTime(unix); }
};

TEST_F(DeviceTest, APopUpIsOfferedAgainADayAfterItOpenedForEachPlayerApart) {
  SetClock clock;
  ServerTimestamp::Install(&clock);
  const ViewName& view = views::UIVIPRenewView;
  EXPECT_FALSE(OpenManager::HasOpened(1, view)) << "never opened";
  OpenManager::ReportViewOpen(1, view);
  // One minute short of a day the view still counts as opened. The 60 seconds added further down
  // make exactly 24 hours, which no longer counts.
  clock.seconds += 24 * 3600 - 60;
  EXPECT_TRUE(OpenManager::HasOpened(1, view));
  EXPECT_FALSE(OpenManager::HasOpened(2, view)) << "another player on the device";
  EXPECT_FALSE(OpenManager::HasOpened(1, views::UIVIPFirstPayView));
  clock.seconds += 60;
  EXPECT_FALSE(OpenManager::HasOpened(1, view));
  // The clock is a local that ServerTimestamp points at, so this line must be reached: an ASSERT
  // above it could return early and leave the pointer dangling.
  ServerTimestamp::Install(nullptr);
}

TEST_F(DeviceTest, ADesktopSavesAndPicksThroughItsFileDialog) {
  const auto source = profile.Path() / "shot.png", chosen = profile.Path() / "kept.png";
  WriteFileAtomically(source, "new");
  // The target already exists, so the save must replace its content.
  WriteFileAtomically(chosen, "old");
  ImageSaver::Instance().OnSave.Add(this, [this](bool saved) { heard.push_back(ToText(saved)); });
  PicturePicker& picker = PicturePicker::Instance();
  picker.OnCancelEvent.Add(this, [this] { heard.push_back("cancel"); });
  picker.OnReadIPictureBytesEvent.Add(this, [this](const Bytes& bytes) { heard.emplace_back(AsText(bytes)); });
  // The first round cancels both dialogs, the second chooses kept.png in both. The picker then
  // reads the file that was just saved, so "new" shows that the old content was overwritten.
  for (const auto& choice : {std::optional<std::filesystem::path>(), std::optional(chosen)}) {
    Choose(choice);
    ImageSaver::Instance().Save(source, ImageMimeTypes::Png);
    // The result arrives over the next frames. Stepping here, before the picker opens, fixes the
    // order of the entries in heard.
    driver.Step(2);
    picker.PickPicture();
    driver.Step(2);
  }
  EXPECT_THAT(heard, ElementsAre("False", "cancel", "True", "new"));
}

TEST_F(DeviceTest, AndroidsAnswersAboutAPictureAreAllUnderstood) {
  RunOnAndroid();
  PicturePicker& picker = PicturePicker::Instance();
  picker.OnCancelEvent.Add(this, [this] { heard.push_back("cancel"); });
  picker.OnReadIPictureBytesEvent.Add(
      this, [this](bool ok, const Bytes& bytes) { heard.push_back(ok ? std::string(AsText(bytes)) : "failed"); });
  picker.PickPicture();
  ImageSaver::Instance().Save("/a.jpg", ImageMimeTypes::Jpeg);
  // YWJj is Base64 for "abc", while a lone question mark is not valid Base64. Six answers give
  // five events, so one of them passes silently, and two errors are raised on the way.
  for (const char* answer : {R"({"Result": 1, "Base64StrBytes": "YWJj"})", R"({"Result": 1, "Base64StrBytes": "?"})",
                             R"({"Result": 2})", R"({"Result": 3})", R"({"Result": 0})", "null"})
    Tell("takePhoto", answer);
  EXPECT_THAT(heard, ElementsAre("abc", "failed", "failed", "cancel", "failed"));
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_THAT(androidCalls, ElementsAre("takePhoto", "saveImage /a.jpg image/jpeg"));
}

TEST_F(DeviceTest, AndroidNotificationsGoOnOneChannelRegisteredBeforeTheFirstCall) {
  RunOnAndroid();
  // Android returns the id as text; it must be parsed to 4 for the cancel call below to name the
  // right notification.
  androidAnswers["sendNotification"] = std::string("4");
  MobileNotificationHelper::SetService(nullptr);  // the Android service, its channel not yet registered
  // The first use of any kind registers the channel, even one that sends nothing, so four calls
  // come from three requests.
  MobileNotificationHelper::RemoveAllNotifications();
  const DateTime due = DateTime::Now() + TimeSpan::FromHours(1);
  const int32_t id = MobileNotificationHelper::AddNotification("Chest", "It is open", TimeSpan::FromHours(1));
  MobileNotificationHelper::RemoveNotification(id);
  ASSERT_EQ(androidCalls.size(), 4u);
  EXPECT_EQ(
      androidCalls[0],
      "createNotificationChannel channel_id Default Channel Generic notifications True False True True False True");
  EXPECT_EQ(androidCalls[1], "cancelAllNotifications");
  EXPECT_EQ(androidCalls[3], "cancelNotification 4");

  // The fire time is an hour ahead, in milliseconds since 1970.
  const std::string send = "sendNotification channel_id Chest It is open ";
  ASSERT_TRUE(androidCalls[2].starts_with(send));
  // What remains after the prefix is the fire time. Text that is not a number becomes 0, which
  // lies far outside the tolerance below.
  const int64_t fireAt = ParseInt64(androidCalls[2].substr(send.size())).value_or(0);
  // The due time is local and must be converted before the epoch is subtracted, or the result
  // would be off by the time zone.
  const double dueAt = (due.ToUniversalTime() - DateTime::UnixEpoch()).TotalMilliseconds();
  // The clock is read here and again inside AddNotification, so two seconds of difference are
  // allowed.
  EXPECT_NEAR(static_cast<double>(fireAt), dueAt, 2000);
}

TEST_F(DeviceTest, AnAndroidShareCountsForItsMissionOnlyWhenItSucceeded) {
  RunOnAndroid();
  AllReactions::StartAll();  // as the lobby does
  std::vector<std::string> shares;
  Sharer::Instance().OnShare.Add(this, [&](Sharer&, bool success, const std::string& context) {
    shares.push_back(ToText(success) + ' ' + context);
  });
  // The mission's name travels as the context. Android sends it back with the result, and it tells
  // which mission to report.
  Sharer::Instance().Share("/shot.png", "Come and play", "ShareActivityMission1");
  // Listeners hear about the failed share too, but no progress goes to the server.
  Tell("NotifyShare", R"({"Success": false, "Context": "ShareActivityMission1"})");
  EXPECT_TRUE(server.Sent<ReportAddMissionProgressReqMsg>().empty());
  Tell("NotifyShare", R"({"Success": true, "Context": "ShareActivityMission1"})");
  EXPECT_THAT(shares, ElementsAre("False ShareActivityMission1", "True ShareActivityMission1"));
  EXPECT_THAT(androidCalls, ElementsAre("share /shot.png Come and play ShareActivityMission1"));
  const auto reports = server.Sent<ReportAddMissionProgressReqMsg>();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].DefineName, "ShareActivityMission1");
  // The reactions were started for the whole process, so they must not stay on for later tests.
  AllReactions::StopAll();
}

TEST(NotificationsTest, TheChannelIsRegisteredOnceBeforeAnythingElse) {
  // Joins the calls into one string. Just the registration lacks a leading comma, so a call made
  // before it would show at the start of the string.
  struct : INotificationService {
    std::string Calls;
    void RegisterChannel(const Channel& channel) override { Calls += "register " + channel.Id; }
    int32_t Send(const std::string& channel, const std::string&, const std::string&, DateTime) override {
      Calls += ", send " + channel;
      // An id that the cancel must hand back unchanged.
      return 4;
    }
    void Cancel(int32_t id) override { Calls += ", cancel " + ToText(id); }
    void CancelAll() override { Calls += ", cancel all"; }
  } service;
  MobileNotificationHelper::SetService(&service);
  MobileNotificationHelper::RemoveAllNotifications();
  MobileNotificationHelper::RemoveNotification(
      MobileNotificationHelper::AddNotification("Chest", "It is open", TimeSpan::FromHours(1)));
  // The helper points at a local object, so it has to let go of it before the test returns.
  MobileNotificationHelper::SetService(nullptr);
  EXPECT_EQ(service.Calls, "register channel_id, cancel all, send channel_id, cancel 4");
}

}  // namespace
}  // namespace client
