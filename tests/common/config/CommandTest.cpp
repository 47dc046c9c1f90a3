#include "common/config/Command.h"

#include <gmock/gmock.h>

#include "common/config/CommandManager.h"
#include "common/records/Describe.h"
#include "support/common/LogCapture.h"

namespace common {
namespace {

struct SayCommand : ObservableRecord {
  String Text;
};
struct RivalCommand : Object {};

JSON_RECORD(SayCommand, Text);
MARK(SayCommand, CommandAttribute{7});
MARK(RivalCommand, CommandAttribute{7});

TEST(CommandTest, TheFirstClassKeepsARepeatedId) {
  const support::LogCapture log;
  CommandManager commands;
  commands.Start();
  EXPECT_EQ(commands.GetTypeById(7)->Name(), "SayCommand");
  EXPECT_EQ(commands.GetIdByName("SayCommand"), 7);
  EXPECT_EQ(commands.GetIdByType(typeid(RivalCommand)), 0);
  EXPECT_THAT(log.Warnings(), testing::ElementsAre("Command RivalCommand - 7 is repeat"));
}

TEST(CommandTest, ABodyComesBackUnlessItIsTooLarge) {
  SayCommand say;
  say.Text = "hello";
  EXPECT_EQ(CommandSerializer::Deserialize<SayCommand>(CommandSerializer::Serialize(say))->Text, "hello");
  say.Text = std::string(CommandSerializer::MaxBufferSize, 'x');
  EXPECT_THROW(CommandSerializer::Serialize(say), std::length_error);
}

}  // namespace
}  // namespace common
