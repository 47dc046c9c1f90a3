/*
 * Builds nodes from a QML component, either an inline one or one loaded from a path. `Build` makes
 * the item under its parent; `Instantiate` then adds the declared scripts, notes the template on
 * the node and settles the scene.
 */
#include "engine/scene/Template.h"

#include <QFileInfo>
#include <QQmlEngine>

#include "common/core/log/Logger.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/detail/InlineTemplate.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/Script.h"
#include "engine/scene/detail/Stage.h"

namespace engine {
namespace {

QQuickItem* Build(QQmlComponent& source, QQuickItem& parent) {
  QQmlContext* context = source.creationContext() ? source.creationContext() : source.engine()->rootContext();
  // Owned here until the end, so an object whose root is not an item is deleted on return.
  std::unique_ptr<QObject> object(source.isReady() ? source.beginCreate(context) : nullptr);
  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (item) item->setParentItem(&parent);  // before the bindings run, which may speak of the parent
  // Each `beginCreate` needs its `completeCreate`, even when the root is of the wrong kind.
  if (object) source.completeCreate();
  if (!item) {
    const QString reason = source.isError() ? source.errorString().trimmed() : "its root is not an item";
    Logger::LogError("{0} cannot be built: {1}", FromQt(source.url().path()), FromQt(reason));
    return nullptr;
  }
  // The parent item set above only governs the display; the QObject parent set here owns the item.
  object.release()->setParent(&parent);
  return item;
}

}  // namespace

Ref<Node> Template::Instantiate(NodeRef parent) const {
  QQuickItem& parentItem = (parent ? *parent : Scenes::Root()).Item();
  QQuickItem* item = nullptr;
  if (m_inline) {
    if (!m_inline->Source) ThrowEmptyReference();
    item = Build(*m_inline->Source, parentItem);
  } else if (const QUrl url = Stage::LayoutUrl(m_path); url.isEmpty()) {
    Logger::LogError("There is no template \"{0}\"", m_path);
  } else {
    QQmlComponent source(&Stage::Current().Engine(), url);
    item = Build(source, parentItem);
    // A name set by the layout wins; otherwise "Views/Items/LineCell" names the item "LineCell".
    if (item && item->objectName().isEmpty()) item->setObjectName(QFileInfo(ToQt(m_path)).fileName());
  }
  if (!item) return nullptr;

  Script::BuildDeclared(*item);
  Ref<Node> node = &Node::Of(*item);
  node->m_source = *this;
  Lifecycle::Instance().Settle();
  return node;
}

Ref<Node> Instantiate(std::string_view path, NodeRef parent) { return Template(std::string(path)).Instantiate(parent); }

}  // namespace engine
