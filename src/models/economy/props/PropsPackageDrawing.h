#pragma once

#include "models/economy/props/Props.h"
#include "models/general/CurrencyType.h"

namespace models {

struct FragmentProbability {
  int32_t Type{};  // of fragment
  int32_t Percent{};
};

// The price and the odds of one card pack.
struct PropsPackageDrawing {
  std::string UseProps;  // a ticket that pays in place of the price
  models::CurrencyType CurrencyType{};
  int32_t Price{};
  int32_t Count{};  // fragments in a draw
  List<FragmentProbability> Probabilities;
  int32_t AlwaysIndex{};  // the entry of `Probabilities` that fills at least `AlwaysCount` places
  int32_t AlwaysCount{};
  int32_t MaxTimes{};
  std::string FirstDrop;
  std::string Help;

  static const Dictionary<PropsPackageType, Shared<PropsPackageDrawing>>& Table();
};

}  // namespace models
