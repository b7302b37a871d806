// The development backend's route table: how patterns match paths, first match answers, and who
// may call.
#include "devserver/Routes.h"

#include <gtest/gtest.h>

namespace Devserver {
namespace {

// Checks Routes in two ways: Match alone against a table of patterns and paths, and whole tables
// built with Add and asked through Answer. Answer picks a row by method and path, consults the
// Authorise function for an owner where the row demands one, and passes the handler a Call with
// the named parts and that owner. The expected params of a MatchCase count only when it matches.
struct MatchCase {
  const char* pattern;
  const char* path;
  bool matches;
  std::map<std::string, std::string, std::less<>> params;
};

TEST(DevRoutes, PatternsMatchSegmentBySegment) {
  // "*" and "{name}" each stand for exactly one segment, and only the second is captured; "**"
  // takes the rest, even if there is none. Doubled and trailing slashes add no segment, while
  // letter case counts.
  const std::vector<MatchCase> cases = {
      {"/auth/v3/guestSignUp", "/auth/v3/guestSignUp", true, {}},
      {"/auth/v3/guestSignUp", "/auth/v3/guestsignup", false, {}},
      {"/a/b", "/a/b/", true, {}},
      {"/a/b", "//a//b", true, {}},
      {"/a/b", "/a", false, {}},
      {"/a/b", "/a/b/c", false, {}},
      {"/*/userservice/v3/user", "/funvale/userservice/v3/user/", true, {}},
      {"/*/userservice/v3/user", "/userservice/v3/user", false, {}},
      {"/{app}/user/{user}/properties",
       "/funvale/user/42/properties",
       true,
       {{"app", "funvale"}, {"user", "42"}}},
      {"/files/**", "/files/Worksheets/Math/Preview/Math1.ktx", true, {}},
      {"/files/**", "/files", true, {}},
      {"/files/**", "/videos/x", false, {}},
      {"/**", "/", true, {}},
      {"/**", "/any/path/at/all", true, {}},
  };
  for (const MatchCase& c : cases) {
    // Fresh for each case, so names captured by one pattern can't show up under the next.
    std::map<std::string, std::string, std::less<>> params;
    EXPECT_EQ(Routes::Match(c.pattern, c.path, params), c.matches) << c.pattern << " " << c.path;
    if (c.matches) {
      EXPECT_EQ(params, c.params) << c.pattern << " " << c.path;
    }
  }
}

TEST(DevRoutes, TheFirstMatchingRowAnswersAndNoneIs404) {
  Routes routes;
  // Both rows fit GET /a/special, so 201 proves the order. A POST fails this row's method and
  // falls through to the second, which captures "special".
  routes.Add("GET", "/a/special", Access::Anyone, [](const Call&) { return Reply{201, {}, "1"}; });
  routes.Add("*", "/a/{name}", Access::Anyone, [](const Call& call) {
    return Reply{200, {}, call.Param("name")};
  });
  const Routes::Authorise nobody = [](const Exchange&) { return std::nullopt; };
  EXPECT_EQ(routes.Answer({"GET", "/a/special", {}, {}, {}}, nobody).status, 201);
  EXPECT_EQ(routes.Answer({"POST", "/a/special", {}, {}, {}}, nobody).body, "special");
  EXPECT_EQ(routes.Answer({"GET", "/b", {}, {}, {}}, nobody).status, 404);
}

TEST(DevRoutes, ASignedInRowWithoutAnOwnerIs401AndItsHandlerDoesNotRun) {
  Routes routes;
  int runs = 0;
  std::int64_t seen = 0;
  // The handler uses the owner unchecked; the 401 below, with no run counted, is what makes that
  // allowed for a signed-in row.
  routes.Add("POST", "/mine", Access::SignedIn, [&](const Call& call) {
    ++runs;
    seen = call.owner->userId;
    return Reply{200, {}, {}};
  });
  EXPECT_EQ(
      routes.Answer({"POST", "/mine", {}, {}, {}}, [](const Exchange&) { return std::nullopt; })
          .status,
      401);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(routes
                .Answer({"POST", "/mine", {}, {}, {}},
                        [](const Exchange&) {
                          return TokenOwner{7, "install"};
                        })
                .status,
            200);
  EXPECT_EQ(seen, 7);
}

}  // namespace
}  // namespace Devserver
