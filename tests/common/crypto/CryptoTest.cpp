/*
 * Compares the checksum, hashes and AES modes with published values, and covers by computation
 * what no published value does: CRCs of every short length and alignment, padding tails, and
 * refused input. The AES tests share one key, one initial vector and a plain text of two blocks.
 */
#include <gmock/gmock.h>

#include "common/crypto/Aes.h"
#include "common/crypto/Crc32.h"
#include "common/crypto/Hash.h"

namespace common {
namespace {

// The example of NIST SP 800-38A.
const Bytes Key = HexConvert::FromString("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes Iv = HexConvert::FromString("000102030405060708090a0b0c0d0e0f");
// Two whole blocks of 16 bytes, so that no padding is needed and the second block shows how a mode
// chains.
const Bytes Plain = HexConvert::FromString("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");

TEST(HashTest, MatchesPublishedValues) {
  EXPECT_EQ(Crc32::Compute(AsBytes("123456789")), 0x0376E6E7U);
  EXPECT_EQ(Hash::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The short form is the middle 16 of the 32 digits, from the ninth to the twenty-fourth.
  EXPECT_EQ(Hash::Md5Short("abc", CaseOption::Upper), "3CD24FB0D6963F7D");
  EXPECT_EQ(Hash::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // The message comes first and the key second; the result is Base64, not hex as for the other
  // hashes.
  EXPECT_EQ(Hash::HmacSha1("what do ya want for nothing?", "Jefe"), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
  EXPECT_EQ(Hash::HmacSha1({}, {}), "+9sdGxiqbAgyS31ktx+3Y3BpDh0=");
}

// The CRC takes eight bytes at a time: every length and alignment agrees with the plain bit-by-bit definition.
TEST(HashTest, TheCrcOfAnyLengthMatchesItsDefinition) {
  // Highest bit first, starting from all ones and with no final inversion. Both uses of crc on the
  // inner line read the value before the shift, so the bit shifted out decides whether the
  // polynomial is applied.
  const auto bitByBit = [](ByteSpan bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : bytes) {
      crc ^= uint32_t{byte} << 24;
      for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc >> 31 != 0 ? 0x04C11DB7 : 0);
    }
    return crc;
  };
  Bytes data(80);
  // As 151 is odd, the 80 bytes all differ, and a byte skipped or read twice changes the data
  // summed.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 151 + 7);
  for (size_t start = 0; start < 8; ++start) {
    for (size_t length = 0; start + length <= data.size(); ++length) {
      const ByteSpan part(data.data() + start, length);
      ASSERT_EQ(Crc32::Compute(part), bitByBit(part)) << start << " + " << length;
    }
  }
}

TEST(AesTest, EveryModeMatchesPublishedValues) {
  // CTS here is the CBC result with its two blocks swapped. CFB and OFB agree in the first block,
  // since both combine it with the encrypted initial vector, and part in the second.
  const std::map<CipherMode, std::string> ciphers{
      {CipherMode::ECB, "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"},
      {CipherMode::CBC, "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
      {CipherMode::CTS, "5086cb9b507219ee95db113a917678b27649abac8119b246cee98e9b12e9197d"},
      {CipherMode::CFB, "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"},
      {CipherMode::OFB, "3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825"}};
  for (const auto& [mode, cipher] : ciphers) {
    EXPECT_EQ(HexConvert::ToString(Aes::Encrypt(Plain, Key, mode, PaddingMode::None, Iv)), cipher);
    EXPECT_EQ(Aes::Decrypt(HexConvert::FromString(cipher), Key, mode, PaddingMode::None, Iv), Plain);
  }
}

TEST(AesTest, PadsAsAskedAndRefusesWhatCannotBeDecrypted) {
  using enum PaddingMode;
  // 13 bytes leave 3 to fill in a block of 16, hence the tails of three; ISO10126 fixes only the
  // last byte, the count.
  const std::string key(32, 'k'), text = "thirteen byte";
  const std::map<PaddingMode, std::string> tails{
      {PKCS7, "030303"}, {Zeros, "000000"}, {ANSIX923, "000003"}, {ISO10126, "03"}};
  for (const auto& [padding, tail] : tails) {
    const std::string cipher = Aes::Encrypt(text, key, CipherMode::ECB, padding);
    // Decrypting without padding leaves the filling in place to be looked at.
    EXPECT_THAT(HexConvert::ToString(AsBytes(Aes::Decrypt(cipher, key, CipherMode::ECB, None))),
                testing::EndsWith(tail));
    // Zeros cannot be told from data, so they stay after decryption.
    EXPECT_EQ(Aes::Decrypt(cipher, key, CipherMode::ECB, padding),
              padding == Zeros ? text + std::string(3, '\0') : text);
  }
  // In turn: no initial vector, a key of 5 bytes, a partial block without padding, and a tail of
  // 000003 where PKCS7 needs 030303.
  EXPECT_THROW(Aes::Encrypt(text, key, CipherMode::CBC, PKCS7), std::invalid_argument);
  EXPECT_THROW(Aes::Encrypt(text, "short", CipherMode::ECB, PKCS7), std::invalid_argument);
  EXPECT_THROW(Aes::Encrypt(text, key, CipherMode::ECB, None), std::invalid_argument);
  EXPECT_THROW(Aes::Decrypt(Aes::Encrypt(text, key, CipherMode::ECB, ANSIX923), key, CipherMode::ECB, PKCS7),
               std::invalid_argument);
}

TEST(CryptoTransformTest, FillsOnlyAPartialLastBlockWithZeros) {
  for (const size_t size : {0, 20, 32}) {
    const ByteSpan input = ByteSpan(Plain).first(size);
    CryptoTransform transform(CryptoTransform::Direction::Encrypt, CipherMode::CBC, Key, Iv);
    const PooledBytes cipher = transform.TransformFinalBlockByPool(input);
    Bytes expected = ToBytes(input);
    // 20 bytes grow to 32, while 0 and 32 stay as they are: no block is added to whole ones.
    expected.resize(size == 0 ? 0 : 32);
    EXPECT_EQ(Aes::Decrypt(cipher, Key, CipherMode::CBC, PaddingMode::None, Iv), expected);
  }
}

}  // namespace
}  // namespace common
