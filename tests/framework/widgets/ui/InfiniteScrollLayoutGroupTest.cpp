#include "framework/widgets/ui/InfiniteScrollLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace Quarn::WidgetsTests {
namespace {

using Platform::RectTransform;
using Platform::Ref;
using Platform::Vector2;

// A viewport with the group as its content; five items laid out by the group.
class EndlessLayoutTest : public WidgetsTest {
 protected:
  void Build(bool vertical) {
    Ref<RectTransform> view =
        MakeRect("View", {}, vertical ? Vector2(100, 300) : Vector2(300, 100));
    content = MakeRect("Content", view, view->SizeDelta());
    content->GameObject()->SetActive(false);
    group = content->GameObject()->AddComponent<InfiniteScrollLayoutGroup>();
    Set(*group, "_isVertical", vertical);
    for (int i = 0; i < 5; ++i) {
      Ref<RectTransform> item = MakeRect("I" + std::to_string(i), content, {100, 100});
      // Items of a column hang from their top edge; items of a row sit on their centre.
      item->SetPivot(vertical ? Vector2(0.5f, 1.0f) : Vector2(0.5f, 0.5f));
      item->SetAnchoredPosition(vertical ? Vector2(0, -100.0f * static_cast<float>(i))
                                         : Vector2(100.0f * static_cast<float>(i), 0));
      item->GameObject()->AddComponent<Platform::LayoutElement>()->SetFlexibleWidth(1);
    }
    content->GameObject()->SetActive(true);
    group->OnRepositionAfter().AddListener(
        [this](Ref<RectTransform> item) { log.push_back("after " + item->Name()); });
    group->OnRepositionBefore().AddListener(
        [this](Ref<RectTransform> item) { log.push_back("before " + item->Name()); });
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const auto& item : group->Arranged()) names.push_back(item->Name());
    return names;
  }
  void Scroll(Vector2 by) { content->SetAnchoredPosition(content->AnchoredPosition() + by); }

  Ref<RectTransform> content;
  Ref<InfiniteScrollLayoutGroup> group;
  std::vector<std::string> log;
};

TEST_F(EndlessLayoutTest, AColumnIsLaidOutFromTheTopOneItemAfterAnother) {
  Build(true);
  group->Rearrange();  // the items' layout elements are awake now
  EXPECT_EQ(Order(), (std::vector<std::string>{"I0", "I1", "I2", "I3", "I4"}));
  for (int i = 0; i < 5; ++i) {
    const Ref<RectTransform>& item = group->Arranged()[static_cast<std::size_t>(i)];
    EXPECT_EQ(item->AnchorMin(), Vector2(0, 1));
    EXPECT_FLOAT_EQ(item->AnchoredPosition().y, -100.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(item->SizeDelta().x, 100.0f) << "widened to the group";
  }
}

// With five items in a viewport three high, the first step balances them: the last one moves
// above the first, one item out on each side.
TEST_F(EndlessLayoutTest, TheFirstStepPutsOneSpareItemAboveTheTop) {
  Build(true);
  Step();
  EXPECT_EQ(log, std::vector<std::string>{"before I4"});
  EXPECT_EQ(Order(), (std::vector<std::string>{"I4", "I0", "I1", "I2", "I3"}));
  EXPECT_FLOAT_EQ(group->Arranged().front()->AnchoredPosition().y, 100.0f);
}

TEST_F(EndlessLayoutTest, ScrollingDownMovesTheTopItemsBelowTheLastSeveralInOneStep) {
  Build(true);
  Step();
  log.clear();
  Scroll({0, 150});  // I4 and I0 leave the viewport above
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"after I4", "after I0"}));
  EXPECT_EQ(Order(), (std::vector<std::string>{"I1", "I2", "I3", "I4", "I0"}));
  for (std::size_t i = 1; i < group->Arranged().size(); ++i)
    EXPECT_FLOAT_EQ(group->Arranged()[i]->AnchoredPosition().y,
                    group->Arranged()[i - 1]->AnchoredPosition().y - 100.0f)
        << "one after another";

  log.clear();
  Scroll({0, -150});  // back: gaps open at the top
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"before I0", "before I4"}));
  EXPECT_EQ(Order(), (std::vector<std::string>{"I4", "I0", "I1", "I2", "I3"}));
}

TEST_F(EndlessLayoutTest, DisablingMovesAfterKeepsTheTopItemAbove) {
  Build(true);
  group->DisableRepositioningAfter = true;
  Step();
  log.clear();
  Scroll({0, 150});
  Step();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Order(), (std::vector<std::string>{"I4", "I0", "I1", "I2", "I3"}));
  group->DisableRepositioningAfter = false;
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"after I4", "after I0"}));
}

TEST_F(EndlessLayoutTest, ARowMovesAtMostOneItemPerStep) {
  Build(false);
  Step();
  log.clear();
  Scroll({-300, 0});  // I1, I2 and I3 have left on the left
  Step();
  EXPECT_EQ(log, std::vector<std::string>{"after I1"});
  Step();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"after I1", "after I2", "after I3"}));
  Step();
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(EndlessLayoutTest, MovesDuringTheLayoutPassAreRaisedInTheNextFrame) {
  Build(true);
  Step();
  log.clear();
  Scroll({0, 150});
  Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  EXPECT_TRUE(log.empty()) << "not during the pass";
  EXPECT_EQ(Order().back(), "I0");
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"after I4", "after I0"}));
}

TEST_F(EndlessLayoutTest, ChildrenThatChangedAreLaidOutAgainFromTheStart) {
  Build(true);
  Step();
  content->GetChild(2)->GameObject()->SetActive(false);
  group->HandleVerticalScroll();
  EXPECT_EQ(Order(), (std::vector<std::string>{"I4", "I0", "I1", "I3"}));
  EXPECT_FLOAT_EQ(group->Arranged()[0]->AnchoredPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(group->Arranged()[3]->AnchoredPosition().y, -300.0f);
}

TEST_F(EndlessLayoutTest, CoordinatesLessThanAUnitApartSortAsEqual) {
  Build(false);
  const float xs[] = {0, 49.5f, 50, 100, 200};
  for (int i = 0; i < 5; ++i)
    content->GetChild(i).As<RectTransform>()->SetAnchoredPosition({xs[i], 0});
  group->CalculateLayoutInputHorizontal();
  std::vector<std::string> names;
  for (const auto& item : group->LayoutChildren()) names.push_back(item->Name());
  // I1 and I2 lie half a unit apart and compare equal: the quicksort leaves I2 first, where a
  // sort by value would not.
  EXPECT_EQ(names, (std::vector<std::string>{"I0", "I2", "I1", "I3", "I4"}));
}

}  // namespace
}  // namespace Quarn::WidgetsTests
