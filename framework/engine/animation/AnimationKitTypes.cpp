/*
 * Describes the animator kit to the reflection module builder. Each chain gives a type its
 * registered name, at most one base, a default constructor and the fields or methods reachable by
 * name; no animator is touched here. The strings are separate from the C++ members: renaming a
 * member breaks the build at its member pointer, while changing a string compiles and silently
 * changes the name that documents must use. State that the classes work out at run time, such as
 * cached sums and hashed flags, is left unregistered.
 */
#include "framework/engine/animation/AnimationKitTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/animation/AnimationParameterRandomizer.h"
#include "framework/engine/animation/AnimatorParameterSet.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/animation/AnimatorStateSetBehaviour.h"
#include "framework/engine/animation/SkeletonUtil.h"
#include "framework/engine/animation/StateMachineParameterBehaviours.h"
#include "platform/animation/Animator.h"

namespace Quarn {

// Classes that keep their serialised members private, such as AnimatorSetBool, declare exactly
// this function as a friend. Changing its name, namespace or parameter type therefore means
// changing those friend declarations too, or the member pointers below stop compiling.
void RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m) {
  using Platform::MonoBehaviour;
  using Platform::StateMachineBehaviour;

  // ---- state behaviours and reactors ----
  {
    using namespace Velmoor::Lib::Animation;
    // Registered names follow the spelling of each member, so normalizedTime here and
    // NormalizedTime in the setter behaviours below are two different names. Making them uniform
    // would change what documents have to contain.
    m.Class<AnimatorStateReactorBehaviour>("Velmoor.Lib.Animation.AnimatorStateReactorBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("normalizedTime", &AnimatorStateReactorBehaviour::normalizedTime)
        .Field("_tag", &AnimatorStateReactorBehaviour::_tag);
    m.Class<AnimatorStateRangeReactorBehaviour>(
         "Velmoor.Lib.Animation.AnimatorStateRangeReactorBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("ReactFrom", &AnimatorStateRangeReactorBehaviour::ReactFrom)
        .Field("ReactTo", &AnimatorStateRangeReactorBehaviour::ReactTo);
    // OnReact is registered as a field and React as a method: the first is data to be filled in,
    // the second something to be called by name.
    m.Class<AnimatorStateReactorHandler>("Velmoor.Lib.Animation.AnimatorStateReactorHandler")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_animator", &AnimatorStateReactorHandler::_animator)
        .Field("_stateReactorTags", &AnimatorStateReactorHandler::_stateReactorTags)
        .Field("OnReact", &AnimatorStateReactorHandler::OnReact)
        .Method("React", &AnimatorStateReactorHandler::React);
    // Registers one setter behaviour. B must have members with these three names, but the type of
    // _value may differ from class to class because it is deduced from the member pointer. The
    // template keyword before Base is required, since the type returned by Class<B> depends on B
    // and the compiler would otherwise read the angle bracket as a comparison.
    auto setter = [&m]<class B>(const char* name) {
      m.Class<B>(name)
          .template Base<StateMachineBehaviour>()
          .DefaultConstructor()
          .Field("NormalizedTime", &B::NormalizedTime)
          .Field("_parameterName", &B::_parameterName)
          .Field("_value", &B::_value);
    };
    // B cannot be deduced from a string argument, so the call operator is named in order to pass
    // it explicitly. A further setter with the same three members needs just one more call like
    // these.
    setter.operator()<AnimatorStateSetBoolBehaviour>(
        "Velmoor.Lib.Animation.AnimatorStateSetBoolBehaviour");
    setter.operator()<AnimatorStateSetFloatBehaviour>(
        "Velmoor.Lib.Animation.AnimatorStateSetFloatBehaviour");
    setter.operator()<AnimatorStateSetIntBehaviour>(
        "Velmoor.Lib.Animation.AnimatorStateSetIntBehaviour");
    setter.operator()<AnimatorStateSetTriggerBehaviour>(
        "Velmoor.Lib.Animation.AnimatorStateSetTriggerBehaviour");
    m.Class<AnimatorStateFloatTweenBehaviour>(
         "Velmoor.Lib.Animation.AnimatorStateFloatTweenBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("BeginReactTime", &AnimatorStateFloatTweenBehaviour::BeginReactTime)
        .Field("EndReactTime", &AnimatorStateFloatTweenBehaviour::EndReactTime)
        .Field("_parameterName", &AnimatorStateFloatTweenBehaviour::_parameterName)
        .Field("_factor", &AnimatorStateFloatTweenBehaviour::_factor)
        .Field("_addValue", &AnimatorStateFloatTweenBehaviour::_addValue);
    // Written out in full instead of going through the setter lambda, because it registers no
    // NormalizedTime.
    m.Class<AnimatorStateExitSetLayerWeightBehaviour>(
         "Velmoor.Lib.Animation.AnimatorStateExitSetLayerWeightBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("_parameterName", &AnimatorStateExitSetLayerWeightBehaviour::_parameterName)
        .Field("_value", &AnimatorStateExitSetLayerWeightBehaviour::_value);
    // These behaviours register ParameterName and Value without the leading underscore used by the
    // setters above, again following the members themselves.
    m.Class<SetParameterOnEnterStateMachineBehaviour>(
         "Velmoor.Lib.Animation.SetParameterOnEnterStateMachineBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("ParameterName", &SetParameterOnEnterStateMachineBehaviour::ParameterName)
        .Field("Value", &SetParameterOnEnterStateMachineBehaviour::Value);
    m.Class<SetParameterOnExitStateMachineBehaviour>(
         "Velmoor.Lib.Animation.SetParameterOnExitStateMachineBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("ParameterName", &SetParameterOnExitStateMachineBehaviour::ParameterName)
        .Field("Value", &SetParameterOnExitStateMachineBehaviour::Value);
    m.Class<RandomParameterOnEnterStateMachineBehaviour>(
         "Velmoor.Lib.Animation.RandomParameterOnEnterStateMachineBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("ParameterName", &RandomParameterOnEnterStateMachineBehaviour::ParameterName)
        .Field("Min", &RandomParameterOnEnterStateMachineBehaviour::Min)
        .Field("Max", &RandomParameterOnEnterStateMachineBehaviour::Max);
    m.Class<RandomChancedParameterTriggerOnEnterStateMachineBehaviour>(
         "Velmoor.Lib.Animation.RandomChancedParameterTriggerOnEnterStateMachineBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("ParameterName",
               &RandomChancedParameterTriggerOnEnterStateMachineBehaviour::ParameterName)
        .Field("Chance", &RandomChancedParameterTriggerOnEnterStateMachineBehaviour::Chance);
    // A plain record: it has no Base call, unlike the behaviours around it, and is known to the
    // registry only by its constructor and two fields.
    m.Class<ValueAndChance>("Velmoor.Lib.Animation.ValueAndChance")
        .DefaultConstructor()
        .Field("Value", &ValueAndChance::Value)
        .Field("Chance", &ValueAndChance::Chance);
    m.Class<RandomChancedIntParameterOnEnterStateMachineBehaviour>(
         "Velmoor.Lib.Animation.RandomChancedIntParameterOnEnterStateMachineBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("ParameterName",
               &RandomChancedIntParameterOnEnterStateMachineBehaviour::ParameterName)
        .Field("Chances", &RandomChancedIntParameterOnEnterStateMachineBehaviour::Chances);
    // Start is registered with Field, so here it is a data member and not the life-cycle method of
    // that name which AnimationParameterRandomizer overrides.
    m.Class<LoopParameterOnEnterStateMachineBehaviour>(
         "Velmoor.Lib.Animation.LoopParameterOnEnterStateMachineBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("ParameterName", &LoopParameterOnEnterStateMachineBehaviour::ParameterName)
        .Field("Start", &LoopParameterOnEnterStateMachineBehaviour::Start)
        .Field("Min", &LoopParameterOnEnterStateMachineBehaviour::Min)
        .Field("Max", &LoopParameterOnEnterStateMachineBehaviour::Max);
    m.Class<RandomTimeOnEnterStateMachineBehaviour>(
         "Velmoor.Lib.Animation.RandomTimeOnEnterStateMachineBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("Min", &RandomTimeOnEnterStateMachineBehaviour::Min)
        .Field("Max", &RandomTimeOnEnterStateMachineBehaviour::Max);
    // Only the settings are registered. _animator, _currentValue and _weightSum are left out
    // because Start overwrites all three, so a stored value would have no effect. A new object
    // begins with weights 1 and 0 and a period of 5 to 10 seconds.
    m.Class<AnimationParameterRandomizer>("Velmoor.Lib.Animation.AnimationParameterRandomizer")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_parameterName", &AnimationParameterRandomizer::_parameterName)
        .Field("_initialParameterValue", &AnimationParameterRandomizer::_initialParameterValue)
        .Field("_weights", &AnimationParameterRandomizer::_weights)
        .Field("_periodFrom", &AnimationParameterRandomizer::_periodFrom)
        .Field("_periodTo", &AnimationParameterRandomizer::_periodTo);
    // _animator is registered here, unlike in the randomizer, because an assigned reference is
    // kept: the class looks for an animator on its own object only while the reference is empty.
    // SetTrue and SetFalse are registered so that events can call them by name.
    m.Class<AnimatorSetBool>("Velmoor.Lib.Animation.AnimatorSetBool")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_parameterName", &AnimatorSetBool::_parameterName)
        .Field("_animator", &AnimatorSetBool::_animator)
        .Method("SetTrue", &AnimatorSetBool::SetTrue)
        .Method("SetFalse", &AnimatorSetBool::SetFalse);
    // There is one _value for the whole _parameters list, so a single number feeds every float
    // parameter named in it.
    m.Class<AnimatorUpdateFloats>("Velmoor.Lib.Animation.AnimatorUpdateFloats")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_value", &AnimatorUpdateFloats::_value)
        .Field("_parameters", &AnimatorUpdateFloats::_parameters)
        .Field("_animator", &AnimatorUpdateFloats::_animator);
    // Registered in its own right because DelayedEngineEventBehaviour stores a vector of these
    // records. It is a plain struct, hence no Base call.
    m.Class<DelayedEngineEvent>("Velmoor.Lib.Animation.DelayedEngineEvent")
        .DefaultConstructor()
        .Field("Delay", &DelayedEngineEvent::Delay)
        .Field("EngineEvent", &DelayedEngineEvent::EngineEvent);
    m.Class<DelayedEngineEventBehaviour>("Velmoor.Lib.Animation.DelayedEngineEventBehaviour")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_delayedEngineEvents", &DelayedEngineEventBehaviour::_delayedEngineEvents)
        .Method("InvokeDelayedEvents", &DelayedEngineEventBehaviour::InvokeDelayedEvents);
    m.Class<ResetPoseBehaviour>("Velmoor.Lib.Animation.ResetPoseBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("ControlledSlots", &ResetPoseBehaviour::ControlledSlots);
    // Every enumerator is paired with its name by hand, so a mode added to the enum also needs a
    // Value line here before it can be referred to by name.
    m.Enum<DisableMode>("Velmoor.Lib.Animation.DisableMode")
        .Value(DisableMode::OnExit, "OnExit")
        .Value(DisableMode::OnEnter, "OnEnter");
    m.Class<SkeletonSlotDisablerBehaviour>("Velmoor.Lib.Animation.SkeletonSlotDisablerBehaviour")
        .Base<StateMachineBehaviour>()
        .DefaultConstructor()
        .Field("Slots", &SkeletonSlotDisablerBehaviour::Slots)
        .Field("Mode", &SkeletonSlotDisablerBehaviour::Mode);
    // No fields are registered, so the type can be created by name but offers nothing to set.
    m.Class<SkeletonKinemoFirstFrameOnEnable>(
         "Velmoor.Lib.Animation.SkeletonKinemoFirstFrameOnEnable")
        .Base<MonoBehaviour>()
        .DefaultConstructor();
  }

  // ---- parameter sets ----
  {
    using namespace Engine::Animations;
    // _hash is registered beside _name, yet a stored hash does not survive: the first Hash or
    // Apply of the owning set recomputes it from the name.
    m.Class<AnimatorTrigger>("Quarn.Engine.Animations.AnimatorTrigger")
        .DefaultConstructor()
        .Field("_name", &AnimatorTrigger::_name)
        .Field("_hash", &AnimatorTrigger::_hash);
    // Registers one closed form of the parameter template. No template keyword is needed in this
    // chain, because its calls deduce their arguments instead of naming a type.
    auto parameter = [&m]<class T>(const char* name) {
      m.Class<AnimatorParameter<T>>(name)
          .DefaultConstructor()
          .Field("_name", &AnimatorParameter<T>::_name)
          .Field("_value", &AnimatorParameter<T>::_value)
          .Field("_hash", &AnimatorParameter<T>::_hash);
    };
    // The registry sees three separate types with names of their own, matching the C++ aliases.
    // Another value type would need a call here as well as a Set overload and an explicit
    // instantiation in AnimatorParameterSet.cpp.
    parameter.operator()<bool>("Quarn.Engine.Animations.AnimatorParameterBool");
    parameter.operator()<int>("Quarn.Engine.Animations.AnimatorParameterInt");
    parameter.operator()<float>("Quarn.Engine.Animations.AnimatorParameterFloat");
    // Every field is optional, so a set may fill in just some of them. _isHashed is deliberately
    // absent from the list: a new set starts unhashed, and its first Apply brings the hashes in
    // line with the names.
    m.Class<AnimatorParameterSet>("Quarn.Engine.Animations.AnimatorParameterSet")
        .DefaultConstructor()
        .Field("_trigger", &AnimatorParameterSet::_trigger)
        .Field("_resetTrigger", &AnimatorParameterSet::_resetTrigger)
        .Field("_parameterBool", &AnimatorParameterSet::_parameterBool)
        .Field("_parameterInt", &AnimatorParameterSet::_parameterInt)
        .Field("_parameterFloat", &AnimatorParameterSet::_parameterFloat);
    // The smaller sets share no base with AnimatorParameterSet; each declares its own members. A
    // field added to one is therefore not picked up by the others, in the class or here.
    m.Class<AnimatorParameterTriggerIntSet>(
         "Quarn.Engine.Animations.AnimatorParameterTriggerIntSet")
        .DefaultConstructor()
        .Field("_trigger", &AnimatorParameterTriggerIntSet::_trigger)
        .Field("_resetTrigger", &AnimatorParameterTriggerIntSet::_resetTrigger)
        .Field("_parameterInt", &AnimatorParameterTriggerIntSet::_parameterInt);
    m.Class<AnimatorParameterTriggerSet>("Quarn.Engine.Animations.AnimatorParameterTriggerSet")
        .DefaultConstructor()
        .Field("_trigger", &AnimatorParameterTriggerSet::_trigger)
        .Field("_resetTrigger", &AnimatorParameterTriggerSet::_resetTrigger);
    // The plural names hold optional arrays, where AnimatorParameterSet holds optional single
    // members, so data written for one does not fit the other.
    m.Class<AnimatorParametersSet>("Quarn.Engine.Animations.AnimatorParametersSet")
        .DefaultConstructor()
        .Field("_triggers", &AnimatorParametersSet::_triggers)
        .Field("_resetTriggers", &AnimatorParametersSet::_resetTriggers)
        .Field("_parameterBools", &AnimatorParametersSet::_parameterBools)
        .Field("_parameterInts", &AnimatorParametersSet::_parameterInts)
        .Field("_parameterFloats", &AnimatorParametersSet::_parameterFloats);
    // Only ScriptableObject is registered as a base. The class also derives from IEventCallback in
    // C++, but that relation is not declared to the registry here.
    m.Class<AnimatorParameterSetCallback>("Quarn.Engine.Animations.AnimatorParameterSetCallback")
        .Base<Platform::ScriptableObject>()
        .DefaultConstructor()
        .Field("_parameterSet", &AnimatorParameterSetCallback::_parameterSet);
    m.Class<AnimatorParameterRandomSetCallback>(
         "Quarn.Engine.Animations.AnimatorParameterRandomSetCallback")
        .Base<Platform::ScriptableObject>()
        .DefaultConstructor()
        .Field("_parameterSets", &AnimatorParameterRandomSetCallback::_parameterSets);
    m.Class<AnimatorIntegerRandomFromArraySetter>(
         "Quarn.Engine.Animations.AnimatorIntegerRandomFromArraySetter")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("ParameterName", &AnimatorIntegerRandomFromArraySetter::ParameterName)
        .Field("Values", &AnimatorIntegerRandomFromArraySetter::Values);
    // Both bounds are inclusive: MinValue 1 and MaxValue 3 can give 1, 2 or 3.
    m.Class<AnimatorIntegerRandomFromRangeSetter>(
         "Quarn.Engine.Animations.AnimatorIntegerRandomFromRangeSetter")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("ParameterName", &AnimatorIntegerRandomFromRangeSetter::ParameterName)
        .Field("MinValue", &AnimatorIntegerRandomFromRangeSetter::MinValue)
        .Field("MaxValue", &AnimatorIntegerRandomFromRangeSetter::MaxValue);
  }
  // Stands outside both blocks because it belongs to a third namespace, so its name is written out
  // in full each time.
  m.Class<Velmoor::Lib::GameObjects::AnimatorIntegerSetter>(
       "Velmoor.Lib.GameObjects.AnimatorIntegerSetter")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("ParameterName", &Velmoor::Lib::GameObjects::AnimatorIntegerSetter::ParameterName)
      .Field("Value", &Velmoor::Lib::GameObjects::AnimatorIntegerSetter::Value);
}

}  // namespace Quarn
