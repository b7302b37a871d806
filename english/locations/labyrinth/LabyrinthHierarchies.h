#pragma once
// The references the labyrinth's templates carry: the window, the location scene, one maze cell
// with its wall variants, a decoration, a picture and a collect-panel slot. Only the decoration
// and the picture act: the decoration takes a random x each time it is switched on, the picture
// re-raises its 2D trigger's enter and exit.

#include <vector>

#include "base/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/2d/IPhysicsMessages2D.h"

namespace Platform {
class Button;
class Collider2D;
class Image;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {

using LabyrinthPointerProxy = Quarn::Components::Events::PointerEventProxyComponent;

class LabyrinthWindowHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Button> BackButton;
  // Not read: steering uses the location's own panel.
  Platform::Ref<LabyrinthPointerProxy> SwipePanel;
  Platform::Ref<Platform::Image> CollectProgressImage;
};

class LabyrinthLocationCollectItemHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::SpriteRenderer> SpriteRenderer;
  Platform::Ref<Platform::GameObject> CheckMark;
  Platform::Ref<LabyrinthPointerProxy> Button;
};

class LabyrinthLocationHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Transform> Background;
  Platform::Ref<Platform::Transform> ThirdPlan;
  Platform::Ref<Platform::Transform> SecondPlan;
  std::vector<Platform::Ref<LabyrinthLocationCollectItemHierarchy>> CollectItems;
  Platform::Ref<LabyrinthPointerProxy> SwipePanel;
};

class LabyrinthCellHierarchy final : public Platform::MonoBehaviour {
 public:
  using Objects = std::vector<Platform::Ref<Platform::GameObject>>;
  Platform::Ref<Platform::GameObject> WallLeft;
  Objects StandardLeftWallVariants;
  Objects NoConnectionUpLeftWallVariants;
  Objects NoConnectionDownLeftWallVariants;
  Platform::Ref<Platform::GameObject> WallBottom;
  Objects StandardBottomWallVariants;
  Objects BottomWallDecorVariants;
  Objects NoConnectionLeftBottomWallVariants;
  Objects NoConnectionRightBottomWallVariants;
  Platform::Ref<Platform::GameObject> LeftAndUp, RightAndUp, LeftAndDown, RightAndDown,
      LeftAndRight, UpAndDown;
};

class LabyrinthDecorationHierarchy final : public Platform::MonoBehaviour {
 public:
  float _minX = -0.5f;
  float _maxX = 0.6f;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Platform::Ref<Platform::Transform> _transform;
  Platform::Vector3 _localPosition;
};

class LabyrinthItemHierarchy final : public Platform::MonoBehaviour,
                                     public Platform::IPhysicsMessages2D {
 public:
  Base::Event<> TriggerEnter;
  Base::Event<> TriggerExit;
  Platform::Ref<Platform::SpriteRenderer> SpriteRenderer;
  Platform::Ref<Platform::GameObject> Fx;
  Platform::Ref<Platform::Collider2D> Collider2d;
  Platform::Ref<LabyrinthPointerProxy> Button;

  void OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) override;
  void OnTriggerExit2D(Platform::Ref<Platform::Collider2D> other) override;
};

}  // namespace Velmoor::App::Wordvale
