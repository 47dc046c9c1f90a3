#pragma once

#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/services/DataFolders.h"
#include "engine/testing/Driver.h"
#include "support/common/Folders.h"
#include "support/common/LogCapture.h"
#include "support/common/SteppedTime.h"

namespace support {

// A headless application with all content mounted, its stepped clock starting at a whole second. An error in the log
// fails the test, unless the test takes it. The fixture is an `Object`, so it can own subscriptions.
class SceneTest : public testing::Test, public common::Object {
 protected:
  SceneTest() {
    StartAtWholeSecond();
    engine::Resources::MountAll();
    engine::DataFolders::SetPersistent(profile.Path());
    log.Clear();  // of what Qt has to say about this machine
  }
  void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

  std::vector<std::string> TakeErrors() { return log.TakeErrors(); }

  TemporaryFolder profile;  // the data folder, so that no test touches the user's own
  LogCapture log;
  engine::Driver driver;
};

}  // namespace support
