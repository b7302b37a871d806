#pragma once
// The development backend's routes as one table: each row is a method ("*" for any), a path
// pattern, who may call it and the handler. A request is answered by the first row that matches;
// none matching is 404. A pattern is a path of segments: a plain segment matches itself, "*" any
// one segment, "{name}" any one segment kept under that name, and a last "**" whatever follows
// (nothing included). Empty segments count for nothing on either side, so "/a/b/" is "/a/b".
//
//   routes.Add("POST", "/{app}/userservice/api/user/{user}/properties", Access::SignedIn,
//              [](const Call& call) { ... call.Param("user") ... *call.owner ... });
//
// A SignedIn row without a live access token is answered 401 before its handler runs.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/AccountStore.h"
#include "devserver/Exchange.h"

namespace Devserver {

enum class Access { Anyone, SignedIn };

struct Call {
  const Exchange& exchange;
  // The caller's account; set for SignedIn rows only.
  const TokenOwner* owner = nullptr;
  std::map<std::string, std::string, std::less<>> params;

  // The segment the pattern kept under `name` ("" when it has none).
  const std::string& Param(std::string_view name) const;
};

class Routes {
 public:
  using Handler = std::function<Reply(const Call&)>;
  // The owner of the request's access token, when it is a live one.
  using Authorise = std::function<std::optional<TokenOwner>(const Exchange&)>;

  void Add(std::string method, std::string_view pattern, Access access, Handler handler);
  Reply Answer(const Exchange& exchange, const Authorise& authorise) const;
  // As Answer, but nothing when no row matches.
  std::optional<Reply> TryAnswer(const Exchange& exchange, const Authorise& authorise) const;

  // Whether `path` matches `pattern`; the named segments go to `params`.
  static bool Match(std::string_view pattern, std::string_view path,
                    std::map<std::string, std::string, std::less<>>& params);

 private:
  struct Row {
    std::string method;
    std::vector<std::string> pattern;
    Access access;
    Handler handler;
  };
  std::vector<Row> rows_;
};

}  // namespace Devserver
