/*
 * Checks how windows turn Show, Hide and their visibility flag into events or into activation of
 * their object. A window with a listener leaves the work to it and does not touch the object;
 * without one it switches the object on or off itself. The dynamic window adds a check that skips
 * Show when there is nothing to do.
 */
#include <gtest/gtest.h>

#include "framework/binding/contexts/UIWindowContext.h"
#include "framework/binding/contexts/UIWindowDynamicContext.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::PropertyID;
using Platform::GameObject;
using Platform::Ref;

class WindowContextTest : public BindingTest {};

TEST_F(WindowContextTest, ShowRaisesOnShowOrElseActivatesAndSetsUpOnce) {
  Ref<GameObject> object = CreateObject("Window");
  Ref<CountingWindow> window = object->AddComponent<CountingWindow>();
  EXPECT_EQ(window->GetProperty(PropertyID("IsVisible")), window->IsVisible());
  // The object is switched off first, so that Show has a visible effect without any listener.
  object->SetActive(false);
  window->Show();
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_TRUE(window->IsVisibleNow());
  window->Hide();
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_FALSE(window->IsVisibleNow());

  int shows = 0, hides = 0;
  window->OnShow().Subscribe([&] { ++shows; });
  window->OnHide().Subscribe([&] { ++hides; });
  window->Show();
  EXPECT_EQ(shows, 1);
  // The listener merely counts, so the object stays off: with a listener present, Show does not
  // activate it.
  EXPECT_FALSE(object->ActiveSelf());
  object->SetActive(true);
  // The close click takes the same route as Hide. OnHide has a listener, so the object stays
  // active.
  window->OnCloseClicked();
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(object->ActiveSelf());
  // Repeated showing and hiding must not run the set-up again.
  EXPECT_EQ(window->initializations, 1);
}

TEST_F(WindowContextTest, AChangeOfTheFlagFromOutsideShowsOrHidesTheWindow) {
  Ref<CountingWindow> window = CreateWith<CountingWindow>("Window");
  int shows = 0;
  window->OnShow().Subscribe([&] { ++shows; });
  window->IsVisible()->SetValue(true);
  EXPECT_EQ(shows, 1);
  window->IsVisible()->SetValue(true);
  EXPECT_EQ(shows, 1);
  // Nobody listens to OnHide here, so clearing the flag switches the object off directly.
  window->IsVisible()->SetValue(false);
  EXPECT_FALSE(window->GameObject()->ActiveSelf());
  EXPECT_EQ(window->initializations, 1);
}

TEST_F(WindowContextTest, ADynamicWindowShowsOnlyWhenNotAlreadyVisibleAndActive) {
  Ref<GameObject> object = CreateObject("Dialog");
  Ref<Contexts::UIWindowDynamicContext> window =
      object->AddComponent<Contexts::UIWindowDynamicContext>();
  int shows = 0;
  window->Show();
  EXPECT_TRUE(window->IsVisibleNow());
  window->OnShow().Subscribe([&] { ++shows; });
  window->Show();  // visible and active: nothing
  EXPECT_EQ(shows, 0);
  object->SetActive(false);
  // The flag is still true but the object is off, so Show acts. The listener does not activate it,
  // which leaves the object off for the next Show.
  window->Show();
  EXPECT_EQ(shows, 1);
  window->OnShow().Clear();
  window->Show();
  EXPECT_TRUE(object->ActiveSelf());
  window->IsVisible()->SetValue(false);
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(window->Target(), nullptr);  // its flag is not a property of a source
}

}  // namespace
}  // namespace UIBinding::Tests
