/*
 * Describes the chemistry experiments to the reflection module, so that their types, fields and
 * methods can be found by name. RegisterChemistryExperimentTypes hands one ModuleBuilder to a
 * helper per experiment, and each helper pairs text names with C++ types and member pointers. The
 * helpers keep no state of their own and sit in an unnamed namespace, which leaves that one
 * function as the way in.
 */
#include "base/reflection/Builder.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"
#include "games/chemistry/experiments/ChemistryFindBromine.h"
#include "games/chemistry/experiments/ChemistryMagnet.h"
#include "games/chemistry/experiments/ChemistryWater.h"
#include "games/chemistry/experiments/MercuryChemistryMiniGame.h"
#include "games/chemistry/experiments/PhosphorusChemistryMiniGame.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::App::Chemistry::detail {

namespace {

// The compiler checks the member pointers in these helpers but not the strings. Renaming a C++
// member forces an edit to the pointer, while a forgotten or misspelt string still builds and only
// shows when something looks the name up.
void RegisterBromine(Base::Reflection::ModuleBuilder& module) {
  using Magnifier = ChemistryFindBromineMagnifier;
  // The members named here must be accessible from this free function: making _center private
  // without a friend declaration would stop the build.
  module.Class<Magnifier>("Velmoor.App.Chemistry.ChemistryFindBromineMagnifier")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_center", &Magnifier::_center)
      .Field("_camera", &Magnifier::_camera)
      .Field("_dragCollider2D", &Magnifier::_dragCollider2D)
      .Field("_miniGameInformer", &Magnifier::_miniGameInformer)
      .Field("_magnifierAnimator", &Magnifier::_magnifierAnimator)
      .Method("CommandAllowDrag", &Magnifier::CommandAllowDrag)
      .Method("CommandDenyDrag", &Magnifier::CommandDenyDrag)
      .Method("MoveBack", &Magnifier::MoveBack);
  using Bromine = ChemistryFindBromine;
  // Pointer and text are matched by hand on every line. If _minDistance and _maxDistance have the
  // same type, swapping their pointers would compile and quietly exchange the two values. No
  // method is registered for this class, so this entry offers none by name.
  module.Class<Bromine>("Velmoor.App.Chemistry.ChemistryFindBromine")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_magnifier", &Bromine::_magnifier)
      .Field("_bromineTransform", &Bromine::_bromineTransform)
      .Field("_bromineAnimator", &Bromine::_bromineAnimator)
      .Field("_minDistance", &Bromine::_minDistance)
      .Field("_maxDistance", &Bromine::_maxDistance)
      .Field("_arrowHand", &Bromine::_arrowHand);
}

void RegisterMercury(Base::Reflection::ModuleBuilder& module) {
  using Mercury = MercuryChemistryMiniGame;
  using Drop = Mercury::BallDescritor;
  // The enumerators are listed one by one, so a new BallState has no registered name until it gets
  // a Value line here. Nested types take a dot after the outer class name where C++ writes two
  // colons.
  module.Enum<Mercury::BallState>("Velmoor.App.Chemistry.MercuryChemistryMiniGame.BallState")
      .Value(Mercury::BallState::Idle, "Idle")
      .Value(Mercury::BallState::Magneting, "Magneting")
      .Value(Mercury::BallState::Magneted, "Magneted");
  // A plain struct, so it names no base, unlike the classes here. The spelling of BallDescritor is
  // the same in the C++ name and in the text; changing one does not change the other.
  module.Struct<Drop>("Velmoor.App.Chemistry.MercuryChemistryMiniGame.BallDescritor")
      .DefaultConstructor()
      .Field("_ball", &Drop::_ball)
      .Field("_shadow", &Drop::_shadow)
      .Field("_bone", &Drop::_bone);
  // Listing a field exposes the member itself and not a copy of its default, so defaults stay in
  // the class and need no upkeep here. Changing a member's type needs no edit to its name either,
  // since the pointer carries the type.
  module.Class<Mercury>("Velmoor.App.Chemistry.MercuryChemistryMiniGame")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_animator", &Mercury::_animator)
      .Field("_charCollider", &Mercury::_charCollider)
      .Field("_onBallsHideEvent", &Mercury::_onBallsHideEvent)
      .Field("_onBallStartMagneted", &Mercury::_onBallStartMagneted)
      .Field("_magnetAnimator", &Mercury::_magnetAnimator)
      .Field("_magnetCenter", &Mercury::_magnetCenter)
      .Field("_balls", &Mercury::_balls)
      .Field("_magnetMoveSound", &Mercury::_magnetMoveSound)
      .Field("_mercuryDropToBallsSound", &Mercury::_mercuryDropToBallsSound)
      .Field("_hand", &Mercury::_hand)
      .Field("_arrowHand", &Mercury::_arrowHand)
      .Field("_arrowHandTarget", &Mercury::_arrowHandTarget)
      .Field("_magnetReturnTime", &Mercury::_magnetReturnTime)
      .Field("_magnetRadius", &Mercury::_magnetRadius)
      .Field("_magnetingSpeed", &Mercury::_magnetingSpeed)
      .Method("PlayFallDownToDropsSound", &Mercury::PlayFallDownToDropsSound)
      .Method("OnBallsEndDropping", &Mercury::OnBallsEndDropping)
      .Method("OnMercuryClick", &Mercury::OnMercuryClick);
}

void RegisterMagnet(Base::Reflection::ModuleBuilder& module) {
  using Part = ChemistryMagnetPart;
  // An overload of AllowPlacing would make the bare member pointer ambiguous, and this line would
  // then need a cast to pick one. The same goes for the other methods registered by name in this
  // unit.
  module.Class<Part>("Velmoor.App.Chemistry.ChemistryMagnetPart")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_startTransform", &Part::_startTransform)
      .Field("_mistakeArea", &Part::_mistakeArea)
      .Field("_hintDelay", &Part::_hintDelay)
      .Field("_targetReached", &Part::_targetReached)
      .Method("AllowPlacing", &Part::AllowPlacing);
  using Magnet = ChemistryMagnet;
  // DefaultConstructor needs a constructor that takes no arguments. Adding one with parameters to
  // a registered type removes the implicit default, so an explicit default has to stay beside it.
  module.Class<Magnet>("Velmoor.App.Chemistry.ChemistryMagnet")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_minValue", &Magnet::_minValue)
      .Field("_maxValue", &Magnet::_maxValue)
      .Field("_attractValues", &Magnet::_attractValues)
      .Field("_attractRange", &Magnet::_attractRange)
      .Field("_stepValue", &Magnet::_stepValue)
      .Field("_elementAnimator", &Magnet::_elementAnimator)
      .Field("_hiddenFePs", &Magnet::_hiddenFePs)
      .Field("_startHiddenFePs", &Magnet::_startHiddenFePs)
      .Field("_endHiddenFePs", &Magnet::_endHiddenFePs)
      .Field("_hiddenFePsSpeed", &Magnet::_hiddenFePsSpeed)
      .Field("_magnetParticleSystems", &Magnet::_magnetParticleSystems)
      .Field("_allPartsAdded", &Magnet::_allPartsAdded)
      .Field("_hiddenFeAudioSource", &Magnet::_hiddenFeAudioSource)
      .Field("_magnetMoveAudioSource", &Magnet::_magnetMoveAudioSource)
      .Field("_hand", &Magnet::_hand)
      .Field("_arrowHand", &Magnet::_arrowHand)
      .Field("_arrowHandTarget", &Magnet::_arrowHandTarget)
      .Method("PartAdded", &Magnet::PartAdded)
      .Method("OnJumpedInPile", &Magnet::OnJumpedInPile)
      .Method("OnCatched", &Magnet::OnCatched)
      .Method("MoveUp", &Magnet::MoveUp)
      .Method("MoveDown", &Magnet::MoveDown);
}

void RegisterWater(Base::Reflection::ModuleBuilder& module) {
  using Water = ChemistryWater;
  // The two limits end in an underscore, while the other fields begin with one. The text follows
  // the members exactly: a lookup of "_minValue" finds the field of ChemistryMagnet, but on this
  // class the name is "minValue_".
  module.Class<Water>("Velmoor.App.Chemistry.ChemistryWater")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("minValue_", &Water::minValue_)
      .Field("maxValue_", &Water::maxValue_)
      .Field("_elementAnimator", &Water::_elementAnimator)
      .Field("_aggregatedParameters", &Water::_aggregatedParameters)
      .Field("_pressOnWaterEffect", &Water::_pressOnWaterEffect)
      .Field("_pressOnWaterAudioSource", &Water::_pressOnWaterAudioSource)
      .Field("_autoPressEffectOffDistance", &Water::_autoPressEffectOffDistance)
      .Field("_waterRenderer", &Water::_waterRenderer)
      .Field("_clickWaterCollider", &Water::_clickWaterCollider)
      .Field("_helpDelay", &Water::_helpDelay)
      .Field("_leftValve", &Water::_leftValve)
      .Field("_rightValve", &Water::_rightValve)
      .Field("_helpHandPrefab", &Water::_helpHandPrefab)
      .Field("_hydrogenPosition", &Water::_hydrogenPosition)
      .Method("OnClickedValve", &Water::OnClickedValve)
      .Method("OnCatch", &Water::OnCatch);
}

void RegisterPhosphorus(Base::Reflection::ModuleBuilder& module) {
  using Phosphorus = PhosphorusChemistryMiniGame;
  using Wire = Phosphorus::WireDescriptor;
  // The struct has its own full name under the outer class, separate from the _wireDescriptors
  // field below. A member added to WireDescriptor stays unknown to the module until it is listed
  // here.
  module.Struct<Wire>("Velmoor.App.Chemistry.PhosphorusChemistryMiniGame.WireDescriptor")
      .DefaultConstructor()
      .Field("_collider", &Wire::_collider)
      .Field("_triggerName", &Wire::_triggerName);
  // The event handlers are listed under their exact C++ spelling, OnToFastDrag included, so a name
  // used elsewhere has to match it letter for letter. The two petard handlers are separate
  // entries; there is no shared one that takes a number.
  module.Class<Phosphorus>("Velmoor.App.Chemistry.PhosphorusChemistryMiniGame")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_notSoFast", &Phosphorus::_notSoFast)
      .Field("_match", &Phosphorus::_match)
      .Field("_animator", &Phosphorus::_animator)
      .Field("_matchBoxAnimator", &Phosphorus::_matchBoxAnimator)
      .Field("_charCollider", &Phosphorus::_charCollider)
      .Field("_onMatchFireOnEvent", &Phosphorus::_onMatchFireOnEvent)
      .Field("_onMatchFireOffEvent", &Phosphorus::_onMatchFireOffEvent)
      .Field("_onWickFireOnEvent", &Phosphorus::_onWickFireOnEvent)
      .Field("_charJumpOutDelay", &Phosphorus::_charJumpOutDelay)
      .Field("_hand", &Phosphorus::_hand)
      .Field("_arrowHand", &Phosphorus::_arrowHand)
      .Field("_petardBangSound", &Phosphorus::_petardBangSound)
      .Field("_wireDescriptors", &Phosphorus::_wireDescriptors)
      .Method("OnMatchBoxClick", &Phosphorus::OnMatchBoxClick)
      .Method("OnToFastDrag", &Phosphorus::OnToFastDrag)
      .Method("OnPhosphorusClick", &Phosphorus::OnPhosphorusClick)
      .Method("OnPetard1Click", &Phosphorus::OnPetard1Click)
      .Method("OnPetard2Click", &Phosphorus::OnPetard2Click);
}

}  // namespace

// A new experiment needs both a helper above and a call here. A helper that is never called still
// builds, at most with a warning about an unused function, and its types stay out of the module.
void RegisterChemistryExperimentTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterBromine(module);
  RegisterMercury(module);
  RegisterMagnet(module);
  RegisterWater(module);
  RegisterPhosphorus(module);
}

}  // namespace Velmoor::App::Chemistry::detail
