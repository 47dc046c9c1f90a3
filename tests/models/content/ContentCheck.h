#pragma once

#include <gmock/gmock.h>

#include "common/config/DefineManager.h"
#include "support/common/LogCapture.h"
#include "support/models/ShippedTables.h"

namespace models {

// The fixture of the checks on the shipped tables, one file for each feature. A check fails on any logged error, and
// on any JSON member that its record lacks; so a table that loads on first use is checked just by asking for it.
class Content : public testing::Test {
 protected:
  void TearDown() override;

  template <class T>
  static std::vector<Shared<T>> All() {
    return DefineManager::Instance().GetDefines<T>();
  }

  // An empty name refers to nothing, and passes.
  template <class T>
  static void ExpectDefine(const std::string& name) {
    EXPECT_TRUE(name.empty() || DefineManager::Instance().GetDefine<T>(name))
        << name << " is no " << TypeName(typeid(T));
  }

  template <class T>
  static void ExpectDefines(const std::vector<std::string>& names) {
    for (const std::string& name : names) ExpectDefine<T>(name);
  }

  template <class Row, class Threshold>
  static void ExpectAscending(const List<Shared<Row>>& table, Threshold Row::*threshold) {
    SCOPED_TRACE(TypeName(typeid(Row)));
    EXPECT_FALSE(table.empty());
    for (int32_t row = 1; row < table.Count(); ++row) EXPECT_LT(*table[row - 1].*threshold, *table[row].*threshold);
  }

  // `atlas` is a path such as "SpriteAtlas/Props".
  static void ExpectSprite(const std::string& atlas, const std::string& sprite);

 private:
  struct UnknownMembers : Object {
    UnknownMembers();
    std::vector<std::string> Names;
  };

  // These two listen before the tables load.
  support::LogCapture log;
  UnknownMembers unknown;
  support::ShippedTables tables;
};

}  // namespace models
