/*
 * Checks the MessagePack codec in both directions with small records declared here. RECORD numbers
 * the keys by position in its list, and a Gap uses up a number without having a member. The tests
 * compare written hex, read it back, read arrays that are too short or too long, and expect a
 * given error text for broken input. Observed records show that rules from Describe run while the
 * reader sets members. The last tests cover compression and the bound on inflated size.
 */
#include <gmock/gmock.h>

#include "common/records/Describe.h"
#include "common/records/SyncDictionary.h"
#include "support/serialisation/Wire.h"

namespace serialisation {
namespace {

using namespace support;
using testing::HasSubstr;
using testing::StartsWith;

// The default "start" is there to be lost: a key missing from the wire must give nil, not the
// default.
struct Sample {
  int32_t First{};
  String Name = "start";
  List<int32_t> Numbers;
};
// First is key 0, Name 2 and Numbers 3. Key 1 is written as nil, and whatever is read there is
// skipped.
RECORD(Sample, First, Gap, Name, Numbers);

// Refers to its own type, so the input alone decides how deep the reader goes.
struct Link : ObservableRecord {
  OBSERVED(Shared<Link>, Next);
};
RECORD(Link, Next);

// Has a JSON table only, so reading it as MessagePack must fail as unregistered.
struct Row {};
JSON_RECORD(Row);

enum class Shade : int32_t { Dark = 3 };

struct Spot {
  int32_t Row{}, Col{};
};
RECORD(Spot, Row, Col);

// Records held by value, with a gap and a text, nested two deep, and a list of plain ones.
struct Stroke {
  Spot From;
  // Starts at 0, which no enumerator names, and is still written as plain 00.
  Shade Colour{};
  List<Spot> Path;
};
RECORD(Stroke, From, Gap, Colour, Path);

struct Drawing {
  int64_t Id{};
  Stroke Line;
  String Title;
  List<Stroke> Strokes;
};
RECORD(Drawing, Id, Line, Title, Strokes);

// Observed members, one clamped, one whose change derives another, and one that drops a cache.
struct Gauge : ObservableRecord {
  OBSERVED(int32_t, Level);
  OBSERVED(int32_t, Best);
  OBSERVED(String, Label);
  int32_t Drops = 0;

  static void Describe(Rules<Gauge>& rules) {
    // Level lifts Best through its setter, so the clamp below applies as well: Level 200 asks for
    // Best 200 and gets 100.
    rules.For(&Gauge::Level).After([](Gauge& gauge) { gauge.Best.Set(std::max(gauge.Best(), gauge.Level())); });
    rules.For(&Gauge::Best).Clamp([](int32_t best) { return std::min(best, 100); });
  }
};
// Level is read first. Its rule sets Best, and the Best on the wire then replaces that value.
RECORD(Gauge, Level, Best);

struct Tag : ObservableRecord {
  OBSERVED(int32_t, Level);
  OBSERVED(String, Label);
  int32_t Drops = 0;

  static void Describe(Rules<Tag>& rules) {
    // Before runs once for each change of Label. Announces adds a second name, which listeners
    // hear ahead of Label itself.
    rules.For(&Tag::Label).Before([](Tag& tag) { ++tag.Drops; }).Announces({"Shown"});
  }
};
RECORD(Tag, Level, Label);

// Joins the copies without a separator, so callers put a leading space into hex that is compared
// as text. A count of zero or less gives an empty text.
std::string Repeated(std::string_view hex, int count) {
  std::string text;
  while (count-- > 0) text += hex;
  return text;
}

// Compares both ways, so the hex must be the very form the writer chooses and not just one the
// reader accepts. Callers name T, since it cannot be deduced from nested braces.
template <class T>
void ExpectForms(std::initializer_list<std::pair<T, std::string>> forms) {
  for (const auto& [value, hex] : forms) {
    EXPECT_EQ(WireOf(value), hex);
    EXPECT_EQ(FromWire<T>(hex), value) << hex;
  }
}

TEST(Codec, WritesEachPlainValueInItsShortestForm) {
  // The values sit at the edges between forms: 127 is the last in one byte and 128 needs CC, -32
  // still fits one byte and -33 needs D0, and 4,294,967,296 is the first past 32 bits. Positive
  // numbers take the unsigned forms, negative ones the signed.
  ExpectForms<int64_t>({{127, "7F"},
                        {128, "CC 80"},
                        {256, "CD 01 00"},
                        {65'536, "CE 00 01 00 00"},
                        {-1, "FF"},
                        {-32, "E0"},
                        {-33, "D0 DF"},
                        {-129, "D1 FF 7F"},
                        {-32'769, "D2 FF FF 7F FF"},
                        {4'294'967'296, "CF 00 00 00 01 00 00 00 00"},
                        {INT64_MIN, "D3 80 00 00 00 00 00 00 00"}});
  // Floats are not shortened: 3.0 keeps its five bytes.
  ExpectForms<float>({{1.5f, "CA 3F C0 00 00"}, {3.0f, "CA 40 40 00 00"}});
  // One second is 10,000,000 ticks, 0x989680, written as a plain integer.
  ExpectForms<TimeSpan>({{TimeSpan::FromSeconds(1), "CE 00 98 96 80"}, {TimeSpan{-1}, "FF"}});
  // 31 bytes is the most that fits into the header byte (A0 + 31 = BF). From 32 on, the length has
  // a byte of its own.
  ExpectForms<String>(
      {{std::string(31, 'a'), "BF" + Repeated(" 61", 31)}, {std::string(32, 'a'), "D9 20" + Repeated(" 61", 32)}});
  // Whole seconds below 2^32 take four bytes. A fraction, or a later date, takes eight, with the
  // nanoseconds in the upper 30 bits: 500,000,000 shifted left by two is 0x77359400. Times before
  // 1970 need the form of twelve bytes.
  ExpectForms<DateTime>({{DateTime(2021, 1, 1), "D6 FF 5F EE 66 00"},
                         {DateTime(2021, 1, 1).AddSeconds(0.5), "D7 FF 77 35 94 00 5F EE 66 00"},
                         {DateTime(2106, 2, 7, 6, 28, 16), "D7 FF 00 00 00 01 00 00 00 00"},
                         {DateTime(1969, 12, 31, 23, 59, 59), "C7 0C FF 00 00 00 00 FF FF FF FF FF FF FF FF"},
                         {DateTime(), "C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00"}});
}

TEST(Codec, UntypedNumbersKeepTheirWidth) {
  // A typed 5 would be 05, but here the width is the only trace of the type, so an int32 always
  // spends five bytes and an int64 nine.
  ExpectForms<Value>({{5, "D2 00 00 00 05"},
                      {int64_t{5}, "D3 00 00 00 00 00 00 00 05"},
                      {Value(), "C0"},
                      {Value::Map({"a", Value::Array({true, Bytes{7}})}), "81 A1 61 92 C3 C4 01 07"}});
  // A typed reader goes by the value, not the form: an integer can fill a float, and a 64-bit form
  // an int32 if the number fits.
  EXPECT_EQ(FromWire<float>("03"), 3.0f);
  EXPECT_EQ(FromWire<int32_t>("D3 00 00 00 00 00 00 00 05"), 5);

  // Each integer form, read untyped, keeps its width; read as a number, it gives the same value.
  const std::pair<std::string, Value> forms[] = {{"05", uint8_t{5}},
                                                 {"F0", int8_t{-16}},
                                                 {"CC FF", uint8_t{255}},
                                                 {"CD FF FE", uint16_t{65'534}},
                                                 {"CE FF FF FF FD", uint32_t{4'294'967'293}},
                                                 {"CF 7F FF FF FF FF FF FF FC", uint64_t{INT64_MAX - 3}},
                                                 {"D0 80", int8_t{-128}},
                                                 {"D1 80 01", int16_t{-32'767}},
                                                 {"D2 80 00 00 02", int32_t{INT32_MIN + 2}},
                                                 {"D3 80 00 00 00 00 00 00 03", int64_t{INT64_MIN + 3}}};
  for (const auto& [hex, value] : forms) {
    EXPECT_EQ(FromWire<Value>(hex), value) << hex;
    EXPECT_EQ(FromWire<int64_t>(hex), value.As<int64_t>()) << hex;
  }
  // An unsigned 64-bit number past the signed range is kept untyped and overflows a signed one.
  EXPECT_EQ(FromWire<Value>("CF FF FF FF FF FF FF FF FF"), Value(UINT64_MAX));
  // 2^63, the first number that a signed 64-bit integer cannot hold.
  EXPECT_THAT(ReadFailure<int64_t>("CF 80 00 00 00 00 00 00 00"), HasSubstr("overflows"));
}

TEST(Codec, RecordsReadShortAndLongArraysAndKeepAbsentApartFromEmpty) {
  // Four keys are written whatever was read. The longest case puts a map with a nested array and
  // an extension into the gap and adds two keys at the end, and the reader has to step over them
  // exactly to find "b" and 7. A nil record stays a null pointer.
  const std::pair<std::string, std::string> readThenWritten[] = {
      {"94 01 C0 A0 90", "94 01 C0 A0 90"},
      {"94 01 C0 C0 C0", "94 01 C0 C0 C0"},
      {"90", "94 00 C0 C0 C0"},
      {"96 01 81 01 92 A1 61 D4 05 00 A1 62 91 07 91 90 CB 00 00 00 00 00 00 00 00", "94 01 C0 A1 62 91 07"},
      {"C0", "C0"}};
  for (const auto& [read, written] : readThenWritten) EXPECT_EQ(WireOf(FromWire<Shared<Sample>>(read)), written);
}

TEST(Codec, CollectionsTravelInTheirOwnOrder) {
  const std::string map = "83 03 00 01 00 02 00";
  // The dictionary keeps 3, 1, 2 as they arrived, while the sorted list below puts them in key
  // order.
  EXPECT_EQ(WireOf(FromWire<Dictionary<int32_t, int32_t>>(map)), map);
  EXPECT_EQ(WireOf(FromWire<SortedList<int32_t, int32_t>>(map)), "83 01 00 02 00 03 00");
  // A grid is its rows, its columns and its cells in one flat array. Three cells for a 2 by 2 grid
  // leave the fourth at zero, and it is then written.
  EXPECT_EQ(WireOf(FromWire<Grid<int64_t>>("93 02 02 93 01 02 03")), "93 02 02 94 01 02 03 00");
  for (const auto& [read, written] :
       {std::pair("82 07 91 C0 03 90", "82 03 91 C0 07 91 C0"), {"80", "80"}, {"C0", "C0"}}) {
    // This dictionary writes in key order too, 3 before 7, and nil and empty stay apart.
    IntKeySyncDictionary<Link> links;
    MessagePackSerializer::Deserialize(TypeOf<decltype(links)>, &links, FromHex(read));
    EXPECT_EQ(WireOf(links), written);
  }
}

TEST(Codec, RecordsHeldByValueAndListsOfThemKeepTheirNesting) {
  Drawing drawing{.Id = 300, .Line = {.From = {1, 2}, .Colour = Shade::Dark, .Path = {{3, 4}, {-1, 200}}}};
  // The second stroke is empty but still takes its four keys, 94 92 00 00 C0 00 C0, because a
  // record held by value cannot be nil.
  drawing.Strokes = {{.From = {5, 6}}, {}};
  const std::string wire =
      "94 CD 01 2C 94 92 01 02 C0 03 92 92 03 04 92 FF CC C8 C0 92 94 92 05 06 C0 00 C0 94 92 00 00 C0 00 C0";
  EXPECT_EQ(WireOf(drawing), wire);
  EXPECT_EQ(WireOf(FromWire<Drawing>(wire)), wire);

  // A held record given more or fewer keys than it has, at either depth, leaves the keys after it where they were.
  const std::pair<std::string, std::string> readThenWritten[] = {
      {"94 CD 01 2C 93 93 01 02 07 C0 03 A1 74 90", "94 CD 01 2C 94 92 01 02 C0 03 C0 A1 74 90"},
      {"94 CD 01 2C 94 91 01 C0 03 90 A1 74 90", "94 CD 01 2C 94 92 01 00 C0 03 90 A1 74 90"}};
  // In the first case From has a third key, 7, which is dropped, and Path is missing and becomes
  // nil. In the second, From lacks its column, which becomes 0. The title "t" survives in both.
  for (const auto& [read, written] : readThenWritten) EXPECT_EQ(WireOf(FromWire<Drawing>(read)), written) << read;
}

TEST(Codec, RecordsThatTheReaderMakesKeepTheirRules) {
  const auto gauge = FromWire<Shared<Gauge>>("92 CC C8 CD 01 2C");
  EXPECT_EQ(gauge->Level(), 200);
  EXPECT_EQ(gauge->Best(), 100);  // read as 300, and clamped

  const auto tag = FromWire<Shared<Tag>>("92 07 A1 61");
  EXPECT_EQ(tag->Level(), 7);
  EXPECT_EQ(tag->Label(), "a");
  // One change of Label, so its rule ran once even though the reader made the record.
  EXPECT_EQ(tag->Drops, 1);

  // A record that others already hold is written through its members, and is heard.
  std::vector<std::string> heard;
  tag->PropertyChanged.Add(tag.Get(), [&](ObservableRecord&, std::string_view name) { heard.emplace_back(name); });
  // Reads into the existing object, so its listener and its count of drops carry on.
  MessagePackSerializer::Deserialize(TypeOf<Tag>, tag.Get(), FromHex("92 08 A1 62"));
  EXPECT_EQ(tag->Level(), 8);
  EXPECT_EQ(tag->Drops, 2);
  // Members are set in key order, and Shown comes before the Label that causes it.
  EXPECT_THAT(heard, testing::ElementsAre("Level", "Shown", "Label"));
}

TEST(Codec, RefusesWhatIsMalformedOrHostile) {
  using Links = Shared<StrKeySyncDictionary<Link>>;
  // Several inputs claim far more than they contain, such as 4,294,967,295 keys with no byte
  // behind them, or a grid of 2,147,483,647 squared cells. These must end in an error, not in an
  // allocation of that size. In the LZ4 cases the block 10 05 yields a single byte, so a stated
  // length of 2 cannot be met.
  const std::pair<std::string, std::string> failures[] = {
      {ReadFailure<Sample>("C0"), "typecode is null, struct not supported"},
      {ReadFailure<Sample>("91 A0"), "Unexpected msgpack code 160 (fixstr) encountered."},
      {ReadFailure<Sample>("DD FF FF FF FF"), "ends inside"},
      {ReadFailure<int32_t>("CE 80 00 00 00"), "overflows"},
      {ReadFailure<DateTime>("D6 05 00 00 00 00"), "Extension TypeCode is invalid. typeCode: 5"},
      {ReadFailure<Value>("D4 05 00"), "Invalid primitive bytes."},
      {ReadFailure<Value>("82 01 C0 01 C0"), "repeats a key"},
      {ReadFailure<Value>(Repeated("91", 1000) + "C0"), "too deeply"},
      {ReadFailure<Shared<Link>>(Repeated("91", 1000) + "C0"), "too deeply"},
      {ReadFailure<Grid<int64_t>>("92 02 03"), "Invalid T[,] format"},
      {ReadFailure<Grid<int64_t>>("93 01 01 92 01 02"), "outside"},
      {ReadFailure<Grid<int64_t>>("93 CE 7F FF FF FF CE 7F FF FF FF 90"), "larger than its bytes"},
      {ReadFailure<Links>("82 A0 90 A0 90"), "same key"},
      {ReadFailure<Links>("81 C0 90"), "key is nil"},
      {ReadFailure<Links>("81 A0 C0"), "empty reference"},
      {ReadFailure<Row>("90"), "Row is not registered in resolver: "},
      {ReadFailure<int32_t>("C7 07 63 D2 00 00 00 02 10 05"),
       "LZ4 block is corrupted, or invalid length has been given."},
      {ReadFailure<int32_t>("C7 07 63 D2 7F FF FF FF 10 05"), "LZ4 block is corrupted"},
      {ReadFailure<int32_t>("C7 07 63 D2 00 00 00 00 10 05"), "Output is empty."}};
  for (const auto& [actual, expected] : failures) EXPECT_THAT(actual, HasSubstr(expected));
  // This matcher wants the whole message, where the failures above look for a part of it.
  EXPECT_THAT([] { FromWire<Sample>(""); },
              testing::ThrowsMessage<SerializationError>("Failed to deserialize Sample value."));
}

TEST(Codec, CompressesFrom64BytesAndReadsBothCompressedForms) {
  // 61 letters and a header of two bytes make 63, one short of the threshold. With 62 letters the
  // plain length is 64, the 00 00 00 40 found below.
  EXPECT_THAT(ToHex(MessagePackSerializer::Serialize(std::string(61, 'a'))), StartsWith("D9 3D"));
  const std::string packed = ToHex(MessagePackSerializer::Serialize(std::string(62, 'a')));
  EXPECT_THAT(packed, HasSubstr(" 63 D2 00 00 00 40 "));
  EXPECT_EQ(FromWire<std::string>(packed), std::string(62, 'a'));
  // The other form is an array: an extension with the plain lengths 2 and 1, then one block for
  // each. They hold A2 61 and 62, so a value may be cut anywhere between blocks.
  EXPECT_EQ(FromWire<std::string>("93 D5 62 02 01 C4 03 20 A2 61 C4 02 10 62"), "ab");
}

// A few kilobytes can claim megabytes: a reader refuses more than its bound, in either form, whatever the blocks say.
TEST(Codec, InflatesNoFurtherThanTheReadersBound) {
  const Bytes large = MessagePackSerializer::Serialize(std::string(1 << 20, 'a'));
  // Without this the test would prove little: the input has to be small for its claim to be large.
  ASSERT_LT(large.size(), 5'000u);
  const SerializerOptions bounded{.MaxPlainLength = (1 << 20) + 5};  // the text and its header
  // Exactly at the bound is still allowed.
  EXPECT_EQ(MessagePackSerializer::Deserialize<std::string>(large, bounded).size(), 1u << 20);
  EXPECT_THAT(ReadFailure([&] { MessagePackSerializer::Deserialize<std::string>(large, {.MaxPlainLength = 99'999}); }),
              HasSubstr("would inflate to more than 99999 bytes"));
  // Two blocks, of 2 bytes and 1, count together.
  const Bytes twoBlocks = FromHex("93 D5 62 02 01 C4 03 20 A2 61 C4 02 10 62");
  EXPECT_EQ(MessagePackSerializer::Deserialize<std::string>(twoBlocks, {.MaxPlainLength = 3}), "ab");
  // Neither block is longer than 2 bytes by itself, so this fails only because their sum, 3, is
  // counted.
  EXPECT_THAT(ReadFailure([&] { MessagePackSerializer::Deserialize<std::string>(twoBlocks, {.MaxPlainLength = 2}); }),
              HasSubstr("would inflate to more than 2 bytes"));
}

}  // namespace
}  // namespace serialisation
