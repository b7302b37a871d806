// The colouring toolbar: the pencils appearing one by one, a new pencil for every layer, the
// eraser and the pencils excluding each other, and what it ignores.

#include <gtest/gtest.h>

#include <memory>

#include "framework/binding/lists/ListBindingItemCallback.h"
#include "framework/widgets/ui/BumpAppearAnima.h"
#include "games/colouring/drawing/ModalButton.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/colouring/drawing/PictureFixture.h"

namespace Velmoor::App::Artgame::Testing {

namespace {

using Pencil = ArtgameDrawingView::PencilRef;

// Red rises as green falls, so no two colours are equal and a colour is enough to tell which
// pencil it belongs to: index 3 gives (0.25, 0.75, 0.5, 1).
std::vector<Platform::Color> TwelveColors() {
  std::vector<Platform::Color> colors;
  for (int i = 0; i < 12; ++i) colors.emplace_back(i / 12.0f, 1.0f - i / 12.0f, 0.5f, 1.0f);
  return colors;
}

int SelectedCount(const ArtgameDrawingView& view) {
  int count = 0;
  for (const Pencil& pencil : *view.Pencils) count += pencil->IsSelected->Value() ? 1 : 0;
  return count;
}

// Reads the animator rather than the button, so the tests can check the look separately from the
// mode. The animator sits on the child object that Enter puts under the eraser, hence the search
// in children.
bool EraserLooksActive(const ArtgameDrawingView& view) {
  return view.EraserButton()->GetComponentInChildren<Platform::Animator>()->GetBool("Active");
}

}  // namespace

class ArtgameToolbarTest : public ArtgamePictureTest {
 protected:
  Pencil PencilAt(int index) const { return toolbar->Pencils->GetByIndex(index); }
  // Calls the handler directly with an empty sender. The pencil travels inside a Base::Any, which
  // must hold exactly a PencilRef.
  void Click(const Pencil& pencil) { toolbar->OnClicked({}, Base::Any::From(pencil)); }
};

TEST_F(ArtgameToolbarTest, TwelvePencilsAppearOneAfterAnother) {
  // The 5 s start delay is longer than the 2 s limit of the loop below, so the layer's opening
  // does not mix with the pencils' timing.
  BuildPicture({.layers = 1, .startDelay = 5.0f});
  Enter(true, TwelveColors());
  EXPECT_TRUE(toolbar->IsExitEnabled->Value());
  // The first pencil is there before any frame has been stepped, which leaves eleven intervals for
  // the other eleven.
  EXPECT_EQ(toolbar->Pencils->Count(), 1);
  float elapsed = 0.0f;
  // The time limit ends the loop if the pencils stop coming. Frames of 1 ms keep the overrun
  // small: eleven waits, each up to one frame late, add at most 0.011 s to 0.847 s, inside the
  // tolerance of 0.012 s.
  while (toolbar->Pencils->Count() < 12 && elapsed < 2.0f) {
    Step(1, 0.001f);
    elapsed += 0.001f;
  }
  // The last pencil comes 0.077 s × 11 after the first (within a few of these short frames).
  EXPECT_NEAR(elapsed, ArtgameDrawingView::kPencilAddInterval * 11, 0.012f);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(PencilAt(i)->Color->Value(), TwelveColors()[i]) << i;
}

TEST_F(ArtgameToolbarTest, EveryLayerChangeChoosesAnotherPencil) {
  BuildPicture({.layers = 4});
  Enter(true);
  WaitForPencils();
  Pencil previous = toolbar->SelectedPencil();
  ASSERT_TRUE(previous);
  // Forward to the last layer, then back and forth between the layers reached.
  const std::vector<bool> forwards{true, true, true, false, false, true, false, true, true};
  // The steps visit layers 1, 2, 3, 2, 1, 2, 1, 2, 3, so no command runs past the first or the
  // last layer.
  for (const bool forward : forwards) {
    if (forward)
      controller->CommandForwardStep();
    else
      controller->CommandBackStep();
    const Pencil selected = toolbar->SelectedPencil();
    ASSERT_TRUE(selected);
    EXPECT_NE(selected, previous);
    EXPECT_EQ(SelectedCount(*toolbar), 1);
    // Selecting a pencil has to reach the layer too: the colour it draws with is compared with the
    // pencil's, not just the toolbar's own state.
    EXPECT_EQ(informer->CurrentDrawingLayer()->CurrentDrawColor(), selected->Color->Value());
    // Only the directly preceding pencil is ruled out. There are more layer changes than default
    // colours, so earlier pencils have to come back.
    previous = selected;
  }
}

TEST_F(ArtgameToolbarTest, WithASinglePencilANewLayerKeepsItsColour) {
  BuildPicture({.layers = 2});
  // With one colour there is no other pencil to change to, so the rule of the previous test has to
  // give way.
  Enter(true, {{0, 0, 1, 1}});
  WaitForPencils();
  ASSERT_TRUE(PencilAt(0)->IsSelected->Value());
  controller->CommandForwardStep();
  EXPECT_TRUE(PencilAt(0)->IsSelected->Value());
  EXPECT_EQ(Layer(1)->CurrentDrawColor(), Platform::Color(0, 0, 1, 1));
}

TEST_F(ArtgameToolbarTest, TheEraserAndThePencilsExcludeEachOther) {
  BuildPicture({.layers = 1});
  Enter(true);
  WaitForPencils();
  // A finger entering the eraser chooses it.
  auto enter = std::make_shared<Platform::PointerEventData>(nullptr);
  toolbar->EraserButton()->OnPointerEnter(*enter);
  EXPECT_TRUE(toolbar->EraserButton()->IsModeActive());
  EXPECT_TRUE(EraserLooksActive(*toolbar));
  EXPECT_EQ(SelectedCount(*toolbar), 0);
  EXPECT_TRUE(controller->IsEraseMode());
  // The tap lands in the middle of layer 0's contour and leaves a line even in erase mode; erasing
  // is a flag on the line, not the lack of one.
  Tap(Spot(0));
  ASSERT_EQ(Layer(0)->Lines().size(), 1u);
  EXPECT_TRUE(Layer(0)->Lines()[0]->IsErasing);

  // One click has to undo all three signs of erasing: the button's mode, its animator and the
  // controller's mode.
  Click(PencilAt(2));
  EXPECT_FALSE(toolbar->EraserButton()->IsModeActive());
  EXPECT_FALSE(EraserLooksActive(*toolbar));
  EXPECT_FALSE(controller->IsEraseMode());
  EXPECT_TRUE(PencilAt(2)->IsSelected->Value());
  EXPECT_EQ(SelectedCount(*toolbar), 1);
  // The new line is appended behind the erasing one, so index 1 is the stroke made with the
  // pencil.
  Tap(Spot(0));
  ASSERT_EQ(Layer(0)->Lines().size(), 2u);
  EXPECT_FALSE(Layer(0)->Lines()[1]->IsErasing);
}

TEST_F(ArtgameToolbarTest, APencilChosenWhileAStrokeIsDrawnIsIgnored) {
  BuildPicture({.layers = 1});
  Enter(true);
  WaitForPencils();
  const Pencil before = toolbar->SelectedPencil();
  // The pencil selected at the start varies, so the test takes pencil 0, or pencil 1 when 0 is the
  // selected one.
  const Pencil other = before == PencilAt(0) ? PencilAt(1) : PencilAt(0);
  // The pointer stays down across the frame, so the stroke is still open when the other pencil is
  // clicked.
  pointer->Press(Screen(Spot(0)));
  Step();
  ASSERT_TRUE(controller->IsDrawingLine());
  Click(other);
  EXPECT_EQ(toolbar->SelectedPencil(), before);
  EXPECT_EQ(Layer(0)->CurrentDrawColor(), before->Color->Value());
  pointer->Release();
  Step();
  // The finished stroke is checked as well, since a colour change could show up only in the line
  // that was being drawn.
  EXPECT_EQ(Layer(0)->Lines()[0]->Color, before->Color->Value());
}

TEST_F(ArtgameToolbarTest, APressedFingerSlidingOntoAPencilChoosesIt) {
  BuildPicture({.layers = 1});
  Enter(true);
  WaitForPencils();
  const Pencil other = toolbar->SelectedPencil() == PencilAt(0) ? PencilAt(1) : PencilAt(0);
  // No finger is down yet, so merely passing over the pencil must leave the selection alone.
  toolbar->Pencil_PointerEnter({}, Base::Any::From(other));
  EXPECT_FALSE(other->IsSelected->Value());
  // Pressed off the layer's contour: no stroke.
  pointer->Press(Screen({4.5f, 3.5f}));
  Step();
  // The same call now selects. Layer 0's contour covers x from -4 to -2 and y from -1 to 1, so the
  // press at (4.5, 3.5) began no stroke that would block the change.
  toolbar->Pencil_PointerEnter({}, Base::Any::From(other));
  EXPECT_TRUE(other->IsSelected->Value());
  pointer->Release();
  Step();
}

TEST_F(ArtgameToolbarTest, AColourDrawnWhileThePencilsAppearIsChosenOnceAllAre) {
  // Layer 0 opens while four of the twelve pencils are there.
  BuildPicture({.layers = 1, .startDelay = 0.3f});
  Enter(true, TwelveColors());
  StepSeconds(0.3f);
  ASSERT_EQ(informer->CurrentLayerIndex(), 0);
  ASSERT_LT(toolbar->Pencils->Count(), 12);
  // The colour is drawn as soon as the layer opens, but no pencil is marked as selected until the
  // whole row is there.
  ASSERT_TRUE(toolbar->SelectedRandomColor().has_value());
  EXPECT_EQ(SelectedCount(*toolbar), 0);
  // Draw again until the colour is one whose pencil is there already.
  const int added = toolbar->Pencils->Count();
  int attempts = 0;
  // Compares the drawn colour with the first few entries of TwelveColors, which works because
  // pencils are added in the order of the colours. No frame is stepped while redrawing, so the
  // number of pencils stays at the value read above.
  auto isAdded = [&] {
    for (int i = 0; i < added; ++i) {
      if (ArtgameDrawingView::SameColor(*toolbar->SelectedRandomColor(), TwelveColors()[i]))
        return true;
    }
    return false;
  };
  while (!isAdded() && ++attempts < 100) toolbar->SetRandomDrawColor();
  ASSERT_TRUE(isAdded());
  // Copied by value, so the checks at the end do not depend on what the toolbar does with its own
  // colour in the meantime.
  const Platform::Color drawn = *toolbar->SelectedRandomColor();

  // Eight pencils are still to come; at 0.077 s plus up to a frame of 1/60 s each they need about
  // 0.75 s.
  StepSeconds(1.0f);
  ASSERT_EQ(toolbar->Pencils->Count(), 12);
  ASSERT_TRUE(toolbar->SelectedPencil());
  EXPECT_EQ(toolbar->SelectedPencil()->Color->Value(), drawn);
  EXPECT_EQ(Layer(0)->CurrentDrawColor(), drawn);
}

TEST_F(ArtgameToolbarTest, AToolbarClosedBeforeItsPencilsAreAllChoosesNothing) {
  BuildPicture({.layers = 1});
  Enter(true, TwelveColors());
  ASSERT_TRUE(toolbar->SelectedRandomColor().has_value());
  toolbar->Close();
  // Gives the pencil routine's next wait time to run out after the closing. By then the toolbar
  // reference must test false and the controller must have received no colour.
  StepSeconds(1.0f);
  EXPECT_FALSE(toolbar);
  EXPECT_FALSE(controller->DrawingColor().has_value());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ArtgameToolbarTest, ThePencilDrawnForALayerScrollsToTheMiddleOfTheColumn) {
  // Has to be set before Enter, which reads it while it builds the view.
  withPencilList = true;
  BuildPicture({.layers = 1});
  Enter(true, TwelveColors());
  WaitForPencils();
  const Pencil chosen = toolbar->SelectedPencil();
  ASSERT_TRUE(chosen);
  // Items are stored in the order their pencils were added, so a pencil's index in the list is
  // also the index of its item.
  const auto item = pencilItems.at(static_cast<std::size_t>(toolbar->Pencils->IndexOf(chosen)));
  EXPECT_TRUE(toolbar->Autoscroll().IsActive());
  EXPECT_FALSE(item->GetComponent<Quarn::Engine::UI::BumpAppearAnima>()->Enabled());
  StepSeconds(1.05f);
  EXPECT_NEAR(item->Position().y, pencilScroll->ViewRect()->Position().y, 0.5f);
}

TEST_F(ArtgameToolbarTest, TheChildsOwnScrollingStopsTheAutomaticOne) {
  withPencilList = true;
  BuildPicture({.layers = 1});
  Enter(true, TwelveColors());
  WaitForPencils();
  ASSERT_TRUE(toolbar->Autoscroll().IsActive());
  // A velocity on the scroll rect stands in for the child's flick. The frame after it lets the
  // toolbar notice.
  pencilScroll->SetVelocity({0, 400});
  Step();
  EXPECT_FALSE(toolbar->Autoscroll().IsActive());
}

TEST_F(ArtgameToolbarTest, TheTemplatesBindingsReachTheViewByName) {
  BuildPicture({.layers = 3});
  Enter(true);
  WaitForPencils();
  // The forward and back buttons.
  auto forward = CreateWith<Platform::Button>("Forward");
  // The handler is given as a string, so renaming the method breaks this binding without a compile
  // error. Void mode calls it without arguments.
  forward->OnClick().AddPersistentCall(toolbar, "OnForwardButtonClicked",
                                       Platform::PersistentListenerMode::Void);
  forward->OnClick().Invoke();
  EXPECT_EQ(informer->CurrentLayerIndex(), 1);
  auto back = CreateWith<Platform::Button>("Back");
  back->OnClick().AddPersistentCall(toolbar, "OnBackButtonClicked",
                                    Platform::PersistentListenerMode::Void);
  back->OnClick().Invoke();
  EXPECT_EQ(informer->CurrentLayerIndex(), 0);
  // A pencil item's click, as the list's button callback hands it on.
  UIBinding::Lists::ListBindingButtonCallback::ClickEvent click;
  // EventDefined passes on the arguments of Invoke, so the handler receives the sender and the
  // pencil. The forward button merely serves as a sender here.
  click.AddPersistentCall(toolbar, "OnClicked", Platform::PersistentListenerMode::EventDefined);
  const Pencil other = toolbar->SelectedPencil() == PencilAt(0) ? PencilAt(1) : PencilAt(0);
  click.Invoke(forward, Base::Any::From(other));
  EXPECT_TRUE(other->IsSelected->Value());
  // The exit button.
  auto exit = CreateWith<Platform::Button>("Exit");
  exit->OnClick().AddPersistentCall(toolbar, "OnExitButtonClicked",
                                    Platform::PersistentListenerMode::Void);
  exit->OnClick().Invoke();
  // The count is raised by the Exit callback that Enter puts on the controller, so the click has
  // passed through the toolbar and the controller.
  EXPECT_EQ(exitCalls, 1);
}

}  // namespace Velmoor::App::Artgame::Testing
