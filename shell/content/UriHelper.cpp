/*
 * Cuts a query into name and value pairs in two passes, first at the parameter separators and then
 * at "=". Both Decode functions only find where the query starts and pass the rest to Split, which
 * feeds QueryParameters::Add, where repeated names merge. The pieces are views into the caller's
 * text until Add copies them into strings, so the table outlives that text.
 */
#include "shell/content/UriHelper.h"

#include <cctype>

#include "base/Errors.h"

namespace Velmoor::App {

namespace {

// Non-empty pieces of `text` between any of `separators`.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // A start equal to the size is allowed, so text ending in a separator runs one last round that
  // adds nothing. "a&&b&" gives "a" and "b".
  while (start <= text.size()) {
    const std::size_t end = text.find_first_of(separators, start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start) pieces.push_back(text.substr(start, stop - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

}  // namespace

// Exact, case-sensitive match. The pointer is into the entries' vector, so a later Add may
// invalidate it.
const QueryParameters::Entry* QueryParameters::Find(std::string_view name) const {
  for (const Entry& entry : entries_)
    if (entry.first == name) return &entry;
  return nullptr;
}

std::optional<std::string> QueryParameters::Get(std::string_view name) const {
  const Entry* entry = Find(name);
  if (entry == nullptr) return std::nullopt;
  return entry->second;
}

void QueryParameters::Add(std::string_view name, std::string_view value) {
  for (Entry& entry : entries_) {
    if (entry.first != name) continue;
    // The comma is added even when a value is empty: "a&a=2" gives "a" the value ",2".
    entry.second.append(",").append(value);
    return;
  }
  entries_.emplace_back(std::string(name), std::string(value));
}

QueryParameters UriHelper::Split(std::string_view query, std::string_view splitters) {
  QueryParameters table;
  for (std::string_view piece : Pieces(query, splitters)) {
    // Empty parts vanish here, so "k=a=b" gives "k" the value "a=b", "k=QQ==" gives "QQ", and "=v"
    // gives the name "v" with an empty value.
    const std::vector<std::string_view> parts = Pieces(piece, "=");
    if (parts.empty()) continue;  // a piece of "=" signs only
    std::string value;
    for (std::size_t i = 1; i < parts.size(); ++i) {
      if (i > 1) value += '=';
      value.append(parts[i]);
    }
    table.Add(parts.front(), value);
  }
  return table;
}

bool UriHelper::IsAbsoluteUri(std::string_view text) {
  const std::size_t mark = text.find("://");
  if (mark == std::string_view::npos || mark == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(text.front()))) return false;
  for (char c : text.substr(0, mark)) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return false;
  }
  const std::string_view rest = text.substr(mark + 3);
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
    return false;
  for (char c : text)
    if (std::isspace(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) < 0x20)
      return false;
  return true;
}

QueryParameters UriHelper::DecodeQueryParameters(const std::optional<std::string>& uri,
                                                 std::string_view parameterSplitters) {
  if (!uri) throw Base::ArgumentNullException("uri");
  std::string_view address = *uri;
  // The fragment goes first, so a "?" that stands after "#" never starts a query.
  const std::size_t fragment = address.find('#');
  if (fragment != std::string_view::npos) address = address.substr(0, fragment);
  const std::size_t mark = address.find('?');
  if (mark == std::string_view::npos) return {};
  std::string_view query = address.substr(mark);
  while (!query.empty() && query.front() == '?') query.remove_prefix(1);
  return Split(query, parameterSplitters);
}

QueryParameters UriHelper::DecodeQueryParametersFromText(std::string_view text,
                                                         std::string_view parameterSplitters) {
  const std::size_t mark = text.find("://");
  if (mark == std::string_view::npos) return {};
  return Split(text.substr(mark + 3), parameterSplitters);
}

bool UriHelper::TryGetUrlQueryParameter(std::string_view, std::string& value, std::string_view) {
  // No page address exists on this platform.
  value.clear();
  return false;
}

std::optional<std::string> UriHelper::GetURLWithoutParameters() { return std::nullopt; }

}  // namespace Velmoor::App
