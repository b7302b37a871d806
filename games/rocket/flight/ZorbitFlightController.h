#pragma once
// One flight run: the rocket climbs through the lanes of the flight scene while the run decides
// which pattern of objects comes next and where, interprets every pick-up (fragments towards the
// mission's facts, shields, hazards, boosts), tells a recorded fact each time FragmentsCount
// fragments are collected, runs the tutorial prompts of the first flight and reports the end:
// OnWinAction once the last fact has been told and the win sound has ended (or at once from the
// window's win control), OnCloseClickedAction when the child closes the window. It cannot be
// lost.
//
// Life: the screen flow clones the flight scene (ZorbitFlightInformer), makes this controller
// for it through the controller factory, Initializes it, sets the two actions, calls Init and
// then InitView; Destroy removes the window and the scene. A stand-alone start calls the second
// Init directly. The counter always shows
// currentFactCounts × FragmentsCount + currentFragmentsCount out of FactsCount × FragmentsCount.
// Main thread only: distance reports each frame, trigger callbacks, tween and sound ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "games/rocket/flow/ZorbitScreens.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Zorbit {

class GeneratedLine;
class ZorbitController;
class ZorbitFactPlayer;
class ZorbitFlightInformer;
class ZorbitFlightObjectsPatternConfig;
class ZorbitFlightViewController;
class ZorbitFlightViewInformer;
class ZorbitRocketItemConfig;
class ZorbitSelectableLevel;
enum class FlightObjectType : std::int32_t;

class ZorbitFlightController final
    : public ZorbitScreenController<ZorbitFlightInformer, ZorbitFlightController,
                                    IZorbitFlightScreen> {
 public:
  static constexpr float FactMusicVolume = 0.3f;
  static constexpr float MusicVolume = 0.7f;
  static constexpr float MusicFadeDuration = 0.3f;

  explicit ZorbitFlightController(Platform::Ref<ZorbitFlightInformer> informer);
  ~ZorbitFlightController() override;

  // OnCloseClickedAction and OnWinAction are the screen's (IZorbitFlightScreen).

  // Through the screen flow: its rocket parts and level.
  void Init(ZorbitController& mainController, std::int32_t missionIndex, bool isTutorial) override;
  void Init(const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& items,
            const Platform::Ref<ZorbitSelectableLevel>& levelData, std::int32_t missionIndex,
            bool isTutorial);
  // Without a view, the root UI makes one from the configuration's flight window; onComplete
  // runs once the view controller is set up (not at all when no window could be made).
  void InitView(::Base::Action<> onComplete) override { InitView(std::move(onComplete), {}); }
  void InitView(::Base::Action<> onComplete,
                const Platform::Ref<ZorbitFlightViewInformer>& viewInformer);
  void Destroy() override;

  // ---- called by the scene and its components ----
  void CommandObjectPickedUp(const Platform::Ref<Platform::GameObject>& target);
  void OnRocketChangeDistanceHandler(float distance);
  // True once per kind, and only in a tutorial run.
  bool CanPlayTutorialMessageForBoost(FlightObjectType type);
  // The jump after a black hole: every object goes, and another pattern holding a black hole
  // continues from its last black-hole line, yDelta from the first object of currentLine.
  void GeneratePatternFromLine(const GeneratedLine& currentLine, float yDelta, bool killObjects);

  // ---- called by the view controller ----
  void LeftHandler();
  void RightHandler();
  void ChangeLineHandler(std::int32_t lineIndex);
  void WinHandler();

  // ---- state ----
  bool IsTutorial() const noexcept { return _isTutorial; }
  const std::shared_ptr<ZorbitFlightViewController>& ViewController() const noexcept {
    return _viewController;
  }
  const Platform::Ref<ZorbitSelectableLevel>& LevelData() const noexcept { return _levelData; }
  std::int32_t MissionIndex() const noexcept { return _missionIndex; }
  std::int32_t ShieldSize() const noexcept { return _shieldSize; }
  std::int32_t CurrentFactCounts() const noexcept { return _currentFactCounts; }
  std::int32_t CurrentFragmentsCount() const noexcept { return _currentFragmentsCount; }
  std::int32_t NeedFragmentsCount() const noexcept { return _needFragmentsCount; }
  std::int32_t FactsCount() const noexcept { return _factsCount; }
  std::int32_t FragmentsCount() const noexcept { return _fragmentsCount; }
  bool IsFactPlayed() const noexcept { return _factIsPlayed; }
  bool IsGeneratingObjects() const noexcept { return _generateObjects; }
  float NextGenerateObjectsDistance() const noexcept { return _nextGenerateObjectsDistance; }
  const std::vector<Platform::Ref<ZorbitFlightObjectsPatternConfig>>& ObjectPatterns()
      const noexcept {
    return _objectPatterns;
  }
  const std::shared_ptr<ZorbitFactPlayer>& FactPlayer() const noexcept { return _factPlayer; }

 private:
  std::weak_ptr<ZorbitFlightController> Weak();
  void InitViewController(const Platform::Ref<ZorbitFlightViewInformer>& viewInformer);
  void UpdateCounter();
  void GeneratePattern();
  Platform::Ref<ZorbitFlightObjectsPatternConfig> GetPattern();
  // Lines lastLine … 0 from yStart, the offset growing by each line's NextLineDistance; returns
  // the final offset.
  float PlaceLines(const Platform::Ref<ZorbitFlightObjectsPatternConfig>& pattern,
                   std::int32_t lastLine, float yStart, float offset);
  void PlayTip(FlightObjectType type);
  void OnFactPicked();
  void TellFact();
  void OnFactEnded();
  void StopGenerate();
  void StopEverything();
  void OnViewClosed();
  void Won();

  ZorbitController* _mainController = nullptr;
  std::shared_ptr<ZorbitFlightViewController> _viewController;
  Platform::Ref<ZorbitSelectableLevel> _levelData;
  std::int32_t _missionIndex = 0;
  std::int32_t _factsCount = 0;
  std::int32_t _fragmentsCount = 0;
  std::int32_t _shieldSize = 0;
  std::int32_t _currentFactCounts = 0;
  std::int32_t _currentFragmentsCount = 0;
  std::int32_t _needFragmentsCount = 0;
  std::shared_ptr<ZorbitFactPlayer> _factPlayer;
  bool _factIsPlayed = false;
  bool _generateObjects = false;
  float _nextGenerateObjectsDistance = 0.0f;
  std::vector<Platform::Ref<ZorbitFlightObjectsPatternConfig>> _objectPatterns;
  bool _isTutorial = false;
  bool _tutorialMoveLeftAndRightLineIndex = false;
  bool _tutorialBeCarefulLineIndex = false;
  std::vector<FlightObjectType> _playedTutorialBoostTips;
  bool _winRaised = false;
  bool _destroyed = false;
};

}  // namespace Velmoor::App::Zorbit
