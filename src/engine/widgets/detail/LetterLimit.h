#pragma once

#include <QValidator>

namespace engine {

// The letters of a text as the player sees them: a letter with its accents, a flag, an emoji joined of several.
int Letters(const QString& text);
// How much of a limit a text spends: its letters, or its UTF-16 units shared out as the server does, whichever is more.
int LimitSpent(const QString& text);

// `LetterLimit` in the kit: keeps a field's text within `limit`. What would pass it is cut back, a letter at a time,
// from the cursor, so that the last keys or the end of a pasted text go, and what came before them stays.
class LetterLimit : public QValidator {
  Q_OBJECT
  Q_PROPERTY(int limit MEMBER m_limit NOTIFY limitChanged)

 public:
  using QValidator::QValidator;

  State validate(QString& text, int& cursor) const override;
  Q_INVOKABLE int spent(const QString& text) const { return LimitSpent(text); }

 signals:
  void limitChanged();

 private:
  int m_limit = 0;  // none
};

}  // namespace engine
