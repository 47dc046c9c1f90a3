#pragma once

#include "engine/scene/Binding.h"
#include "engine/widgets/RecyclingList.h"

namespace client {

// The base of a row's script in a long list. The row adds `void Refresh(const Model&, int index)`.
class ListAdapterItem : public Component {
 public:
  Event<ListAdapterItem&> OnClick;
  Event<ListAdapterItem&, bool> OnSelect;
  int ItemIndex = -1;

  virtual void DoSelect(bool /*selected*/) {}
  // The `action` of a row that can be tapped.
  void OnClickItem() { OnClick(*this); }
};

// The part of `ListAdapter` that depends on no type.
class BaseSimpleListAdapter : public Object {
 public:
  Event<> OnItemsUpdated;
  Event<ListAdapterItem&> OnAddItemEvent;
  Event<ListAdapterItem&> OnUpdateItemEvent;
  Event<ListAdapterItem&> OnRemoveItemEvent;
  Event<ListAdapterItem&> OnItemClickEvent;
  Event<ListAdapterItem&, bool> OnItemSelectEvent;

  // For scrolling.
  RecyclingList& List() const { return *m_list; }

  // From now on a click selects its row, and each row is told through `DoSelect` whether it is the selected one.
  void EnableSelection() { m_selects = true; }
  int SelectIndex() const { return m_selected; }
  // -1 for none. Rows learn of it when they are next filled.
  void SetSelectIndex(int index) { m_selected = index; }

  friend void Read(const Setting& value, BaseSimpleListAdapter& field) { field.Attach(value); }

 protected:
  virtual void Fill(ListAdapterItem& row) = 0;
  Ref<ListAdapterItem> ItemAt(int index) const;

 private:
  void Attach(const Setting& list);
  Ref<Node> CreateRow();
  void FillRow(Node& node, int index);
  void OnClick(ListAdapterItem& row);

  Ref<RecyclingList> m_list;
  bool m_selects = false;
  int m_selected = -1;
};

// The items of a long list, as a field of a view that binds to a `RecyclingList`. Only the rows in view exist, and
// each is measured again whenever it is filled, so rows may differ in height.
template <std::derived_from<ListAdapterItem> Row, class Model>
class ListAdapter : public BaseSimpleListAdapter {
 public:
  using Keep = RecyclingList::Keep;

  const std::vector<Model>& Data() const { return m_data; }
  int Count() const { return static_cast<int>(m_data.size()); }
  // Empty for a row that is out of view.
  Ref<Row> RowAt(int index) const { return ItemAt(index).template As<Row>(); }

  template <class Items = std::vector<Model>>
  void ResetItems(const Items& items) {
    m_data = std::vector<Model>(items.begin(), items.end());
    List().Reset(Count());
    OnItemsUpdated();
  }
  void InsertItems(int index, const std::vector<Model>& items, Keep keep = Keep::Top) {
    if (index < 0 || index > Count()) ThrowIndexOutOfRange(index, m_data.size());
    m_data.insert(m_data.begin() + index, items.begin(), items.end());
    List().Insert(index, static_cast<int>(items.size()), keep);
    OnItemsUpdated();
  }
  void RemoveItems(int index, int count, Keep keep = Keep::Top) {
    if (index < 0 || count < 0 || count > Count() - index) ThrowIndexOutOfRange(index, m_data.size());
    m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    List().Remove(index, count, keep);
    OnItemsUpdated();
  }
  void MarkItemNeedRebuildSize(int index) { List().Refill(index); }

 private:
  void Fill(ListAdapterItem& row) override {
    const Model model = m_data.at(row.ItemIndex);  // a copy, since the row may change the list
    dynamic_cast<Row&>(row).Refresh(model, row.ItemIndex);
  }

  std::vector<Model> m_data;
};

}  // namespace client

template <class Row, class Model>
inline constexpr auto engine::binding::KindOfField<client::ListAdapter<Row, Model>> = engine::binding::Member::Required;
