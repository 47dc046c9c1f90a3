/*
 * Checks which bytes the server accepts as a picture and which names it accepts for one. Small
 * whole images are built in memory, then damaged one way at a time, so each refusal has a single
 * cause. Both tests call static functions of Pictures and need no server or store.
 */
#include <gmock/gmock.h>

#include "server/web/Pictures.h"

namespace server {
namespace {

// A picture of one pixel, whole.
const Bytes Png = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
                   0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00,
                   0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
                   0x0d, 0x0a, 0x2d, 0xb4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The bones of a JPEG: start, a frame of the size given, a scan with a byte of data, and the end.
Bytes Jpeg(uint8_t height, uint8_t width) {
  // Each size fills the low byte of a two-byte field whose high byte stays 0, so 0 here makes the
  // whole dimension 0.
  return {0xff, 0xd8, 0xff, 0xc0, 0x00, 0x0b, 0x08, 0x00, height, 0x00, width, 0x01, 0x01, 0x11,
          0x00, 0xff, 0xda, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00,   0x3f, 0x00,  0x2a, 0xff, 0xd9};
}

// Works on its own copy, so the shared Png stays whole; from + count must not pass the end.
Bytes Without(Bytes bytes, size_t from, size_t count) {
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(from),
              bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
  return bytes;
}

TEST(PicturesTest, OnlyAWholePngOrJpegWithASizeIsAPicture) {
  struct Case {
    const char* what;
    Bytes bytes;
    bool picture;
  };
  Bytes noSize = Png;
  // Bytes 16 to 18 of the width are already 0.
  noSize[19] = 0;  // a width of 0
  // Named because begin and end must come from the same object.
  const Bytes jpeg = Jpeg(1, 1);
  for (const auto& [what, bytes, picture] : {
           Case{"a PNG", Png, true},
           Case{"a PNG cut short", Bytes(Png.begin(), Png.end() - 1), false},
           Case{"a PNG without its image data", Without(Png, 33, 22), false},
           Case{"a PNG of no width", noSize, false},
           Case{"a JPEG", Jpeg(1, 1), true},
           Case{"a JPEG of no height", Jpeg(0, 1), false},
           Case{"a JPEG without its end", Bytes(jpeg.begin(), jpeg.end() - 2), false},
           Case{"a JPEG without a frame", Without(Jpeg(1, 1), 2, 13), false},
           Case{"text", Bytes{'h', 'i'}, false},
           Case{"nothing", Bytes{}, false},
       }) {
    EXPECT_EQ(Pictures::IsPicture(bytes), picture) << what;
  }
}

TEST(PicturesTest, APictureIsNamedByThirtyTwoHexDigitsAndItsThumbnailByThoseAndSmall) {
  const std::string md5(32, 'a');
  EXPECT_TRUE(Pictures::IsPictureName(md5));
  EXPECT_TRUE(Pictures::IsPictureName(md5 + "-small"));
  // The path is 3 + 29 = 32 characters, so a check of length alone would let it through.
  for (const std::string& name :
       {md5.substr(1), std::string(32, 'A'), md5 + "-big", "../" + md5.substr(3), std::string()})
    EXPECT_FALSE(Pictures::IsPictureName(name)) << name;
}

}  // namespace
}  // namespace server
