#include <gmock/gmock.h>

#include <fstream>

#include "common/config/ConfigManager.h"
#include "common/config/DefineManager.h"
#include "common/config/FolderConfigLoader.h"
#include "common/records/Describe.h"
#include "support/common/Folders.h"
#include "support/common/LogCapture.h"

namespace common {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ToyDefine : Define {
  int32_t Price{};
};
DEFINE(ToyDefine, Price);

struct Toy : Entity<Toy, ToyDefine> {};
struct Kite : Toy {};
ENTITY(Kite);

struct ConfigTest : testing::Test {
  support::TemporaryFolder Folder;
  support::LogCapture Log;
  ConfigManager& Config = ConfigManager::Instance();
  DefineManager& Defines = DefineManager::Instance();

  void Write(const std::string& file, std::string_view text) {
    create_directories((Folder.Path() / file).parent_path());
    std::ofstream(Folder.Path() / file) << text;
  }
  void SetUp() override { Config.Start(New<FolderConfigLoader>(Folder.Path())); }
  void TearDown() override {
    Defines.Stop();
    Config.Stop();
  }
};

TEST_F(ConfigTest, SharesOneObjectPerTableAndLogsAMissingTableOnce) {
  using Numbers = std::vector<int32_t>;
  Write("Numbers/b.json", "[3]");
  Write("Numbers/a.json", "[1, 2]");
  EXPECT_THAT(*Config.Get<Numbers>("Numbers.json"), ElementsAre(1, 2, 3));
  EXPECT_EQ(Config.Get<Numbers>("Numbers.json"), Config.Get<Numbers>("Numbers.json"));
  EXPECT_NE(Config.Create<Numbers>("Numbers.json"), Config.Get<Numbers>("Numbers.json"));
  EXPECT_FALSE(Config.Get<std::vector<float>>("Numbers.json"));

  EXPECT_THROW(Config.Get("None.json"), ConfigNotFoundError);
  EXPECT_FALSE(Config.TryGet<Numbers>("None.json"));
  EXPECT_THAT(Log.Errors(), ElementsAre("Config file not found: None.json"));
}

TEST_F(ConfigTest, TwoFilesOfATableCannotGiveOneName) {
  Write("Texts/a.json", R"({"Hello": 1})");
  Write("Texts/b.json", R"({"Hello": 2})");
  EXPECT_THROW(Config.Get("Texts"), FormatError);
}

TEST_F(ConfigTest, DefinesLoadInFileOrderUpToABrokenOne) {
  Write("ToyDefines.json", R"({"B": {"Name": "x", "Price": 2}, "A": {}, "Bad": {"Price": []}, "Late": {}})");
  Defines.Start();
  std::string names;
  for (const auto& define : Defines.GetDefines<ToyDefine>()) names += define->Name;
  EXPECT_EQ(names, "BA");
  EXPECT_EQ(Defines.GetDefine<ToyDefine>("B")->Price, 2);
  EXPECT_FALSE(Defines.GetDefine("") || Defines.GetDefine("Late"));
  EXPECT_THAT(Log.Errors(),
              ElementsAre(HasSubstr("ToyDefines.json: Bad: Price"), "The define name is not found: Late"));
}

TEST_F(ConfigTest, AnEntityForgetsTheSubscribersOfItsLastLife) {
  Write("ToyDefines.json", R"({"Red": {"EntityType": "Kite"}, "Plain": {}})");
  Defines.Start();
  Object owner;
  int destroyed = 0;
  Toy* const first = Defines.CreateEntity<Toy>("Red", 1).Get();
  first->OnDestroy.Add(&owner, [&] { ++destroyed; });
  first->Destroy();
  const Shared<Toy> second = Defines.CreateEntity<Toy>("Red", 2);
  second->Destroy();
  EXPECT_EQ(second.As<Kite>().Get(), first);
  EXPECT_EQ(destroyed, 1);
  EXPECT_THROW(Defines.CreateEntity<Toy>("Plain", 3), std::invalid_argument);
}

}  // namespace
}  // namespace common
