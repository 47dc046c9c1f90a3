#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

// Sprites once painted, kept in the profile's cache for the next launch: a colour emoji costs the font's bitmap decoded
// several times over, and reading its picture back costs a copy. A picture is kept under a key that names all that it
// was painted from (its layers, the texts of their files, the font, its size and style), so a changed atlas, file or
// scale finds nothing and is painted afresh. The folder is bounded: the pictures used longest ago go first. A file that
// does not hold a whole picture of its key, as a damaged one, is removed and the sprite painted again.
namespace engine::PaintedSprites {

// Enough for every sprite of the lobby and the screens around it at two pixel ratios.
inline constexpr uint64_t MostBytes = uint64_t{32} << 20;

// Where the pictures are kept, at most `mostBytes` of them; an empty folder keeps none, as before a profile is known.
void SetFolder(const std::filesystem::path& folder, uint64_t mostBytes = MostBytes);
bool IsKeeping();

// Premultiplied ARGB, row by row, as it was read.
struct Picture {
  uint32_t Width = 0, Height = 0;
  std::unique_ptr<uint32_t[]> Pixels;

  bool IsEmpty() const { return !Pixels; }
  std::span<const uint32_t> View() const { return {Pixels.get(), IsEmpty() ? 0 : size_t{Width} * Height}; }
};

// The picture kept under the key; an empty one when there is none.
Picture Find(std::string_view key);
// Keeps the picture of `width` by `height` pixels under the key, for this launch and the next ones. It is written to
// its file after the frame, so that drawing never waits on the disk. A folder that cannot be written keeps nothing.
void Keep(std::string_view key, uint32_t width, uint32_t height, std::span<const uint32_t> pixels);
// Writes what `Keep` was given; the main thread's queue of messages calls it after the frame.
void WriteWaiting();

}  // namespace engine::PaintedSprites
