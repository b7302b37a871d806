#pragma once
// Paint four identical forms: sand moulds stand in groups, one form a group; the group whose
// Target equals the description's TargetCount is the target group. The child drops a sand
// painter on a mould, which fills up in the painter's colour; a mould outside the target group
// is a mistake and empties again. When every target mould is full the moulds are lifted off.
//
// Only the templates' data model so far: the controller, the painters and the activity state
// are still to come, so no activity state is registered for the description.

#include <cstdint>
#include <vector>

#include "edition/math/paint_objects/MarwenPaintObjects.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
class AudioSource;
class Collider2D;
class ParticleSystem;
class SortingGroup;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::PaintFourIdenticalForms {

// Reads EnvironmentPrefab, ObjectPrefabs and TargetCount of its base.
class MarwenPaint4IdenticalForms final : public PaintObjects::MarwenPaintObjectsActivity {
 public:
  MarwenPaint4IdenticalForms() = default;
};

class MarwenPaint4IdenticalFormsItemHierarchy final : public Platform::MonoBehaviour {
 public:
  // The sand of one painter colour.
  struct FormFillData {
    std::int32_t ColorIndex = 0;
    Platform::Ref<Platform::Sprite> FillingSprite;
    Platform::Ref<Platform::Sprite> FullFillSprite;
  };

  MarwenPaint4IdenticalFormsItemHierarchy() = default;

  Platform::Ref<Platform::Transform> Form;
  Platform::Ref<Platform::Transform> PainterPosition;
  Platform::Ref<Platform::Collider2D> FillZone;
  Platform::Ref<Platform::SpriteRenderer> FillingSpriteRenderer;
  Platform::Ref<Platform::SpriteRenderer> FullFillSpriteRenderer;
  // Indexed by the painter's ColorIndex.
  std::vector<FormFillData> FormFill;
  // Local y of the filling sprite at fill level 0 and 1.
  float MinY = 0.0f;
  float MaxY = 0.0f;
};

class MarwenPaint4IdenticalFormsGroupHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPaint4IdenticalFormsGroupHierarchy() = default;

  std::int32_t Target = 0;
  std::vector<Platform::Ref<Platform::Transform>> ItemPositions;
};

class MarwenPaint4IdenticalFormsHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPaint4IdenticalFormsHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  std::vector<Platform::Ref<MarwenPaint4IdenticalFormsGroupHierarchy>> Groups;
  // After a shuffle entry i serves group i.
  std::vector<Platform::Ref<Platform::GameObject>> ItemPrefabs;
  Platform::Ref<Platform::AudioSource> MoldTake;
};

class MarwenFormPainterHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFormPainterHierarchy() = default;

  std::int32_t ColorIndex = 0;
  Platform::Color Color = Platform::Color::White();
  Platform::Ref<Platform::ParticleSystem> Ps;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> DraggableBehaviour;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
  // "Color" (int), "Drag" (bool), "SandPourOut" (trigger).
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::AudioSource> TakeSound;
};

}  // namespace Velmoor::Marwen::Core::Activities::PaintFourIdenticalForms
