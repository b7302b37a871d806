#pragma once
// The elephant at the zoo: it dreams of the level's task in a thought bubble and its mouth takes
// the cargo of the task's tag groups.

#include "games/safari/world/ObjectController.h"

namespace Velmoor::App::Safari {

class SimpleContainer;
struct CarriageTaskSet;

class ElephantController : public ObjectController {
 public:
  ElephantController() = default;

  // Shows the task's bubble, gives the mouth the task's tag groups (amounts 0) and dreams. With
  // items to take, the elephant cannot be dragged and its spot stops counting for the win.
  void SetTask(const CarriageTaskSet& task);
  // The same template as shown does nothing; none hides the bubble root.
  void ShowBubble(const Platform::Ref<Platform::GameObject>& bubbleTemplate);

  const Platform::Ref<SimpleContainer>& FeedMouth() const noexcept { return _feedMouth; }
  const Platform::Ref<Platform::GameObject>& CurrentBubble() const noexcept {
    return _currentBubble;
  }

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<SimpleContainer> _feedMouth;
  Platform::Ref<Platform::GameObject> _bubbleRoot;
  Platform::Ref<Platform::GameObject> _currentBubble;
  Platform::Ref<Platform::GameObject> _currentPrefab;
};

}  // namespace Velmoor::App::Safari
