/*
 * Finds the handler for a request by going through the rows in the order they were added, so a
 * specific pattern must be added before a wider one that also matches. Paths and patterns are
 * compared as segment lists, and the token is looked up after a SignedIn row has matched, so an
 * unknown path is 404 and not 401.
 */
#include "devserver/Routes.h"

#include "devserver/Http.h"

namespace Devserver {

namespace {

using Params = std::map<std::string, std::string, std::less<>>;

// Captures from a failed attempt may stay in `params`; the clear at the start keeps them out of
// the next row's.
bool MatchSegments(const std::vector<std::string>& pattern, const std::vector<std::string>& path,
                   Params& params) {
  params.clear();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::string& part = pattern[i];
    if (part == "**" && i + 1 == pattern.size()) return true;
    if (i >= path.size()) return false;
    if (part.size() > 2 && part.front() == '{' && part.back() == '}') {
      params.emplace(part.substr(1, part.size() - 2), path[i]);
    } else if (part != "*" && part != path[i]) {
      return false;
    }
  }
  return pattern.size() == path.size();
}

}  // namespace

const std::string& Call::Param(std::string_view name) const {
  // Static, because a reference to it is returned.
  static const std::string none;
  const auto found = params.find(name);
  return found != params.end() ? found->second : none;
}

void Routes::Add(std::string method, std::string_view pattern, Access access, Handler handler) {
  rows_.push_back({std::move(method), Http::Segments(pattern), access, std::move(handler)});
}

bool Routes::Match(std::string_view pattern, std::string_view path, Params& params) {
  return MatchSegments(Http::Segments(pattern), Http::Segments(path), params);
}

Reply Routes::Answer(const Exchange& exchange, const Authorise& authorise) const {
  return TryAnswer(exchange, authorise).value_or(Http::Message(404, "Not found"));
}

std::optional<Reply> Routes::TryAnswer(const Exchange& exchange, const Authorise& authorise) const {
  const std::vector<std::string> path = Http::Segments(exchange.path);
  Params params;
  for (const Row& row : rows_) {
    if (row.method != "*" && row.method != exchange.method) continue;
    if (!MatchSegments(row.pattern, path, params)) continue;
    Call call{exchange, nullptr, std::move(params)};
    if (row.access == Access::Anyone) return row.handler(call);
    const std::optional<TokenOwner> owner = authorise(exchange);
    if (!owner) return Http::Message(401, "Unauthorized");
    // The pointer is good for the handler's run only: `owner` is a local here.
    call.owner = &*owner;
    return row.handler(call);
  }
  return std::nullopt;
}

}  // namespace Devserver
