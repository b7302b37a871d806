/*
 * Makes the skills model known to reflection and gives the collected snapshot its JSON form. One
 * call registers enums, plain structs, configuration assets and view components under string
 * names, binding each listed field to its member, and then installs the snapshot's converters. The
 * converters nest: a skill entry writes and reads its exercises through the exercise converter,
 * which in turn hands the phase numbers to the conversion of ExerciseInfo. The strings and the
 * stored keys are separate from the C++ names, so renaming a member leaves documents and stored
 * data readable, while changing a string does not.
 */
#include "shell/skills/SkillsTypes.h"

#include "base/Json.h"
#include "base/reflection/Builder.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/skills/SkillExercise.h"
#include "shell/skills/SkillsConfig.h"
#include "shell/skills/SkillsExerciseCompleteView.h"
#include "shell/skills/SkillsLevelProgressViewController.h"
#include "shell/skills/SkillsService.h"
#include "shell/skills/SkillsView.h"

namespace Velmoor::App::Skills {

namespace {

// The snapshot's stored form also carries the records' read-only values ("PhaseIndex" … beside
// "Data", "ProgressCoef" per skill), which a reader ignores; the asset, the phase count and the
// total are never written.
void RegisterSnapshotConverters() {
  using nlohmann::json;
  using ojson = nlohmann::ordered_json;
  // Only "Name" and "Data" make the round trip. The four numbers beside them come from the
  // record's accessors at the time of writing, so editing them in a stored snapshot has no effect
  // on the record read back.
  Base::Json::RegisterConverter<SkillExerciseData>(
      [](const SkillExerciseData& e) {
        return ojson{{"Name", e.Name},
                    {"Data", Base::Json::ToJson(e.Data)},
                    {"PhaseIndex", e.PhaseIndex()},
                    {"Progress", e.Progress()},
                    {"PhaseStart", e.PhaseStart()},
                    {"PhaseEnd", e.PhaseEnd()}};
      },
      [](const json& j) {
        // Reading is strict about the shape and lenient about the fields: anything but an object
        // throws, while a missing or mistyped field keeps its default. For example {"Name": 5}
        // yields a record with the default name and default data.
        SkillExerciseData e;
        if (!j.is_object()) throw Base::FormatException("An exercise record must be an object.");
        // The type test has to come before the assignment, because nlohmann::json throws its own
        // type error when a number or null is converted to a string.
        if (auto name = j.find("Name"); name != j.end() && name->is_string()) e.Name = *name;
        if (auto data = j.find("Data"); data != j.end() && data->is_object())
          e.Data = Base::Json::FromJson<ExerciseInfo>(*data);
        return e;
      });
  // A null entry is written as JSON null and read back as a null pointer, so the list keeps its
  // length and positions. Code that walks a snapshot therefore has to expect null entries.
  Base::Json::RegisterConverter<SkillInfo::Ptr>(
      [](const SkillInfo::Ptr& info) {
        if (!info) return ojson(nullptr);
        ojson exercises = ojson::array();
        for (const SkillExerciseData& e : info->Exercises)
          exercises.push_back(Base::Json::ToJson(e));
        // The skill is stored as its number, not its name, which makes the numeric values of the
        // Skill enum part of the stored format. Renumbering them would attach existing snapshots
        // to other skills.
        return ojson{{"Skill", static_cast<std::int32_t>(info->Skill)},
                    {"Exercises", std::move(exercises)},
                    {"ProgressCoef", info->ProgressCoef()}};
      },
      [](const json& j) -> SkillInfo::Ptr {
        if (j.is_null()) return nullptr;
        if (!j.is_object()) throw Base::FormatException("A skill entry must be an object.");
        auto info = std::make_shared<SkillInfo>();
        // Only a JSON integer is accepted; 2.0 or "2" leaves the default skill. The cast does no
        // range check, so a number without an enumerator is kept as it is and simply equals no
        // known skill.
        if (auto skill = j.find("Skill"); skill != j.end() && skill->is_number_integer())
          info->Skill = static_cast<Skill>(skill->get<std::int32_t>());
        // Each element goes through the exercise converter above. One element that is not an
        // object throws out of the whole skill entry, whereas an absent or mistyped list just
        // leaves the skill without exercises.
        if (auto exercises = j.find("Exercises"); exercises != j.end() && exercises->is_array())
          for (const json& e : *exercises)
            info->Exercises.push_back(Base::Json::FromJson<SkillExerciseData>(e));
        return info;
      });
}

}  // namespace

void RegisterSkillsTypes(Base::Reflection::ModuleBuilder& m) {
  // These names serve reflection only, as the snapshot converter stores the number. A new skill
  // needs its own line here to be known by name.
  m.Enum<Skill>("Velmoor.App.Skills.Skill")
      .Value(Skill::All, "All")
      .Value(Skill::Math, "Math")
      .Value(Skill::Logic, "Logic")
      .Value(Skill::Reading, "Reading")
      .Value(Skill::Science, "Science")
      .Value(Skill::Creativity, "Creativity")
      .Value(Skill::Social, "Social");
  m.Enum<ExerciseState>("Velmoor.App.Skills.ExerciseState")
      .Value(ExerciseState::InProgress, "InProgress")
      .Value(ExerciseState::ReadyToCollect, "ReadyToCollect")
      .Value(ExerciseState::Completed, "Completed");
  m.Struct<ExerciseInfo>("Velmoor.App.Skills.ExerciseInfo")
      .DefaultConstructor()
      .Field("PhaseIndex", &ExerciseInfo::PhaseIndex)
      .Field("Progress", &ExerciseInfo::Progress)
      .Field("PhaseStart", &ExerciseInfo::PhaseStart)
      .Field("PhaseEnd", &ExerciseInfo::PhaseEnd);
  m.Struct<SkillsLevelData>("Velmoor.App.Skills.SkillsLevelData")
      .DefaultConstructor()
      .Field("TasksAmount", &SkillsLevelData::TasksAmount);
  Quarn::Engine::RegisterAssetReference<Platform::Sprite>(m);
  Quarn::Engine::RegisterChildAssetProperty<SkillExerciseBase>(m);
  // Abstract and without a default constructor, so reflection cannot create one. A concrete
  // exercise type needs a registration of its own that names this class, or the level-based one
  // below, as its base.
  m.Class<SkillExerciseBase>("Velmoor.App.Skills.SkillExerciseBase")
      .Base<Platform::ScriptableObject>()
      .Abstract()
      .Field("_exerciseName", &SkillExerciseBase::_exerciseName);
  m.Class<LevelPhasesSkillExerciseBase>("Velmoor.App.Skills.LevelPhasesSkillExerciseBase")
      .Base<SkillExerciseBase>()
      .Abstract()
      .Field("_levels", &LevelPhasesSkillExerciseBase::_levels);
  // The document field "Exercises" is bound to the member _exercises, since Exercises is already
  // the method that hands out the exercises as ISkillExercise pointers.
  m.Class<SkillsGameConfig>("Velmoor.App.Skills.SkillsGameConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Skill", &SkillsGameConfig::Skill)
      .Field("Color", &SkillsGameConfig::Color)
      .Field("Icon", &SkillsGameConfig::Icon)
      .Field("Contents", &SkillsGameConfig::Contents)
      .Field("Exercises", &SkillsGameConfig::_exercises);
  m.Class<SkillsConfig>("Velmoor.App.Skills.SkillsConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Levels", &SkillsConfig::Levels)
      .Field("Skills", &SkillsConfig::Skills);
  // Registered for its type and base alone: with no constructor and no fields listed, reflection
  // neither creates the service nor fills it from a document.
  m.Class<SkillsService>("Velmoor.App.Skills.SkillsService").Base<Quarn::Service::ServiceBase>();
  m.Struct<AnimationSetting>("Velmoor.App.Skills.AnimationSetting")
      .DefaultConstructor()
      .Field("Number", &AnimationSetting::Number)
      .Field("Speed", &AnimationSetting::Speed);
  using ProgressView = SkillsLevelProgressViewInformer;
  m.Class<ProgressView>("Velmoor.App.Skills.SkillsLevelProgressViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("AnimationSettings", &ProgressView::AnimationSettings)
      .Field("OrangeDuration", &ProgressView::OrangeDuration)
      .Field("LevelDuration", &ProgressView::LevelDuration)
      .Field("LevelNextDelay", &ProgressView::LevelNextDelay)
      .Field("StartDelay", &ProgressView::StartDelay)
      .Field("EndDelay", &ProgressView::EndDelay)
      .Field("EmitAmount", &ProgressView::EmitAmount)
      .Field("Emit", &ProgressView::Emit)
      .Field("Text", &ProgressView::Text)
      .Field("ProgressAnimator", &ProgressView::ProgressAnimator)
      .Field("Background", &ProgressView::Background)
      .Field("BackgroundBtn", &ProgressView::BackgroundBtn)
      .Field("ParticleSystem", &ProgressView::ParticleSystem)
      .Field("AudioSource", &ProgressView::AudioSource)
      .Field("AudioSourceFilling", &ProgressView::AudioSourceFilling)
      .Field("SoundOrangeGet", &ProgressView::SoundOrangeGet)
      .Field("SoundOrangeProgress", &ProgressView::SoundOrangeProgress)
      .Field("SoundLevelUp", &ProgressView::SoundLevelUp)
      .Field("SoundLevelProgress", &ProgressView::SoundLevelProgress);
  // The template and list fields work in pairs: if either one of a pair is unset, DrawRow returns
  // nothing and that list stays empty. OnClosePressed is listed as a method so that it can be
  // called by name.
  m.Class<SkillsView>("Velmoor.App.Skills.SkillsView")
      .Base<ViewInformer>()
      .DefaultConstructor()
      .Field("_skillsPanel", &SkillsView::_skillsPanel)
      .Field("_loadingFadeTime", &SkillsView::_loadingFadeTime)
      .Field("_levelText", &SkillsView::_levelText)
      .Field("_skillRowTemplate", &SkillsView::_skillRowTemplate)
      .Field("_skillsList", &SkillsView::_skillsList)
      .Field("_exerciseRowTemplate", &SkillsView::_exerciseRowTemplate)
      .Field("_exercisesList", &SkillsView::_exercisesList)
      .Method("OnClosePressed", &SkillsView::OnClosePressed);
  // The nested class gets a flat name. Both row templates need this component on their root
  // object, because DrawRow destroys a copy that lacks it.
  m.Class<SkillsView::Row>("Velmoor.App.Skills.SkillsViewRow")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Button", &SkillsView::Row::Button)
      .Field("NameText", &SkillsView::Row::NameText)
      .Field("StateText", &SkillsView::Row::StateText);
  m.Class<SkillsExerciseCompleteView>("Velmoor.App.Skills.SkillsExerciseCompleteView")
      .Base<ViewInformer>()
      .DefaultConstructor()
      .Field("_nameText", &SkillsExerciseCompleteView::_nameText);
  // The converters have to be in place before the collected snapshot is first read or written,
  // which is why they are installed together with the types.
  RegisterSnapshotConverters();
}

}  // namespace Velmoor::App::Skills
