/*
 * Runs one table of encoded and expected texts through UrlEncoding::Decode: complete hex escapes
 * in either letter case become bytes, a plus becomes a blank, and a cut-off or non-hex escape
 * stays as written.
 */
#include "base/UrlEncoding.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

TEST(UrlEncodingTest, DecodesEscapesAndBlanksAndKeepsBrokenEscapes) {
  // The last row fixes the order: "%2B+" must give "+ ", so a plus that comes from an escape may
  // not be turned into a blank afterwards.
  const std::pair<const char*, const char*> cases[] = {{"Dino%20Park", "Dino Park"},
                                                       {"a+b", "a b"},
                                                       {"a%40b.cd", "a@b.cd"},
                                                       {"%e2%82%AC", "\xe2\x82\xac"},
                                                       {"100%", "100%"},
                                                       {"%4", "%4"},
                                                       {"%zz1", "%zz1"},
                                                       {"", ""},
                                                       {"%2B+", "+ "}};
  for (const auto& [text, decoded] : cases) EXPECT_EQ(UrlEncoding::Decode(text), decoded) << text;
}

}  // namespace
}  // namespace Base
