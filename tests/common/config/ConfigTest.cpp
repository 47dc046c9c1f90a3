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
  support::TemporaryFolder folder;
  support::LogCapture log;
  ConfigManager& config = ConfigManager::Instance();
  DefineManager& defines = DefineManager::Instance();

  void Write(const std::string& file, std::string_view text) {
    create_directories((folder.Path() / file).parent_path());
    std::ofstream(folder.Path() / file) << text;
  }
  void SetUp() override { config.Start(New<FolderConfigLoader>(folder.Path())); }
  void TearDown() override {
    defines.Stop();
    config.Stop();
  }
};

TEST_F(ConfigTest, SharesOneObjectPerTableAndLogsAMissingTableOnce) {
  using Numbers = std::vector<int32_t>;
  Write("Numbers/b.json", "[3]");
  Write("Numbers/a.json", "[1, 2]");
  EXPECT_THAT(*config.Get<Numbers>("Numbers.json"), ElementsAre(1, 2, 3));
  EXPECT_EQ(config.Get<Numbers>("Numbers.json"), config.Get<Numbers>("Numbers.json"));
  EXPECT_NE(config.Create<Numbers>("Numbers.json"), config.Get<Numbers>("Numbers.json"));
  EXPECT_FALSE(config.Get<std::vector<float>>("Numbers.json"));

  EXPECT_THROW(config.Get("None.json"), ConfigNotFoundError);
  EXPECT_FALSE(config.TryGet<Numbers>("None.json"));
  EXPECT_THAT(log.Errors(), ElementsAre("Config file not found: None.json"));
}

TEST_F(ConfigTest, TwoFilesOfATableCannotGiveOneName) {
  Write("Texts/a.json", R"({"Hello": 1})");
  Write("Texts/b.json", R"({"Hello": 2})");
  EXPECT_THROW(config.Get("Texts"), FormatError);
}

TEST_F(ConfigTest, DefinesLoadInFileOrderUpToABrokenOne) {
  Write("ToyDefines.json", R"({"B": {"Name": "x", "Price": 2}, "A": {}, "Bad": {"Price": []}, "Late": {}})");
  defines.Start();
  std::string names;
  for (const auto& define : defines.GetDefines<ToyDefine>()) names += define->Name;
  EXPECT_EQ(names, "BA");
  EXPECT_EQ(defines.GetDefine<ToyDefine>("B")->Price, 2);
  EXPECT_FALSE(defines.GetDefine("") || defines.GetDefine("Late"));
  EXPECT_THAT(log.Errors(),
              ElementsAre(HasSubstr("ToyDefines.json: Bad: Price"), "The define name is not found: Late"));
}

TEST_F(ConfigTest, AnEntityForgetsTheSubscribersOfItsLastLife) {
  Write("ToyDefines.json", R"({"Red": {"EntityType": "Kite"}, "Plain": {}})");
  defines.Start();
  Object owner;
  int destroyed = 0;
  Toy* const first = defines.CreateEntity<Toy>("Red", 1).Get();
  first->OnDestroy.Add(&owner, [&] { ++destroyed; });
  first->Destroy();
  const Shared<Toy> second = defines.CreateEntity<Toy>("Red", 2);
  second->Destroy();
  EXPECT_EQ(second.As<Kite>().Get(), first);
  EXPECT_EQ(destroyed, 1);
  EXPECT_THROW(defines.CreateEntity<Toy>("Plain", 3), std::invalid_argument);
}

}  // namespace
}  // namespace common
