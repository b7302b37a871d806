#pragma once
// What the pet world's controller and its dinosaurs ask of an interactive element (the ball, the
// harp's dance place, the plant, the cooking place, the two pools).
//
// An element is earned with a level award: Deactivated (nothing shown) -> InBox (a gift box stands
// in its place) -> a tap opens the box: Activated (the element is shown and works, for good). Once
// opened, a tap switches it on, which calls the dinosaurs whose current wish it serves; a dinosaur
// whose wish is due hands itself to a free element, whose Interact routine walks it to a play
// spot, plays the visit and ends with the dinosaur's GrowthTargetReached.

#include <cstdint>

#include "base/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Dino {

// Declared with the configuration; stored in saves as their numbers.
enum class DinoPlayerLevelAward : std::int32_t;
enum class GrowthTargetType : std::int32_t;

class DinoController;
class DinoGameController;

enum class InteractiveElementActivationState : std::int32_t {
  Deactivated = 0,  // not earned yet: neither box nor element shown
  InBox = 1,        // earned: its gift box stands in its place
  Activated = 2,    // opened: the element is shown and works
};

class IDinoInteractiveElement {
 public:
  using ElementRef = Platform::Ref<IDinoInteractiveElement>;

  virtual ~IDinoInteractiveElement() = default;

  // The element's visible body (where hint hands point).
  virtual Platform::Ref<Platform::Transform> BodyTransform() const = 0;
  // Raised after every SetActivationState with the element and its new state.
  virtual Base::Event<ElementRef, InteractiveElementActivationState>& ActivationStateChanged() = 0;
  // Raised when the child switches the element on (the cooking place: when cooking starts).
  virtual Base::Event<ElementRef>& Activated() = 0;
  // The level award that unlocks the element.
  virtual DinoPlayerLevelAward GetAwardType() const = 0;
  virtual InteractiveElementActivationState GetActivationState() const = 0;
  // Changes the state with the box's animations.
  virtual void SetActivationState(InteractiveElementActivationState state) = 0;
  // The wish the element serves.
  virtual GrowthTargetType GetGrowthTarget() const = 0;
  // A dinosaur may start a visit now.
  virtual bool IsFree() const = 0;
  // Once, by the world's controller at start, with the element's saved state.
  virtual void Init(const Platform::Ref<DinoGameController>& controller,
                    InteractiveElementActivationState state) = 0;
  // One dinosaur's whole visit; the dinosaur's behaviour loop runs it to its end.
  virtual Platform::Routine Interact(Platform::Ref<DinoController> dino) = 0;
  virtual Platform::Ref<Platform::GameObject> GetGameObject() const = 0;
};

}  // namespace Velmoor::App::Dino
