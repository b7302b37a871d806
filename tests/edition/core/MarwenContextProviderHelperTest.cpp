// The voice bundles chosen for the current language: its own bundle (when there is one) and
// always the English one, last.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edition/core/MarwenContextProvider.h"

namespace Velmoor::Marwen::Core {
namespace {

using Names = std::vector<std::string>;

TEST(MarwenContextProviderHelper, VoiceBundlesForALanguage) {
  const Names bundles = {"edition-loc-russian", "edition-loc-english", "edition-loc-arabic"};
  struct Case {
    const char* language;
    Names bundles;
    Names expected;
  };
  const std::vector<Case> cases = {
      {"english", bundles, {"edition-loc-english"}},
      {"russian", bundles, {"edition-loc-russian", "edition-loc-english"}},
      {"arabic", bundles, {"edition-loc-arabic", "edition-loc-english"}},
      // A language without a bundle of its own behaves like English.
      {"german", bundles, {"edition-loc-english"}},
      // English is returned after its first match, even when listed twice.
      {"english", {"a-loc-english", "b-loc-english"}, {"a-loc-english"}},
      {"russian",
       {"a-loc-english", "b-loc-english", "c-loc-russian"},
       {"c-loc-russian", "a-loc-english"}},
      {"russian", {"edition-loc-russian"}, {"edition-loc-russian"}},
      {"english", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(
        MarwenContextProviderHelper::GetLocalizationBundleNamesForLanguage(c.bundles, c.language),
        c.expected);
  }
}

}  // namespace
}  // namespace Velmoor::Marwen::Core
