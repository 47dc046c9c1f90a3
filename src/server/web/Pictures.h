#pragma once

#include <cstdint>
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

}  // namespace server::Pictures
