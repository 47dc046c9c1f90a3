#include "client/ui/binding/UIBaseItemPool.h"

namespace client {

Node& UIBaseItemPool::GetPoolObj() {
  std::erase(m_free, Ref<Node>());
  Ref<Node> item;
  if (m_free.empty()) {
    item = m_template.Instantiate(m_container);
  } else {
    item = m_free.back();
    m_free.pop_back();
    item->SetParent(m_container);
  }
  Node& node = *item;
  m_shown.push_back(item);
  node.SetActive(true);
  return node;
}

void UIBaseItemPool::ReturnPoolObj(NodeRef item) {
  if (!item || std::erase(m_shown, item.Get()) == 0) return;
  m_free.push_back(item.Get());
  item->SetActive(false);
}

void UIBaseItemPool::Reserve(size_t count) {
  std::erase(m_free, Ref<Node>());
  while (m_shown.size() + m_free.size() < count) {
    const Ref<Node> item = m_template.Instantiate(m_container);
    if (!item) return;
    item->SetActive(false);
    m_free.push_back(item);
  }
}

void UIBaseItemPool::CleanPool() {
  // From the end, so that a list that is built again gets each row back in its old place.
  while (!m_shown.empty()) {
    if (m_shown.back()) {
      ReturnPoolObj(m_shown.back());
    } else {
      m_shown.pop_back();
    }
  }
}

}  // namespace client
