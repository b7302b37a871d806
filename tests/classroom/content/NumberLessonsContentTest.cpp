// The number lessons' shipped content: each lesson's bundle, its descriptor with debug levels and
// its view, whose root is the lesson with the fields it cannot run without, checked per lesson
// family (the activity base, the gates, the drum, the lesson's own scene).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/HorizontalLayoutGroup2D.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/HorizontalSlider2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/numbers/Apple.h"
#include "classroom/activities/numbers/Buoy.h"
#include "classroom/activities/numbers/ColorNumber.h"
#include "classroom/activities/numbers/Crystal.h"
#include "classroom/activities/numbers/MathChooseBiggestSmallestByTenFrameActivity.h"
#include "classroom/activities/numbers/MathChooseNumberByCrystalsCounterActivity.h"
#include "classroom/activities/numbers/MathChooseNumberByDiceNumberPathActivity.h"
#include "classroom/activities/kit/AnimationEventRelay.h"
#include "classroom/activities/numbers/MathChooseNumberByDiceOneMoreOneLessActivity.h"
#include "classroom/activities/numbers/MathChooseNumberDifferenceByTenFrameActivity.h"
#include "classroom/activities/numbers/MathChooseNumberLeftAfterSubtractionWithCounterActivity.h"
#include "classroom/activities/numbers/MathChooseNumberMissingWithCounterActivity.h"
#include "classroom/activities/numbers/MathChooseNumberSumByTenFrameActivity.h"
#include "classroom/activities/numbers/MathChooseTenFrameVoiceNumberActivity.h"
#include "classroom/activities/numbers/MathMakeTenFrameWithColorsActivity.h"
#include "classroom/activities/numbers/MathMoveBuoysRightPlaceActivity.h"
#include "classroom/activities/numbers/MathNumberGatesWithCounterActivity.h"
#include "classroom/activities/numbers/PathBuoy.h"
#include "classroom/activities/numbers/SelectableTenFrame.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/SelectableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/content/ClassroomContentFixture.h"

namespace Velmoor::App::Classroom {
namespace {

using Platform::Ref;
using Testing::AnimatorParameters;
using Testing::ClassroomContentTest;
using Testing::ExpectActivityBase;
using Testing::ShippedLesson;

// The gates close, open and tremble through their animator's triggers.
void ExpectGates(const MathNumberGatesActivity& lesson) {
  // A fatal assertion returns from this helper only, so the calling lesson check carries on with
  // its remaining parts. Fatal assertions compile only in functions returning void, which is why
  // the checks that return phrases use EXPECT with explicit guards instead.
  ASSERT_TRUE(lesson._gates);
  const auto triggers = AnimatorParameters(lesson._gates);
  // The triggers are looked up by exact name, and the name is streamed into the failure so that
  // the log tells which of the three is absent. A missing trigger does not stop the loop, so one
  // run reports them all.
  for (const char* trigger : {"Idle", "Right", "Wrong"})
    EXPECT_NE(std::find(triggers.begin(), triggers.end(), trigger), triggers.end()) << trigger;
  EXPECT_TRUE(lesson._gatesOpenSound && lesson._gatesTrembleFailSound);
}

// The drum: a tappable tile with its text, the looping strip on the scroll's content, listening
// to that scroll.
std::vector<std::string> ExpectDrum(const MathNumberGatesWithCounterActivity& lesson) {
  // The lesson is passed on as its gates base class, so the same gate check serves drum lessons
  // and lessons that derive from the gates activity directly.
  ExpectGates(lesson);
  EXPECT_GT(lesson._numbersCount, 0);
  EXPECT_TRUE(lesson._gatesHighlight);
  const auto& tile = lesson._numberTemplate;
  EXPECT_TRUE(tile);
  // EXPECT_TRUE records a failure but does not leave the function, so the test is repeated as a
  // condition before the tile is dereferenced. The layout and scroll below are guarded in the same
  // way.
  if (tile) {
    const auto number = tile->GetComponent<LightableTextNumber>();
    EXPECT_TRUE(number && number->_text);
    EXPECT_TRUE(tile->GetComponent<Button2D>() && tile->GetComponent<Platform::Collider2D>());
  }
  const auto& layout = lesson._numbersLayout;
  const auto& scroll = lesson._numbersScroll;
  EXPECT_TRUE(layout && scroll);
  if (layout && scroll) {
    // The link has to hold in both directions: the layout names the scroll it follows, and the
    // scroll moves the layout's own transform as its content. Comparing the references catches a
    // view in which both fields are set but belong to different drums.
    EXPECT_EQ(layout->_scroll, scroll);
    EXPECT_EQ(scroll->_content, layout->Transform());
    // A step of zero or less would leave no distance between neighbouring tiles on the strip, so
    // it has to be strictly positive.
    EXPECT_GT(layout->Step(), 0.0f);
    EXPECT_TRUE(scroll->_horizontal && scroll->_centering);
    EXPECT_TRUE(scroll->GetComponent<Platform::Collider2D>()) << "the drum takes no swipes";
  }
  // The drum's phrase goes back as a list so that the caller can append it to the phrases it has
  // gathered from the activity base.
  return {lesson._firstFailExplanationPhrase1};
}

// This has the shape shared by the lesson checks in the table at the end: it takes the view's root
// object and returns the phrase names the lesson uses. If the root lacks the lesson component, the
// failure is already recorded and the empty list only ends the check early.
std::vector<std::string> ExpectCrystals(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseNumberByCrystalsCounterActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  // The list returned by ExpectDrum is a temporary that lives until the loop ends, so its strings
  // can be read by reference while they are copied into the lesson's own list.
  for (auto& phrase : ExpectDrum(*lesson)) phrases.push_back(phrase);
  EXPECT_TRUE(lesson->_crystalsLayout);
  EXPECT_TRUE(lesson->_crystalTapSound);
  // A missing template yields an empty reference here instead of a null dereference, so an absent
  // template and a template without its Crystal component both end in the one failure on the next
  // check.
  const auto crystal =
      lesson->_crystalTemplate ? lesson->_crystalTemplate->GetComponent<Crystal>() : Ref<Crystal>{};
  EXPECT_TRUE(crystal);
  if (crystal) {
    EXPECT_TRUE(crystal->_button && crystal->_sprite && crystal->_crystal &&
                crystal->_crystalLight);
    EXPECT_TRUE(crystal->GetComponent<Platform::Collider2D>());
  }
  // These names are read from the loaded lesson rather than written out here, so a phrase renamed
  // in the view is picked up without touching the test.
  phrases.insert(phrases.end(),
                 {lesson->_taskExplanationPhrase2, lesson->_letsCountCrystalsAudioName,
                  lesson->_nowChooseNumberAudioName});
  return phrases;
}

// A frame of ten cells, each off until the frame shows it, with the outline the hints ping.
void ExpectTenFrame(const Ref<TenFrame>& frame) {
  ASSERT_TRUE(frame);
  // The size check is fatal, so a frame with nine or eleven cells is reported once and its cells
  // are not examined. A missing cell in the loop ends the check of this frame too, but not of the
  // lesson's other frames.
  ASSERT_EQ(frame->_items.size(), 10u);
  for (const auto& cell : frame->_items) {
    ASSERT_TRUE(cell);
    // The cell object must exist with its component disabled. A cell left enabled would show as
    // filled before the lesson has set any count.
    EXPECT_FALSE(cell->Enabled());
    EXPECT_TRUE(cell->Transform()->Find("Outline"));
  }
}

// A drum that is the lesson's own (not the counter base's), built the same way.
void ExpectOwnDrum(const Ref<Platform::GameObject>& tile,
                   const Ref<HorizontalLoopLayoutGroup2D>& layout, const Ref<Scroll2D>& scroll) {
  // The parts arrive as separate arguments because the lessons calling this do not share the
  // counter base's fields. The && chain stops at the first null, so a missing tile fails the
  // expectation without its components being asked for.
  EXPECT_TRUE(tile && tile->GetComponent<LightableTextNumber>() && tile->GetComponent<Button2D>());
  EXPECT_TRUE(layout && scroll);
  if (layout && scroll) {
    EXPECT_EQ(layout->_scroll, scroll);
    EXPECT_EQ(scroll->_content, layout->Transform());
  }
}

// The spoken numbers by number, up to ten.
void ExpectNumberSounds(const Ref<NumberSounds>& sounds, std::vector<std::string>& phrases) {
  // The phrases are handed back through a parameter because the fatal assertions need a void
  // return type. If either one fails, the caller's list stays as it was.
  ASSERT_TRUE(sounds);
  // The sounds are indexed by the number itself, so reaching index 10 takes at least eleven
  // entries. Slot 0 has to exist but its content is not checked.
  ASSERT_GE(sounds->Sounds().size(), 11u);
  for (std::size_t n = 1; n <= 10; ++n) {
    // For n = 3 the entry must be "classroom_number_3". The entry found in the view, not the
    // expected text, is what joins the phrases, so a mismatch is reported here and the name really
    // used is still passed on.
    EXPECT_EQ(sounds->Sounds()[n], "classroom_number_" + std::to_string(n));
    phrases.push_back(sounds->Sounds()[n]);
  }
}

std::vector<std::string> ExpectMissingPart(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseNumberMissingWithCounterActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  // The base check supplies the first phrases, and the later steps append to that list. Starting
  // from a fresh list further down would drop the names that the base lesson speaks.
  auto phrases = ExpectActivityBase(*lesson);
  ExpectGates(*lesson);
  for (const auto& frame :
       {lesson->_grovesTenFrame, lesson->_crystalsTenFrame, lesson->_redCrystalsTenFrame})
    ExpectTenFrame(frame);
  // The expected count comes from the lesson's own maximum, so the two have to change together in
  // the view. The cast keeps the comparison between unsigned values.
  EXPECT_EQ(lesson->_crystalLightings.size(), static_cast<std::size_t>(lesson->_maxCrystalsCount));
  // The lightings must be present and disabled at the start. The null test comes first, so a
  // missing entry fails the expectation instead of being dereferenced.
  for (const auto& light : lesson->_crystalLightings) EXPECT_TRUE(light && !light->Enabled());
  ExpectOwnDrum(lesson->_numberTemplate, lesson->_numbersLayout, lesson->_numbersScroll);
  EXPECT_TRUE(lesson->_text && lesson->_gatesHighlight);
  EXPECT_EQ(lesson->_secondFailExplanationPhrases.size(), 5u);
  ExpectNumberSounds(lesson->_numberSounds, phrases);
  phrases.insert(phrases.end(),
                 {lesson->_firstFailExplanationPhrase1, lesson->_firstFailExplanationPhrase2});
  // The second explanation is a list of phrases rather than separate fields, so it is appended as
  // a range. Its length of five was checked above.
  phrases.insert(phrases.end(), lesson->_secondFailExplanationPhrases.begin(),
                 lesson->_secondFailExplanationPhrases.end());
  return phrases;
}

std::vector<std::string> ExpectChameleon(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseNumberLeftAfterSubtractionWithCounterActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  ExpectGates(*lesson);
  ExpectTenFrame(lesson->_flies);
  // The highlight flies form a second frame held to the same rules as the flies themselves: ten
  // cells, disabled at the start, with an outline.
  ExpectTenFrame(lesson->_highlightFlies);
  // One tap area per fly, off until a counting hint, each telling the lesson of the tap.
  EXPECT_EQ(lesson->_flyColliders.size(), 10u);
  for (const auto& collider : lesson->_flyColliders) {
    // A missing entry is recorded and skipped, so the remaining flies are still checked in the
    // same run and the null is not dereferenced below.
    if (!collider) {
      ADD_FAILURE() << "a fly without its tap area";
      continue;
    }
    EXPECT_FALSE(collider->Enabled());
    const auto button = collider->GetComponent<Button2D>();
    // Exactly one listener must be saved with the button. With none a tap would reach nobody, and
    // with two a single tap would be handled twice.
    EXPECT_TRUE(button && button->_onButtonClick.GetPersistentEventCount() == 1);
  }
  // The lookup goes by name alone and does not check a parameter's type, so a trigger and a number
  // parameter are treated alike.
  const auto parameters = AnimatorParameters(lesson->_chameleon);
  for (const char* name : {"Tap", "FlyNumber", "SetNumber", "FinalAnimation"})
    EXPECT_NE(std::find(parameters.begin(), parameters.end(), name), parameters.end()) << name;
  ExpectOwnDrum(lesson->_numberTemplate, lesson->_numbersLayout, lesson->_numbersScroll);
  EXPECT_TRUE(lesson->_subtraction && lesson->_subtractionMaterial && lesson->_gatesHighlight);
  EXPECT_FALSE(lesson->_chameleonEatSounds.empty());
  ExpectNumberSounds(lesson->_numberSounds, phrases);
  phrases.insert(phrases.end(),
                 {lesson->_firstFailExplanationPhrase1, lesson->_firstFailExplanationPhrase2,
                  lesson->_secondFailExplanationPhrase1, lesson->_secondFailExplanationPhrase2});
  return phrases;
}

std::vector<std::string> ExpectVoiceNumber(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseTenFrameVoiceNumberActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  ExpectGates(*lesson);
  // The frames here are the answers themselves, so they are checked by their own fields and not
  // through ExpectTenFrame, which takes the other frame type.
  EXPECT_EQ(lesson->_tenFrames.size(), 4u);
  for (const auto& frame : lesson->_tenFrames) {
    if (!frame) {
      ADD_FAILURE() << "a missing entry";
      continue;
    }
    EXPECT_EQ(frame->_crystals.size(), 10u);
    for (const auto& dot : frame->_crystals)
      EXPECT_TRUE(dot && !dot->Enabled()) << "dots start off";
    EXPECT_TRUE(frame->_selectedTenFrame);
    // A frame needs both parts to be chosen: the collider is the area that is touched and the
    // button turns the touch into a click.
    EXPECT_TRUE(frame->GetComponent<Button2D>() && frame->GetComponent<Platform::Collider2D>());
  }
  const auto triggers = AnimatorParameters(lesson->_numbers);
  for (const char* name : {"Number", "SetNumber"})
    EXPECT_NE(std::find(triggers.begin(), triggers.end(), name), triggers.end()) << name;
  EXPECT_TRUE(lesson->_bubblePosition && lesson->_tenFrameTapSound && lesson->_numberSound);
  // Two phrases come from the lesson's fields. The ten that follow are built from a fixed stem and
  // the number, so n = 7 adds "classroom_choose_tenframe_voicenumber_7".
  phrases.insert(phrases.end(), {lesson->_letsListenWhantNumberAudioName,
                                 lesson->_letsCountThemTogetherAudioName});
  // The descriptor's task phrase names the number.
  for (int n = 1; n <= 10; ++n)
    phrases.push_back("classroom_choose_tenframe_voicenumber_" + std::to_string(n));
  return phrases;
}

// Two rows of the lesson table, the biggest and the smallest, use this check. It therefore assumes
// neither question and gathers both the "more" and the "less" wordings.
std::vector<std::string> ExpectBiggestSmallest(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseBiggestSmallestByTenFrameActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  ExpectGates(*lesson);
  ExpectTenFrame(lesson->_parrots);
  ExpectTenFrame(lesson->_monkeys);
  EXPECT_TRUE(lesson->_crossTemplate);
  EXPECT_TRUE(lesson->_moreOrLess) << "no answer can be given";
  if (lesson->_moreOrLess) {
    // The object's own active flag is tested, so it has to be switched off itself. Being hidden by
    // an inactive parent would not satisfy this.
    EXPECT_FALSE(lesson->_moreOrLess->GameObject()->ActiveSelf()) << "shown before a press";
  }
  EXPECT_TRUE(lesson->_mathpath && lesson->_mathpath->NumbersCount() >= 10);
  EXPECT_TRUE(lesson->_parrotsButtonHighlight && lesson->_monkeysButtonHighlight);
  // Each button is bound to its handler on the lesson.
  for (const auto& highlight : {lesson->_parrotsButtonHighlight, lesson->_monkeysButtonHighlight}) {
    // A missing highlight was already reported by the expectation above, so it is skipped here
    // without a second failure.
    if (!highlight) continue;
    // The button sits on the highlight's parent object, so the highlight has to stay a direct
    // child of its button in the view. Moving it one level deeper would make this lookup fail.
    const auto button = highlight->Transform()->Parent()->GetComponent<Button2D>();
    EXPECT_TRUE(button && button->_onButtonClick.GetPersistentEventCount() == 1);
  }
  phrases.insert(phrases.end(),
                 {lesson->_countAndTellMoreAudioName, lesson->_countAndTellLessAudioName,
                  lesson->_letsCountAnimalsTogetherAudioName, lesson->_thereAreMoreParrotsAudioName,
                  lesson->_thereAreMoreMonkeysAudioName,
                  "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_Explanation_Less"});
  return phrases;
}

std::vector<std::string> ExpectDicePath(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseNumberByDiceNumberPathActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  ExpectGates(*lesson);
  EXPECT_TRUE(lesson->_plate && lesson->_plateSquare && lesson->_plateRectangular);
  // The dice needs its prefab as well as its own reference. The message names the consequence,
  // since a dice without the prefab would otherwise look complete.
  EXPECT_TRUE(lesson->_dice && lesson->_dice->Prefab()) << "the dots cannot be laid out";
  EXPECT_TRUE(lesson->_gatesHighlight && lesson->_gatesHighlightRectangular);
  EXPECT_TRUE(lesson->_numbersLayout);
  const auto tile = lesson->_numberTemplate ? lesson->_numberTemplate->GetComponent<ColorNumber>()
                                            : Ref<ColorNumber>{};
  EXPECT_TRUE(tile && tile->SpriteRenderer());
  // Every debug level's path length needs a digit and a step sound per tile.
  constexpr std::size_t kTiles = 10;
  if (tile) {
    // At least ten digits are required, and more are accepted. The step sounds follow the same
    // lower bound, but there the loop also requires any entry past the tenth to be set.
    EXPECT_GE(tile->_numbers.size(), kTiles);
  }
  EXPECT_GE(lesson->_numbersSound.size(), kTiles);
  for (const auto& sound : lesson->_numbersSound) EXPECT_TRUE(sound);
  const auto& slider = lesson->_slider;
  EXPECT_TRUE(slider);
  if (slider) {
    EXPECT_TRUE(slider->_handle);
    // One saved listener connects the slider's value to the lesson. Without it the handle could be
    // dragged while nothing else reacted.
    EXPECT_EQ(slider->OnValueChanged().GetPersistentEventCount(), 1) << "the handle moves nothing";
    EXPECT_TRUE(slider->GetComponent<Platform::Collider2D>()) << "the handle takes no drags";
    // The handle's range must have some length. With equal or swapped ends there would be no
    // distance to drag over, so the comparison is strict.
    EXPECT_LT(slider->_minHandlePositionX, slider->MaxHandlePositionX());
  }
  phrases.insert(phrases.end(), {lesson->_lookHowManyCrystalAreOnGateAudioName,
                                 lesson->_moveTurtleToNumberAudioName,
                                 lesson->_letsCountCrystalsTogetherAudioName});
  return phrases;
}

std::vector<std::string> ExpectDiceOneMoreOneLess(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseNumberByDiceOneMoreOneLessActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_TRUE(lesson->_text) << "the sentence";
  ExpectGates(*lesson);
  // The row has five number tiles. The loop below walks whatever is actually there, so a wrong
  // count is reported together with the state of the tiles that exist.
  EXPECT_EQ(lesson->_numbers.size(), 5u);
  for (const auto& tile : lesson->_numbers) {
    if (!tile) {
      ADD_FAILURE() << "a missing tile";
      continue;
    }
    EXPECT_TRUE(tile->_text && tile->_outline && tile->_selected);
    const auto button = tile->GetComponent<Button2D>();
    EXPECT_TRUE(button && button->_onButtonClick.GetPersistentEventCount() == 1);
    EXPECT_TRUE(tile->GetComponent<Platform::BoxCollider2D>());
  }
  // Both cubes need the same parameters, because the lesson drives two dice of one kind. The
  // failure message carries the parameter's name but not which cube lacks it.
  for (const auto& cube : {lesson->_cube1, lesson->_cube2}) {
    const auto parameters = AnimatorParameters(cube);
    for (const char* name : {"Cube_edge", "Drop_cube", "Idle"})
      EXPECT_NE(std::find(parameters.begin(), parameters.end(), name), parameters.end()) << name;
  }
  const auto box = AnimatorParameters(lesson->_cubeButton);
  EXPECT_NE(std::find(box.begin(), box.end(), "Pressed"), box.end());
  // The box has to exist before its button is read. Its click is held to one saved listener, like
  // the clicks of the number tiles.
  if (lesson->_cubeButton) {
    const auto button = lesson->_cubeButton->GetComponent<Button2D>();
    EXPECT_TRUE(button && button->_onButtonClick.GetPersistentEventCount() == 1)
        << "the box drops nothing";
    EXPECT_TRUE(lesson->_cubeButton->GetComponent<Platform::BoxCollider2D>());
  }
  // A dot highlight for every count up to ten, its dots in counting order.
  EXPECT_EQ(lesson->_diceHighlights.size(), 10u) << "counts without highlights";
  // The loop is bounded by the real size and not by ten, so a short list fails the count above
  // without being read past its end.
  for (std::size_t n = 0; n < lesson->_diceHighlights.size(); ++n) {
    const auto& highlight = lesson->_diceHighlights[n];
    if (!highlight) {
      ADD_FAILURE() << "no highlight for " << n + 1;
      continue;
    }
    // Index n stands for the count n + 1, so the entry at index 4 must hold exactly five sprite
    // renderers. Extra sprites under a highlight, even decorative ones, would break this count.
    EXPECT_EQ(highlight->GetComponentsInChildren<Platform::SpriteRenderer>(true).size(), n + 1);
  }
  EXPECT_TRUE(lesson->_diceHighlightsRoot && lesson->_mathPath);
  // The lesson can ask for one more or one less, so both sets of wording are listed whichever
  // question a given level poses.
  phrases.insert(
      phrases.end(),
      {lesson->_taskExplanationPhrase2More, lesson->_taskExplanationPhrase2Less,
       lesson->_clickBoxWithOneMoreAudioName, lesson->_clickBoxWithOneLessAudioName,
       lesson->_clickBoxAndLetsSeeWhatNumberAudioName, lesson->_letsCountDotsTogetherAudioName,
       lesson->_thisNumberOneMoreAudioName, lesson->_soHereItIsAudioName,
       lesson->_thisNumberOneLessAudioName, lesson->_andOneMore});
  return phrases;
}

// Parrots and monkeys with their lighting overlays, the gates and the drum of the number
// ten-frame base.
std::vector<std::string> ExpectNumberByTenFrame(const MathChooseNumberByTenFrameActivity& lesson) {
  // The caller has already found the lesson and tested it for null, so this helper takes a
  // reference to the common base. It returns the base phrases for the difference and sum lessons
  // to extend.
  auto phrases = ExpectActivityBase(lesson);
  ExpectGates(lesson);
  // The highlight frames must pass the same test as the animals they cover, so they also start
  // with their ten cells disabled. A lit overlay at the start would give the count away.
  for (const auto& frame :
       {lesson._parrots, lesson._monkeys, lesson._parrotsHighlight, lesson._monkeysHighlight})
    ExpectTenFrame(frame);
  EXPECT_TRUE(lesson._crossTemplate && lesson._gatesHighlight);
  ExpectOwnDrum(lesson._numberTemplate, lesson._numbersLayout, lesson._numbersScroll);
  return phrases;
}

std::vector<std::string> ExpectDifference(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseNumberDifferenceByTenFrameActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectNumberByTenFrame(*lesson);
  // After these five fields come nine names made by formatting the template with n from 1 to 9.
  // The template text itself is not added, because only the formatted results are phrase names.
  phrases.insert(phrases.end(),
                 {lesson->_countAndTellDifferenceAudioName, lesson->_letsCountParrotsAudioName,
                  lesson->_letsCountMonkeysAudioName, lesson->_letsCompareAudioName,
                  lesson->_nowFindThisNumberAudioName});
  // The difference is named for every pair of the debug levels.
  for (int n = 1; n <= 9; ++n)
    phrases.push_back(Base::Format(lesson->_parrotsLessThanMonkeysAudioNameTemplate, n));
  return phrases;
}

std::vector<std::string> ExpectSum(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseNumberSumByTenFrameActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectNumberByTenFrame(*lesson);
  EXPECT_TRUE(lesson->_equation && lesson->_mathpath);
  phrases.insert(phrases.end(),
                 {lesson->_letsCountThemTogetherAudioName, lesson->_soThisIsHowManySumAudioName});
  return phrases;
}

// An apple shows its colour's picture, takes taps and drops on its collider and drags by its
// handle; its button tells the lesson of a tap.
void ExpectApple(const Ref<Apple>& apple) {
  // Leaving here skips only the one missing apple. The loops that call this helper go on to the
  // next basket or plate.
  ASSERT_TRUE(apple);
  EXPECT_TRUE(apple->_spriteRenderer && apple->_collider && apple->_draggableObject);
  // Three pictures are required even in a view with two baskets, since the apple's own picture
  // list does not depend on how many baskets the lesson offers.
  EXPECT_EQ(apple->_apples.size(), 3u);
  for (const auto& picture : apple->_apples) EXPECT_TRUE(picture);
  const auto button = apple->GetComponent<Button2D>();
  EXPECT_TRUE(button && button->_onButtonClick.GetPersistentEventCount() == 1);
}

std::vector<std::string> ExpectTenFrameWithColours(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathMakeTenFrameWithColorsActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_TRUE(lesson->_text && lesson->_tutorialText) << "the equations";
  // The number of baskets fixes the length of the lists checked below. Two baskets need 2 tutorial
  // colours, 5 phrases in the first list and 3 in the second; three baskets need 3, 6 and 4.
  const std::size_t baskets = lesson->_draggableApples.size();
  EXPECT_TRUE(baskets == 2 || baskets == 3);
  for (const auto& apple : lesson->_draggableApples) ExpectApple(apple);
  EXPECT_EQ(lesson->_dropPointApples.size(), 10u) << "a ten frame of plates";
  for (const auto& apple : lesson->_dropPointApples) {
    ExpectApple(apple);
    // ExpectApple has already reported a missing apple or renderer, so this guard only keeps the
    // extra check from dereferencing it. On a plate the apple object is present but its renderer
    // is off until an apple is put there.
    if (apple && apple->_spriteRenderer) {
      EXPECT_FALSE(apple->_spriteRenderer->Enabled()) << "an empty plate shows an apple";
    }
  }
  // The tutorial needs one point per plate. Comparing the two lists keeps them in step instead of
  // repeating the number ten.
  EXPECT_EQ(lesson->_tutorialPoints.size(), lesson->_dropPointApples.size());
  EXPECT_EQ(lesson->_tutorialPointColors.size(), baskets);
  EXPECT_EQ(lesson->_secondFailExplanationPhrase1.size(), baskets + 3);
  EXPECT_EQ(lesson->_secondFailExplanationPhrase2.size(), baskets + 1);
  for (const auto& monkey : lesson->_monkeys) {
    const auto parameters = AnimatorParameters(monkey);
    for (const char* name : {"Tap", "Result", "Idle", "Right"})
      EXPECT_NE(std::find(parameters.begin(), parameters.end(), name), parameters.end()) << name;
  }
  EXPECT_TRUE(lesson->_tutorial && lesson->_monkeySounds && lesson->_appleTakeSound &&
              lesson->_applePutSound);
  phrases.push_back(lesson->_firstFailExplanationPhrase);
  // Both explanation lists are appended whole, so a view with three baskets contributes two more
  // names than a view with two.
  phrases.insert(phrases.end(), lesson->_secondFailExplanationPhrase1.begin(),
                 lesson->_secondFailExplanationPhrase1.end());
  phrases.insert(phrases.end(), lesson->_secondFailExplanationPhrase2.begin(),
                 lesson->_secondFailExplanationPhrase2.end());
  return phrases;
}

// A buoy shows its number on its body, lifts through its animator and glows by its outline.
void ExpectBuoy(const Buoy& buoy) {
  EXPECT_TRUE(buoy._text && buoy._buoy && buoy._outline);
  const auto bools = AnimatorParameters(buoy._animator);
  EXPECT_NE(std::find(bools.begin(), bools.end(), "Active"), bools.end());
}

std::vector<std::string> ExpectBuoys(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathMoveBuoysRightPlaceActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  // The walk counts and cheers from the mascot's clip events, relayed to the lesson.
  const auto relay = lesson->_mossel ? lesson->_mossel->GetComponent<AnimationEventRelay>()
                                     : Ref<AnimationEventRelay>();
  // The relay must point at this very lesson instance. A relay that is present but aimed elsewhere
  // would play the clip while its events never reached the lesson.
  EXPECT_TRUE(relay && relay->_target == lesson);
  // The row count is the divisor in the checks below, so an empty list has to leave before them.
  // The phrases gathered from the base are still returned.
  if (lesson->_buoysRows.empty()) {
    ADD_FAILURE() << "no rows";
    return phrases;
  }
  // The places of the rows lie in one flat list, so its size has to divide evenly. With 2 rows, 20
  // places leave 0 and pass, while 21 leave 1 and fail.
  EXPECT_EQ(lesson->_pathBuoys.size() % lesson->_buoysRows.size(), 0u) << "rows of equal length";
  EXPECT_EQ(lesson->_draggableBuoys.size() % lesson->_buoysRows.size(), 0u);
  // There must be strictly fewer loose buoys than places, so that some numbers already stand in
  // the path and the child fills the gaps between them.
  EXPECT_LT(lesson->_draggableBuoys.size(), lesson->_pathBuoys.size());
  for (const auto& row : lesson->_buoysRows) EXPECT_TRUE(row.FallHeightPoint);
  for (const auto& place : lesson->_pathBuoys) {
    if (!place) {
      ADD_FAILURE() << "a missing entry";
      continue;
    }
    // A place on the path passes the common buoy check first and then needs two points of its own,
    // one for the drop and one for standing on.
    ExpectBuoy(*place);
    EXPECT_TRUE(place->_dropPoint && place->_standPoint);
  }
  for (const auto& buoy : lesson->_draggableBuoys) {
    if (!buoy) {
      ADD_FAILURE() << "a missing entry";
      continue;
    }
    ExpectBuoy(*buoy);
    // The draggable part may sit on a child of the buoy, so the search covers the hierarchy below
    // it and not just the buoy's own object.
    EXPECT_TRUE(buoy->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true))
        << "a loose buoy cannot be dragged";
  }
  // The walk waits on the mascot's states, which its triggers and bools reach.
  const auto parameters = AnimatorParameters(lesson->_mossel);
  for (const char* name : {"Jump", "Fall", "Idle", "JumpAndFall", "JumpAndWin", "Fun", "Sad"})
    EXPECT_NE(std::find(parameters.begin(), parameters.end(), name), parameters.end()) << name;
  const auto gull = AnimatorParameters(lesson->_gull);
  EXPECT_NE(std::find(gull.begin(), gull.end(), "Fly"), gull.end());
  EXPECT_TRUE(lesson->_finishPoint && lesson->_mathpath);
  // The number path has to match the length of one row, not of the whole list: 20 places in 2 rows
  // call for 10 numbers. The cast brings the unsigned quotient to the count's signed type.
  EXPECT_EQ(lesson->_mathpath->NumbersCount(),
            static_cast<int>(lesson->_pathBuoys.size() / lesson->_buoysRows.size()));
  phrases.insert(
      phrases.end(),
      {lesson->_letsLookAtNumbersAudioName, lesson->_whatBuoysShouldBeBetweenAudioName,
       lesson->_allNumbersGoInOrderAudioName, lesson->_nowPlaceBuoysWithCorrectNumbersAudioName});
  return phrases;
}

// The table is built on the first call and kept for the rest of the program, so the returned
// reference stays valid. A row holds the lesson's name, its bundle and the check for its view. The
// biggest and smallest rows share both a bundle and a check, so a change to that view affects two
// lessons.
const std::vector<ShippedLesson>& NumberLessons() {
  static const std::vector<ShippedLesson> lessons = {
      {"MathChooseNumberByCrystalsCounter", "classroom-activity-crystals", ExpectCrystals},
      {"MathChooseNumberMissingWithCounter", "classroom-activity-missing", ExpectMissingPart},
      {"MathChooseNumberLeftAfterSubtractionWithCounter", "classroom-activity-chameleon",
       ExpectChameleon},
      {"MathChooseBiggestByTenFrame", "classroom-activity-tenframes", ExpectBiggestSmallest},
      {"MathChooseSmallestByTenFrame", "classroom-activity-tenframes", ExpectBiggestSmallest},
      {"MathChooseNumberByDiceNumberPath", "classroom-activity-dice-path", ExpectDicePath},
      {"MathChooseNumberByDiceOneMoreOneLess", "classroom-activity-dice-more",
       ExpectDiceOneMoreOneLess},
      {"MathChooseTenFrameVoiceNumber", "classroom-activity-tenframe-voice", ExpectVoiceNumber},
      {"MathChooseNumberDifferenceByTenFrame", "classroom-activity-tenframe-difference",
       ExpectDifference},
      {"MathChooseNumberSumByTenFrame", "classroom-activity-tenframe-sum", ExpectSum},
      {"MathMoveBuoysRightPlace", "classroom-activity-buoys", ExpectBuoys},
      {"MathMakeTenFrameWithColors", "classroom-activity-tenframe-colours",
       ExpectTenFrameWithColours},
  };
  return lessons;
}

// Every number lesson ships in a bundle of its own with a descriptor that the debug menu can
// start (a debug level in a block), and a view whose root is the lesson with what it cannot run
// without; each phrase it names is in the section's localized bundle.
TEST_F(ClassroomContentTest, EveryNumberLessonShipsItsViewDescriptorAndPhrases) {
  // The table is the test's only input, so a new number lesson is covered by adding a row with a
  // check that returns its phrases. A phrase left out of that returned list is not passed on for
  // checking.
  ExpectShipped(NumberLessons());
}

}  // namespace
}  // namespace Velmoor::App::Classroom
