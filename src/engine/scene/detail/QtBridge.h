#pragma once

#include <QColor>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include "engine/scene/Setting.h"

namespace engine {

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }
QColor ToQt(Color color);
Color FromQt(const QColor& color);
QVariant ToVariant(const Setting& value);
Setting ToSetting(const QVariant& value);

// The one place where Qt's coordinates (y down, from an item's upper-left corner) meet the world's.
Vec2 ToWorld(const QQuickItem& item, QPointF point);
QPointF FromWorld(const QQuickItem& item, Vec2 world);

// The file of the layout that uses the object, and the line where known: how every fault of a layout is introduced.
std::string SourceOf(const QObject& object);
// Runs a step of building a layout. A failure is logged as "file:line: subject: reason".
void CheckLayout(const QObject& where, std::string_view subject, const std::function<void()>& step);
// The item's id in the outermost layout that gives it one.
QString IdOf(const QQuickItem& item);
// The object with that id in the layout that declares `user`, or in one of ours that `host` is derived from.
QObject* FindById(const QObject& user, const QQuickItem& host, const QString& id);

// What Qt Quick knows but does not publish. Its private headers are used for these alone.

bool IsVisibleItself(const QQuickItem& item);
bool HasAnchors(const QQuickItem& item);
void ClearAnchors(QQuickItem& item);
// Helpers, such as repeaters, take no room in a row or column and do not count as children.
bool IsHelper(const QQuickItem& item);
void MakeFillingHelper(QQuickItem& item);
// Lets every row, column and text that has changed work out its size now, instead of before the next picture.
void FinishLayout(const QQuickItem& anyItem);

}  // namespace engine
