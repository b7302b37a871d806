/*
 * Keeps header fields in one flat vector and searches it linearly, so that order and repeated
 * names survive. Every lookup goes through SameName, which makes it the single place that decides
 * when two names are equal.
 */
#include "platform/net/HttpHeaders.h"

#include <algorithm>

namespace Platform::Net {

namespace {
// Folds ASCII letters only and ignores the locale; other bytes must match exactly.
char Lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool HttpHeaders::SameName(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

void HttpHeaders::Add(std::string name, std::string value) {
  fields_.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Set(std::string_view name, std::string value) {
  auto first = std::find_if(fields_.begin(), fields_.end(),
                            [&](const Field& f) { return SameName(f.first, name); });
  if (first == fields_.end()) {
    fields_.emplace_back(std::string(name), std::move(value));
    return;
  }
  // The first field keeps its position and the spelling of its name; later duplicates go. With
  // A:1, B:2, a:3, setting "a" to 9 leaves A:9, B:2.
  first->second = std::move(value);
  // Starting behind `first` keeps the field just written from being erased.
  fields_.erase(std::remove_if(first + 1, fields_.end(),
                               [&](const Field& f) { return SameName(f.first, name); }),
                fields_.end());
}

void HttpHeaders::Remove(std::string_view name) {
  std::erase_if(fields_, [&](const Field& f) { return SameName(f.first, name); });
}

bool HttpHeaders::Has(std::string_view name) const {
  return std::any_of(fields_.begin(), fields_.end(),
                     [&](const Field& f) { return SameName(f.first, name); });
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
  for (const Field& f : fields_)
    if (SameName(f.first, name)) return f.second;
  return std::nullopt;
}

std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const {
  std::vector<std::string> values;
  for (const Field& f : fields_)
    if (SameName(f.first, name)) values.push_back(f.second);
  return values;
}

}  // namespace Platform::Net
