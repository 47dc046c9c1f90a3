#include <cstdlib>

#include "support/common/Folders.h"

namespace support {
namespace {

// Every test program that draws text draws it with the fonts that the setup installs and with no other (Fonts.conf),
// whether ctest runs it or a developer does, so that a machine's other fonts move no picture and no measure. Fontconfig
// reads the file that this names once Qt first asks it for a font, long after the program has started; the programs
// that a test starts inherit it.
const bool OwnFonts = [] {
  return setenv("FONTCONFIG_FILE", (SourceFolder() / "tests/support/engine/Fonts.conf").c_str(), 1) == 0;
}();

}  // namespace
}  // namespace support
