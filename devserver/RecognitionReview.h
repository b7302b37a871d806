#pragma once
// The development backend's review side of the recognition-results service: the GETs the
// recognition review tool sends, each with the service's API token in
// "x-brisola-service-api-token" (missing or wrong: 403), answered from the outcomes that
// RecognitionResults keeps:
//
//   /operations/users?date=YYYY-MM-DD[&last_key=K]
//       {"users": {id: count, ...}, "last_key": K or null}
//   /operations/ops?user_id=U&date=D&limit=N[&last_key=K]
//       {"operations": [{"key", "operation"}, ...], "last_key": K or null}
//   /operations/operation?operation_key=K
//       {"key", "operation"} (unknown: 404)
//
// A page holds UsersPage users or `limit` outcomes (1 to MaxLimit, default 20); "last_key" names
// the last entry of a page that has more after it, null on the last page. Outcomes in a list
// carry no request and answer bodies (the recorded voice); the single outcome carries them.
// Malformed queries are 400. Nothing of a body is logged.

#include <string_view>

#include "devserver/Exchange.h"

namespace Devserver {

class RecognitionResults;

class RecognitionReview {
 public:
  static constexpr std::string_view UsersPath = "/operations/users";
  static constexpr std::string_view OperationsPath = "/operations/ops";
  static constexpr std::string_view OperationPath = "/operations/operation";
  static constexpr int UsersPage = 50;
  static constexpr int DefaultLimit = 20;
  static constexpr int MaxLimit = 100;

  explicit RecognitionReview(RecognitionResults& results) : results_(results) {}

  Reply Users(const Exchange& exchange);
  Reply Operations(const Exchange& exchange);
  Reply Operation(const Exchange& exchange);

 private:
  RecognitionResults& results_;
};

}  // namespace Devserver
