#include <gmock/gmock.h>

#include "client/screens/share/QrCode.h"
#include "client/screens/share/UICropScreenView.h"
#include "support/client/QrReader.h"

namespace client {
namespace {

// Each length is the most that its version holds in byte mode at the lowest correction level; one more takes the next.
TEST(QrCode, EveryVersionIsTheSmallestThatHoldsTheTextAndReadsBackFromItsPicture) {
  const std::vector<size_t> lengths{17, 32, 53, 78, 106, 134, 154, 192, 230, 271};
  for (int version = 1; version <= QrCode::MaxVersion; ++version) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    std::string text;
    for (size_t i = 0; i < lengths[version - 1]; ++i) text.push_back("https://twinpath/?c=Az09-_%"[i % 27]);
    const QrCode code(text);
    EXPECT_EQ(code.Version(), version);
    EXPECT_EQ(code.Size(), 4 * version + 17);
    if (version < QrCode::MaxVersion) {
      EXPECT_EQ(QrCode(text + "x").Version(), version + 1);
    }
    const auto picture = UICropScreenView::QrPicture(text);
    EXPECT_EQ(picture.Width(), UICropScreenView::QrCodeSize);
    EXPECT_EQ(picture.Height(), UICropScreenView::QrCodeSize);
    EXPECT_EQ(support::ReadQrCode(picture), text);
  }
  // Digits too go byte by byte, so a link's code does not change with the letters that it happens to hold.
  EXPECT_EQ(QrCode(std::string(271, '7')).Version(), QrCode::MaxVersion);
  EXPECT_THROW(QrCode(std::string(272, '7')), std::invalid_argument);
}

// The picture is drawn as a reader looks at it: rows down from the top, columns across from the left.
TEST(QrCode, ASymbolDrawnWithRowsAndColumnsSwappedDoesNotRead) {
  const std::string text = "https://twinpath.test/join?c=7KX2Q9";
  const auto picture = UICropScreenView::QrPicture(text);
  ASSERT_EQ(support::ReadQrCode(picture), text);
  const auto swapped =
      Picture::FromPixels(picture.Width(), picture.Height(), [&picture](int x, int y) { return picture.Pixel(y, x); });
  EXPECT_EQ(support::ReadQrCode(swapped), std::nullopt);
}

}  // namespace
}  // namespace client
