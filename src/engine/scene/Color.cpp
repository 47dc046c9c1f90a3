/*
 * Converts colours to and from text through Qt's colour type; text that Qt cannot read gives an
 * empty result.
 */
#include "engine/scene/Color.h"

#include "common/core/Format.h"
#include "engine/scene/detail/QtBridge.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  QString name = ToQt(text);
  // "#11223344" becomes "#44112233": the last two digits move in front of the other six.
  if (name.size() == 9 && name.startsWith('#')) name = '#' + name.right(2) + name.mid(1, 6);  // Qt puts alpha first
  const QColor color = QColor::fromString(name);
  return color.isValid() ? std::optional(FromQt(color)) : std::nullopt;
}

std::string Color::ToString() const {
  const QColor color = ToQt(*this);
  return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", color.red(), color.green(), color.blue(), color.alpha());
}

}  // namespace engine
