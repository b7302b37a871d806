#pragma once
// The trace-the-shape activity: its descriptions, state and controllers. The child traces a
// shape shown as dotted guide lines; a hint hand shows the way; a broken stroke is wiped with a
// puff of particles and started again from the first line; the finished shape gives way to its
// finished picture, the heroes cheer, the level window may show its pass button at once and the
// activity completes NextLevelTimeout seconds (real time) later.
//
// The tolerance adapts: every broken stroke multiplies the level's accuracy coefficient by the
// edition's IncreaseRangeOnMistake, every finished line divides it by DecreaseRangeOnSuccess,
// kept within 1 to 3; the zones' radii are the description's times the coefficient, and the
// next tracing activity of the level starts where this one left.
//
// A shape template without lines (or a line without a curve), without a draw zone or without its
// common parts and pen cannot be traced: the state's Start throws, so the level logs it, counts
// the activity as unsuccessful and goes on (as for an asset that cannot be loaded). Disposal takes
// everything with it, the pending completion too.

#include <cstdint>
#include <memory>
#include <string_view>

#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/kit/ContourController.h"
#include "edition/kit/DrawByContourController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenDrawObjectHierarchy.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"

namespace Velmoor::Marwen::Core::Activities::DrawObject {

class MarwenDrawObjectActivityBase : public MarwenActivityDescription {
 public:
  MarwenDrawObjectActivityBase() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  DrawByContourAccuracySettings DrawAccuracySettings;
  float NextLevelTimeout = 8.0f;
};

class MarwenDrawObjectActivity final : public MarwenDrawObjectActivityBase {
 public:
  MarwenDrawObjectActivity() = default;

  // Picks the particle pictures.
  std::int32_t TargetNumber = 0;
};

class MarwenDrawObjectControllerBase
    : public MarwenActivityController<MarwenDrawObjectActivityBase> {
 public:
  static constexpr float TutorialRepeatSeconds = 6.0f;
  static constexpr float RestartTutorialDelay = 8.0f;
  static constexpr float BrokenFadeSeconds = 0.5f;
  static constexpr float MinAccuracy = 1.0f;
  static constexpr float MaxAccuracy = 3.0f;

  MarwenDrawObjectControllerBase(Platform::Ref<Platform::GameObject> objectTemplate,
                                 float nextLevelTimeout);
  ~MarwenDrawObjectControllerBase() override;

  Platform::Ref<MarwenDrawObjectHierarchy> Hierarchy;

  void CreateAndStart(float tutorialShowDelay);
  void RestartTutorial(float delay);
  void HandleDrawBegan();
  void HandleDrawing();
  void HandleDrawCompleted(DrawByContourController::DrawResult drawResult);
  // Throws Base::InvalidOperationException naming what the shape template lacks.
  static void Validate(const Platform::Ref<MarwenDrawObjectHierarchy>& hierarchy);
  // Particles along the stroke: per dot the effect's maximum ÷ the dots, 1 to 10.
  static void Emit(const Platform::Ref<Platform::ParticleSystem>& effect,
                   const std::vector<Platform::Vector3>& positions);
  static std::int32_t ParticlesPerDot(std::int32_t maxParticles, std::size_t positions);

  const std::shared_ptr<ContourController>& Contour() const noexcept { return _contour; }
  const std::shared_ptr<DrawByContourController>& Checker() const noexcept {
    return _drawByContour;
  }
  const std::shared_ptr<Quarn::Disposable::IObservableDisposable>& Tutorial() const noexcept {
    return _tutorial.Value();
  }

 protected:
  void OnInit() override;
  virtual void OnHandleDrawCompleted(DrawByContourController::DrawResult drawResult);
  virtual void OnInitCompleted() {}
  virtual void OnActivityCompleted();

 private:
  float _nextLevelTimout;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::shared_ptr<ContourController> _contour;
  std::shared_ptr<DrawByContourController> _drawByContour;
  std::shared_ptr<MarwenSoundPlayer::SoundPlaybackController> _drawingSoundController;
  Platform::Ref<Platform::GameObject> clone_;
  std::vector<std::shared_ptr<DrawByContourController>> retired_;
};

class MarwenDrawObjectController final : public MarwenDrawObjectControllerBase {
 public:
  using MarwenDrawObjectControllerBase::MarwenDrawObjectControllerBase;

 protected:
  void OnInitCompleted() override;
};

class MarwenDrawObjectActivityState final
    : public MarwenActivityStateBase<MarwenDrawObjectActivity> {
 public:
  static constexpr std::string_view Name = "MarwenDrawObjectActivityState";

  MarwenDrawObjectActivityState(Platform::Ref<MarwenDrawObjectActivity> description,
                                Core::LevelMarwenStateContext& levelContext);
  ~MarwenDrawObjectActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenDrawObjectController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenDrawObjectController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::DrawObject
