#pragma once

#include <QFontMetricsF>
#include <QString>

namespace engine {

// A single line of `text` cut to `width` with an ellipsis, between letters as the player sees them (a letter with its
// accents, a flag, an emoji joined of several). Where the cut would leave the start of a word of another script than
// the text's first, as an Arabic letter after a Latin name, the whole of that word goes: a lone letter of it says
// nothing. A text that fits is kept whole.
QString Elided(const QString& text, const QFontMetricsF& metrics, qreal width);

}  // namespace engine
