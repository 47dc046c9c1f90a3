#include <gmock/gmock.h>

#include "client/screens/share/QrCode.h"
#include "client/screens/share/UICropScreenView.h"
#include "support/client/QrReader.h"

namespace client {
namespace {

using testing::ElementsAreArray;

// The standard's own worked example: the data codewords of "HELLO WORLD" at version 1, level M, and their correction.
TEST(QrCode, ItsErrorCorrectionAndCheckBitsAreTheStandardOnes) {
  const std::vector<uint8_t> data{32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17};
  EXPECT_THAT(QrCode::ErrorCorrection(data, 10), ElementsAreArray({196, 35, 39, 119, 235, 215, 231, 226, 93, 23}));
  EXPECT_EQ(QrCode::FormatBits(0), 0b111011111000100);
  EXPECT_EQ(QrCode::FormatBits(4), 0b110011000101111);
  EXPECT_EQ(QrCode::VersionBits(7), 0b000111110010010100);
}

TEST(QrCode, EveryVersionReadsBackFromItsPicture) {
  for (const size_t length : {1u, 17u, 32u, 53u, 78u, 106u, 134u, 154u, 192u, 230u, 271u}) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text.push_back(static_cast<char>("https://twinpath/?c=Az09-_%"[i % 27]));
    const QrCode code(text);
    SCOPED_TRACE(testing::Message() << "version " << code.Version());
    const auto picture = UICropScreenView::QrPicture(text);
    EXPECT_EQ(picture.Width(), UICropScreenView::QrCodeSize);
    EXPECT_EQ(picture.Height(), UICropScreenView::QrCodeSize);
    EXPECT_EQ(support::ReadQrCode(picture), text);
  }
  EXPECT_EQ(QrCode(std::string(271, 'a')).Version(), QrCode::MaxVersion);
  EXPECT_THROW(QrCode(std::string(272, 'a')), std::invalid_argument);
}

}  // namespace
}  // namespace client
