/*
 * Lets a template hold a QML component through a pointer that turns null once the component is
 * deleted.
 */
#pragma once

#include <QPointer>
#include <QQmlComponent>

#include "engine/scene/Template.h"

namespace engine {

struct Template::Inline {
  QPointer<QQmlComponent> Source;
};

}  // namespace engine
