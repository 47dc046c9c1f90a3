/*
 * Tests records whose members are listed in tables, and what is built on those tables: change
 * notices, access by name, the search for child records, and JSON. Pet and Keeper are synced
 * records, one inheriting from the other, and Row is a plain one for JSON. The collections are
 * tested beside them, since they report their own changes through events.
 */
#include <gmock/gmock.h>

#include "common/core/Format.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "common/records/MemberName.h"
#include "common/records/PropertyHelper.h"
#include "common/records/SyncDictionary.h"
#include "common/records/SyncIndexer.h"
#include "common/records/SyncList.h"

namespace common {
namespace {

using testing::ElementsAre;

enum class Mood : int32_t { Calm = 1, Bold = 2 };
ENUM_NAMES(Mood, Calm, Bold);

// Level starts at 1 and is clamped to at most 9; a change of it also announces IsGrown, which is
// computed from it and has no notice of its own.
struct Pet : SyncRecord {
  OBSERVED(String, Name);
  OBSERVED(int32_t, Level, 1);
  OBSERVED(common::Mood, Mood);
  bool IsGrown() const { return Level() >= 5; }

  Event<Pet&, int32_t, int32_t> OnLevelChanged;
  static void Describe(Rules<Pet>& rules) {
    rules.For(&Pet::Level)
        .Clamp([](int32_t level) { return std::min(level, 9); })
        .Announces({"IsGrown"})
        .Raises(&Pet::OnLevelChanged);
  }
};
// The order matters, as it gives the keys: Gap takes a place without a name, and Unsynced keeps
// its key. Computed members and those after Local get none, but can still be found by name.
RECORD(Pet, SyncId, Gap, Unsynced(Name), Level, Computed(IsGrown), Local, Mood);

struct Keeper : Pet {
  IntKeySyncDictionary<Pet> Pets;
  SyncList<Pet> Guests;
  Shared<Pet> Favourite, Rival;
  SyncIndexer<int32_t> Slots{3};
  size_t PetCount() const { return Pets.size(); }  // not in the table
};
// Pet's keys come before Keeper's own, so a key added to Pet moves all of Keeper's.
RECORD(Keeper, Inherits(Pet), Pets, Guests, Favourite, Unsynced(Rival), Local, Slots);

struct Row {
  int32_t Count = 7;
  float Rate{};
  String Note;
  List<Mood> Moods;
  Dictionary<int32_t, Shared<Pet>> ByLevel;
  Grid<int64_t> Layout;
  TimeSpan Wait;
  std::optional<DateTime> Since;
  Value Extra;
};
JSON_RECORD(Row, Count, Rate, Note, Moods, ByLevel, Layout, Wait, Since, Renamed(Extra, "x"));

TEST(Observed, ClampsThenAnnouncesDependantsItselfAndItsEventEvenWhenInherited) {
  Keeper keeper;
  std::vector<std::string> heard;
  keeper.PropertyChanged.Add(&keeper, [&](std::string_view name) { heard.emplace_back(name); });
  keeper.OnLevelChanged.Add(&keeper, [&](int32_t old, int32_t now) { heard.push_back(Format("{0}>{1}", old, now)); });
  // Setting 1 changes nothing, 20 is clamped to 9 and announced, and 30 is clamped to the same 9
  // and stays silent.
  for (const int32_t level : {1, 20, 30}) keeper.Level.Set(level);
  // A null string equals the initial name, but an empty one differs from null, so "Name" is heard
  // once.
  for (const String& name : {String(), String(""), String("")}) keeper.Name.Set(name);
  EXPECT_THAT(heard, ElementsAre("IsGrown", "Level", "1>9", "Name"));
}

TEST(RecordTable, PutsInheritedKeysFirstAndLocalMembersLast) {
  std::vector<std::string_view> keys;
  for (const Member& member : TableOf<Keeper>().Keys()) keys.push_back(member.Name);
  // IsGrown, Mood and Slots are missing, being computed or local; the empty name is the gap.
  EXPECT_THAT(keys, ElementsAre("SyncId", "", "Name", "Level", "Pets", "Guests", "Favourite", "Rival"));
}

TEST(MemberName, NamesWhatTheTableListsAndRefusesTheRest) {
  // The parameter type turns a member pointer into a name at the call, so a member without a table
  // entry throws there.
  const auto name = [](MemberName<Keeper> member) { return std::string(member); };
  EXPECT_EQ(name(&Keeper::SyncId), "SyncId");
  EXPECT_EQ(name(&Pet::Level), "Level");
  EXPECT_EQ(name(&Keeper::Mood), "Mood");
  EXPECT_EQ(name(&Pet::IsGrown), "IsGrown");
  EXPECT_THROW(name(&Keeper::UserId), InvalidOperationError);
  EXPECT_THROW(name(&Keeper::PetCount), InvalidOperationError);
}

TEST(PropertyHelper, ConvertsIntegersAndRefusesWhatDoesNotFit) {
  Pet pet;
  PropertyHelper::SetValue(pet, "Level", uint8_t{5});
  PropertyHelper::SetValue(pet, "Mood", int64_t{2});
  // An unknown name is ignored without an error, unlike a value that does not fit.
  PropertyHelper::SetValue(pet, "Unknown", 1);
  EXPECT_THROW(PropertyHelper::SetValue(pet, "Level", int64_t{1} << 40), std::overflow_error);
  EXPECT_THROW(PropertyHelper::SetValue(pet, "Name", 3), std::invalid_argument);
  EXPECT_EQ(pet.Mood(), Mood::Bold);
  EXPECT_EQ(PropertyHelper::GetValue(pet, "Level"), Value(5));
  EXPECT_EQ(PropertyHelper::GetValue(pet, "IsGrown"), Value(true));
  EXPECT_TRUE(PropertyHelper::IsSynced(pet, "Level"));
  // Name has a key but is marked unsynced, and Mood is local.
  EXPECT_FALSE(PropertyHelper::IsSynced(pet, "Name") || PropertyHelper::IsSynced(pet, "Mood"));
}

TEST(PropertyHelper, FindsTheChildrenOfMarkedMembersOnly) {
  Keeper keeper;
  const auto own = New<Pet>(), guest = New<Pet>();
  // The interface takes any record, so the entry is added without naming the type Pet.
  PropertyHelper::GetCollection<IIntKeySyncDictionary>(keeper, "Pets")->AddEntry(1, own);
  PropertyHelper::GetCollection<ISyncList>(keeper, "Guests")->AddEntry(guest);
  keeper.Favourite = New<Pet>();
  keeper.Rival = New<Pet>();
  // The children come in table order, and the pet in Rival is left out because that member is
  // unsynced.
  EXPECT_THAT(PropertyHelper::SyncChildren(keeper), ElementsAre(own, guest, keeper.Favourite));
  // Pets has integer keys, so asking for the string-keyed interface gives null.
  EXPECT_EQ(PropertyHelper::GetCollection<IStrKeySyncDictionary>(keeper, "Pets"), nullptr);
}

TEST(SyncDictionary, ReportsEntriesWhileTheyBelongToIt) {
  IntKeySyncDictionary<Pet> pets;
  std::string heard;
  pets.OnAdd.Add(&pets, [&](int32_t key, const Shared<Pet>&) { heard += Format("+{0}", key); });
  // The count is read inside the handler to show whether the entry is still there.
  pets.OnRemove.Add(&pets, [&](int32_t key, const Shared<Pet>&) { heard += Format("-{0}/{1}", key, pets.Count()); });
  pets.OnItemChanged.Add(&pets, [&] { heard += '~'; });
  const auto pet = New<Pet>();
  pets.Add(3, pet);
  pets.Add(1, New<Pet>());
  EXPECT_THROW(pets.Add(1, New<Pet>()), std::invalid_argument);
  pet->Mood.Set(Mood::Calm);
  pets.Clear();
  pet->Mood.Set(Mood::Bold);
  EXPECT_FALSE(pets.Remove(3));
  // The refused duplicate leaves no mark. Clear reports both entries while the count is still 2,
  // and the later change of mood goes unheard, as the pet no longer belongs to the dictionary.
  EXPECT_EQ(heard, "+3+1~-1/2-3/2");
}

TEST(SyncIndexer, IgnoresIndicesOutsideItsSlotsAndReportsEveryOtherWrite) {
  SyncIndexer<int32_t> slots(3);
  int writes = 0;
  slots.OnChanged.Add(&slots, [&] { ++writes; });
  // Both writes to slot 1 count although the value is the same; 3 and -1 lie outside slots 0 to 2.
  for (const int32_t index : {1, 1, 3, -1}) slots.SetValue(index, uint8_t{4});
  EXPECT_EQ(writes, 2);
  // Reading outside the slots gives 0, hence 4 + 0.
  EXPECT_EQ(slots[1] + slots[3], 4);
}

TEST(Json, FillsMembersByNameAndWritesThemBack) {
  Object owner;
  std::vector<std::string> unknown;
  OnUnknownJsonMember().Add(&owner, [&](const std::string& name) { unknown.push_back(name); });
  // Names match whatever their case, as "rate" shows. "Calm, Bold" combines to 1 | 2 = 3, and 9 is
  // kept although no mood has that value.
  const auto row =
      ParseJson<Row>(R"({"rate": 0.1, "Moods": ["Bold", 9, "Calm, Bold"], "ByLevel": {"4": null}, "Typo": 1,
      "Layout": [[1, 2], [3, 4]], "Wait": "00:01:30", "Since": "2021-01-01T00:00:00Z", "x": {"a": [true]}})");
  // Members are written in table order, enums as numbers. Count was not in the text and keeps its
  // 7; Note was never set and is written as null.
  EXPECT_EQ(ToJsonText(row),
            R"({"Count":7,"Rate":0.1,"Note":null,"Moods":[2,9,3],"ByLevel":{"4":null},)"
            R"("Layout":[[1,2],[3,4]],"Wait":"00:01:30","Since":"2021-01-01T00:00:00Z","x":{"a":[true]}})");
  EXPECT_THAT(unknown, ElementsAre("Typo"));
  EXPECT_THROW(row.Moods[3], std::out_of_range);
}

TEST(Json, RefusesValuesOfTheWrongKind) {
  // Among them a number too large for int32_t, a name that is no mood, and grid rows of unequal
  // length. The 100,000 open brackets must end in an error, not exhaust the stack.
  for (const std::string& bad :
       std::vector<std::string>{R"({"Count": null})", R"({"Count": 1e12})", R"({"Moods": ["Shy"]})",
                                R"({"Layout": [[1], [2, 3]]})", "[]", "{", std::string(100'000, '[')}) {
    EXPECT_THROW(ParseJson<Row>(bad), FormatError) << bad.substr(0, 40);
  }
}

}  // namespace
}  // namespace common
