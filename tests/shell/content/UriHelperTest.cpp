/*
 * Checks how query parameters are read from full addresses and from raw text, and how a campaign
 * is taken from a dynamic link. The address cases compare the whole ordered list of name and value
 * pairs, so order, merging and skipped pieces are all covered.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "shell/backend/remote/RemoteCommandUtils.h"
#include "shell/content/UriHelper.h"

namespace Velmoor::App::Testing {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The parameters are listed in the order in which their names first appear in the address.
struct QueryCase {
  const char* address;
  Entries parameters;
};

TEST(UriHelper, DecodesTheQueryOfAnAddress) {
  // Both "&" and ";" separate parameters, and a repeated name joins its values with a comma, so
  // a=1&b=2;a=3 gives a "1,3". An equals sign inside a value is kept, percent escapes stay as they
  // are, empty pieces are skipped and the part after "#" is ignored.
  for (const QueryCase& c : std::vector<QueryCase>{
           {"brisola-fv://params?a=1&b=2;a=3", {{"a", "1,3"}, {"b", "2"}}},
           {"https://x.invalid/p?x=a=b", {{"x", "a=b"}}},
           {"https://x.invalid/p?flag", {{"flag", ""}}},
           {"https://x.invalid/p?=v", {{"v", ""}}},
           {"https://x.invalid/p?mail=a%40b.invalid", {{"mail", "a%40b.invalid"}}},
           {"https://x.invalid/p??&&a==1;;", {{"a", "1"}}},
           {"https://x.invalid/p?a=1#b=2", {{"a", "1"}}},
           {"https://x.invalid/p", {}},
       }) {
    EXPECT_EQ(UriHelper::DecodeQueryParameters(std::string(c.address)).Entries(), c.parameters)
        << c.address;
  }
  // A missing address is an error, while an address without a query, as in the last row, gives an
  // empty set.
  EXPECT_THROW(UriHelper::DecodeQueryParameters(std::nullopt), Base::ArgumentNullException);
  // Only "&" splits with the second set of separators.
  EXPECT_EQ(
      UriHelper::DecodeQueryParameters(std::string("a://h?a=1;b=2"), UriHelper::ParameterSplitters2)
          .Get("a"),
      "1;b=2");
}

TEST(UriHelper, ARawTextIsSplitAfterItsScheme) {
  // Without "://" nothing is parsed, even though the text contains a question mark and a pair.
  EXPECT_TRUE(UriHelper::DecodeQueryParametersFromText("no scheme?a=1").Empty());
  // The part before "?" stays in the first parameter's name.
  EXPECT_EQ(UriHelper::DecodeQueryParametersFromText("brisola-fv://params?a=1&b=2").Entries(),
            (Entries{{"params?a", "1"}, {"b", "2"}}));
}

TEST(UriHelper, ThePageAddressIsEmptyHere) {
  // The value starts as "x" to show that a failed lookup still overwrites it with an empty text.
  std::string value = "x";
  EXPECT_FALSE(UriHelper::TryGetUrlQueryParameter("a", value));
  EXPECT_EQ(value, "");
  EXPECT_EQ(UriHelper::GetURLWithoutParameters(), std::nullopt);
  EXPECT_EQ(UriHelper::GetURLFromPage(), "");
}

TEST(UriHelper, TheCampaignOfADynamicLink) {
  using Rarerar::Remote::RemoteCommandUtils;
  // No campaign is reported for a missing, empty or relative link, or for one without the
  // parameter. Repeated campaigns arrive joined as "a,b".
  for (const auto& [link, campaign] :
       std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>>{
           {std::nullopt, std::nullopt},
           {"", std::nullopt},
           {"/relative?campaign=c1", std::nullopt},
           {"https://link.invalid/open?source=mail", std::nullopt},
           {"https://link.invalid/open?source=mail&campaign=spring", "spring"},
           {"brisola-fv://params?campaign=a;campaign=b", "a,b"},
       }) {
    EXPECT_EQ(RemoteCommandUtils::GetActualInternalCampaignIdFromDynamicLink(link), campaign)
        << link.value_or("(none)");
  }
}

}  // namespace
}  // namespace Velmoor::App::Testing
