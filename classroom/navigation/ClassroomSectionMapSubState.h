#pragma once
// The classroom's section map screen, between the sections list and a level.
//
// Life: the game state makes it, sets OnLevelSelectedAction and OnBackAction, and starts it after
// a section was picked in the list (its data loaded) and after back from a level. Start links the
// section's records to the map, builds the map view, points the camera at the mascot's level and
// the tutorial hand at a new level, opens the map window and, once the window's cover faded out,
// plays the return effects (opened levels, more stars, an exam finished short of full marks).
// A tap on a ready level whose bundles are on the device runs the enter sequence (the mascot
// walks and jumps), then the level goes to OnLevelSelectedAction; missing bundles start their
// download. While an enter sequence runs, further level taps are ignored: only one level starts.
// Stop closes the window and destroys the view.
//
// What it asks of the app goes through IClassroomSectionMapNeighbours.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "classroom/core/ClassroomSubStateBase.h"
#include "classroom/navigation/ClassroomSectionMapLevelBaseView.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Classroom {

class ClassroomSectionConfig;
class ClassroomSectionMapConfig;
class ClassroomSectionMapView;
class ClassroomSectionMapViewController;
class IClassroomSectionMapNeighbours;
struct ClassroomLevelData;

class ClassroomSectionMapSubState : public ClassroomSubStateBase,
                                    public std::enable_shared_from_this<ClassroomSectionMapSubState> {
 public:
  using LevelViewRef = Platform::Ref<ClassroomSectionMapLevelBaseView>;

  static constexpr const char* FirstTutorialLevelId = "MathBlock1Level1";
  static constexpr const char* SecondTutorialLevelId = "MathBlock1Level2";
  static constexpr const char* BlockIsNotOpenedPhrase = "Classroom_BlockIsNotOpened";

  // `neighbours` none: the registered ones (IClassroomSectionMapNeighbours::Find).
  explicit ClassroomSectionMapSubState(
      std::shared_ptr<IClassroomSectionMapNeighbours> neighbours = nullptr);
  ~ClassroomSectionMapSubState() override;

  // The game state starts the level.
  Base::Action<const std::shared_ptr<ClassroomLevelData>&> OnLevelSelectedAction;

  Classroom::SubStateType SubStateType() const override { return SubStateType::SectionMap; }
  Platform::Ref<Quarn::Sound::Sound> Music() const override;
  void Start() override;
  void Stop() override;

  void LevelClickAction(const LevelViewRef& level);
  void DownloadBundlesForLevel(const LevelViewRef& level);
  // Ordered, without duplicates: per activity its descriptor's main and additional bundles, then
  // the classroom's common activity bundles.
  std::vector<std::string> GetLevelBundles(const ClassroomLevelData& level);
  void InitMossel(const LevelViewRef& lastAvailableLevel);
  void UpdatePreviousLockState();

  const Platform::Ref<ClassroomSectionConfig>& SectionConfig() const noexcept {
    return _sectionConfig;
  }
  const Platform::Ref<ClassroomSectionMapView>& View() const noexcept { return _view; }
  const std::shared_ptr<ClassroomSectionMapViewController>& ViewController() const noexcept {
    return _viewController;
  }
  const LevelViewRef& MosselPosition() const noexcept { return _mosselPosition; }
  bool IsEnteringLevel() const noexcept { return _enteringLevel; }

  // Kept for the whole run of the app: the level last entered from the map and its result then.
  static const std::optional<std::string>& LastPlayedLevelId() noexcept {
    return _lastPlayedLevelId;
  }
  static std::int32_t LastPlayedLevelResult() noexcept { return _lastPlayedLevelResult; }
  // Tests start from a fresh run.
  static void ResetLastPlayedLevel() noexcept;

 private:
  void EnterLevel(const LevelViewRef& level);
  void PlayReturnEffects();
  std::weak_ptr<ClassroomSectionMapSubState> Weak() { return weak_from_this(); }

  static std::optional<std::string> _lastPlayedLevelId;
  static std::int32_t _lastPlayedLevelResult;

  std::shared_ptr<IClassroomSectionMapNeighbours> _neighbours;
  Platform::Ref<ClassroomSectionConfig> _sectionConfig;
  Platform::Ref<ClassroomSectionMapConfig> _mapConfig;
  std::shared_ptr<ClassroomSectionMapViewController> _viewController;
  Platform::Ref<ClassroomSectionMapView> _view;
  LevelViewRef _mosselPosition;
  bool _enteringLevel = false;
};

}  // namespace Velmoor::App::Classroom
