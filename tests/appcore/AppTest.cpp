#include "appcore/App.h"

#include <gmock/gmock.h>

#include "common/async/MessageLooper.h"
#include "support/common/LogCapture.h"

namespace appcore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// A part that notes its start as "+" and its name, and its stop as "-" and its name.
template <char Name>
constexpr ManagerEntry Noted{[] { Heard().push_back(std::string("+") + Name); },
                             [] { Heard().push_back(std::string("-") + Name); }};
constexpr ManagerEntry Broken{[] { throw std::runtime_error("broken"); }, [] { Heard().push_back("-broken"); }};

constexpr ManagerEntry Services[] = {Noted<'n'>, Noted<'l'>, Noted<'p'>};
constexpr ManagerEntry Deferred[] = {Noted<'t'>, Noted<'x'>, Noted<'y'>};

// An application of noted parts in place of the client's.
class AppTest : public testing::Test, public Object {
 protected:
  ~AppTest() override { Heard().clear(); }

  void Follow(App& app) {
    app.OnBeforeExit.Add(this, [] { Heard().push_back("before exit"); });
    app.OnAfterExit.Add(this, [] { Heard().push_back("after exit"); });
    app.OnUpdate.Add(this, [] { Heard().push_back("update"); });
  }
  static std::vector<std::string> Told() { return std::exchange(Heard(), {}); }

  support::LogCapture log;
};

TEST_F(AppTest, StartsEachPartOnceAndStopsThemInTheMirrorOrder) {
  App app(Services, Deferred);
  Follow(app);
  app.Start();
  app.Start();
  app.DeferredStart();
  app.DeferredStart();
  EXPECT_THAT(Told(), ElementsAre("+n", "+l", "+p", "+t", "+x", "+y"));
  app.Exit();
  EXPECT_THAT(Told(), ElementsAre("before exit", "-y", "-x", "-t", "-p", "-l", "-n", "after exit"));
  app.Exit();
  EXPECT_THAT(Told(), IsEmpty());
}

// Before the start the queue waits; an exit after the first start alone stops no manager and raises no warning of it.
TEST_F(AppTest, AnExitAfterTheFirstStartAloneStopsOnlyItsServices) {
  App app(Services, Deferred);
  Follow(app);
  MessageLooper::Instance().Post([] { Heard().push_back("queued"); });
  app.Update();
  EXPECT_THAT(Told(), IsEmpty());
  app.Start();
  app.Update();
  EXPECT_THAT(Told(), ElementsAre("+n", "+l", "+p", "queued", "update"));
  app.Exit();
  EXPECT_THAT(Told(), ElementsAre("-p", "-l", "-n", "after exit"));
}

// A manager that fails to start leaves those after it unstarted, for good; the exit stops those before it.
TEST_F(AppTest, AManagerThatFailsToStartEndsTheDeferredStartForGood) {
  constexpr ManagerEntry deferred[] = {Noted<'t'>, Broken, Noted<'y'>};
  App app(Services, deferred);
  app.Start();
  EXPECT_THROW(app.DeferredStart(), std::runtime_error);
  app.DeferredStart();
  app.Exit();
  EXPECT_THAT(Told(), ElementsAre("+n", "+l", "+p", "+t", "-t", "-p", "-l", "-n"));
}

}  // namespace
}  // namespace appcore
