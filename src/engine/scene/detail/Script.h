#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

#include "engine/scene/Component.h"

namespace engine {

// `Script { type: "Name"; set: ({ field: value }) }` in a layout: puts a component on the item around it.
class Script : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString type MEMBER m_type)
  Q_PROPERTY(QVariant set MEMBER m_values)

 public:
  // Makes the components of all scripts declared since the last call, below that root, and binds their fields.
  static void BuildDeclared(QQuickItem& root);

  void classBegin() override;
  void componentComplete() override {}

 private:
  void Attach();
  void BindFields();
  std::optional<Setting> FindItem(const std::string& field) const;

  QString m_type;
  QVariant m_values;
  QPointer<QQuickItem> m_host;
  Ref<Component> m_component;
};

}  // namespace engine
