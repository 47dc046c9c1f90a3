/*
 * Rolls the schemes of a drop and gathers what they yield into a list of result lines. Make picks
 * the roll by type: coins and diamonds yield an amount, the others yield named items. Both rolls
 * look for a fitting line first and add to it, so repeated calls on one list pile up instead of
 * repeating lines.
 */
#include "models/economy/drops/DropManager.h"

#include "common/config/DefineManager.h"
#include "common/random/SafeRandom.h"
#include "common/records/Describe.h"

namespace models {

JSON_RECORD(DropScheme, Type, Probability, MinValue, MaxValue, MinCount, MaxCount, LimitAmount, Values);
DEFINE(DropDefine, Schemes);

namespace {

// The upper end is left out, so the roll is 1 to 100: a probability of 25 passes on 1 to 25, 0
// never passes and 100 always does.
bool Drops(const DropScheme& scheme) { return SafeRandom::Instance().Next(1, 101) <= scheme.Probability; }

}  // namespace

void DropManager::Make(const std::string& defineName, Results& results) {
  const auto define = DefineManager::Instance().GetDefine<DropDefine>(defineName);
  // An unknown name adds nothing, and what the list already holds stays.
  if (!define) return;
  // Each scheme rolls for itself, so one drop may yield several things or none.
  for (const DropScheme& scheme : define->Schemes) {
    switch (scheme.Type) {
      case DropType::Coin:
      case DropType::Diamond:
        MakeIntScheme(scheme, results);
        break;
      case DropType::Props:
      case DropType::PropsCard:
      case DropType::PropsCardFragment:
      case DropType::ChapterElement:
        MakeStringScheme(scheme, results);
        break;
    }
  }
}

void DropManager::MakeIntScheme(const DropScheme& scheme, Results& results) {
  if (!Drops(scheme)) return;
  // A range of 5 to 10 gives 5 to 9.
  const int32_t amount = SafeRandom::Instance().Next(scheme.MinValue, scheme.MaxValue);
  if (amount < 1) return;
  if (const auto line = GetResultBy(results, scheme.Type)) {
    // Changes the shared line in place, so whoever else holds it sees the new sum.
    line->IntValue += amount;
  } else {
    results.push_back(New<DropResult>(DropResult{scheme.Type, amount, nullptr, 0}));
  }
}

void DropManager::MakeStringScheme(const DropScheme& scheme, Results& results) {
  if (!Drops(scheme) || scheme.Values.empty()) return;
  // The number of picks is drawn once; a range of 1 to 4 gives 1 to 3. Items are not removed when
  // picked, so the same one may come up again and raise its count.
  for (int32_t picks = SafeRandom::Instance().Next(scheme.MinCount, scheme.MaxCount); picks > 0; --picks) {
    const std::string item = SafeRandom::Instance().Range(scheme.Values);
    if (const auto line = GetStringResultBy(results, scheme.Type, item)) {
      ++line->StrValueCount;
    } else {
      results.push_back(New<DropResult>(DropResult{scheme.Type, 0, item, 1}));
    }
  }
}

Shared<DropResult> DropManager::GetResultBy(const Results& results, DropType type) {
  const auto found = std::ranges::find_if(results, [&](const auto& line) { return line->Type == type; });
  return found == results.end() ? nullptr : *found;
}

// Compares the item as well as the type, since two different props must not share a line.
Shared<DropResult> DropManager::GetStringResultBy(const Results& results, DropType type, const std::string& value) {
  const auto found =
      std::ranges::find_if(results, [&](const auto& line) { return line->Type == type && line->StrValue == value; });
  return found == results.end() ? nullptr : *found;
}

}  // namespace models
