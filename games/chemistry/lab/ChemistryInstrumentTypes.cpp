/*
 * Describes the laboratory's instruments and the element-specific components to the reflection
 * module, so that objects can be built and filled by name. Each entry gives a type its full name,
 * its base, a default constructor, the fields that data may set and the methods that may be called
 * by name. The includes supply the full types behind the referenced fields, which headers such as
 * ChemistryBattery.h only forward-declare. The single public function at the end runs three
 * helpers, one for the standard instruments and two for single elements. Nothing here creates an
 * instrument.
 */
#include "base/reflection/Builder.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/Sound.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"
#include "games/chemistry/elements/AurumChemistryBurner.h"
#include "games/chemistry/elements/AurumChemistryMiniGame.h"
#include "games/chemistry/elements/PhosphorusChemistryBurner.h"
#include "games/chemistry/elements/PhosphorusChemistryLight.h"
#include "games/chemistry/lab/ChemistryBattery.h"
#include "games/chemistry/lab/ChemistryBurner.h"
#include "games/chemistry/lab/ChemistryMakeMachine.h"
#include "games/chemistry/lab/ChemistryTeleport.h"
#include "games/chemistry/lab/LaboratoryInstrumentEventHook.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::App::Chemistry::detail {

namespace {

// The strings are the names that data uses, separate from the C++ identifiers: renaming a member
// in code must leave its string as it is, or stored values no longer find it. A using alias only
// shortens the member pointers and has no effect on the registered name.
void RegisterStandardInstruments(Base::Reflection::ModuleBuilder& module) {
  // The default constructor applies the in-class values first, so _voltage is 1 and _offset 0
  // until a field is written. The list of line renderers is not registered, because the component
  // collects it itself.
  module.Class<VoltageAnimation>("Velmoor.App.Chemistry.VoltageAnimation")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_voltage", &VoltageAnimation::_voltage)
      .Field("_offset", &VoltageAnimation::_offset);
  using Battery = ChemistryBattery;
  module.Class<Battery>("Velmoor.App.Chemistry.ChemistryBattery")
      .Base<LaboratoryInstrumentBase>()
      .DefaultConstructor()
      .Field("_lampMain", &Battery::_lampMain)
      .Field("_lampReplacementWire", &Battery::_lampReplacementWire)
      .Field("_lamps", &Battery::_lamps)
      .Field("_batteryArrow", &Battery::_batteryArrow)
      .Field("_batteryArrowShadow", &Battery::_batteryArrowShadow)
      .Field("_arrowHand", &Battery::_arrowHand);
  using Burner = ChemistryBurner;
  // Just the scene references are listed. The timing in _burningParameters is copied from the
  // level in TryInit, and heat, multiplier and tweens are run-time state.
  module.Class<Burner>("Velmoor.App.Chemistry.ChemistryBurner")
      .Base<LaboratoryInstrumentBase>()
      .DefaultConstructor()
      .Field("_plate", &Burner::_plate)
      .Field("_fire", &Burner::_fire)
      .Field("_arrowHand", &Burner::_arrowHand);
  // A plain value without a base, registered because the hook's _triggers list is made of it.
  // _isIn is left out: it records whether the heat was inside the range on the last check, so it
  // starts as false for each new object.
  module.Struct<TriggerValue>("Velmoor.App.Chemistry.TriggerValue")
      .DefaultConstructor()
      .Field("_valueMin", &TriggerValue::_valueMin)
      .Field("_valueMax", &TriggerValue::_valueMax)
      .Field("_inEvent", &TriggerValue::_inEvent)
      .Field("_outEvent", &TriggerValue::_outEvent);
  using Hook = ElementHeatChemistryBurnerHook;
  module.Class<Hook>("Velmoor.App.Chemistry.ElementHeatChemistryBurnerHook")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_triggers", &Hook::_triggers);
  using Machine = ChemistryMakeMachine;
  // Methods are listed beside the fields so that they can be found by name; a method that is not
  // listed here stays an ordinary C++ function.
  module.Class<Machine>("Velmoor.App.Chemistry.ChemistryMakeMachine")
      .Base<LaboratoryInstrumentBase>()
      .DefaultConstructor()
      .Field("_startButton", &Machine::_startButton)
      .Field("_makeMachineAnimator", &Machine::_makeMachineAnimator)
      .Method("OnSwitchOn", &Machine::OnSwitchOn);
  using Teleport = ChemistryTeleport;
  module.Class<Teleport>("Velmoor.App.Chemistry.ChemistryTeleport")
      .Base<LaboratoryInstrumentBase>()
      .DefaultConstructor()
      .Field("_startButton", &Teleport::_startButton)
      .Field("_teleportAnimator", &Teleport::_teleportAnimator)
      .Method("InvokeStartTeleport", &Teleport::InvokeStartTeleport)
      .Method("InvokeEndActivation", &Teleport::InvokeEndActivation)
      .Method("ResetTeleport", &Teleport::ResetTeleport);
  using EventHook = LaboratoryInstrumentEventHook;
  // Derives from MonoBehaviour and not from LaboratoryInstrumentBase, so it is a companion
  // component and takes no place of its own among the instruments.
  module.Class<EventHook>("Velmoor.App.Chemistry.LaboratoryInstrumentEventHook")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_onStartFocusing", &EventHook::_onStartFocusing)
      .Field("_onShowed", &EventHook::_onShowed)
      .Field("_onUnfocused", &EventHook::_onUnfocused);
}

void RegisterGold(Base::Reflection::ModuleBuilder& module) {
  module.Struct<KeyDescriptor>("Velmoor.App.Chemistry.KeyDescriptor")
      .DefaultConstructor()
      .Field("_collider", &KeyDescriptor::_collider)
      .Field("_booleanName", &KeyDescriptor::_booleanName)
      .Field("_triggerName", &KeyDescriptor::_triggerName);
  using Game = AurumChemistryMiniGame;
  // Method names are bound like field names: "OnKeyClick" and "OnKeyInserted" must stay as spelled
  // for callers that look them up.
  module.Class<Game>("Velmoor.App.Chemistry.AurumChemistryMiniGame")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_animator", &Game::_animator)
      .Field("_keyTipDelay", &Game::_keyTipDelay)
      .Field("_charCollider", &Game::_charCollider)
      .Field("_hand", &Game::_hand)
      .Field("_keyDescriptors", &Game::_keyDescriptors)
      .Field("_keyClickedSound", &Game::_keyClickedSound)
      .Method("OnKeyClick", &Game::OnKeyClick)
      .Method("OnKeyInserted", &Game::OnKeyInserted);
  module.Class<AurumChemistryBurner>("Velmoor.App.Chemistry.AurumChemistryBurner")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_animator", &AurumChemistryBurner::_animator)
      .Method("OnReset", &AurumChemistryBurner::OnReset);
}

void RegisterPhosphorus(Base::Reflection::ModuleBuilder& module) {
  using Burner = PhosphorusChemistryBurner;
  // Burner means PhosphorusChemistryBurner in this function, while in RegisterStandardInstruments
  // the same alias stands for ChemistryBurner. This one has MonoBehaviour as its base, so it is
  // not an instrument.
  module.Class<Burner>("Velmoor.App.Chemistry.PhosphorusChemistryBurner")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_animator", &Burner::_animator)
      .Field("_glassButton", &Burner::_glassButton)
      .Field("_burningSound", &Burner::_burningSound)
      .Field("_phosphorusPhraseClip", &Burner::_phosphorusPhraseClip)
      .Method("OnInGlass", &Burner::OnInGlass)
      .Method("OnOutOfGlass", &Burner::OnOutOfGlass)
      .Method("OnCharClick", &Burner::OnCharClick);
  using Light = PhosphorusChemistryLight;
  // Unlike the two element burners, this one is registered on LaboratoryInstrumentBase, so the
  // inherited part of an instrument comes with it.
  module.Class<Light>("Velmoor.App.Chemistry.PhosphorusChemistryLight")
      .Base<LaboratoryInstrumentBase>()
      .DefaultConstructor()
      .Field("_waterDischargeButton", &Light::_waterDischargeButton)
      .Field("_animator", &Light::_animator)
      .Field("_phosphorusPhraseClip", &Light::_phosphorusPhraseClip)
      .Field("_lightsOffDelay", &Light::_lightsOffDelay)
      .Field("_onLightOnEvent", &Light::_onLightOnEvent)
      .Field("_onLightOffEvent", &Light::_onLightOffEvent)
      .Field("_hand", &Light::_hand)
      .Method("ClickOnLight", &Light::ClickOnLight)
      .Method("ClickOnChar", &Light::ClickOnChar);
}

}  // namespace

// The entry point for the module's set-up. A new instrument type needs an entry in one of these
// helpers before data can name it.
void RegisterChemistryInstrumentTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterStandardInstruments(module);
  RegisterGold(module);
  RegisterPhosphorus(module);
}

}  // namespace Velmoor::App::Chemistry::detail
