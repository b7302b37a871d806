// The level screen built in code as its template lays it out: the progress row and its items,
// the button layouts of every mode and flag, the controls' fade with the touch blocker, the FAQ
// popup, the speech bubble, the button handlers and the commanded close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Outline.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/classroom/level/ScreensFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::CanvasGroup;
using Platform::GameObject;
using Platform::Ref;
using Quarn::Engine::Localization::LocalizedRichText;
using ScreenMode = ClassroomLevelViewInformer::Mode;
using ItemState = ClassroomLevelState;

// Each test acts through the controller or the view's handlers, advances time with StepSeconds,
// then reads the result back from the view's own objects. Nothing moves a fade forward except
// those steps, so an expectation right after a call checks what happens at once, and one after a
// step checks what the fade leaves behind.
class LevelScreenTest : public ScreensFixture {
 protected:
  // The base fixture goes first because CreateObject and Child are used from the next line on. The
  // controller comes last: by the time Initialize runs, the view's fields below are filled in.
  void SetUp() override {
    ScreensFixture::SetUp();
    root = CreateObject("LevelView", {}, true);
    view = root->AddComponent<ClassroomLevelViewInformer>();
    view->_content = Child("Content", root);
    // The buttons and the music toggle hang under the object that carries the control group, so
    // one alpha and one interactable flag stand for all of them in the fade tests.
    const auto controls = Child("Controls", root);
    view->_controlGroup = controls->AddComponent<CanvasGroup>();
    view->_faqButton = Child("Faq", controls);
    view->_acceptButton = Child("Accept", controls);
    view->_passButton = Child("Pass", controls);
    view->_restartButton = Child("Restart", controls);
    view->_restartInTutorialVideoButton = Child("RestartInVideo", controls);
    view->_failButton = Child("Fail", controls);
    view->_exitButton = Child("Exit", controls);
    view->_videoButton = Child("Video", controls);
    view->_musicToggle = ChildWith<Platform::Toggle>("Music", controls);
    view->_acceptButtonNormalStyle = Child("Normal", view->_acceptButton);
    view->_acceptButtonGlowStyle = Child("Glow", view->_acceptButton);
    // The hands, the shade and both lockers sit under the root, outside the control group. A
    // blocker can therefore stay on while the controls are faded out.
    view->_acceptHelpHand = Child("AcceptHand", root);
    view->_faqHelpHand = Child("FaqHand", root);
    view->_shadePlane = Child("Shade", root);
    view->_replayScreenLocker = ChildWith<Platform::Image>("ReplayLocker", root);
    view->_screenLocker = ChildWith<Platform::Image>("Locker", root);
    view->_additionalEffect = Child("Effects", root)->Transform();

    // The list holds a single item with one group per ItemState. Init builds the row from it, and
    // the first item of the row is this very object, so its six groups must all exist before any
    // test calls Init.
    view->_activitiesList = Child("Activities", root);
    const auto item = Child("Item", view->_activitiesList);
    view->_itemTemplate = item->AddComponent<ClassroomLevelItemInformer>();
    view->_itemTemplate->_empty = ChildWith<CanvasGroup>("Empty", item);
    view->_itemTemplate->_endEmpty = ChildWith<CanvasGroup>("EndEmpty", item);
    view->_itemTemplate->_passed = ChildWith<CanvasGroup>("Passed", item);
    view->_itemTemplate->_completed = ChildWith<CanvasGroup>("Completed", item);
    view->_itemTemplate->_failed = ChildWith<CanvasGroup>("Failed", item);
    view->_itemTemplate->_current = ChildWith<CanvasGroup>("Current", item);

    const auto popup = Child("FaqPopup", root);
    view->_faqPopup = popup->AddComponent<CanvasGroup>();
    const auto block = Child("Block", popup);
    // The fitter is kept in the fixture because the view is given no field for it, and the FAQ
    // test has to read its enabled flag.
    fitter = block->AddComponent<Platform::ContentSizeFitter>();
    view->_faqTitle = Localized("Title", block);
    view->_faqText = Localized("Text", block);

    const auto bubble = Child("Bubble", root);
    view->_bubble = bubble->AddComponent<ClassroomLevelBubbleInformer>();
    view->_bubble->_canvasGroup = ChildWith<CanvasGroup>("Group", bubble);
    view->_bubble->_tail = Child("Tail", bubble)->Transform();
    const auto text = Child("Text", view->_bubble->_canvasGroup->GameObject());
    view->_bubble->_text = text->AddComponent<Platform::RichTextUI>();
    // The colour must be in place before the controller is initialized and before a bubble is
    // shown. The bubble test later expects exactly this value back after a coloured text.
    view->_bubble->_text->SetColor(TemplateColor);
    view->_bubble->_localizedText = text->AddComponent<LocalizedRichText>();
    view->_bubble->_outline = text->AddComponent<Platform::Outline>();
    // The bubble starts hidden. The test that hides a hidden bubble relies on this and shows
    // nothing first.
    bubble->SetActive(false);

    controller = ControllerFactory::Create<ClassroomLevelViewController>(view);
    controller->Initialize();
  }
  // The controller is released while the objects of its view still exist, then the base fixture
  // cleans up. In the close test the pointer is already empty by now, and resetting it again does
  // nothing.
  void TearDown() override {
    controller.reset();
    ScreensFixture::TearDown();
  }

  // Puts the text and its localizer on one object, as the bubble's text is built, and returns the
  // localizer, the type that the FAQ title and text fields take.
  Ref<LocalizedRichText> Localized(const std::string& name, const Ref<GameObject>& parent) {
    const auto object = Child(name, parent);
    object->AddComponent<Platform::RichTextUI>();
    return object->AddComponent<LocalizedRichText>();
  }
  // The shown group of item `index` is the state's, and it is the only active one.
  ::testing::AssertionResult Shows(std::size_t index, ItemState state) const {
    // Using at() makes a row that is too short throw, which fails the test instead of reading past
    // the end.
    const auto& item = view->Items().at(index);
    if (item->CurrentGroup() != item->GroupOf(state))
      return ::testing::AssertionFailure() << "item " << index << " shows another state";
    // Every state is checked, not only the expected one, so a group left active by an earlier
    // state or an unfinished cross-fade is reported together with its number.
    for (ItemState other : {ItemState::Empty, ItemState::Passed, ItemState::Completed,
                            ItemState::Failed, ItemState::EndEmpty, ItemState::Current}) {
      const bool active = item->GroupOf(other)->GameObject()->ActiveSelf();
      if (active != (other == state))
        return ::testing::AssertionFailure()
               << "item " << index << " state " << static_cast<int>(other) << " active " << active;
    }
    // The comparison is exact, so a group still fading in fails. After ChangeItemState a test has
    // to step past the fade before calling this, while after Init or SetItemState it can call it
    // straight away.
    if (item->CurrentGroup()->Alpha() != 1.0f)
      return ::testing::AssertionFailure() << "item " << index << " is not opaque";
    return ::testing::AssertionSuccess();
  }
  // Touches count as blocked only when the locker's object is active and its image is enabled.
  // Turning off either one is enough to read as unblocked.
  bool Blocked() const {
    return view->_screenLocker->GameObject()->ActiveSelf() && view->_screenLocker->Enabled();
  }

  // Differs from the red that the bubble test passes in, so a colour that was not restored shows
  // up.
  static constexpr Platform::Color TemplateColor{0.2f, 0.3f, 0.4f, 1.0f};
  Ref<GameObject> root;
  Ref<ClassroomLevelViewInformer> view;
  Ref<Platform::ContentSizeFitter> fitter;
  // Shared ownership lets the close test hold a second pointer while the close action drops this
  // one.
  std::shared_ptr<ClassroomLevelViewController> controller;
};

// ---- progress row ---------------------------------------------------------------------------

TEST_F(LevelScreenTest, TheProgressRowShowsOnlyForSeveralActivitiesOfAnOrdinaryLevel) {
  struct Case {
    int count;
    bool placement, justForFun, shown;
  };
  // The first three cases each have one reason to hide the row: a single activity, a placement
  // level, a level just for fun. They run on one controller, so the last case also proves that
  // Init turns the row back on after it was hidden.
  for (const Case c : {Case{1, false, false, false}, Case{4, true, false, false},
                       Case{4, false, true, false}, Case{4, false, false, true}}) {
    controller->Init(c.count, c.placement, c.justForFun);
    EXPECT_EQ(view->_activitiesList->ActiveSelf(), c.shown)
        << c.count << " " << c.placement << " " << c.justForFun;
  }
}

// With a count of 4, indexes 0 to 2 start as Empty and index 3, the last, as EndEmpty. Item 0 is
// the template itself, so only three further items are added, and they must share its parent for
// the row to be laid out together.
TEST_F(LevelScreenTest, FourActivitiesStartEmptyEmptyEmptyEndEmptyUnderOneParent) {
  controller->Init(4, false, false);
  // An ASSERT, since the lines below index the row and must not run on a shorter one.
  ASSERT_EQ(view->Items().size(), 4u);
  EXPECT_EQ(view->Items()[0], view->_itemTemplate);
  // No time is stepped between Init and this check, so the starting states have to be set without
  // a fade.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(view->Items()[i]->Transform()->Parent(), view->_activitiesList->Transform());
    EXPECT_TRUE(Shows(i, i == 3 ? ItemState::EndEmpty : ItemState::Empty));
  }
  EXPECT_FALSE(view->_faqPopup->GameObject()->ActiveSelf());
}

// Covers the calls that take an activity's result as well as those that take an item state.
// SetItemState applies at once, so no time is stepped.
TEST_F(LevelScreenTest, ResultTypesShowTheirStatesAndIndexesOutsideTheRowAreIgnored) {
  using ResultType = ClassroomActivityResult::ResultType;
  controller->Init(3, false, false);
  controller->SetItemState(0, ResultType::Completed);
  controller->SetItemState(1, ResultType::Failed);
  controller->SetItemState(2, ResultType::Passed);
  // The row has indexes 0 to 2. Here 3 is one past the end, -1 is before the start and 7 is far
  // outside, given to both the instant and the fading call. Clamping 3 to 2, for example, would
  // put Current on the last item and fail the check below.
  controller->SetItemState(3, ItemState::Current);
  controller->SetItemState(-1, ResultType::Completed);
  controller->ChangeItemState(7, ItemState::Current);
  EXPECT_TRUE(Shows(0, ItemState::Completed));
  EXPECT_TRUE(Shows(1, ItemState::Failed));
  EXPECT_TRUE(Shows(2, ItemState::Passed));
}

// Pins the fade's length loosely: it is still running at 0.15 s and over by 0.45 s. A change of
// its duration outside that range breaks this test.
TEST_F(LevelScreenTest, ChangingAnItemCrossFadesAndTheLastChangeWins) {
  controller->Init(2, false, false);
  controller->ChangeItemState(0, ItemState::Current);
  StepSeconds(0.15f);
  const auto& item = view->Items()[0];
  // In the middle of the fade both groups are active, the old one going out and the new one not
  // yet opaque. This is the one time when two groups of an item may be active, and Shows would
  // fail here.
  EXPECT_TRUE(item->_empty->GameObject()->ActiveSelf());
  EXPECT_TRUE(item->_current->GameObject()->ActiveSelf());
  EXPECT_LT(item->_current->Alpha(), 1.0f);
  StepSeconds(0.3f);
  EXPECT_TRUE(Shows(0, ItemState::Current));

  // Back and forth within one fade: the first fade-out must not switch the final group off.
  controller->ChangeItemState(0, ItemState::Completed);
  // After 0.1 s Current is still fading out. If that fade were left to finish, its end would
  // deactivate Current after it had become the target again.
  StepSeconds(0.1f);
  controller->ChangeItemState(0, ItemState::Current);
  StepSeconds(0.5f);
  EXPECT_TRUE(Shows(0, ItemState::Current));
  // Asking for the state already shown must leave it alone. Treating it as a change would fade out
  // and switch off the same group that should stay.
  controller->ChangeItemState(0, ItemState::Current);
  StepSeconds(0.5f);
  EXPECT_TRUE(Shows(0, ItemState::Current));
}

// ---- button layouts -------------------------------------------------------------------------

struct LevelScreenLayout {
  // The order of these flags is the contract for Shown and for the braces in the table, which are
  // filled by position. For example {false, true, false, false, true, false, true, false} means
  // that FAQ, accept and restart are shown and the other five are not. A new flag has to be added
  // at the same place in all three.
  bool restartInVideo, faq, pass, exit, accept, replayLocker, restart, fail;
  // Compares all flags, so one EXPECT_EQ covers a whole layout. There is no printer for the type,
  // so a failure prints raw bytes in field order rather than names.
  bool operator==(const LevelScreenLayout&) const = default;
};

// The table fills this by position: after the mode come placement, canSkip, passDisabled,
// exitDisabled and spectator, then the layout. Swapping two of the flags still compiles, so check
// the order when adding a case.
struct LevelScreenModeCase {
  // Becomes the end of the test's name, so it must be unique in the table and made of letters and
  // digits.
  const char* name;
  ScreenMode mode;
  bool placement = false;
  bool canSkip = false;
  bool passDisabled = false;
  bool exitDisabled = false;
  bool spectator = false;
  LevelScreenLayout expected;
};

class LevelScreenModes : public LevelScreenTest,
                         public ::testing::WithParamInterface<LevelScreenModeCase> {
 protected:
  // Reads the layout in the field order of LevelScreenLayout. The replay locker counts as shown
  // only when both its object and its image are on, the same rule as in Blocked.
  LevelScreenLayout Shown() const {
    return {view->_restartInTutorialVideoButton->ActiveSelf(),
            view->_faqButton->ActiveSelf(),
            view->_passButton->ActiveSelf(),
            view->_exitButton->ActiveSelf(),
            view->_acceptButton->ActiveSelf(),
            view->_replayScreenLocker->GameObject()->ActiveSelf() &&
                view->_replayScreenLocker->Enabled(),
            view->_restartButton->ActiveSelf(),
            view->_failButton->ActiveSelf()};
  }
};

// All inputs that shape a layout are set before SetMode, and the layout is read right after it
// with no time stepped. Setting a flag after SetMode would test something else, as the screen
// would show the layout worked out without it.
TEST_P(LevelScreenModes, ShowTheirButtons) {
  const LevelScreenModeCase& c = GetParam();
  service->CanSkip = c.canSkip;
  controller->Init(3, c.placement, false);
  controller->SetPassButtonAlwaysDisabled(c.passDisabled);
  controller->SetExitButtonAlwaysDisabled(c.exitDisabled);
  view->IsSpectatorMode = c.spectator;
  // Switched on by hand so that the check below proves SetMode turned it off, rather than finding
  // it off from the start.
  view->_videoButton->SetActive(true);
  controller->SetMode(c.mode);
  EXPECT_EQ(Shown(), c.expected);
  EXPECT_FALSE(view->_videoButton->ActiveSelf());
  // Nobody has allowed the toggle in these cases, so it stays hidden in each mode of the table.
  EXPECT_FALSE(view->_musicToggle->GameObject()->ActiveSelf());
}

// In Normal mode pass and fail appear together, when skipping is allowed; a placement level or a
// disabled pass button removes both. A placement level also loses its exit in Normal, yet
// HiddenExceptExit still shows it there. Fail swaps accept for the replay locker. TutorialVideo
// shows no pass button even with skipping allowed, while Video does. A spectator who asks for
// Normal gets the same empty layout as Hidden.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelScreenModes,
    ::testing::Values(LevelScreenModeCase{"NormalInAPlacementLevel",
                                          ScreenMode::Normal,
                                          true,
                                          false,
                                          false,
                                          false,
                                          false,
                                          {false, true, false, false, true, false, true, false}},
                      LevelScreenModeCase{"NormalInAPlacementLevelThatAllowsSkipping",
                                          ScreenMode::Normal,
                                          true,
                                          true,
                                          false,
                                          false,
                                          false,
                                          {false, true, false, false, true, false, true, false}},
                      LevelScreenModeCase{"NormalWhenSkippingIsAllowed",
                                          ScreenMode::Normal,
                                          false,
                                          true,
                                          false,
                                          false,
                                          false,
                                          {false, true, true, true, true, false, true, true}},
                      LevelScreenModeCase{"NormalWithThePassButtonDisabled",
                                          ScreenMode::Normal,
                                          false,
                                          true,
                                          true,
                                          false,
                                          false,
                                          {false, true, false, true, true, false, true, false}},
                      LevelScreenModeCase{"FailWithTheExitDisabled",
                                          ScreenMode::Fail,
                                          false,
                                          false,
                                          false,
                                          true,
                                          false,
                                          {false, true, false, false, false, true, true, false}},
                      LevelScreenModeCase{"Hidden",
                                          ScreenMode::Hidden,
                                          false,
                                          true,
                                          false,
                                          false,
                                          false,
                                          {false, false, false, false, false, false, false, false}},
                      LevelScreenModeCase{"HiddenExceptExitInAPlacementLevel",
                                          ScreenMode::HiddenExceptExit,
                                          true,
                                          false,
                                          false,
                                          false,
                                          false,
                                          {false, false, false, true, false, false, false, false}},
                      LevelScreenModeCase{"HiddenExceptExitWithTheExitDisabled",
                                          ScreenMode::HiddenExceptExit,
                                          false,
                                          false,
                                          false,
                                          true,
                                          false,
                                          {false, false, false, false, false, false, false, false}},
                      LevelScreenModeCase{"Video",
                                          ScreenMode::Video,
                                          false,
                                          true,
                                          false,
                                          false,
                                          false,
                                          {false, false, true, true, false, false, false, false}},
                      LevelScreenModeCase{"TutorialVideo",
                                          ScreenMode::TutorialVideo,
                                          false,
                                          true,
                                          false,
                                          false,
                                          false,
                                          {true, false, false, true, false, false, false, false}},
                      LevelScreenModeCase{"SpectatorAsksNormal",
                                          ScreenMode::Normal,
                                          false,
                                          true,
                                          false,
                                          false,
                                          true,
                                          {false, false, false, false, false, false, false, false}}),
    [](const ::testing::TestParamInfo<LevelScreenModeCase>& info) {
      // Names each case by its text instead of its index, so a failed layout can be found and
      // filtered by name.
      return std::string(info.param.name);
    });

TEST_F(LevelScreenTest, TheMusicToggleShowsOnlyOnceAllowedAndSetsWithoutRaising) {
  controller->Init(2, false, false);
  // The toggle is disallowed until someone says otherwise, unlike the pass and exit buttons, which
  // the table has to disable explicitly.
  EXPECT_TRUE(controller->MusicToggleAlwaysDisabled());
  controller->SetMode(ScreenMode::Normal);
  EXPECT_FALSE(view->_musicToggle->GameObject()->ActiveSelf());
  // Allowing the toggle is followed by a SetMode, which brings it on. The mode is Hidden on
  // purpose: the toggle depends on its own flag and not on the mode that hides the buttons.
  controller->SetMusicToggleAlwaysDisabled(false);
  controller->SetMode(ScreenMode::Hidden);
  EXPECT_TRUE(view->_musicToggle->GameObject()->ActiveSelf());

  std::vector<bool> toggled;
  controller->OnMusicToggledAction = [&toggled](bool on) { toggled.push_back(on); };
  // The test connects the toggle to the view's handler itself, so that a raised change travels
  // from the toggle through the view to the controller's action.
  view->_musicToggle->OnValueChanged().AddListener(
      [this](bool on) { view->OnMusicToggleHandler(on); });
  // Both directions are tried and neither may reach the action. Ending on false also matters,
  // because it makes the SetIsOn(true) below a real change.
  controller->SetMusicEnabled(true);
  controller->SetMusicEnabled(false);
  EXPECT_TRUE(toggled.empty());
  view->_musicToggle->SetIsOn(true);
  // Unlike SetMusicEnabled, the command does raise the action. The expected list holds true from
  // the toggle and false from this call.
  controller->CommandSetMusicEnabled(false);
  EXPECT_EQ(toggled, (std::vector<bool>{true, false}));
}

// ---- controls and the touch blocker ---------------------------------------------------------

TEST_F(LevelScreenTest, HidingTheControlsBlocksTouchesUntilTheyAreShownAgain) {
  controller->Init(2, false, false);
  int done = 0;
  // The blocker comes on at once, before the fade has moved, so no touch can land on controls that
  // are on their way out.
  controller->SetControlHidden(true, [&done] { ++done; });
  EXPECT_TRUE(Blocked());
  StepSeconds(0.35f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(view->_controlGroup->Alpha(), 0.0f);
  EXPECT_FALSE(view->_controlGroup->Interactable());

  controller->SetControlHidden(false, [&done] { ++done; });
  // While the controls fade back in they stay blocked. The blocker goes off only when the fade
  // ends, somewhere between 0.1 s and 0.4 s, and the callback has then run once for each call.
  StepSeconds(0.1f);
  EXPECT_TRUE(Blocked());
  StepSeconds(0.3f);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(view->_controlGroup->Alpha(), 1.0f);
  EXPECT_TRUE(view->_controlGroup->Interactable());
}

// The lock and the hidden controls are two separate reasons to block. The end of the show fade
// clears only its own, so the blocker stays until the lock is lifted too, and then it goes off
// without a fade.
TEST_F(LevelScreenTest, ALockedScreenStaysBlockedAfterTheControlsShowUntilUnlocked) {
  controller->Init(2, false, false);
  controller->SetScreenLocked(true);
  controller->SetControlHidden(true);
  StepSeconds(0.35f);
  controller->SetControlHidden(false);
  StepSeconds(0.35f);
  EXPECT_TRUE(Blocked());
  controller->SetScreenLocked(false);
  EXPECT_FALSE(Blocked());
}

TEST_F(LevelScreenTest, HidingDuringAShowFadeKeepsTheBlockerOn) {
  controller->Init(2, false, false);
  controller->SetControlHidden(true);
  StepSeconds(0.35f);
  controller->SetControlHidden(false);
  // Short enough to leave the show fade unfinished, which is the case under test.
  StepSeconds(0.1f);
  // The show fade completes at once (its completion unblocks), then the hide blocks again.
  controller->SetControlHidden(true);
  EXPECT_TRUE(Blocked());
  StepSeconds(0.35f);
  // Checked again after the hide has ended, since a completion left over from the show fade would
  // have unblocked the screen in the meantime.
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(view->_controlGroup->Alpha(), 0.0f);
}

// ---- FAQ ------------------------------------------------------------------------------------

TEST_F(LevelScreenTest, TheFaqPopupOpensWithItsTextAndClosesAfterItsFade) {
  controller->Init(2, false, false);
  controller->InitFAQ("", "CR_Faq", {{"number", "3"}});
  EXPECT_EQ(view->_faqText->Key(), "CR_Faq");
  // An ASSERT, because the next line reads the first parameter.
  ASSERT_EQ(view->_faqText->NamedParameters().size(), 1u);
  EXPECT_EQ(view->_faqText->NamedParameters()[0].Value, "3");
  EXPECT_FALSE(view->_faqTitle->GameObject()->ActiveSelf());
  // The fitter is off while the popup is closed and on once it has opened, so a layout change has
  // to keep both ends of that switch.
  EXPECT_FALSE(fitter->Enabled());

  // Turned on first so that the check after the call shows that opening the popup is what removes
  // the hint.
  view->_faqHelpHand->SetActive(true);
  controller->ShowFaqPopup();
  EXPECT_FALSE(view->_faqHelpHand->ActiveSelf());
  EXPECT_TRUE(view->_faqPopup->GameObject()->ActiveSelf());
  StepSeconds(0.4f);
  EXPECT_EQ(view->_faqPopup->Alpha(), 1.0f);
  EXPECT_TRUE(fitter->Enabled());

  controller->HideFaqPopup();
  // The popup's object is switched off only when its fade is over, so the test waits past the fade
  // before looking.
  StepSeconds(0.35f);
  EXPECT_FALSE(view->_faqPopup->GameObject()->ActiveSelf());
}

// The action opens the popup in the middle of the button's handler. Whatever the handler does
// besides calling the action must not close it again, and subscribers to the view's event still
// have to be told once.
TEST_F(LevelScreenTest, TheFaqButtonKeepsThePopupItsActionOpenedAndRaisesItsEvent) {
  controller->Init(2, false, false);
  controller->OnFAQClickedAction = [this] { controller->ShowFaqPopup(); };
  int pressed = 0;
  auto subscription =
      view->OnFAQPressed().Subscribe([&pressed, this](ClassroomLevelViewInformer& sender) {
        // Compares addresses: the event must hand over the view that was pressed, not a copy.
        EXPECT_EQ(&sender, view.Get());
        ++pressed;
      });
  // Focusing puts the shade up, and the press has to take it away again along with the hand.
  controller->FocusFaqButton(true);
  EXPECT_TRUE(view->_shadePlane->ActiveSelf());
  view->OnFAQButtonPressedHandler();
  StepSeconds(0.4f);
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(view->_shadePlane->ActiveSelf());
  EXPECT_FALSE(view->_faqHelpHand->ActiveSelf());
  EXPECT_TRUE(view->_faqPopup->GameObject()->ActiveSelf());
  // Full alpha after 0.4 s rules out a popup that opened and then began to fade out.
  EXPECT_EQ(view->_faqPopup->Alpha(), 1.0f);
}

// ---- bubble ---------------------------------------------------------------------------------

TEST_F(LevelScreenTest, HidingAHiddenBubbleCallsNothing) {
  int hidden = 0;
  controller->HideBubble([&hidden] { ++hidden; });
  StepSeconds(0.5f);
  EXPECT_EQ(hidden, 0);
}

// On an overlay canvas positions are screen pixels, so the viewport fractions are scaled by the
// screen size. On an 800 by 600 screen, (0.25, 0.75) becomes (200, 450). The canvas is added after
// Initialize, so the render mode has to be looked up later than that.
TEST_F(LevelScreenTest, OnAnOverlayCanvasTheBubbleStandsAtTheViewportPointInPixels) {
  const auto canvas = root->AddComponent<Platform::Canvas>();
  canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
  controller->ShowBubble(Platform::Vector3(0.25f, 0.75f, 0.0f), 1.0f, "Hi");
  const Platform::Vector3 at = view->_bubble->Transform()->Position();
  EXPECT_FLOAT_EQ(at.x, 0.25f * static_cast<float>(Platform::Screen::Width()));
  EXPECT_FLOAT_EQ(at.y, 0.75f * static_cast<float>(Platform::Screen::Height()));
}

TEST_F(LevelScreenTest, ABubbleFadesInWithItsTextAndOutAgain) {
  const auto& bubble = view->_bubble;
  int shown = 0;
  controller->ShowBubble(Platform::Vector3(0.5f, 0.5f, 0.0f), -1.0f, "Hi",
                         Platform::Color(1, 0, 0, 1), std::nullopt, 1.5f, [&shown] { ++shown; });
  EXPECT_TRUE(bubble->GameObject()->ActiveSelf());
  // Plain text and keyed text share one text object. The localizer is disabled for plain text and
  // enabled again for a key, as checked further down.
  EXPECT_FALSE(bubble->_localizedText->Enabled());
  EXPECT_EQ(bubble->_text->Text(), "Hi");
  EXPECT_EQ(bubble->_text->Alignment(), Platform::TextAlignmentOptions::Center);
  // The -1 goes into the tail's x scale alone and mirrors it. The 1.5 scales the group, not the
  // bubble's own object, so the tail keeps its size.
  EXPECT_EQ(bubble->_tail->LocalScale(), Platform::Vector3(-1, 1, 1));
  EXPECT_EQ(bubble->_canvasGroup->Transform()->LocalScale(), Platform::Vector3(1.5f, 1.5f, 1.5f));
  StepSeconds(0.35f);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(bubble->_canvasGroup->Alpha(), 1.0f);

  // A key brings back the template's colour.
  controller->ShowBubbleWithTid(Platform::Vector3(0.5f, 0.5f, 0.0f), 1.0f, "CR_Hint", 1.0f);
  EXPECT_TRUE(bubble->_localizedText->Enabled());
  EXPECT_EQ(bubble->_localizedText->Key(), "CR_Hint");
  // The first bubble was red. Without the reset, its colour would leak into the next text.
  EXPECT_EQ(bubble->_text->Color(), TemplateColor);

  int hidden = 0;
  controller->HideBubble([&hidden] { ++hidden; });
  // The hide starts right after the second show, with no step between them, and must still finish,
  // call back once and switch the object off.
  StepSeconds(0.35f);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(bubble->GameObject()->ActiveSelf());
}

TEST_F(LevelScreenTest, ABlinkSwitchesTheOutlineOffAtItsEnd) {
  controller->ShowBubble(Platform::Vector3(0.5f, 0.5f, 0.0f), 1.0f, "Hi");
  controller->BlinkBubble(2, 0.5f);
  EXPECT_TRUE(view->_bubble->_outline->Enabled());
  // Steps just past the 0.5 passed in. The outline is on as soon as the blink starts and must not
  // stay on after it.
  StepSeconds(0.6f);
  EXPECT_FALSE(view->_bubble->_outline->Enabled());
}

// ---- handlers and commands ------------------------------------------------------------------

TEST_F(LevelScreenTest, EachButtonInvokesItsActionAndBackRestartsLikeRestart) {
  std::vector<std::string> calls;
  // Builds an action that notes its own name. The name is captured by copy because the action
  // outlives this call, while the list is shared by reference.
  const auto record = [&calls](std::string name) {
    return [&calls, name] { calls.push_back(name); };
  };
  controller->OnPassClickedAction = record("pass");
  controller->OnFAQClickedAction = record("faq");
  controller->OnFAQPopupClickedAction = record("popup");
  controller->OnAcceptClickedAction = record("accept");
  controller->OnRestartClickedAction = record("restart");
  controller->OnRestartFromVideoClickedAction = record("restartFromVideo");
  controller->OnPlayTutorialVideoAction = record("tutorialVideo");

  struct Case {
    // A pointer to member lets one loop run every handler. Closing is not in the table because it
    // ends the screen, and it has a test of its own.
    void (ClassroomLevelViewInformer::*handler)();
    const char* action;
  };
  for (const Case c : {Case{&ClassroomLevelViewInformer::OnPassButtonPressedHandler, "pass"},
                       Case{&ClassroomLevelViewInformer::OnFAQButtonPressedHandler, "faq"},
                       Case{&ClassroomLevelViewInformer::OnFaqPopupPressedHandler, "popup"},
                       Case{&ClassroomLevelViewInformer::OnAcceptButtonPressedHandler, "accept"},
                       Case{&ClassroomLevelViewInformer::OnRestartButtonPressedHandler, "restart"},
                       Case{&ClassroomLevelViewInformer::OnBackButtonPressedHandler, "restart"},
                       Case{&ClassroomLevelViewInformer::OnRestartFromVideoButtonPressedHandler,
                            "restartFromVideo"},
                       Case{&ClassroomLevelViewInformer::OnPlayTutorialVideoButtonPressedHandler,
                            "tutorialVideo"}}) {
    // Cleared for each case, so comparing with a list of one name proves that the right action ran
    // exactly once and that no other ran with it.
    calls.clear();
    (view.Get()->*c.handler)();
    EXPECT_EQ(calls, std::vector<std::string>{c.action});
  }

  // Set again here because the accept press in the loop has already run.
  view->_acceptHelpHand->SetActive(true);
  view->OnAcceptButtonPressedHandler();
  EXPECT_FALSE(view->_acceptHelpHand->ActiveSelf());
}

TEST_F(LevelScreenTest, CommandsInvokeTheirActionsAndActionlessCommandsDoNothing) {
  // No action has been set yet, so both commands must return quietly instead of calling an empty
  // function.
  controller->CommandAccept();
  controller->CommandRestart();
  int accepted = 0;
  controller->OnAcceptClickedAction = [&accepted] { ++accepted; };
  controller->CommandAccept();
  EXPECT_EQ(accepted, 1);
}

TEST_F(LevelScreenTest, CommandCloseInvokesTheCloseActionThenClosesTheWindow) {
  std::vector<std::string> order;
  // The action must see the controller still open, and it drops the fixture's pointer while the
  // close is under way. The closed flag is read first, as the pointer is empty afterwards.
  controller->OnCloseClickedAction = [&order, this] {
    order.push_back(controller->IsClosed() ? "action after close" : "action");
    // The runner forgets the screen here.
    controller.reset();
  };
  // Keeps the controller, and with it the running action, alive after the reset, so that the rest
  // of the close and the checks below have an object to work on.
  const auto keep = controller;
  auto subscription =
      keep->Closed().Subscribe([&order](IWindowController&) { order.push_back("closed"); });
  view->OnCloseButtonClicked();
  EXPECT_EQ(order, (std::vector<std::string>{"action", "closed"}));
  EXPECT_TRUE(keep->IsClosed());
  // The screen's object is gone after the next step, and a reference to a destroyed object then
  // tests as false even though the fixture still holds it.
  Step();
  EXPECT_FALSE(root);
}

TEST_F(LevelScreenTest, AcceptGlowEffectsAndHelpHands) {
  controller->EnableAcceptBtnGlow(true);
  EXPECT_TRUE(view->_acceptButtonGlowStyle->ActiveSelf());
  EXPECT_FALSE(view->_acceptButtonNormalStyle->ActiveSelf());
  controller->EnableAcceptBtnGlow(false);
  EXPECT_FALSE(view->_acceptButtonGlowStyle->ActiveSelf());
  EXPECT_TRUE(view->_acceptButtonNormalStyle->ActiveSelf());

  const auto effect = CreateObject("Rewind");
  // The effect passed in is only a pattern: a separate instance is returned, placed under the
  // view's effect transform. An empty reference gives an empty result rather than an instance.
  const auto instance = controller->SetAdditionalEffect(effect);
  // An ASSERT, since the instance is dereferenced two lines below.
  ASSERT_TRUE(instance);
  EXPECT_NE(instance, effect);
  EXPECT_EQ(instance->Transform()->Parent(), view->_additionalEffect);
  EXPECT_FALSE(controller->SetAdditionalEffect({}));

  controller->ShowNextButtonHelpHand(true);
  controller->ShowFaqButtonHelpHand(true);
  EXPECT_TRUE(view->_acceptHelpHand->ActiveSelf());
  EXPECT_TRUE(view->_faqHelpHand->ActiveSelf());
  controller->SetContentActive(false);
  EXPECT_FALSE(view->_content->ActiveSelf());
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
