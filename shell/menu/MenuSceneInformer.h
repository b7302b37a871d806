#pragma once
// The train menu scene's references, set in the scene: the object the wagons hang under, the
// draggable menu camera and the filter-change animation with its two temporary parents.

#include "shell/app/ui/MonoInformerBase.h"

namespace Platform {
class Animator;
class Transform;
}  // namespace Platform
namespace Velmoor::Lib::Cameras {
class DraggableCamera;
}

namespace Velmoor::App::MainMenu {

class MenuSceneInformer : public MonoInformerBase {
 public:
  // The document's fields.
  Platform::Ref<Platform::Transform> TrainAnchor;
  Platform::Ref<Lib::Cameras::DraggableCamera> DraggableCamera;
  Platform::Ref<Platform::Animator> ChangeFilterAnimator;
  Platform::Ref<Platform::Transform> ChangeFilterTrainTransform;
  Platform::Ref<Platform::Transform> ChangeFilterWagonsTransform;
};

}  // namespace Velmoor::App::MainMenu
