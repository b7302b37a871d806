#pragma once
// A small map from text keys that keeps its keys in insertion order, as the classroom's records
// need (a section's blocks in curriculum order, an activity's parameters in authored order).
// Look-ups are linear: the maps hold a handful of entries. Stored as a JSON array of
// [key, value] pairs so that the order survives the file (see ClassroomDataTypes.cpp).

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmoor::App::Classroom {

template <class V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;

  // The value under `key`; none when absent.
  const V* Find(std::string_view key) const {
    const auto it = std::find_if(_entries.begin(), _entries.end(),
                                 [key](const Entry& e) { return e.first == key; });
    return it == _entries.end() ? nullptr : &it->second;
  }
  V* Find(std::string_view key) {
    return const_cast<V*>(static_cast<const OrderedMap&>(*this).Find(key));
  }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // Replaces the value of a present key in place; a new key goes last.
  V& Set(std::string key, V value) {
    if (V* present = Find(key)) return *present = std::move(value);
    return _entries.emplace_back(std::move(key), std::move(value)).second;
  }
  // Adds only when absent; false (and no change) for a present key.
  bool TryAdd(std::string key, V value) {
    if (Contains(key)) return false;
    _entries.emplace_back(std::move(key), std::move(value));
    return true;
  }
  bool Remove(std::string_view key) {
    const auto it = std::find_if(_entries.begin(), _entries.end(),
                                 [key](const Entry& e) { return e.first == key; });
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
  }
  // The position of `key` in insertion order; npos when absent.
  std::size_t IndexOf(std::string_view key) const {
    for (std::size_t i = 0; i < _entries.size(); ++i)
      if (_entries[i].first == key) return i;
    return npos;
  }
  void Clear() { _entries.clear(); }

  std::size_t size() const noexcept { return _entries.size(); }
  bool empty() const noexcept { return _entries.empty(); }
  const Entry& operator[](std::size_t i) const { return _entries[i]; }
  Entry& operator[](std::size_t i) { return _entries[i]; }
  auto begin() const noexcept { return _entries.begin(); }
  auto end() const noexcept { return _entries.end(); }
  auto begin() noexcept { return _entries.begin(); }
  auto end() noexcept { return _entries.end(); }

  bool operator==(const OrderedMap&) const = default;

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  std::vector<Entry> _entries;
};

}  // namespace Velmoor::App::Classroom
