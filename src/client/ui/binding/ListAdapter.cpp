/*
 * Connects a recycling list to the adapter that fills it. Attach hooks row creation, filling and
 * discarding; each new row reports clicks and selection back here, to be passed on as the
 * adapter's events. The selected index lives in the adapter, because a row may be filled again for
 * another index.
 */
#include "client/ui/binding/ListAdapter.h"

namespace client {

COMPONENT(ListAdapterItem, OnClickItem);

void BaseSimpleListAdapter::Attach(const Setting& list) {
  engine::Read(list, m_list);
  if (!m_list) return;
  const Ref<BaseSimpleListAdapter> self = this;
  m_list->CreateRow = [self](int) { return self ? self->CreateRow() : nullptr; };
  m_list->DiscardRow = [self](Node& node) {
    if (const auto row = node.GetComponent<ListAdapterItem>(); row && self) self->OnRemoveItemEvent(*row);
    node.Destroy();
  };
  m_list->OnFillRow.Add(this, &BaseSimpleListAdapter::FillRow);
}

Ref<Node> BaseSimpleListAdapter::CreateRow() {
  Ref<Node> node = m_list->GetNode().Get("row").AsTemplate().Instantiate(m_list->Content());
  if (!node) return nullptr;
  ListAdapterItem& row = *node->GetComponent<ListAdapterItem>();
  row.OnClick.Add(this, &BaseSimpleListAdapter::OnClick);
  row.OnSelect.Add(this, [this](ListAdapterItem& item, bool selected) { OnItemSelectEvent(item, selected); });
  OnAddItemEvent(row);
  return node;
}

void BaseSimpleListAdapter::FillRow(Node& node, int index) {
  ListAdapterItem& row = *node.GetComponent<ListAdapterItem>();
  // Set before Fill, which picks the model by it.
  row.ItemIndex = index;
  Fill(row);
  if (m_selects) row.DoSelect(index == m_selected);
  OnUpdateItemEvent(row);
}

Ref<ListAdapterItem> BaseSimpleListAdapter::ItemAt(int index) const {
  const Ref<Node> node = m_list->RowAt(index);
  return node ? node->GetComponent<ListAdapterItem>() : nullptr;
}

void BaseSimpleListAdapter::OnClick(ListAdapterItem& row) {
  if (m_selects) {
    // With 1 selected, a click on row 4 stores 4 and looks up row 1; if that is out of view,
    // FillRow deselects it later.
    const auto before = ItemAt(std::exchange(m_selected, row.ItemIndex));
    if (before && before != &row) before->DoSelect(false);
    row.DoSelect(true);
  }
  OnItemClickEvent(row);
}

}  // namespace client
