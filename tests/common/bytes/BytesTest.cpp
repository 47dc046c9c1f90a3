#include <gmock/gmock.h>

#include "common/bytes/BitHelper.h"
#include "common/bytes/FastBinary.h"
#include "common/bytes/TextCodes.h"

namespace common {
namespace {

TEST(FastBinaryTest, WritesLittleEndianAndReadsItBack) {
  Bytes buffer(20, 0xEE);
  FastBinaryWriter writer{buffer, 1};
  writer.Write(true);
  writer.Write(int16_t{-2});
  writer.Write(1.5F);
  writer.Write(u"h€");
  writer.Write(Bytes{7, 8});
  EXPECT_EQ(HexConvert::ToString(buffer), "ee01feff0000c03f020000006800ac200708eeee");

  FastBinaryReader reader{buffer};
  EXPECT_TRUE(reader.Read<bool>() && reader.Read<bool>());
  EXPECT_EQ(reader.Read<int16_t>(), -2);
  EXPECT_EQ(reader.Read<float>(), 1.5F);
  EXPECT_EQ(reader.ReadString(), u"h€");
  EXPECT_EQ(reader.Remaining(), 4U);
}

TEST(FastBinaryTest, RefusesToLeaveItsBuffer) {
  Bytes buffer(7);
  EXPECT_THROW(FastBinaryConverter::To<int32_t>(buffer, 4), std::out_of_range);
  EXPECT_THROW(FastBinaryConverter::To<uint8_t>(buffer, SIZE_MAX), std::out_of_range);
  EXPECT_THROW(FastBinaryConverter::ToBytes(int64_t{1}, buffer), std::out_of_range);
  EXPECT_THROW(FastBinaryConverter::ToBytes(u"ab", buffer), std::out_of_range);
  EXPECT_THAT(buffer, testing::Each(0));
  for (const int32_t count : {2, -1, INT32_MAX}) {
    FastBinaryConverter::ToBytes(count, buffer);
    EXPECT_THROW(FastBinaryConverter::ToString(buffer), std::out_of_range);
  }
}

TEST(BitHelperTest, CountsBitsModulo32) {
  EXPECT_TRUE(BitHelper::GetBit(2, 33));
  EXPECT_EQ(BitHelper::SetBit(0, 31, true), INT32_MIN);
  EXPECT_EQ(BitHelper::SetBit(7, 1, false), 5);
}

TEST(TextCodesTest, Base36) {
  const std::map<int64_t, std::string> codes{{0, ""}, {35, "Z"}, {36, "10"}, {INT64_MAX, "1Y2P0IJ32E8E7"}};
  for (const auto& [value, text] : codes) {
    EXPECT_EQ(Base36::Encode(value), text);
    EXPECT_EQ(Base36::Decode(ToLower(text)), value);
  }
  EXPECT_THROW(Base36::Encode(-1), std::out_of_range);
  EXPECT_EQ(Base36::Decode(std::string(40, 'Z')), -1);  // 36^40 is a multiple of 2^64
}

TEST(TextCodesTest, Base64HexAndPercent) {
  const std::map<std::string, std::string> codes{
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF\xFF\xFE", "Zm9v///+"}};
  for (const auto& [plain, text] : codes) {
    EXPECT_EQ(Base64::Encode(AsBytes(plain)), text);
    EXPECT_EQ(AsText(Base64::Decode(text)), plain);
  }
  EXPECT_EQ(AsText(Base64::Decode(" Zm9v\r\nZg==\t")), "foof");
  for (const char* bad : {"Zg=", "Z===", "Z=g=", "Zg!=", "====", "Zg==Zm8="}) {
    EXPECT_THROW(Base64::Decode(bad), std::invalid_argument);
  }
  EXPECT_EQ(HexConvert::FromString("0aFf"), (Bytes{10, 255}));
  for (const char* bad : {"abc", "0g", "-1"}) EXPECT_THROW(HexConvert::FromString(bad), std::invalid_argument);
  EXPECT_EQ(RFC3986Encoder::Encode("a b/~é", CaseOption::Upper), "a%20b%2F~%C3%A9");
}

}  // namespace
}  // namespace common
