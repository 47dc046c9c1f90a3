/*
 * Reads, writes and supplies versions of three numbers.
 */
#include "appcore/live/ShortVersion.h"

#include "common/core/Format.h"

namespace appcore {

// "1.2" becomes 1.2.0, "1.x.3" becomes 1.0.3, and pieces after the third are ignored.
ShortVersion ShortVersion::Parse(std::string_view text) {
  const auto pieces = Split(text, '.');
  const auto number = [&](size_t index) { return index < pieces.size() ? ParseInt32(pieces[index]).value_or(0) : 0; };
  return {number(0), number(1), number(2)};
}

std::string ShortVersion::ToString() const { return Format("{0}.{1}.{2}", Major, Minor, Revision); }

std::string ApplicationVersion() { return TWINPATH_VERSION; }

}  // namespace appcore
