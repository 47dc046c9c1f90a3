#include <gmock/gmock.h>

#include "appcore/account/PlayerController.h"
#include "journeys/support/Journey.h"

namespace client {
namespace {

// The server tells its notices in turn, one every two seconds; those of the kind `System` cross the top of the screen.
struct BroadcastJourney : support::Journey {
  BroadcastJourney()
      : Journey({{"Server/ChatTuning.json", R"({"WorldNoticeInterval": 2000, "WorldNotices": [
          {"Type": "System", "Content": "The first broadcast"},
          {"Type": "Notification", "Content": "Not one for the bar"},
          {"Type": "System", "Content": "The second broadcast"}]})"}}) {}
};

// Each broadcast that comes crosses the bar once, in the order they came, the next after the one before. The listener
// is there before the player signs in, so that none is told unheard.
TEST_F(BroadcastJourney, EachBroadcastScrollsOnceThenTheNext) {
  Launch();
  std::vector<std::string> told;
  Object listener;
  PlayerController::Instance().OnReceiveWorldNotification.Add(
      &listener, [&](WorldNotificationType type, const std::string& text, DateTime) {
        if (type == WorldNotificationType::System) told.push_back(text);
      });
  AwaitLobby();

  std::vector<std::string> shown, before;
  Await(
      [&] {
        std::vector<std::string> now;
        if (driver->Find("UISystemBroadcastView/m_items")) now = driver->Texts("UISystemBroadcastView/m_items");
        std::erase(now, "");
        for (const auto& text : now)
          if (std::ranges::find(before, text) == before.end()) shown.push_back(text);  // it has come on
        before = now;
        EXPECT_LE(shown.size(), told.size()) << "a broadcast came on the bar more often than it was told";
        return shown.size() >= 3;
      },
      "three broadcasts across the bar");
  ASSERT_GE(told.size(), 3U);
  EXPECT_EQ(shown, std::vector(told.begin(), told.begin() + 3));
  EXPECT_THAT(shown, testing::Each(testing::AnyOf("The first broadcast", "The second broadcast")));
  EXPECT_NE(shown[0], shown[1]) << "they come in turn";
}

}  // namespace
}  // namespace client
