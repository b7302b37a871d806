#pragma once
// The query of an address (a deep link, a dynamic link) as a table of parameters. Pieces are
// split at the separator characters ("&" and ";" by default), each piece at its "=" signs (empty
// parts dropped: the first part names, a lone part has the empty value, further parts are joined
// back with "="), and the values of a repeated name are joined with ",". Values are not
// percent-decoded: they keep the form they have in the address. Pure; callable from any thread.
//
// The page-address operations work on the page the app runs in, which does not exist here: the
// page address is empty, so they report nothing.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmoor::App {

// Names in the order of their first appearance, each with its joined values.
class QueryParameters {
 public:
  using Entry = std::pair<std::string, std::string>;

  // The value of `name`; none when the query does not hold it.
  std::optional<std::string> Get(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  const std::vector<Entry>& Entries() const noexcept { return entries_; }
  std::size_t Count() const noexcept { return entries_.size(); }
  bool Empty() const noexcept { return entries_.empty(); }

  // Adds a value to `name`'s group (joined with ",").
  void Add(std::string_view name, std::string_view value);

  bool operator==(const QueryParameters&) const = default;

 private:
  const Entry* Find(std::string_view name) const;

  std::vector<Entry> entries_;
};

struct UriHelper {
  static constexpr std::string_view ParameterSplitters = "&;";
  static constexpr std::string_view ParameterSplitters2 = "&";
  static constexpr std::string_view DummyUrlString = "";

  // The query of an absolute address (none: an argument error naming "uri"); an address without
  // a query gives an empty table.
  static QueryParameters DecodeQueryParameters(
      const std::optional<std::string>& uri,
      std::string_view parameterSplitters = ParameterSplitters);
  // A raw text: empty without "://"; otherwise everything after the first "://" is split, so the
  // part before a "?" stays in the first parameter's name.
  static QueryParameters DecodeQueryParametersFromText(
      std::string_view text, std::string_view parameterSplitters = ParameterSplitters);

  // The page address's query parameter; false and none while the page address is empty.
  static bool TryGetUrlQueryParameter(std::string_view parameterName, std::string& value,
                                      std::string_view parameterSplitters = ParameterSplitters);
  // The page address up to and including its path; none for an empty page address.
  static std::optional<std::string> GetURLWithoutParameters();
  static std::string GetURLFromPage() { return std::string(DummyUrlString); }

  // "scheme://authority…" with a scheme of letters, digits, "+", "-" or "." after a letter, a
  // non-empty authority and no white space: the addresses DecodeQueryParameters reads.
  static bool IsAbsoluteUri(std::string_view text);

 private:
  static QueryParameters Split(std::string_view query, std::string_view splitters);
};

}  // namespace Velmoor::App
