/*
 * Describes the cooking and feeding views to the reflection builder, so that their types, fields
 * and methods can be found by name. For each view a helper registers the nested types first and
 * then the view class with its base, default constructor, fields and methods. Each entry pairs a
 * string with a C++ member: the compiler checks the member, but not that the string matches it.
 * The one function visible outside runs both helpers on the builder it is given.
 */
#include "base/reflection/Builder.h"
#include "games/cafe/CafeCutleryItem.h"
#include "games/cafe/CafeSceneProps.h"
#include "games/cafe/detail/CafeTypeParts.h"
#include "games/cafe/play/CookingMiniGameCafeInformer.h"
#include "games/cafe/play/FeedingMiniGameCafeInformer.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PathComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/ui/MonoInformerBase.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::Cafe::detail {

namespace {

// Nested types are registered under the outer name, a plus sign and the inner name, as in
// CookingMiniGameCafeInformer+CookingState. The alias View shortens only the C++ side; the strings
// are written out in full and do not follow a rename of the class.
void RegisterCookingView(Base::Reflection::ModuleBuilder& m) {
  using View = CookingMiniGameCafeInformer;
  // Each name is bound to the enumerator itself and not to a written number, so reordering the
  // enum in its header keeps these pairs right. An enumerator added there is unknown to reflection
  // until it gets a Value line here.
  m.Enum<View::CookingState>("Velmoor.Cafe.CookingMiniGameCafeInformer+CookingState")
      .Value(View::CookingState::None, "None")
      .Value(View::CookingState::IngredientChoice, "IngredientChoice")
      .Value(View::CookingState::Cooking, "Cooking")
      .Value(View::CookingState::Reseting, "Reseting")
      .Value(View::CookingState::MealChoice, "MealChoice")
      .Value(View::CookingState::PlateChoice, "PlateChoice")
      .Value(View::CookingState::ReadyToServe, "ReadyToServe")
      .Value(View::CookingState::Waiting, "Waiting");
  // Both members are registered by pointer, so changing a member's type needs no edit here, while
  // renaming one breaks the build until the pointer is updated.
  m.Struct<View::SmileDescriptor>("Velmoor.Cafe.CookingMiniGameCafeInformer+SmileDescriptor")
      .DefaultConstructor()
      .Field("Sprite", &View::SmileDescriptor::Sprite)
      .Field("Target", &View::SmileDescriptor::Target);
  // The string, not the C++ identifier, is the name reflection sees: after renaming Object in the
  // header, changing only the pointer here keeps the registered name as it was.
  m.Struct<View::BackgroundSet>("Velmoor.Cafe.CookingMiniGameCafeInformer+BackgroundSet")
      .DefaultConstructor()
      .Field("Name", &View::BackgroundSet::Name)
      .Field("Object", &View::BackgroundSet::Object);
  // The member pointers are taken in a free function, so these fields and methods must be
  // accessible from outside the class; making one private would stop this from compiling. A new
  // field needs its own line here to be found by name. The methods at the end are those that can
  // be looked up by name. CommandCook is also called directly, by the cooking controller on the
  // screen's Cook event, whereas StartCookingGame and CreateTimeOfDay are called only from C++ in
  // that controller and have no entry here.
  m.Class<View>("Velmoor.Cafe.CookingMiniGameCafeInformer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor()
      .Field("_handTemplate", &View::_handTemplate)
      .Field("_handOnIngredientDelay", &View::_handOnIngredientDelay)
      .Field("_mealHand", &View::_mealHand)
      .Field("_handOnMealTutorialDelay", &View::_handOnMealTutorialDelay)
      .Field("_handOnMealDelay", &View::_handOnMealDelay)
      .Field("_pot", &View::_pot)
      .Field("_potAnimator", &View::_potAnimator)
      .Field("_potButton", &View::_potButton)
      .Field("_mealBase", &View::_mealBase)
      .Field("_badFoodEffect", &View::_badFoodEffect)
      .Field("_ingredientFlyArcHeight", &View::_ingredientFlyArcHeight)
      .Field("_ingredientFlyArcSpeed", &View::_ingredientFlyArcSpeed)
      .Field("_platePosition", &View::_platePosition)
      .Field("_ingredientPopUp", &View::_ingredientPopUp)
      .Field("_mealPopUp", &View::_mealPopUp)
      .Field("_newIngredientContainer", &View::_newIngredientContainer)
      .Field("_newMealContainer", &View::_newMealContainer)
      .Field("_newEntrySound", &View::_newEntrySound)
      .Field("_idleRange", &View::_idleRange)
      .Field("_scaleAnimator", &View::_scaleAnimator)
      .Field("_liquidSpices", &View::_liquidSpices)
      .Field("_solidSpices", &View::_solidSpices)
      .Field("_smileTemplate", &View::_smileTemplate)
      .Field("_smileFlightTime", &View::_smileFlightTime)
      .Field("_smileXJitter", &View::_smileXJitter)
      .Field("_smileRise", &View::_smileRise)
      .Field("_smileBetweenDelay", &View::_smileBetweenDelay)
      .Field("_smiles", &View::_smiles)
      .Field("_menuStands", &View::_menuStands)
      .Field("_conveyorCurve", &View::_conveyorCurve)
      .Field("_conveyorPath", &View::_conveyorPath)
      .Field("_conveyorSpeed", &View::_conveyorSpeed)
      .Field("_fastConveyorSpeed", &View::_fastConveyorSpeed)
      .Field("_conveyorTextureSpeedCoef", &View::_conveyorTextureSpeedCoef)
      .Field("_backgrounds", &View::_backgrounds)
      .Field("_conveyorSound", &View::_conveyorSound)
      .Field("_ingredientTapSound", &View::_ingredientTapSound)
      .Field("_ingredientDropSound", &View::_ingredientDropSound)
      .Field("_multitoolWorkingSound", &View::_multitoolWorkingSound)
      .Field("_multitoolFinishedSound", &View::_multitoolFinishedSound)
      .Field("_scaleMovingSound", &View::_scaleMovingSound)
      .Field("_scaleReductionSound", &View::_scaleReductionSound)
      .Field("_liquidSpicesSound", &View::_liquidSpicesSound)
      .Field("_solidSpicesSound", &View::_solidSpicesSound)
      .Field("_welcomeSpeech", &View::_welcomeSpeech)
      .Field("_breakfastSpeeches", &View::_breakfastSpeeches)
      .Field("_lunchSpeeches", &View::_lunchSpeeches)
      .Field("_dinnerSpeeches", &View::_dinnerSpeeches)
      .Field("_dishSpoiledSpeeches", &View::_dishSpoiledSpeeches)
      .Field("_goodIngredientSpeeches", &View::_goodIngredientSpeeches)
      .Field("_neutralIngredientSpeeches", &View::_neutralIngredientSpeeches)
      .Field("_badIngredientSpeeches", &View::_badIngredientSpeeches)
      .Method("OnPlateMenuClicked", &View::OnPlateMenuClicked)
      .Method("OnCharachterClicked", &View::OnCharachterClicked)
      .Method("CommandCook", &View::CommandCook)
      .Method("OnSpiceDragStarted", &View::OnSpiceDragStarted)
      .Method("OnSpiceDragEnded", &View::OnSpiceDragEnded);
}

// Follows the same pattern as the cooking view, with its own View alias; the alias is local to
// each function, so the two do not clash.
void RegisterFeedingView(Base::Reflection::ModuleBuilder& m) {
  using View = FeedingMiniGameCafeInformer;
  // The struct's default constructor is registered along with its fields, so MealUsageSprite has
  // to stay default constructible.
  m.Struct<View::MealUsageSprite>("Velmoor.Cafe.FeedingMiniGameCafeInformer+MealUsageSprite")
      .DefaultConstructor()
      .Field("Usage", &View::MealUsageSprite::Usage)
      .Field("Sprite", &View::MealUsageSprite::Sprite);
  // The registered methods are the click and drag handlers. StartFeedingMeal is absent because
  // FeedingCafeState calls it directly on the view, so renaming it affects C++ callers but no
  // registered name. Renaming a handler such as OnSpoonClicked means updating its pointer here,
  // while its string can stay the same for anything that looks it up.
  m.Class<View>("Velmoor.Cafe.FeedingMiniGameCafeInformer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor()
      .Field("_startDelay", &View::_startDelay)
      .Field("_tutorialHand", &View::_tutorialHand)
      .Field("_cutleryButtonTipDelayTutorial", &View::_cutleryButtonTipDelayTutorial)
      .Field("_wrongCutleryTipDelay", &View::_wrongCutleryTipDelay)
      .Field("_wrongCutleryMessageDelay", &View::_wrongCutleryMessageDelay)
      .Field("_tutorialArrow", &View::_tutorialArrow)
      .Field("_characterPosition", &View::_characterPosition)
      .Field("_spoon", &View::_spoon)
      .Field("_fork", &View::_fork)
      .Field("_paw", &View::_paw)
      .Field("_napkin", &View::_napkin)
      .Field("_napkinAnimator", &View::_napkinAnimator)
      .Field("_hand", &View::_hand)
      .Field("_mealPosition", &View::_mealPosition)
      .Field("_spoonButton", &View::_spoonButton)
      .Field("_forkButton", &View::_forkButton)
      .Field("_pawButton", &View::_pawButton)
      .Field("_bubbleRightPicture", &View::_bubbleRightPicture)
      .Field("_bubbleLeftContainer", &View::_bubbleLeftContainer)
      .Field("_bubbleAnimator", &View::_bubbleAnimator)
      .Field("_bubbleEatStep", &View::_bubbleEatStep)
      .Field("_bubbleEatStepEnd", &View::_bubbleEatStepEnd)
      .Field("_eatStepsMax", &View::_eatStepsMax)
      .Field("_plateCollider", &View::_plateCollider)
      .Field("_positiveQualityStart", &View::_positiveQualityStart)
      .Field("_mealUsageSprites", &View::_mealUsageSprites)
      .Field("_napkinTakeSound", &View::_napkinTakeSound)
      .Field("_napkinWipeSound", &View::_napkinWipeSound)
      .Method("OnSpoonClicked", &View::OnSpoonClicked)
      .Method("OnForkClicked", &View::OnForkClicked)
      .Method("OnPawClicked", &View::OnPawClicked)
      .Method("CutleryStartDrag", &View::CutleryStartDrag)
      .Method("CutleryDrag", &View::CutleryDrag)
      .Method("CutleryEndDrag", &View::CutleryEndDrag)
      .Method("OnLampClicked", &View::OnLampClicked);
}

}  // namespace

// The helpers have internal linkage, so other source files can reach them only through this
// function. A further view needs its own helper and a call here, or its types are never
// registered.
void RegisterCafePlayTypes(Base::Reflection::ModuleBuilder& module) {
  // The two calls share nothing but the builder, and neither helper names a type that the other
  // registers.
  RegisterCookingView(module);
  RegisterFeedingView(module);
}

}  // namespace Velmoor::Cafe::detail
