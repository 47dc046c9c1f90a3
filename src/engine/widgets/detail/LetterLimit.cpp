#include "engine/widgets/detail/LetterLimit.h"

#include <QTextBoundaryFinder>

#include "common/core/Letters.h"

namespace engine {
namespace {

// The end of the longest start of the text, between two letters, that fits the limit together with what follows it.
qsizetype FittingStart(const QString& text, int limit, int lettersAfter, qsizetype unitsAfter) {
  QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
  qsizetype end = 0;
  int count = lettersAfter;
  for (qsizetype next; (next = letters.toNextBoundary()) > 0; end = next) {
    if (common::LimitSpent(++count, static_cast<int32_t>(next + unitsAfter)) > limit) break;
  }
  return end;
}

}  // namespace

int Letters(const QString& text) {
  QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (letters.toNextBoundary() > 0) ++count;
  return count;
}

int LimitSpent(const QString& text) { return common::LimitSpent(Letters(text), static_cast<int32_t>(text.size())); }

QValidator::State LetterLimit::validate(QString& text, int& cursor) const {
  if (m_limit <= 0 || LimitSpent(text) <= m_limit) return Acceptable;
  const QString before = text.left(cursor), after = text.mid(cursor);
  qsizetype kept = FittingStart(before, m_limit, Letters(after), after.size());
  // Where the letters on both sides of the cursor join, the count of the whole may differ by one.
  QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, before);
  letters.setPosition(kept);
  while (kept > 0 && LimitSpent(before.left(kept) + after) > m_limit)
    kept = std::max<qsizetype>(letters.toPreviousBoundary(), 0);
  if (LimitSpent(before.left(kept) + after) <= m_limit) {
    text = before.left(kept) + after;
    cursor = static_cast<int>(kept);
  } else {
    // What follows the cursor is too long by itself, as when a longer text is set: its end goes.
    text = after.left(FittingStart(after, m_limit, 0, 0));
    cursor = 0;
  }
  return Acceptable;
}

}  // namespace engine
