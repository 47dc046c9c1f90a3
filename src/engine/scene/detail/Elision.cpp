#include "engine/scene/detail/Elision.h"

#include <QTextBoundaryFinder>
#include <vector>

namespace engine {
namespace {

// The script of the code point at `at`, or none for what belongs to every script, as digits, marks and emoji.
QChar::Script ScriptAt(const QString& text, qsizetype at) {
  const char32_t code = text.at(at).isHighSurrogate() && at + 1 < text.size()
                            ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1))
                            : text.at(at).unicode();
  const QChar::Script script = QChar::script(code);
  return script == QChar::Script_Common || script == QChar::Script_Inherited ? QChar::Script_Unknown : script;
}

QChar::Script FirstScript(const QString& text) {
  for (qsizetype at = 0; at < text.size(); ++at)
    if (const QChar::Script script = ScriptAt(text, at); script != QChar::Script_Unknown) return script;
  return QChar::Script_Unknown;
}

}  // namespace

QString Elided(const QString& text, const QFontMetricsF& metrics, qreal width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  const QString ellipsis = QStringLiteral("\u2026");
  std::vector<qsizetype> cuts;  // between letters, from the start
  QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = letters.toNextBoundary(); at > 0 && at < text.size(); at = letters.toNextBoundary())
    cuts.push_back(at);
  qsizetype cut = 0;
  for (const qsizetype at : cuts) {
    if (metrics.horizontalAdvance(text.left(at) + ellipsis) > width) break;
    cut = at;
  }
  if (cut == 0) return QStringLiteral("\u2026");
  // The word that the cut splits, when it is of another script than the text's first, goes whole.
  const QChar::Script before = ScriptAt(text, cut - (text.at(cut - 1).isLowSurrogate() ? 2 : 1));
  if (before != QChar::Script_Unknown && before == ScriptAt(text, cut) && before != FirstScript(text)) {
    qsizetype start = cut;
    while (start > 0) {
      const qsizetype previous = start - (start >= 2 && text.at(start - 1).isLowSurrogate() ? 2 : 1);
      const QChar::Script script = ScriptAt(text, previous);
      if (script != before &&
          !(script == QChar::Script_Unknown && text.at(previous).category() == QChar::Mark_NonSpacing))
        break;
      start = previous;
    }
    cut = start;
  }
  while (cut > 0 && text.at(cut - 1).isSpace()) --cut;
  return text.left(cut) + ellipsis;
}

}  // namespace engine
