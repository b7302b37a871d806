#pragma once
// LabyrinthLocationDelayHintController: the labyrinth's two waiting hints. The swipe hint shows
// after SwipeHintDelay seconds without steering or taps (each Restart hides it and waits again);
// the ray hint, a line from the saucer toward the current target, shows RayHintDelay seconds
// after a word is asked whatever the child does meanwhile, and follows the piece each frame.
// Both waits run on unscaled time.

#include <array>
#include <memory>

#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class LineRenderer;
}

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::App::Wordvale {

class LabyrinthPlayerController;

struct LabyrinthLocationDelayHintArgs {
  float SwipeHintDelay = 10;
  Platform::Ref<Platform::GameObject> SwipeHintGameObject;
  float RayHintDelay = 20;
  Platform::Ref<Platform::GameObject> RayHintGameObject;
  std::shared_ptr<App::Wordvale::LabyrinthPlayerController> LabyrinthPlayerController;
};

class LabyrinthLocationDelayHintController final
    : public Base::IDisposable,
      public std::enable_shared_from_this<LabyrinthLocationDelayHintController> {
 public:
  static constexpr int PositionCount = 21;
  static constexpr const char* LayerName = "LabyrinthLayer";

  explicit LabyrinthLocationDelayHintController(LabyrinthLocationDelayHintArgs args);
  ~LabyrinthLocationDelayHintController() override;

  void Start();
  void Restart();
  void StartRayHint(Platform::Vector3 endPosition);
  void HideRayHint();
  void Dispose() override;

 private:
  void ShowSwipeHint();
  void ShowRayHint();
  void UpdatePositions();

  LabyrinthLocationDelayHintArgs _args;
  Platform::Ref<Platform::LineRenderer> _rayHintLineRenderer;
  std::shared_ptr<EngineEventProxy> _eventService;
  Platform::Tween _swipeHintSequence;
  Platform::Tween _rayHintSequence;
  Base::Subscription _updated;
  std::array<Platform::Vector3, PositionCount> _positions{};
  Platform::Vector3 _endPosition;
};

}  // namespace Velmoor::App::Wordvale
