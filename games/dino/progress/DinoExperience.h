#pragma once
// The game controller's experience operation and level awards. The child earns experience for
// the game as a whole; it fills the level being worked on (DinoConfig::PlayerLevels, entry
// Level); finishing it (one level per award at most, the rest carried over) unlocks the level's
// award: a new egg or one more interactive element. The hearts of an award fly from its origin
// to the display's bar; when they arrive the display plays the experience; a level-up queues the
// level animation, and the award is handed out when that animation ends: the camera glides to
// the new egg or element, and for the first two elements a hint hand shows what to tap (the
// camera stays locked until that element is switched on).
//
// The controller owns one DinoExperience and lends it its parts once (Init); it forwards its own
// AddExpirience, PlayHearts, FocusCameraOn, ShowTutorialHand and HideTutorialHand here. The
// hearts sequence and the hand timer are killed by Dispose (the controller's destruction); the
// element subscriptions last as long as the elements. Main thread only; the hand's delays run
// on unscaled time.

#include <cstdint>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Camera;
class GameObject;
class MonoBehaviour;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Cameras {
class DraggableCamera;
}

namespace Velmoor::App::Dino {

class DinoConfig;
class IDinoInteractiveElement;
struct DinoPlayer;
struct PlayerInfoView;

// What the game controller lends the experience flow.
struct DinoExperienceSetup {
  // The controller itself: the hearts are cloned under its transform, and a callback that finds
  // it destroyed does nothing.
  Platform::Ref<Platform::MonoBehaviour> Controller;
  DinoPlayer* Player = nullptr;
  PlayerInfoView* InfoView = nullptr;
  Platform::Ref<DinoConfig> Config;
  // The flying hearts: a sprite and a particle system.
  Platform::Ref<Platform::GameObject> GainExperiencePrefab;
  // The hint hand pointing at a newly unlocked element.
  Platform::Ref<Platform::GameObject> LocationHelpHand;
  Platform::Ref<Lib::Cameras::DraggableCamera> DraggableCamera;
  Platform::Ref<Platform::Camera> DinoCamera;
  // The award Dino: start the next care wait, show the egg, start the egg-hand timer; answers
  // the egg's world position (the camera glides to it).
  Base::Func<Platform::Vector3> ShowNextEgg;
  // The world's elements in hierarchy order.
  Base::Func<std::vector<IDinoInteractiveElement*>> InteractiveElements;
  // Writes the save.
  Base::Action<> UpdateStore;
};

class DinoExperience {
 public:
  DinoExperience() = default;
  DinoExperience(const DinoExperience&) = delete;
  DinoExperience& operator=(const DinoExperience&) = delete;
  ~DinoExperience();

  void Init(DinoExperienceSetup setup);

  // Logs "Add expirience {0}"; at the highest level logs "Max level reached" and adds nothing.
  // Completes the previous hearts at once, flies new ones from `origin`, and writes the save.
  void AddExpirience(std::int32_t amount, const Platform::Vector3& origin);
  // The hearts from `origin` to the display's bar, max(|Δx| / 10, 0.2) s; `callback` runs when
  // they arrive. Null without a hearts template.
  Platform::Sequence PlayHearts(const Platform::Vector3& origin, Base::Action<> callback);
  // Locks the draggable camera and glides the world camera to x over 1 s; unlocks at the end
  // when asked.
  void FocusCameraOn(float x, bool unlock);
  // The hint hand 3 units along the ray from the world camera through the transform.
  void ShowTutorialHand(const Platform::Ref<Platform::Transform>& transform);
  void HideTutorialHand();

  // Kills the hearts sequence and the hand timer.
  void Dispose();

  const Platform::Sequence& ExpSequence() const noexcept { return _expSequence; }

 private:
  // The award of the level just finished; runs when the display's level-up has ended.
  void GiveAward(std::int32_t finishedLevel);
  void ShowHandLater(const Platform::Ref<Platform::Transform>& body);
  bool ControllerAlive() const;

  DinoExperienceSetup _setup;
  Platform::Sequence _expSequence;
  Platform::Tween _showElementTutorialHand;
  std::vector<Base::Subscription> _elementSubscriptions;
};

}  // namespace Velmoor::App::Dino
