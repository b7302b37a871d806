// The gallery's plan: the pages by their word's level (equal levels in authored order), which
// are locked, open and unlocking for a player's level and the stored last opened level, and a
// stored level above the player's lowered so that nothing unlocks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english/content/GeneralDescription.h"
#include "english/locations/drawing/DrawingController.h"
#include "english/locations/drawing/DrawingLevelDescription.h"
#include "platform/assets/ScriptableObject.h"
#include "tests/english/locations/drawing/DrawingFixture.h"

namespace Velmoor::App::Wordvale {
namespace {

using Platform::Ref;

class DrawingGalleryTest : public Testing::DrawingFixture {
 protected:
  Ref<DrawingLevelDescription> Page(const std::string& id, int level) {
    auto page = Platform::ScriptableObject::CreateInstance<DrawingLevelDescription>();
    page->Id = id;
    page->Word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    page->Word->AvatarLevel = level;
    return page;
  }
  // Each page as "<id>:<L locked|O open><U unlocked|-><N unlocking|->".
  static std::vector<std::string> Describe(const DrawingGalleryPlan& plan) {
    std::vector<std::string> out;
    for (const auto& page : plan.Pages)
      out.push_back(page.Level->Id + ":" + (page.Locked ? "L" : "O") + (page.Unlocked ? "U" : "-") +
                    (page.Unlocking ? "N" : "-"));
    return out;
  }
};

TEST_F(DrawingGalleryTest, PagesOpenByLevelAndThoseOpenedSinceTheStoredLevelUnlock) {
  const std::vector<Ref<DrawingLevelDescription>> levels = {Page("five", 5), Page("two", 2),
                                                            Page("one", 1), Page("three", 3)};
  struct Case {
    int player, stored, lastOpened;
    std::vector<std::string> pages;
  };
  const std::vector<Case> cases = {
      // Pages 2 and 3 unlock together; page 5 stays locked.
      {3, 1, 1, {"one:OU-", "two:LUN", "three:LUN", "five:L--"}},
      // After a progress reset: the stored level is lowered, nothing unlocks.
      {3, 4, 3, {"one:OU-", "two:OU-", "three:OU-", "five:L--"}},
      // A first visit unlocks every page up to the player's level.
      {2, 0, 0, {"one:LUN", "two:LUN", "three:L--", "five:L--"}},
      {5, 5, 5, {"one:OU-", "two:OU-", "three:OU-", "five:OU-"}},
  };
  for (const Case& c : cases) {
    const auto plan = DrawingGalleryPlan::Make(levels, c.player, c.stored);
    EXPECT_EQ(plan.LastLevelOpened, c.lastOpened) << c.player << " " << c.stored;
    EXPECT_EQ(Describe(plan), c.pages) << c.player << " " << c.stored;
  }
}

TEST_F(DrawingGalleryTest, PagesOfEqualLevelKeepTheirAuthoredOrder) {
  const auto plan = DrawingGalleryPlan::Make(
      {Page("b", 2), Page("a", 1), Page("c", 2), nullptr, Page("d", 1), Page("e", 2)}, 2, 2);
  std::vector<std::string> ids;
  for (const auto& page : plan.Pages) ids.push_back(page.Level->Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "d", "b", "c", "e"}));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale
