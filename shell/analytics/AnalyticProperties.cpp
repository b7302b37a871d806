/*
 * Keeps an event's properties in a flat vector and finds a key by scanning from the front, so
 * insertion order survives and a lookup takes time in proportion to the entries. Add and the list
 * constructor reach that scan through Contains, and ToLogString turns each value into text with
 * ToText.
 */
#include "shell/analytics/AnalyticProperties.h"

#include "base/Errors.h"
#include "base/Format.h"

namespace Brisola::Analytics {

std::string ToText(const AnalyticValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          return Base::ToString(v);
        }
      },
      value);
}

AnalyticProperties::AnalyticProperties(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) Add(entry.first, entry.second);
}

// The check runs before the move, so a refused key leaves the map as it was and is still intact
// for the message.
void AnalyticProperties::Add(std::string key, AnalyticValue value) {
  if (Contains(key))
    throw Base::ArgumentException("An item with the same key has already been added. Key: " + key);
  entries_.emplace_back(std::move(key), std::move(value));
}

void AnalyticProperties::Set(std::string key, AnalyticValue value) {
  for (Entry& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

bool AnalyticProperties::Remove(std::string_view key) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == key) {
      entries_.erase(it);
      return true;
    }
  }
  return false;
}

// The pointer goes into the vector: a later Add, Set or Remove may move or drop the entry, so use
// it before changing the map.
const AnalyticValue* AnalyticProperties::Find(std::string_view key) const {
  for (const Entry& entry : entries_)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

std::string AnalyticProperties::ToLogString() const {
  std::string text;
  for (const Entry& entry : entries_) {
    if (!text.empty()) text += ", ";
    text += entry.first + "=" + ToText(entry.second);
  }
  return text;
}

}  // namespace Brisola::Analytics
