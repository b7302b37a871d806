#pragma once
// A learning-plan level of the classroom: one classroom activity (the activity descriptor _level
// points at, with the authored properties) played as a one-activity level of the classroom state.
// Loading asks, in order, for the classroom's main bundles, the "Math" section's bundles (all but
// the per-activity ones) and the activity's own bundle; the item's fill is half section, half
// activity. The level records nothing in the classroom's progress and shows no result window; its
// completion is reported only through the plan's exit. An activity descriptor that cannot be
// loaded keeps the level loading for good. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomGameContent.h"
#include "classroom/core/ClassroomGameState.h"
#include "framework/engine/assets/AssetReference.h"
#include "shell/content/bundles/BundleQueryState.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"

namespace Velmoor::App::Classroom {

class ClassroomActivityDescriptor;

class ClassroomLearningPlanLevelDescriptor final
    : public LearningPlan::LearningPlanLevelDescriptorBase<ClassroomGameContent,
                                                           ClassroomGameState> {
 public:
  using BundleQueryState = Brisola::Funvale::AssetBundles::BundleQueryState;

  static constexpr const char* LevelId = "Learning Program";
  static constexpr const char* SectionId = "Math";

  ClassroomLearningPlanLevelDescriptor() = default;

  Skills::Skill Icon() const override { return Skills::Skill::Math; }
  // "Classroom " + the activity descriptor's asset name.
  std::string Name() const override;
  bool Load() override;
  void Update() override;
  std::shared_ptr<AppStateBase> StartLevel(Base::Action<> onCompleted,
                                           std::shared_ptr<AppStateBase> existingState) override;

  bool LoadBundlesForLevel();
  bool LoadBundlesForSectionContent();
  bool LoadSectionBundles(float& progress);

  // "LP_" + the asset name, and "_" + the first property's key and value when there is one.
  std::string AnalyticName() const;
  // The activity descriptor's asset name (the reference's file name without folder and
  // extension).
  std::string LevelAssetName() const;
  // The one-activity level the start plays.
  std::shared_ptr<ClassroomLevelData> MakeLevelData() const;

  // The document's fields.
  Quarn::Engine::AssetReference<ClassroomActivityDescriptor> _level;
  std::vector<ClassroomLevelDescriptor::Activity::Property> _properties;

 private:
  std::optional<BundleQueryState> _mainBundleQueryState;
  std::optional<BundleQueryState> _bundleSectionQuery;
  std::optional<BundleQueryState> _bundleLevelQuery;
  bool _isLoadingBundlesForSectionStarted = false;
  bool _isSectionBundlesDownloaded = false;
  Platform::Ref<ClassroomActivityDescriptor> _activityDescriptor;
};

}  // namespace Velmoor::App::Classroom
