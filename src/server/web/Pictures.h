#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/bytes/Bytes.h"

// The pictures that players upload, kept by the server under the MD5 of their bytes, and the web routes that take and
// give them.
namespace server::Pictures {

// Whether the bytes are a whole PNG or JPEG file: its structure is read to the end, and it has a size.
bool IsPicture(common::ByteSpan bytes);

// The name that a picture is kept under: 32 lower-case hexadecimal digits, its thumbnail's with "-small" after them.
bool IsPictureName(std::string_view name);
// Whether that user uploaded the picture kept under that name. The same bytes that another uploaded do not count.
bool IsUploadedBy(const std::string& name, int32_t userId);

// A photo of the user's album has taken his upload of the picture, or he has removed it: an upload that no photo has
// taken goes after a while, and the picture with the last upload of it.
void Taken(const std::string& name, int32_t userId);
void Released(const std::string& name, int32_t userId);
// How many more photos the user's album takes now (none when it takes none), which bounds the uploads that he keeps
// untaken. The album fills it in; until then, as many as an album holds.
// Gives the one that it replaces.
std::function<int32_t(int32_t userId)> SetAlbumRoom(std::function<int32_t(int32_t userId)> room);
int32_t AlbumRoom(int32_t userId);
// The user's upload of the picture has given way to another's, as young accounts' share of what pictures keep was
// full: his photos of it go, which the album fills in. Gives the one that it replaces.
std::function<void(const std::string& name, int32_t userId)> SetGivenWay(
    std::function<void(const std::string& name, int32_t userId)> givenWay);

}  // namespace server::Pictures
