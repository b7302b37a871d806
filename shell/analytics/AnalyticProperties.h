#pragma once
// The properties of one analytics event: text keys in the order they were added, each with a
// value that is none, a boolean, a 32- or 64-bit integer, a single or double float, or a text.
// Add refuses a key that is already there (a caller's error: its keys must stay distinct); Set
// replaces the value of a key in its place, or appends it.
//
// Events pass their properties as PropertiesRef: none means "no properties", which the loggers
// tell apart from an empty map, and one map may go to several paths in turn.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Brisola::Analytics {

using AnalyticValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

// The value's default text: "True" or "False", numbers in their shortest invariant form
// ("2.5", "10240"), none as the empty text.
std::string ToText(const AnalyticValue& value);

class AnalyticProperties {
 public:
  using Entry = std::pair<std::string, AnalyticValue>;

  AnalyticProperties() = default;
  // Added in order; a repeated key is a Base::ArgumentException.
  AnalyticProperties(std::initializer_list<Entry> entries);

  // A Base::ArgumentException when the key is there already.
  void Add(std::string key, AnalyticValue value);
  void Set(std::string key, AnalyticValue value);
  bool Remove(std::string_view key);
  const AnalyticValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  std::size_t size() const noexcept { return entries_.size(); }
  bool empty() const noexcept { return entries_.empty(); }
  auto begin() const noexcept { return entries_.begin(); }
  auto end() const noexcept { return entries_.end(); }
  // "key=value" pairs joined by ", ", values by ToText (for log lines).
  std::string ToLogString() const;

  friend bool operator==(const AnalyticProperties&, const AnalyticProperties&) = default;

 private:
  std::vector<Entry> entries_;
};

using PropertiesRef = std::shared_ptr<AnalyticProperties>;

inline PropertiesRef MakeProperties(std::initializer_list<AnalyticProperties::Entry> entries = {}) {
  return std::make_shared<AnalyticProperties>(entries);
}

}  // namespace Brisola::Analytics
