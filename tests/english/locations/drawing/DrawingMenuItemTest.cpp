/*
 * Builds a drawing menu item's view by hand, puts a controller on it and checks what the view then
 * shows or raises. The tests cover the part shown in each state, which taps reach Clicked, and the
 * item's swing. Pointer events go straight to the button proxy, and the swing gets its time from
 * the dt passed to Update and HandleChanged, so no engine frames are stepped.
 */
#include "english/locations/drawing/DrawingMenuItemController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "english/content/GeneralDescription.h"
#include "english/locations/drawing/DrawingLevelDescription.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/english/locations/drawing/DrawingFixture.h"

namespace Velmoor::App::Wordvale {
namespace {

using Platform::Ref;
using Quarn::Components::Events::PointerEventProxyComponent;
using State = DrawingMenuItemController::VisualState;

class DrawingMenuItemTest : public Testing::DrawingFixture {
 protected:
  // Makes a new view on every call, so several items in one test have separate buttons and parts.
  // The button sits on the item's own object, while the icon, lock and coming soon parts are
  // children that can be switched on and off by themselves.
  Ref<DrawingMenuItemHierarchy> Item() {
    auto item = CreateWith<DrawingMenuItemHierarchy>("Item");
    item->Anchor = CreateObject("Anchor", item->Transform())->Transform();
    item->Button = item->GameObject()->AddComponent<PointerEventProxyComponent>();
    item->Icon = CreateObject("Icon", item->Transform(), true)->AddComponent<Platform::Image>();
    item->Locked = CreateObject("Locked", item->Transform());
    item->ComingSoon = CreateObject("ComingSoon", item->Transform());
    item->LockedTitle = CreateWith<Platform::RichTextWorld>("Title", item->Locked->Transform());
    return item;
  }
  static Ref<DrawingLevelDescription> Page(int level) {
    auto page = Platform::ScriptableObject::CreateInstance<DrawingLevelDescription>();
    page->Word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    page->Word->AvatarLevel = level;
    return page;
  }
};

TEST_F(DrawingMenuItemTest, EachStateShowsItsOwnPartAndALockedPageItsLevel) {
  struct Case {
    State state;
    bool icon, locked, comingSoon;
  };
  for (const Case c :
       {Case{State::Open, true, false, false}, Case{State::Locked, false, true, false},
        Case{State::ComingSoon, false, false, true}}) {
    auto hierarchy = Item();
    // The coming soon state has a constructor without a page; the other two states follow from the
    // locked flag, false giving State::Open.
    const auto item = c.state == State::ComingSoon
                          ? std::make_unique<DrawingMenuItemController>(hierarchy, nullptr, c.state)
                          : std::make_unique<DrawingMenuItemController>(Page(5), hierarchy, nullptr,
                                                                        c.state == State::Locked);
    EXPECT_EQ(item->State(), c.state);
    EXPECT_EQ(hierarchy->Icon->GameObject()->ActiveSelf(), c.icon);
    EXPECT_EQ(hierarchy->Locked->ActiveSelf(), c.locked);
    EXPECT_EQ(hierarchy->ComingSoon->ActiveSelf(), c.comingSoon);
    if (c.state == State::Locked) {
      // The 5 is the AvatarLevel that Page(5) put into the word.
      EXPECT_EQ(hierarchy->LockedTitle->Text(), "Level\r\n5");
    }
  }
}

TEST_F(DrawingMenuItemTest, OnlyAPlainTapOnAnOpenItemRaisesClicked) {
  const auto page = Page(1);
  auto openHierarchy = Item(), lockedHierarchy = Item(), soonHierarchy = Item();
  DrawingMenuItemController open(page, openHierarchy, nullptr, false);
  DrawingMenuItemController locked(Page(4), lockedHierarchy, nullptr, true);
  DrawingMenuItemController soon(soonHierarchy, nullptr, State::ComingSoon);
  std::vector<Ref<DrawingLevelDescription>> clicks;
  for (auto* item : {&open, &locked, &soon})
    item->Clicked().Subscribe([&](const Ref<DrawingLevelDescription>& p) { clicks.push_back(p); });
  Platform::PointerEventData data({});
  // One event object serves all the releases: first as the end of a drag on the open item, then as
  // a plain tap on the locked and the coming soon ones. None of these three may raise Clicked.
  data.SetDragging(true);
  openHierarchy->Button->OnPointerUp(data);
  data.SetDragging(false);
  lockedHierarchy->Button->OnPointerUp(data);
  soonHierarchy->Button->OnPointerUp(data);
  EXPECT_TRUE(clicks.empty());
  openHierarchy->Button->OnPointerUp(data);
  // The click carries the page its controller was made with.
  EXPECT_EQ(clicks, std::vector<Ref<DrawingLevelDescription>>{page});
}

TEST_F(DrawingMenuItemTest, TheSwingIsADampedSpringKickedByScrolling) {
  auto hierarchy = Item();
  DrawingMenuItemController item(Page(1), hierarchy, nullptr, false);
  // The item already moves when made: from angle 0 a step of 0.1 gives 0.2, a velocity of 2.
  item.Update(0.1f);
  EXPECT_FLOAT_EQ(item.Angle(), 0.2f) << "angle + velocity × dt";
  for (int i = 0; i < 2000; ++i) item.Update(1.0f / 60.0f);
  EXPECT_LT(std::abs(item.Angle()), 2.0f) << "it stays bounded";

  DrawingMenuItemController still(Page(1), Item(), nullptr, false);
  const float before = still.Angle();
  still.HandleChanged({}, 0.1f);  // no movement
  EXPECT_FLOAT_EQ(still.Angle(), before);
  auto moving = Item();
  DrawingMenuItemController kicked(Page(1), moving, nullptr, false);
  // The view moves after its controller is made, so the change is measured from the old x of 0: dx
  // × k × dt = 1 × 10 × 0.1 = 1.
  moving->Transform()->SetPosition({-1, 0, 0});  // moved left by 1: dx = 1, angle 0: k = 10
  kicked.HandleChanged({}, 0.1f);
  EXPECT_FLOAT_EQ(kicked.Angle(), 1.0f);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale
