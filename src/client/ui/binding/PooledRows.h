#pragma once

#include "client/ui/binding/UIBaseItemPool.h"
#include "engine/scene/Binding.h"

namespace client {

// The rows of a short list, as a field of a view. `Row` is the rows' script, any widget in them, or `Node`. The field
// binds to a container that says what a row is, by a path or in place:
//
//   VBox { id: m_rows; property Component row: MailItem {} }
//
// Rows are reused as they were left, with their subscriptions.
template <class Row>
class PooledRows {
 public:
  // One row for each item, in order; `fill` gets the row and the item.
  template <class Items, class Fill>
  void Rebuild(const Items& items, Fill fill) {
    CleanPool();
    for (const auto& item : items) std::invoke(fill, GetPoolObj(), item);
  }

  Row& GetPoolObj() { return RowOf(m_pool.GetPoolObj()); }
  void ReturnPoolObj(Row& row) { m_pool.ReturnPoolObj(row); }
  void CleanPool() { m_pool.CleanPool(); }
  void Reserve(size_t count) { m_pool.Reserve(count); }

  int Count() const { return static_cast<int>(m_pool.DisplayItems().size()); }
  bool IsEmpty() const { return Count() == 0; }
  Row& operator[](int index) const { return RowOf(*m_pool.DisplayItems().at(index)); }
  std::vector<Ref<Row>> DisplayItems() const {
    std::vector<Ref<Row>> rows;
    for (const Ref<Node>& node : m_pool.DisplayItems())
      if (node) rows.push_back(&RowOf(*node));
    return rows;
  }
  Node& Container() const { return m_pool.Container(); }

  friend void Read(const Setting& value, PooledRows& field) {
    if (const auto container = value.AsNode()) field.m_pool = {container->Get("row").AsTemplate(), container};
  }

 private:
  static Row& RowOf(Node& node) {
    if constexpr (std::is_same_v<Row, Node>) {
      return node;
    } else {
      return *node.GetComponentInChildren<Row>(true);
    }
  }

  UIBaseItemPool m_pool;
};

}  // namespace client

template <class Row>
inline constexpr auto engine::binding::KindOfField<client::PooledRows<Row>> = engine::binding::Member::Required;
