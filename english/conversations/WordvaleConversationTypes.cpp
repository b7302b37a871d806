/*
 * Describes the conversation types to the reflection module: their names, bases, constructors and
 * fields. RegisterWordvaleConversationTypes runs four helpers in turn, for the base types, the
 * steps, the answer steps and the conditions. Each entry pairs a name string with a C++ type or
 * member, and nothing ties the two together but the line itself. Where a base is registered here,
 * it comes ahead of the classes that name it. The helpers share no state besides the builder they
 * are given.
 */
#include "base/reflection/Builder.h"
#include "english/conversations/Conditions.h"
#include "english/conversations/ConversationAnswers.h"
#include "english/conversations/ConversationDescription.h"
#include "english/conversations/ConversationSteps.h"
#include "english/conversations/ConversationTriggers.h"
#include "english/conversations/IConversationPlayer.h"
#include "english/detail/WordvaleTypeParts.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Wordvale::detail {

namespace {

// Separated with dots, not with the C++ double colon, and ending in a dot so that Named can append
// directly.
constexpr const char* Ns = "Velmoor.App.Wordvale.";

// Named("TimeOfDay") gives "Velmoor.App.Wordvale.TimeOfDay". The prefix becomes a std::string
// first because two plain character pointers cannot be added.
std::string Named(const char* name) { return std::string(Ns) + name; }

// Registers the two services and the step foundations. The step helpers name ConversationStepBase
// as a base, so this helper is called ahead of them.
void RegisterEngine(Base::Reflection::ModuleBuilder& m) {
  using Quarn::Service::ServiceBase;
  m.Class<ConversationPlayerLocator>(Named("ConversationPlayerLocator"))
      .Base<ServiceBase>()
      .DefaultConstructor();
  // No default constructor is registered, so unlike the locator above this entry gives no way to
  // create the service.
  m.Class<ShakeController>(Named("ShakeController")).Base<ServiceBase>();

  m.Interface<IConversationStep>(Named("IConversationStep"));
  // Abstract and without a constructor: it serves as a base and as the target type of links, while
  // concrete steps register their own constructors.
  m.Class<ConversationStepBase>(Named("ConversationStepBase"))
      .Base<Platform::ScriptableObject>()
      .Interface<IConversationStep>()
      .Abstract();
  // Registers the generic asset reference for this element type just ahead of
  // ConversationStepLink, which names that very instantiation as its base.
  Quarn::Engine::RegisterAssetReference<ConversationStepBase>(m);
  m.Class<ConversationStepLink>(Named("ConversationStepLink"))
      .Base<Quarn::Engine::AssetReference<ConversationStepBase>>()
      .DefaultConstructor();
  // The child-asset property is registered per element type, here for steps; RegisterConditions
  // does the same for ICondition.
  Quarn::Engine::RegisterChildAssetProperty<ConversationStepBase>(m);
  m.Class<ConversationDescription>(Named("ConversationDescription"))
      .Base<Quarn::Engine::ScriptableObjectWithChildren>()
      .DefaultConstructor()
      .Field("Steps", &ConversationDescription::Steps);
}

// For a new step, add an entry with its direct base, a default constructor and its fields. The
// compiler checks the member pointers but not the strings: renaming a member breaks the build,
// while a mistyped string goes through unnoticed.
void RegisterSteps(Base::Reflection::ModuleBuilder& m) {
  // Has no fields of its own to register; it stands here so that the say, sound and pause steps
  // below can name it as their base.
  m.Class<ConversationTimedStepBase>(Named("ConversationTimedStepBase"))
      .Base<ConversationStepBase>()
      .Abstract();
  m.Class<ConversationSayStep>(Named("ConversationSayStep"))
      .Base<ConversationTimedStepBase>()
      .DefaultConstructor()
      .Field("_nativeLanguage", &ConversationSayStep::_nativeLanguage)
      .Field("_phraseTid", &ConversationSayStep::_phraseTid)
      .Field("_nextStep", &ConversationSayStep::_nextStep);
  // The field is _phraseTids here and in the random step, but _phraseTid in ConversationSayStep.
  // The names are separate strings, so one cannot stand in for the other.
  m.Class<ConversationSaySequenceStep>(Named("ConversationSaySequenceStep"))
      .Base<ConversationTimedStepBase>()
      .DefaultConstructor()
      .Field("_nativeLanguage", &ConversationSaySequenceStep::_nativeLanguage)
      .Field("_phraseTids", &ConversationSaySequenceStep::_phraseTids)
      .Field("_nextStep", &ConversationSaySequenceStep::_nextStep);
  m.Class<ConversationSayRandomStep>(Named("ConversationSayRandomStep"))
      .Base<ConversationTimedStepBase>()
      .DefaultConstructor()
      .Field("_nativeLanguage", &ConversationSayRandomStep::_nativeLanguage)
      .Field("_phraseTids", &ConversationSayRandomStep::_phraseTids)
      .Field("_nextStep", &ConversationSayRandomStep::_nextStep);
  // Registers _nextStep once for its subclasses. A class derived from it, such as
  // ConversationSaySequenceAdvancedStep, does not list the field again.
  m.Class<ConversationLinearStepBase>(Named("ConversationLinearStepBase"))
      .Base<ConversationTimedStepBase>()
      .Abstract()
      .Field("_nextStep", &ConversationLinearStepBase::_nextStep);
  // A value type registered as a struct, with no base, ahead of the step that follows it.
  m.Struct<ConversationPhrase>(Named("ConversationPhrase"))
      .DefaultConstructor()
      .Field("IsNative", &ConversationPhrase::IsNative)
      .Field("Tid", &ConversationPhrase::Tid);
  // Lists only _phrases, since _nextStep comes with ConversationLinearStepBase. The other say
  // steps derive from the timed base directly and so register their own _nextStep.
  m.Class<ConversationSaySequenceAdvancedStep>(Named("ConversationSaySequenceAdvancedStep"))
      .Base<ConversationLinearStepBase>()
      .DefaultConstructor()
      .Field("_phrases", &ConversationSaySequenceAdvancedStep::_phrases);
  m.Class<ConversationPlaySoundStep>(Named("ConversationPlaySoundStep"))
      .Base<ConversationTimedStepBase>()
      .DefaultConstructor()
      .Field("_clip", &ConversationPlaySoundStep::_clip)
      .Field("_nextStep", &ConversationPlaySoundStep::_nextStep);
  // These two names have no leading underscore, unlike most fields here. They are also inherited
  // by the avatar animation step, so a change here reaches that step too.
  m.Class<ConversationPauseStep>(Named("ConversationPauseStep"))
      .Base<ConversationTimedStepBase>()
      .DefaultConstructor()
      .Field("DelaySec", &ConversationPauseStep::DelaySec)
      .Field("NextStep", &ConversationPauseStep::NextStep);
  auto action = m.Enum<AvatarAction>(Named("AvatarAction"));
  // The names are written out by hand, so AvatarAction::Tickle is registered as "Tickle". Nothing
  // checks the list for completeness: an enumerator added to AvatarAction stays unregistered until
  // it gets a pair here.
  for (const auto& [value, name] : std::initializer_list<std::pair<AvatarAction, const char*>>{
           {AvatarAction::Hello, "Hello"},
           {AvatarAction::Tickle, "Tickle"},
           {AvatarAction::Fall, "Fall"},
           {AvatarAction::LevelUp, "LevelUp"},
           {AvatarAction::WrongAnswer, "WrongAnswer"},
           {AvatarAction::NeutralAnswer, "NeutralAnswer"},
           {AvatarAction::RightAnswer1, "RightAnswer1"},
           {AvatarAction::RightAnswer2, "RightAnswer2"},
           {AvatarAction::Sad, "Sad"},
           {AvatarAction::Custom, "Custom"}})
    action.Value(value, name);
  // Derives from the pause step, so DelaySec and NextStep apply to it as well and are not
  // repeated.
  m.Class<ConversationPlayAvatarAnimationStep>(Named("ConversationPlayAvatarAnimationStep"))
      .Base<ConversationPauseStep>()
      .DefaultConstructor()
      .Field("_avatarAction", &ConversationPlayAvatarAnimationStep::_avatarAction)
      .Field("_customAnimationName", &ConversationPlayAvatarAnimationStep::_customAnimationName);
  // No next-step link is registered, unlike for the steps that lead on to another one.
  m.Class<ConversationCompeteStep>(Named("ConversationCompeteStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_succesfull", &ConversationCompeteStep::_succesfull);
  // Registered as a value type, ahead of the routing step: one tid together with one step.
  m.Struct<RoutingRule>(Named("RoutingRule"))
      .DefaultConstructor()
      .Field("Tid", &RoutingRule::Tid)
      .Field("Step", &RoutingRule::Step);
  // The default is a field of its own, apart from the rules, so it takes no tid.
  m.Class<ConversationRoutingByAnswerStep>(Named("ConversationRoutingByAnswerStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_rules", &ConversationRoutingByAnswerStep::_rules)
      .Field("_defaultStep", &ConversationRoutingByAnswerStep::_defaultStep);
  m.Class<ConversationRoutingByRandomStep>(Named("ConversationRoutingByRandomStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_randomName", &ConversationRoutingByRandomStep::_randomName)
      .Field("_steps", &ConversationRoutingByRandomStep::_steps);
  using Router = ConversationTimeOfDayRouterStep;
  // The alias shortens the member pointers only; the registered name is still the full class name,
  // written out as a string.
  m.Class<Router>(Named("ConversationTimeOfDayRouterStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_ifMorningConversation", &Router::_ifMorningConversation)
      .Field("_ifDayConversation", &Router::_ifDayConversation)
      .Field("_ifEveningConversation", &Router::_ifEveningConversation);
  // The registered field name differs from the member: "_conversation" stands for
  // _targetConversation. Keep the string when renaming the member, or the registered name changes
  // with it.
  m.Class<ConversationJumpToOtherConversationStep>(Named("ConversationJumpToOtherConversationStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_conversation", &ConversationJumpToOtherConversationStep::_targetConversation);
  using Schedule = ConversationScheduleNextConversationStep;
  // Holds two separate links: the conversation to schedule and the step that follows in this one.
  m.Class<Schedule>(Named("ConversationScheduleNextConversationStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_nextConversation", &Schedule::_nextConversation)
      .Field("_nextStep", &Schedule::_nextStep);
  m.Class<ConversationSendMessageStep>(Named("ConversationSendMessageStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_message", &ConversationSendMessageStep::_message)
      .Field("_nextStep", &ConversationSendMessageStep::_nextStep);
  m.Class<ConversationSwitchAvatarStep>(Named("ConversationSwitchAvatarStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_index", &ConversationSwitchAvatarStep::_index)
      .Field("_nextStep", &ConversationSwitchAvatarStep::_nextStep);
  using Instantiate = ConversationInstantiatePrefabStep;
  // Four fields, of which _position and _scale belong to the prefab's placement. The matching
  // destroy step below registers no prefab, only its next step.
  m.Class<Instantiate>(Named("ConversationInstantiatePrefabStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_prefab", &Instantiate::_prefab)
      .Field("_position", &Instantiate::_position)
      .Field("_scale", &Instantiate::_scale)
      .Field("_nextStep", &Instantiate::_nextStep);
  m.Class<ConversationDestroyPrefabStep>(Named("ConversationDestroyPrefabStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_nextStep", &ConversationDestroyPrefabStep::_nextStep);
  // Two links are registered side by side, OnTriggerStep and NextStep. The shake and swipe steps
  // use the same two names but have no TriggerName.
  m.Class<ConversationAddNamedTriggerStep>(Named("ConversationAddNamedTriggerStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("TriggerName", &ConversationAddNamedTriggerStep::TriggerName)
      .Field("OnTriggerStep", &ConversationAddNamedTriggerStep::OnTriggerStep)
      .Field("NextStep", &ConversationAddNamedTriggerStep::NextStep);
  m.Class<ConversationAddWaitShakeTriggerStep>(Named("ConversationAddWaitShakeTriggerStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("OnTriggerStep", &ConversationAddWaitShakeTriggerStep::OnTriggerStep)
      .Field("NextStep", &ConversationAddWaitShakeTriggerStep::NextStep);
  m.Class<ConversationAddWaitSwipeTriggerStep>(Named("ConversationAddWaitSwipeTriggerStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("OnTriggerStep", &ConversationAddWaitSwipeTriggerStep::OnTriggerStep)
      .Field("NextStep", &ConversationAddWaitSwipeTriggerStep::NextStep);
  // Naming is mixed within this one class: the two counter fields carry an underscore and NextStep
  // does not. The strings must match the registered spelling exactly.
  m.Class<IncrementGameCounterStep>(Named("IncrementGameCounterStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_gameName", &IncrementGameCounterStep::_gameName)
      .Field("_counterName", &IncrementGameCounterStep::_counterName)
      .Field("NextStep", &IncrementGameCounterStep::NextStep);
  // Only the link to the next step is registered, so no value for the prompts setting appears
  // among the fields.
  m.Class<SetIgnorePromptsStep>(Named("SetIgnorePromptsStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_nextStep", &SetIgnorePromptsStep::_nextStep);
  // The follow-up link is called _nextStepBase here, not _nextStep, and _linearStep is a separate
  // field beside it.
  m.Class<ConversationPlayLinearStep>(Named("ConversationPlayLinearStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_linearStep", &ConversationPlayLinearStep::_linearStep)
      .Field("_nextStepBase", &ConversationPlayLinearStep::_nextStepBase);
}

// Holds the two steps concerned with answers: one that sets up the expected answers and one that
// listens. Both derive directly from ConversationStepBase.
void RegisterAnswerSteps(Base::Reflection::ModuleBuilder& m) {
  using Init = ConversationInitAnswersStep;
  // Accepted and wrong answers are two separate lists of tids, and the two flags are registered
  // beside them, not per answer.
  m.Class<Init>(Named("ConversationInitAnswersStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("_allowNativeAnswers", &Init::_allowNativeAnswers)
      .Field("_exactEntryOnly", &Init::_exactEntryOnly)
      .Field("_answerTids", &Init::_answerTids)
      .Field("_wrongAnswerTids", &Init::_wrongAnswerTids)
      .Field("_nextStep", &Init::_nextStep);
  using Listen = ConversationListeningStep;
  // Each outcome has a field of its own, so silence, no voice and errors can lead to different
  // steps. First silence is separate from later silence, and OnMaxErrorsReached is separate from
  // OnError. Of the eight names only _maxErrors has an underscore.
  m.Class<Listen>(Named("ConversationListeningStep"))
      .Base<ConversationStepBase>()
      .DefaultConstructor()
      .Field("AnsweredStep", &Listen::AnsweredStep)
      .Field("NativeAnsweredStep", &Listen::NativeAnsweredStep)
      .Field("OnFirstSilence", &Listen::OnFirstSilence)
      .Field("OnSilence", &Listen::OnSilence)
      .Field("OnNoVoiceByService", &Listen::OnNoVoiceByService)
      .Field("OnError", &Listen::OnError)
      .Field("_maxErrors", &Listen::_maxErrors)
      .Field("OnMaxErrorsReached", &Listen::OnMaxErrorsReached);
}

// Registers the enums first, then the conditions, and last the descriptions that hold conditions.
void RegisterConditions(Base::Reflection::ModuleBuilder& m) {
  auto compare = m.Enum<CompareOperation>(Named("CompareOperation"));
  // The registered name is whatever ToString returns, so a change to its text also renames the
  // reflected value. As with AvatarAction, a new enumerator must be added to the list by hand.
  for (const CompareOperation value :
       {CompareOperation::NotEqual, CompareOperation::Equal, CompareOperation::Less,
        CompareOperation::LessOrEqual, CompareOperation::Greater, CompareOperation::GreaterOrEqual})
    compare.Value(value, ToString(value));
  auto time = m.Enum<TimeOfDay>(Named("TimeOfDay"));
  // All is registered as a value like the others, next to the four times of day.
  for (const TimeOfDay value :
       {TimeOfDay::All, TimeOfDay::Morning, TimeOfDay::Day, TimeOfDay::Evening, TimeOfDay::Night})
    time.Value(value, ToString(value));
  auto variant = m.Enum<VariantOperations>(Named("VariantOperations"));
  for (const VariantOperations value :
       {VariantOperations::All, VariantOperations::NotInList, VariantOperations::InList})
    variant.Value(value, ToString(value));

  m.Interface<ICondition>(Named("ICondition"));
  // Implements ICondition and is the direct base of the five conditions below, which therefore do
  // not list the interface themselves.
  m.Class<ConditionBase>(Named("ConditionBase"))
      .Base<Platform::ScriptableObject>()
      .Interface<ICondition>()
      .Abstract();
  m.Class<TimeOfDayCondition>(Named("TimeOfDayCondition"))
      .Base<ConditionBase>()
      .DefaultConstructor()
      .Field("_timeOfDay", &TimeOfDayCondition::_timeOfDay);
  m.Class<LanguageCondition>(Named("LanguageCondition"))
      .Base<ConditionBase>()
      .DefaultConstructor()
      .Field("_languageOperation", &LanguageCondition::_languageOperation)
      .Field("_languages", &LanguageCondition::_languages);
  // Shares the names _compareOperation and _value with WordStatisticCondition. Each class
  // registers them for itself, since ConditionBase has no registered fields.
  m.Class<GameCounterCondition>(Named("GameCounterCondition"))
      .Base<ConditionBase>()
      .DefaultConstructor()
      .Field("_gameName", &GameCounterCondition::_gameName)
      .Field("_counterName", &GameCounterCondition::_counterName)
      .Field("_compareOperation", &GameCounterCondition::_compareOperation)
      .Field("_value", &GameCounterCondition::_value);
  m.Class<WordStatisticCondition>(Named("WordStatisticCondition"))
      .Base<ConditionBase>()
      .DefaultConstructor()
      .Field("_word", &WordStatisticCondition::_word)
      .Field("_parameter", &WordStatisticCondition::_parameter)
      .Field("_compareOperation", &WordStatisticCondition::_compareOperation)
      .Field("_value", &WordStatisticCondition::_value);
  m.Class<BalancedRandomCondition>(Named("BalancedRandomCondition"))
      .Base<ConditionBase>()
      .DefaultConstructor()
      .Field("_randomName", &BalancedRandomCondition::_randomName)
      .Field("_expectedValue", &BalancedRandomCondition::_expectedValue);

  // Registered for the interface, not for ConditionBase, whereas the steps use their base class.
  // It comes ahead of the descriptions below.
  Quarn::Engine::RegisterChildAssetProperty<ICondition>(m);
  // Abstract holder of _conditions. A concrete description adds what the conditions guard, as
  // ConversationWithConditionDescription does with _conversation.
  m.Class<BaseWithConditionDescription>(Named("BaseWithConditionDescription"))
      .Base<Quarn::Engine::ScriptableObjectWithChildren>()
      .Abstract()
      .Field("_conditions", &BaseWithConditionDescription::_conditions);
  m.Class<ConversationWithConditionDescription>(Named("ConversationWithConditionDescription"))
      .Base<BaseWithConditionDescription>()
      .DefaultConstructor()
      .Field("_conversation", &ConversationWithConditionDescription::_conversation);
  // Derives from the plain ScriptableObject and has no _conditions of its own; the conditions sit
  // in the description type above.
  m.Class<ConversationWithConditionSet>(Named("ConversationWithConditionSet"))
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_conversations", &ConversationWithConditionSet::_conversations);
  // A static class: the entry records its name alone, with no base, constructor or field.
  m.StaticClass<CheckConditionHelper>(Named("CheckConditionHelper"));
}

}  // namespace

// The one function here visible outside, as the helpers have internal linkage. RegisterEngine goes
// first because both step helpers build on its ConversationStepBase; a helper added for further
// steps belongs after it.
void RegisterWordvaleConversationTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterEngine(module);
  RegisterSteps(module);
  RegisterAnswerSteps(module);
  RegisterConditions(module);
}

}  // namespace Velmoor::App::Wordvale::detail
