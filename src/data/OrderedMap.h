#pragma once
// A small map that keeps its insertion order: the ingredient tables that scoring, the hint panel
// and the tools read in order. Lookups are linear; these tables hold a handful of entries.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorvin::mox::data {

template <class Key, class Value>
class OrderedMap final {
 public:
  using Entry = std::pair<Key, Value>;

  // Adds key -> value at the end; false (and nothing changes) when key is already present.
  bool TryInsert(Key key, Value value) {
    if (Find(key)) return false;
    m_Entries.emplace_back(std::move(key), std::move(value));
    return true;
  }
  // Null when absent.
  const Value* Find(const Key& key) const {
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.first == key; });
    return it == m_Entries.end() ? nullptr : &it->second;
  }
  // Throws std::out_of_range when absent.
  const Value& at(const Key& key) const {
    if (const Value* v = Find(key)) return *v;
    throw std::out_of_range("key not in map");
  }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }
  void reserve(std::size_t entries) { m_Entries.reserve(entries); }
  void clear() { m_Entries.clear(); }  // keeps the room, for a table refilled each time

  std::size_t size() const { return m_Entries.size(); }
  bool empty() const { return m_Entries.empty(); }
  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> m_Entries;
};

}  // namespace quorvin::mox::data
