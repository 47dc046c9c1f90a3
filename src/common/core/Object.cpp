#include "common/core/Object.h"

namespace common {

Object::~Object() { EndLife(); }

const Life& Object::CurrentLife() const {
  if (!m_life.m_state) m_life.m_state = std::make_shared<Life::State>();
  // A life that began inside the constructor learns of its owner only later.
  if (auto& memory = m_life.m_state->Memory; memory.expired()) {
    if (auto owner = weak_from_this().lock()) memory = std::const_pointer_cast<Object>(owner);
  }
  return m_life;
}

void Object::EndLife() {
  if (const auto state = std::move(m_life.m_state)) state->Over.store(true, std::memory_order_release);
}

}  // namespace common
