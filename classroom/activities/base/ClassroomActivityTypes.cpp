// The activity framework's types: the activity records and results as "classroom.json" and the
// result reports hold them, the descriptors with their level-descriptor events, kinds and
// conditions, the configuration, the sound sets, the activity base's serialized fields and the
// bubble's dot patterns.
//
// Result details hold bool, whole-number or text values; they are written as those JSON values
// and read back as bool, int (int64 beyond its range), double or text.

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/Json.h"
#include "base/reflection/Builder.h"
#include "classroom/activities/base/BubbleTextUtil.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityData.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/activities/base/LevelDescriptorConditions.h"
#include "classroom/activities/base/LevelDescriptorEvent.h"
#include "classroom/activities/base/LevelDescriptors.h"
#include "classroom/activities/base/NumbersPattern.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Classroom::detail {

namespace {

// An empty Any becomes JSON null, which ActivityDetailFromJson turns back into an empty Any; a
// value that is set goes to the general Base::Json writer.
nlohmann::ordered_json ActivityDetailToJson(const Base::Any& value) {
  if (!value.HasValue()) return nullptr;
  return Base::Json::ToJson(value);
}

// Picks the C++ type from the JSON value alone, since the JSON carries no record of the type that
// was written. A std::int64_t detail of 5 therefore comes back as a std::int32_t, and a reader has
// to allow for both widths. An array or object matches no case and ends in the FormatException.
Base::Any ActivityDetailFromJson(const nlohmann::json& json) {
  if (json.is_null()) return {};
  if (json.is_boolean()) return Base::Any::From(json.get<bool>());
  // Whole numbers are tested before is_number, which is true for them as well; the other way
  // round, 7 would come back as a double.
  if (json.is_number_integer()) {
    const auto number = json.get<std::int64_t>();
    // Both limits belong to the int range: 2147483647 stays an int and 2147483648 becomes an
    // int64.
    if (number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max()) {
      return Base::Any::From(static_cast<std::int32_t>(number));
    }
    return Base::Any::From(number);
  }
  // What is left here is a number parsed as floating point; 2.0 in the text counts as one and
  // stays a double.
  if (json.is_number()) return Base::Any::From(json.get<double>());
  if (json.is_string()) return Base::Any::From(json.get<std::string>());
  throw Base::FormatException("Expected a bool, a number or a text as a result detail.");
}

// Describes the records to the reflection module. The quoted names are the ones the stored data
// uses, so a C++ member may be renamed as long as its text stays; a new member needs its own Field
// line to be known here.
void RegisterActivityFrameworkRecords(Base::Reflection::ModuleBuilder& m) {
  // Details and AdditionalData are maps to Base::Any, whose static type says nothing about the
  // value inside; this pair of functions supplies the JSON form for both.
  Base::Json::RegisterConverter<Base::Any>(ActivityDetailToJson, ActivityDetailFromJson);

  m.Class<ClassroomActivityData>("Velmoor.App.Classroom.ClassroomActivityData")
      .DefaultConstructor()
      .Field("Id", &ClassroomActivityData::Id)
      .Field("LevelId", &ClassroomActivityData::LevelId)
      .Field("Config", &ClassroomActivityData::Config)
      .Field("Properties", &ClassroomActivityData::Properties);
  m.Class<ClassroomActivityResult>("Velmoor.App.Classroom.ClassroomActivityResult")
      .DefaultConstructor()
      .Field("Result", &ClassroomActivityResult::Result)
      .Field("Details", &ClassroomActivityResult::Details);
  // The numbers 0, 1 and 2 come from the enum's declaration; each line here only pairs an
  // enumerator with its text.
  m.Enum<ClassroomActivityResult::ResultType>(
       "Velmoor.App.Classroom.ClassroomActivityResult.ResultType")
      .NestedIn<ClassroomActivityResult>()
      .Value(ClassroomActivityResult::ResultType::Passed, "Passed")
      .Value(ClassroomActivityResult::ResultType::Failed, "Failed")
      .Value(ClassroomActivityResult::ResultType::Completed, "Completed");
  using ResultData = ClassroomActivityResultData;
  m.Class<ResultData>("Velmoor.App.Classroom.ClassroomActivityResultData")
      .DefaultConstructor()
      .Field("Id", &ResultData::Id)
      .Field("LevelId", &ResultData::LevelId)
      .Field("BlockId", &ResultData::BlockId)
      .Field("SectionId", &ResultData::SectionId)
      .Field("StartTimeSec", &ResultData::StartTimeSec)
      .Field("FinishTimeSec", &ResultData::FinishTimeSec)
      .Field("Completed", &ResultData::Completed)
      .Field("AdditionalData", &ResultData::AdditionalData);
}

// A base is registered ahead of the types derived from it: LevelDescriptor before all the others,
// EndingPhrase before its two variants. A variant leaves out the fields its base has registered,
// so the Base link is what ties it to them.
void RegisterLevelDescriptorKinds(Base::Reflection::ModuleBuilder& m) {
  // Abstract and without a default constructor: data has to create one of the concrete kinds
  // below.
  m.Class<LevelDescriptor>("Velmoor.App.Classroom.LevelDescriptor")
      .Base<Platform::ScriptableObject>()
      .Abstract();
  using StartingPhrase = StartingPhraseLevelDescriptor;
  m.Class<StartingPhrase>("Velmoor.App.Classroom.StartingPhraseLevelDescriptor")
      .Base<LevelDescriptor>()
      .DefaultConstructor()
      .Field("_welcomingPhrase", &StartingPhrase::_welcomingPhrase)
      .Field("_taskExplanationPhrase", &StartingPhrase::_taskExplanationPhrase);
  using StartingParameter = StartingPhraseInsertParameterLevelDescriptor;
  // Has LevelDescriptor and not StartingPhrase as its base, so it registers both phrase fields
  // itself beside _parameterName.
  m.Class<StartingParameter>("Velmoor.App.Classroom.StartingPhraseInsertParameterLevelDescriptor")
      .Base<LevelDescriptor>()
      .DefaultConstructor()
      .Field("_parameterName", &StartingParameter::_parameterName)
      .Field("_welcomingPhrase", &StartingParameter::_welcomingPhrase)
      .Field("_taskExplanationPhrase", &StartingParameter::_taskExplanationPhrase);
  using StartingRandom = StartingPhraseRandomLevelDescriptor;
  m.Class<StartingRandom>("Velmoor.App.Classroom.StartingPhraseRandomLevelDescriptor")
      .Base<LevelDescriptor>()
      .DefaultConstructor()
      .Field("_welcomingPhrases", &StartingRandom::_welcomingPhrases)
      .Field("_taskExplanationPhrases", &StartingRandom::_taskExplanationPhrases);
  using EndingPhrase = EndingPhraseLevelDescriptor;
  m.Class<EndingPhrase>("Velmoor.App.Classroom.EndingPhraseLevelDescriptor")
      .Base<LevelDescriptor>()
      .DefaultConstructor()
      .Field("_completedPhrase", &EndingPhrase::_completedPhrase)
      .Field("_completedPhraseDelay", &EndingPhrase::_completedPhraseDelay)
      .Field("_completedGoodbyePhraseDelay", &EndingPhrase::_completedGoodbyePhraseDelay);
  using EndingParameter = EndingPhraseInsertParameterLevelDescriptor;
  m.Class<EndingParameter>("Velmoor.App.Classroom.EndingPhraseInsertParameterLevelDescriptor")
      .Base<EndingPhrase>()
      .DefaultConstructor()
      .Field("_parameterName", &EndingParameter::_parameterName);
  // Has no fields of its own; only its type name sets it apart from EndingPhrase in the data.
  m.Class<EndingPhraseInsertResultLevelDescriptor>(
       "Velmoor.App.Classroom.EndingPhraseInsertResultLevelDescriptor")
      .Base<EndingPhrase>()
      .DefaultConstructor();
  using GoodbyeFail = GoodbyeFailPhraseOverrideLevelDescriptor;
  // This type and the next two store their text under the same field name, _completedPhrase, yet
  // share no base but LevelDescriptor. The type name alone tells them apart, so the three entries
  // can't be merged or swapped.
  m.Class<GoodbyeFail>("Velmoor.App.Classroom.GoodbyeFailPhraseOverrideLevelDescriptor")
      .Base<LevelDescriptor>()
      .DefaultConstructor()
      .Field("_completedPhrase", &GoodbyeFail::_completedPhrase);
  using Goodbye = GoodbyePhraseOverrideLevelDescriptor;
  m.Class<Goodbye>("Velmoor.App.Classroom.GoodbyePhraseOverrideLevelDescriptor")
      .Base<LevelDescriptor>()
      .DefaultConstructor()
      .Field("_completedPhrase", &Goodbye::_completedPhrase);
  using GoodbyeSuccess = GoodbyeSuccessPhraseOverrideLevelDescriptor;
  m.Class<GoodbyeSuccess>("Velmoor.App.Classroom.GoodbyeSuccessPhraseOverrideLevelDescriptor")
      .Base<LevelDescriptor>()
      .DefaultConstructor()
      .Field("_completedPhrase", &GoodbyeSuccess::_completedPhrase);
  m.Class<PlayPhraseLevelDescriptor>("Velmoor.App.Classroom.PlayPhraseLevelDescriptor")
      .Base<LevelDescriptor>()
      .DefaultConstructor()
      .Field("_phrase", &PlayPhraseLevelDescriptor::_phrase);
}

// Each condition is both a ScriptableObject and an implementation of the condition interface,
// through which one child-asset property can hold every kind. A new condition needs both links and
// a Field line for each stored member.
void RegisterLevelDescriptorConditions(Base::Reflection::ModuleBuilder& m) {
  using Condition = IClassroomLevelDescriptorCondition;
  m.Interface<Condition>("Velmoor.App.Classroom.IClassroomLevelDescriptorCondition");
  // Each Value takes its number from the enumerator itself, so the order of these lines carries no
  // meaning; the texts do.
  m.Enum<CompareFunction>("Velmoor.App.Classroom.CompareFunction")
      .Value(CompareFunction::Disabled, "Disabled")
      .Value(CompareFunction::Never, "Never")
      .Value(CompareFunction::Less, "Less")
      .Value(CompareFunction::Equal, "Equal")
      .Value(CompareFunction::LessEqual, "LessEqual")
      .Value(CompareFunction::Greater, "Greater")
      .Value(CompareFunction::NotEqual, "NotEqual")
      .Value(CompareFunction::GreaterEqual, "GreaterEqual")
      .Value(CompareFunction::Always, "Always");
  using IfResult = IfResultClassroomLevelDescriptorCondition;
  m.Class<IfResult>("Velmoor.App.Classroom.IfResultClassroomLevelDescriptorCondition")
      .Base<Platform::ScriptableObject>()
      .Interface<Condition>()
      .DefaultConstructor()
      .Field("_resultType", &IfResult::_resultType);
  using IfResultEqual = IfResultEqualClassroomLevelDescriptorCondition;
  m.Class<IfResultEqual>("Velmoor.App.Classroom.IfResultEqualClassroomLevelDescriptorCondition")
      .Base<Platform::ScriptableObject>()
      .Interface<Condition>()
      .DefaultConstructor()
      .Field("_value", &IfResultEqual::_value);
  using ParameterCompare = ParameterCompareClassroomLevelDescriptorCondition;
  // Stores the names of two parameters and a CompareFunction, whereas TaskProperty below stores
  // one name and the value itself.
  m.Class<ParameterCompare>(
       "Velmoor.App.Classroom.ParameterCompareClassroomLevelDescriptorCondition")
      .Base<Platform::ScriptableObject>()
      .Interface<Condition>()
      .DefaultConstructor()
      .Field("_parameter1Name", &ParameterCompare::_parameter1Name)
      .Field("_parameter2Name", &ParameterCompare::_parameter2Name)
      .Field("_compareFunction", &ParameterCompare::_compareFunction);
  using TaskProperty = TaskPropertyClassroomLevelDescriptorCondition;
  m.Class<TaskProperty>("Velmoor.App.Classroom.TaskPropertyClassroomLevelDescriptorCondition")
      .Base<Platform::ScriptableObject>()
      .Interface<Condition>()
      .DefaultConstructor()
      .Field("_parameterName", &TaskProperty::_parameterName)
      .Field("_parameterValue", &TaskProperty::_parameterValue);
}

// Works from the inside out: the kinds and conditions, then the child-asset properties that hold
// them, then the event. Register a new kind or condition in one of the two helpers so that it is
// known before the event.
void RegisterLevelDescriptors(Base::Reflection::ModuleBuilder& m) {
  RegisterLevelDescriptorKinds(m);
  RegisterLevelDescriptorConditions(m);
  m.Interface<IHaveIntResultClassroomActivity>(
      "Velmoor.App.Classroom.IHaveIntResultClassroomActivity");
  // Each element type gives a separate ChildAssetProperty type that needs its own registration;
  // the one for LevelDescriptorEvent follows in RegisterActivityFrameworkDescriptors.
  Quarn::Engine::RegisterChildAssetProperty<IClassroomLevelDescriptorCondition>(m);
  Quarn::Engine::RegisterChildAssetProperty<LevelDescriptor>(m);
  m.Class<LevelDescriptorEvent>("Velmoor.App.Classroom.LevelDescriptorEvent")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_conditions", &LevelDescriptorEvent::_conditions)
      .Field("_descriptors", &LevelDescriptorEvent::_descriptors);
}

// Two different types share the name NumbersPattern: a plain one nested in BubbleTextUtil, whose
// field is _pattern, and a ScriptableObject, whose field is pattern without the underscore. Both
// spellings are registered names and must not be evened out.
void RegisterBubblePatterns(Base::Reflection::ModuleBuilder& m) {
  m.StaticClass<BubbleTextUtil>("Velmoor.App.Classroom.BubbleTextUtil");
  m.Class<BubbleTextUtil::NumbersPattern>("Velmoor.App.Classroom.BubbleTextUtil.NumbersPattern")
      .NestedIn<BubbleTextUtil>()
      .DefaultConstructor()
      .Field("_pattern", &BubbleTextUtil::NumbersPattern::_pattern);
  m.Class<NumbersPattern>("Velmoor.App.Classroom.NumbersPattern")
      .Base<Platform::ScriptableObject>()
      .Attr<Quarn::Engine::CreateAssetMenuAttribute>(std::string(NumbersPattern::FileName),
                                                     std::string(NumbersPattern::MenuName))
      .DefaultConstructor()
      .Field("pattern", &NumbersPattern::pattern);
}

// Registers what a descriptor is made of before the descriptor itself, and the folder collector
// after it, since the collector's base is a template over descriptors.
void RegisterActivityFrameworkDescriptors(Base::Reflection::ModuleBuilder& m) {
  m.AttributeClass<OmitLocalizationNameCollectionAttribute>(
      "Velmoor.App.Classroom.OmitLocalizationNameCollectionAttribute");

  RegisterLevelDescriptors(m);
  // Comes after RegisterLevelDescriptors, which makes LevelDescriptorEvent known; the descriptor's
  // _levelDescriptorsEvents is of this type.
  Quarn::Engine::RegisterChildAssetProperty<LevelDescriptorEvent>(m);

  // _name and _value are declared in the template Property<T>, which is not registered itself. The
  // three property types therefore list the inherited members as their own, with no Base link; a
  // member added to Property<T> has to be added to all three.
  m.Class<IntProperty>("Velmoor.App.Classroom.IntProperty")
      .DefaultConstructor()
      .Field("_name", &IntProperty::_name)
      .Field("_value", &IntProperty::_value);
  m.Class<StringProperty>("Velmoor.App.Classroom.StringProperty")
      .DefaultConstructor()
      .Field("_name", &StringProperty::_name)
      .Field("_value", &StringProperty::_value);
  m.Class<BoolProperty>("Velmoor.App.Classroom.BoolProperty")
      .DefaultConstructor()
      .Field("_name", &BoolProperty::_name)
      .Field("_value", &BoolProperty::_value);
  // Debug levels hold string properties only, so a number is authored as text, such as "3".
  m.Class<DebugLevelDescriptor>("Velmoor.App.Classroom.DebugLevelDescriptor")
      .DefaultConstructor()
      .Field("_debugStringProperties", &DebugLevelDescriptor::_debugStringProperties);

  Quarn::Engine::RegisterAssetReference<Platform::GameObject>(m);
  using Descriptor = ClassroomActivityDescriptor;
  m.Class<Descriptor>("Velmoor.App.Classroom.ClassroomActivityDescriptor")
      .Base<Quarn::Engine::ScriptableObjectWithChildren>()
      .DefaultConstructor()
      .Field("_mainBundle", &Descriptor::_mainBundle)
      .Field("_additionalBundles", &Descriptor::_additionalBundles)
      .Field("_view", &Descriptor::_view)
      .Field("_previewIconName", &Descriptor::_previewIconName)
      .Field("_faqTextTid", &Descriptor::_faqTextTid)
      .Field("_localizationFiles", &Descriptor::_localizationFiles)
      .Field("_levelDescriptorsEvents", &Descriptor::_levelDescriptorsEvents)
      .Field("_debugOrder", &Descriptor::_debugOrder)
      .Field("_debugBlockIndex", &Descriptor::_debugBlockIndex)
      .Field("_debugLevels", &Descriptor::_debugLevels);

  using Collected = ClassroomActivitiesFolderCollector::Collected;
  // Collected is the template base of the folder collector and is registered without a name of its
  // own. Its members come from accessor functions instead of member pointers taken here, and it
  // has no default constructor entry, unlike the named collector below.
  m.Class<Collected>()
      .Base<Quarn::Engine::ScriptableObjectLocationAware>()
      .Field("_subFolder", Collected::SubFolderField())
      .Field("_searchOption", Collected::SearchOptionField())
      .Field("_assets", Collected::AssetsField());
  m.Class<ClassroomActivitiesFolderCollector>(
       "Velmoor.App.Classroom.ClassroomActivitiesFolderCollector")
      .Base<Collected>()
      .DefaultConstructor();
}

// Runs after the descriptors' registration, because the configuration's _activitiesCollector leads
// to them.
void RegisterActivityFrameworkConfiguration(Base::Reflection::ModuleBuilder& m) {
  using Config = ClassroomActivityConfig;
  m.Class<Config>("Velmoor.App.Classroom.ClassroomActivityConfig")
      .Base<Quarn::Engine::ScriptableObjectWithChildren>()
      .Attr<Quarn::Engine::CreateAssetMenuAttribute>(std::string(Config::FileName),
                                                     std::string(Config::MenuName))
      .DefaultConstructor()
      .Field("_activitiesCollector", &Config::_activitiesCollector)
      .Field("_rewindEffect", &Config::_rewindEffect)
      .Field("_mainMusic", &Config::_mainMusic)
      .Field("_levelMusic", &Config::_levelMusic)
      .Field("_commonSounds", &Config::_commonSounds)
      .Field("_activityResultCheckTimeout", &Config::_activityResultCheckTimeout)
      .Field("_commonActivitiesBundles", &Config::_commonActivitiesBundles);

  // Unrelated to MonkeySounds in spite of the shared field names: this type also has _wrongSound
  // and uses the plural _interactionSounds, where MonkeySounds has _interactionSound.
  m.Class<MosselSounds>("Velmoor.App.Classroom.MosselSounds")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_happySound", &MosselSounds::_happySound)
      .Field("_sadSound", &MosselSounds::_sadSound)
      .Field("_wrongSound", &MosselSounds::_wrongSound)
      .Field("_interactionSounds", &MosselSounds::_interactionSounds);
  m.Class<MonkeySounds>("Velmoor.App.Classroom.MonkeySounds")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_happySound", &MonkeySounds::_happySound)
      .Field("_sadSound", &MonkeySounds::_sadSound)
      .Field("_interactionSound", &MonkeySounds::_interactionSound);
  m.Class<NumberSounds>("Velmoor.App.Classroom.NumberSounds")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_sounds", &NumberSounds::_sounds);
}

// Abstract with no default constructor, so data can only create concrete activities derived from
// it. Names with and without an underscore follow the members as declared.
void RegisterActivityFrameworkBase(Base::Reflection::ModuleBuilder& m) {
  using Activity = ClassroomActivityBase;
  // Three methods are registered along with the fields, so they can be looked up by their quoted
  // names; changing one of those texts would break such a lookup.
  m.Class<Activity>("Velmoor.App.Classroom.ClassroomActivityBase")
      .Base<Platform::MonoBehaviour>()
      .Abstract()
      .Field("_camera", &Activity::_camera)
      .Field("_mossel", &Activity::_mossel)
      .Field("_mosselSounds", &Activity::_mosselSounds)
      .Field("_helpHand", &Activity::_helpHand)
      .Field("_movingHelpHand", &Activity::_movingHelpHand)
      .Field("WelcomingPhrase", &Activity::WelcomingPhrase)
      .Field("TaskExplanationPhrase", &Activity::TaskExplanationPhrase)
      .Field("CompletedPhrase", &Activity::CompletedPhrase)
      .Field("GoodbyePhraseSuccess", &Activity::GoodbyePhraseSuccess)
      .Field("GoodbyePhraseFail", &Activity::GoodbyePhraseFail)
      .Field("CompletedPhraseDelay", &Activity::CompletedPhraseDelay)
      .Method("PlayMosselFunSound", &Activity::PlayMosselFunSound)
      .Method("PlayMosselSadSound", &Activity::PlayMosselSadSound)
      .Method("PlayMosselInteraction", &Activity::PlayMosselInteraction);
}

}  // namespace

// The one entry point outside the anonymous namespace. Records go first and install the Any
// converter, descriptors come before the configuration that collects them, and the bubble patterns
// depend on none of the others.
void RegisterClassroomActivityTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterActivityFrameworkRecords(module);
  RegisterActivityFrameworkDescriptors(module);
  RegisterActivityFrameworkConfiguration(module);
  RegisterActivityFrameworkBase(module);
  RegisterBubblePatterns(module);
}

}  // namespace Velmoor::App::Classroom::detail
