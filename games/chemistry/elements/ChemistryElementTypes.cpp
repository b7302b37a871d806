/*
 * Enters the element games, the rotating handle and one nested enum into a reflection module under
 * text names. RegisterChemistryElementTypes is the way in and hands the same builder to four
 * helpers, one for each group. A class chain gives the base class, the default constructor, then
 * fields and methods as pairs of a string and a member pointer. The compiler checks the pointer
 * but not the string, so a renamed member breaks the build here while a mistyped string goes
 * through.
 */
#include "base/reflection/Builder.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"
#include "games/chemistry/elements/CalciumWaterChemistryMiniGame.h"
#include "games/chemistry/elements/FluorineChemistryMiniGame.h"
#include "games/chemistry/elements/FluorineWaterChemistryMiniGame.h"
#include "games/chemistry/elements/NatriumChemistryMiniGame.h"
#include "games/chemistry/elements/NatriumWaterChemistryMiniGame.h"
#include "games/chemistry/lab/RotatorHandlerUI.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "shell/app/widgets/small/BlendableVolumeChanger.h"

namespace Velmoor::App::Chemistry::detail {

namespace {

// TotalRotation goes in beside the underscored fields although it is also live state:
// FluorineChemistryMiniGame reads it in Update as the turn made so far, through the "_rotator"
// reference registered in RegisterFluorine.
void RegisterRotator(Base::Reflection::ModuleBuilder& module) {
  module.Class<RotatorHandlerUI>("Velmoor.App.Chemistry.RotatorHandlerUI")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_rotationCenter", &RotatorHandlerUI::_rotationCenter)
      .Field("_dragger", &RotatorHandlerUI::_dragger)
      .Field("_rotator", &RotatorHandlerUI::_rotator)
      .Field("_smoothTime", &RotatorHandlerUI::_smoothTime)
      .Field("_rotationInitialAngle", &RotatorHandlerUI::_rotationInitialAngle)
      .Field("TotalRotation", &RotatorHandlerUI::TotalRotation);
}

// These fields are the public references of the class. Its water level, flow and calcification are
// private, so a member pointer to them would not compile in this free function.
// ReportCalciumInWater needs its name here because the asset's landing event calls it; the two
// click handlers, which take pointer event data, are not registered.
void RegisterCalcium(Base::Reflection::ModuleBuilder& module) {
  using Calcium = CalciumWaterChemistryMiniGame;
  module.Class<Calcium>("Velmoor.App.Chemistry.CalciumWaterChemistryMiniGame")
      .Base<LaboratoryInstrumentBase>()
      .DefaultConstructor()
      .Field("_elementNotInWater", &Calcium::_elementNotInWater)
      .Field("_craneButton", &Calcium::_craneButton)
      .Field("_waterDischargeButton", &Calcium::_waterDischargeButton)
      .Field("_animator", &Calcium::_animator)
      .Field("_valveBone", &Calcium::_valveBone)
      .Field("_waterFlowSound", &Calcium::_waterFlowSound)
      .Field("_rotateSound", &Calcium::_rotateSound)
      .Field("_releaseWaterSound", &Calcium::_releaseWaterSound)
      .Field("_calcifiedSound", &Calcium::_calcifiedSound)
      .Field("_hand", &Calcium::_hand)
      .Method("ReportCalciumInWater", &Calcium::ReportCalciumInWater);
}

// Neither Fluorine class derives from the other: the experiment is a plain MonoBehaviour, the
// laboratory instrument builds on LaboratoryInstrumentBase. A default-constructed experiment
// starts with a push start of 0.2, a target of -1440 degrees and a finish delay of 3 seconds.
void RegisterFluorine(Base::Reflection::ModuleBuilder& module) {
  using Fluorine = FluorineChemistryMiniGame;
  module.Class<Fluorine>("Velmoor.App.Chemistry.FluorineChemistryMiniGame")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_animator", &Fluorine::_animator)
      .Field("_characterCollider", &Fluorine::_characterCollider)
      .Field("_rotator", &Fluorine::_rotator)
      .Field("_pushCharSound", &Fluorine::_pushCharSound)
      .Field("_pushParamStart", &Fluorine::_pushParamStart)
      .Field("_targetRotationAngle", &Fluorine::_targetRotationAngle)
      .Field("_finishDelay", &Fluorine::_finishDelay)
      .Method("OnStartRotatingHandler", &Fluorine::OnStartRotatingHandler)
      .Method("OnCatched", &Fluorine::OnCatched);
  using Water = FluorineWaterChemistryMiniGame;
  // The methods named here are the tap and the asset's animation events. Play, Pause,
  // StartLostFocus and Hide are virtual overrides, so calls through the base class reach them
  // without an entry.
  module.Class<Water>("Velmoor.App.Chemistry.FluorineWaterChemistryMiniGame")
      .Base<LaboratoryInstrumentBase>()
      .DefaultConstructor()
      .Field("_animator", &Water::_animator)
      .Field("_characterCollider", &Water::_characterCollider)
      .Field("_blowSound", &Water::_blowSound)
      .Field("_hand", &Water::_hand)
      .Method("OnStandingStart", &Water::OnStandingStart)
      .Method("OnCharacterClick", &Water::OnCharacterClick)
      .Method("OnBlowStart", &Water::OnBlowStart)
      .Method("OnBlowEnd", &Water::OnBlowEnd);
}

// The alias Water stands for a different class here than in RegisterFluorine; each alias ends with
// its function, so a chain moved from one to the other would bind to the wrong class.
void RegisterNatrium(Base::Reflection::ModuleBuilder& module) {
  using Natrium = NatriumChemistryMiniGame;
  module.Class<Natrium>("Velmoor.App.Chemistry.NatriumChemistryMiniGame")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_animator", &Natrium::_animator)
      .Field("_characterCollider", &Natrium::_characterCollider)
      .Field("_crystals", &Natrium::_crystals)
      .Field("_hand", &Natrium::_hand)
      .Field("_runSound", &Natrium::_runSound)
      .Field("_crystalHitSounds", &Natrium::_crystalHitSounds)
      .Field("_crystalDestroyedSound", &Natrium::_crystalDestroyedSound)
      .Field("_finishDelay", &Natrium::_finishDelay)
      .Method("OnCrystalClick", &Natrium::OnCrystalClick)
      .Method("OnStartIdleInCrystal", &Natrium::OnStartIdleInCrystal)
      .Method("OnCaught", &Natrium::OnCaught);
  using Water = NatriumWaterChemistryMiniGame;
  // The enum is nested in the class, and its text name shows that with a dot where C++ has a
  // double colon. Enumerators are listed by hand: a new state has no name in the module until it
  // gets its own Value line.
  module
      .Enum<Water::NatriumState>("Velmoor.App.Chemistry.NatriumWaterChemistryMiniGame.NatriumState")
      .Value(Water::NatriumState::Standing, "Standing")
      .Value(Water::NatriumState::Dissolving, "Dissolving")
      .Value(Water::NatriumState::Dissolved, "Dissolved")
      .Value(Water::NatriumState::Flushing, "Flushing");
  module.Class<Water>("Velmoor.App.Chemistry.NatriumWaterChemistryMiniGame")
      .Base<LaboratoryInstrumentBase>()
      .DefaultConstructor()
      .Field("_waterIncrease", &Water::_waterIncrease)
      .Field("_waterMediumLevel", &Water::_waterMediumLevel)
      .Field("_waterNatriumLevelIncrease", &Water::_waterNatriumLevelIncrease)
      .Field("_flushingTime", &Water::_flushingTime)
      .Field("_animator", &Water::_animator)
      .Field("_characterCollider", &Water::_characterCollider)
      .Field("_buttonCollider", &Water::_buttonCollider)
      .Field("_valveBone", &Water::_valveBone)
      .Field("_valveHintDelay", &Water::_valveHintDelay)
      .Field("_buttonHintDelay", &Water::_buttonHintDelay)
      .Field("_hand", &Water::_hand)
      .Field("_waterFlowSound", &Water::_waterFlowSound)
      .Field("_valveTurnSound", &Water::_valveTurnSound)
      .Field("_waterFlushSound", &Water::_waterFlushSound)
      .Field("_touchedGlassSound", &Water::_touchedGlassSound)
      .Field("_touchedWaterSound", &Water::_touchedWaterSound)
      .Field("_dissolvedInWaterSound", &Water::_dissolvedInWaterSound)
      .Method("OnValveDragStart", &Water::OnValveDragStart)
      .Method("OnValveDragEnd", &Water::OnValveDragEnd)
      .Method("OnCharacterClick", &Water::OnCharacterClick)
      .Method("OnCharacterTouchedWater", &Water::OnCharacterTouchedWater)
      .Method("OnStandingStart", &Water::OnStandingStart)
      .Method("OnFlushClick", &Water::OnFlushClick)
      .Method("EnableFlushButton", &Water::EnableFlushButton);
}

}  // namespace

// The helpers sit in an unnamed namespace and cannot be called from other sources, so a new one
// must be added to this list or its types stay unregistered.
void RegisterChemistryElementTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterRotator(module);
  RegisterCalcium(module);
  RegisterFluorine(module);
  RegisterNatrium(module);
}

}  // namespace Velmoor::App::Chemistry::detail
