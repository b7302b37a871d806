// The dice lessons: the dice number path (with its path tile) and dice one more / one less, with
// the fields their view templates set and the handlers the templates bind.

#include "base/reflection/Builder.h"
#include "classroom/activities/kit/HorizontalLayoutGroup2D.h"
#include "classroom/activities/kit/HorizontalSlider2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/ColorNumber.h"
#include "classroom/activities/numbers/MathChooseNumberByDiceNumberPathActivity.h"
#include "classroom/activities/numbers/MathChooseNumberByDiceOneMoreOneLessActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/SelectableTextNumber.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom::detail {

// The path tile comes first, then two lessons with the same base but no field name in common, so a
// change to one list has no counterpart in the other.
void RegisterClassroomDiceLessonTypes(Base::Reflection::ModuleBuilder& module) {
  // Gives the tile two colours as fields, so a template can set the pair instead of the code
  // fixing it. The base is Number, not TextNumber as for the buoys.
  module.Class<ColorNumber>("Velmoor.App.Classroom.ColorNumber")
      .Base<Number>()
      .DefaultConstructor()
      .Field("_defaultColor", &ColorNumber::_defaultColor)
      .Field("_activeColor", &ColorNumber::_activeColor);

  using Path = MathChooseNumberByDiceNumberPathActivity;
  // The handlers take one argument each, under different names: "value" for NumberChangedHandler
  // and "number" for MoveSliderToNumber. Plate and highlight both have a separate rectangular
  // entry, so filling _gatesHighlight does not fill _gatesHighlightRectangular.
  module.Class<Path>("Velmoor.App.Classroom.MathChooseNumberByDiceNumberPathActivity")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_plate", &Path::_plate)
      .Field("_plateSquare", &Path::_plateSquare)
      .Field("_plateRectangular", &Path::_plateRectangular)
      .Field("_dice", &Path::_dice)
      .Field("_numberTemplate", &Path::_numberTemplate)
      .Field("_numbersLayout", &Path::_numbersLayout)
      .Field("_slider", &Path::_slider)
      .Field("_gatesHighlight", &Path::_gatesHighlight)
      .Field("_gatesHighlightRectangular", &Path::_gatesHighlightRectangular)
      .Field("_numbersSound", &Path::_numbersSound)
      .Field("_lookHowManyCrystalAreOnGateAudioName", &Path::_lookHowManyCrystalAreOnGateAudioName)
      .Field("_moveTurtleToNumberAudioName", &Path::_moveTurtleToNumberAudioName)
      .Field("_letsCountCrystalsTogetherAudioName", &Path::_letsCountCrystalsTogetherAudioName)
      .Method("NumberChangedHandler", &Path::NumberChangedHandler, {"value"})
      .Method("MoveSliderToNumber", &Path::MoveSliderToNumber, {"number"});

  using OneMore = MathChooseNumberByDiceOneMoreOneLessActivity;
  // _andOneMore lacks the AudioName ending of the phrases above it, and _mathPath has a capital P
  // where the buoys lesson has _mathpath. The strings follow the members letter for letter, so
  // copy them when writing a template. More and less have entries of their own, for instance
  // _taskExplanationPhrase2More and _taskExplanationPhrase2Less. The blink is entered as two
  // methods, NumbersBlink and StopNumbersBlink, so a template that binds the first has to bind the
  // second separately.
  module.Class<OneMore>("Velmoor.App.Classroom.MathChooseNumberByDiceOneMoreOneLessActivity")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_numbers", &OneMore::_numbers)
      .Field("_text", &OneMore::_text)
      .Field("_cube1", &OneMore::_cube1)
      .Field("_cube2", &OneMore::_cube2)
      .Field("_cubeButton", &OneMore::_cubeButton)
      .Field("_taskExplanationPhrase2More", &OneMore::_taskExplanationPhrase2More)
      .Field("_taskExplanationPhrase2Less", &OneMore::_taskExplanationPhrase2Less)
      .Field("_mathPath", &OneMore::_mathPath)
      .Field("_diceHighlightsRoot", &OneMore::_diceHighlightsRoot)
      .Field("_diceHighlights", &OneMore::_diceHighlights)
      .Field("_numberButtonSound", &OneMore::_numberButtonSound)
      .Field("_diceSound", &OneMore::_diceSound)
      .Field("_clickBoxWithOneMoreAudioName", &OneMore::_clickBoxWithOneMoreAudioName)
      .Field("_clickBoxWithOneLessAudioName", &OneMore::_clickBoxWithOneLessAudioName)
      .Field("_clickBoxAndLetsSeeWhatNumberAudioName",
             &OneMore::_clickBoxAndLetsSeeWhatNumberAudioName)
      .Field("_letsCountDotsTogetherAudioName", &OneMore::_letsCountDotsTogetherAudioName)
      .Field("_thisNumberOneMoreAudioName", &OneMore::_thisNumberOneMoreAudioName)
      .Field("_soHereItIsAudioName", &OneMore::_soHereItIsAudioName)
      .Field("_thisNumberOneLessAudioName", &OneMore::_thisNumberOneLessAudioName)
      .Field("_andOneMore", &OneMore::_andOneMore)
      .Method("CubeButtonClickHandler", &OneMore::CubeButtonClickHandler)
      .Method("NumbersBlink", &OneMore::NumbersBlink)
      .Method("StopNumbersBlink", &OneMore::StopNumbersBlink);
}

}  // namespace Velmoor::App::Classroom::detail
