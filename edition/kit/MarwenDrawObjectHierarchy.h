#pragma once
// The authored parts of a shape to trace: its guide lines in tracing order, its draw zone, the
// shape as shown while traced and its finished picture, and the common parts every shape
// shares (pen dot, contour dots, hint hand, effects, sounds). The code only reads them.

#include <cstdint>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/ParticleSystem.h"

namespace Velmoor::Marwen::Core::Activities::DrawObject {

class MarwenDrawObjectCommonHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenDrawObjectCommonHierarchy() = default;

  Platform::Ref<Platform::GameObject> Pen;
  Platform::Ref<Platform::GameObject> ContourDot;
  Platform::Ref<Platform::GameObject> StartContourDot;
  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<Platform::ParticleSystem> CompletedPs;
  Platform::Ref<Platform::ParticleSystem> FailPs;
  Platform::Ref<Platform::AudioClip> DoneSound;
  Platform::Ref<Platform::AudioClip> FailSound;
  Platform::Ref<Platform::AudioClip> DrawingSound;
};

class MarwenDrawObjectHierarchy final : public Platform::MonoBehaviour {
 public:
  // One guide line.
  struct LineDescription {
    static constexpr float DefaultDistance = 0.565f;
    static constexpr std::int32_t DefaultSegmentCount = 500;

    // The line's first point gets the plain dot and no number.
    bool HideLabel = false;
    Platform::Ref<Platform::BezierCurve> BezierCurve;
    // Spacing of the checkpoints along the line.
    float Distance = DefaultDistance;
    // Sampling density.
    std::int32_t SegmentCount = DefaultSegmentCount;
  };

  MarwenDrawObjectHierarchy() = default;

  std::vector<LineDescription> Lines;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> DrawZone;
  Platform::Ref<Platform::GameObject> InactiveObject;
  Platform::Ref<Platform::GameObject> ActiveGameObject;
  Platform::Ref<MarwenDrawObjectCommonHierarchy> Common;
  bool ShowLabels = false;
};

}  // namespace Velmoor::Marwen::Core::Activities::DrawObject
