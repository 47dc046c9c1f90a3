#pragma once

#include "common/config/Define.h"
#include "common/core/Singleton.h"
#include "models/general/DropResult.h"

namespace models {

// One roll of a drop. Its ranges leave their upper ends out.
struct DropScheme {
  DropType Type{};
  int32_t Probability{};  // in percent
  int32_t MinValue{};     // of coins or diamonds
  int32_t MaxValue{};
  int32_t MinCount{};  // of picks among `Values`
  int32_t MaxCount{};
  int32_t LimitAmount{};  // only shown; the roll does not apply it
  List<std::string> Values;
};

struct DropDefine : Define {
  List<DropScheme> Schemes;
};

// Rolls drops, and adds them to the lines that a list has already.
class DropManager : public Singleton<DropManager> {
 public:
  using Results = List<Shared<DropResult>>;

  void Start() {}
  void Stop() {}

  static void Make(const std::string& defineName, Results& results);
  template <class Names>
  requires std::convertible_to<typename Names::value_type, std::string>
  static void Make(const Names& defineNames, Results& results) {
    for (const std::string& name : defineNames) Make(name, results);
  }
  static void MakeIntScheme(const DropScheme& scheme, Results& results);
  static void MakeStringScheme(const DropScheme& scheme, Results& results);

  static Shared<DropResult> GetResultBy(const Results& results, DropType type);
  static Shared<DropResult> GetStringResultBy(const Results& results, DropType type, const std::string& value);
};

}  // namespace models
