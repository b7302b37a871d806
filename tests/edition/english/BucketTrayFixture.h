/*
 * Builds the scene the bucket activities run in and plays the pointer input that drives them. The
 * common part creates the buckets and hands them over in its pencil list, so the activities reach
 * them as pencils. Input skips the event system: events are raised straight on a bucket's
 * draggable behaviour, with world positions in place of screen ones. A bucket must therefore
 * already have its controller when a drop or tap is played. Positions and tilt are read back from
 * the same transforms the activities move.
 */
#pragma once
// The bucket activities' fixture: a common part (hand, Lumo, audio sources, a stamp) with a tray
// of two buckets, red at (-6, -3) and blue at (-4, -3), each with a back picture, a tilting body,
// a pour point 0.5 below and right of the bucket and its two particle systems; pointer events
// carry world points (the kit's context has no camera).

#include <memory>
#include <string>
#include <tuple>

#include "edition/english/paint_object_with_bucket/MarwenPaintObjectWithBucket.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/edition/english/EnglishTapFixture.h"

namespace Velmoor::Marwen::Core::Testing {

class BucketTrayTest : public EnglishTapTest {
 protected:
  using BucketHierarchy = Activities::PaintObjectWithBucket::BucketHierarchy;
  using CommonHierarchy = Activities::PencilPainting::MarwenPaintObjectWithPencilCommonHierarchy;
  using PencilController = Activities::PencilPainting::PencilController;
  using Draggable = Velmoor::Lib::Util::SimpleDraggableBehaviour;

  const Platform::Color Red{1, 0, 0, 1};
  const Platform::Color Blue{0, 0, 1, 1};
  // Also the places a test can compare against to see whether a bucket has returned to the tray.
  const Platform::Vector3 trayRed{-6, -3, 0};
  const Platform::Vector3 trayBlue{-4, -3, 0};
  const Platform::Vector3 pourOffset{0.5f, -0.5f, 0};

  // Makes one bucket the way a prefab would deliver it, with the references filled in. The visible
  // parts and the pour point hang under Root, so tilting Root carries them along while the
  // bucket's own transform keeps its rotation.
  Platform::Ref<BucketHierarchy> Bucket(const std::string& name, const Platform::Color& colour,
                                        const Platform::Vector3& at, int order,
                                        const Platform::Ref<Platform::Transform>& parent) {
    const auto object = CreateObject(name, parent);
    object->Transform()->SetPosition(at);
    const auto bucket = object->AddComponent<BucketHierarchy>();
    bucket->Color = colour;
    bucket->SimpleDraggableBehaviour = object->AddComponent<Draggable>();
    bucket->SortingGroup = object->AddComponent<Platform::SortingGroup>();
    bucket->SortingGroup->SetSortingOrder(order);
    const auto root = CreateObject("Root", object->Transform());
    bucket->Root = root->Transform();
    bucket->SpriteRenderer = root->AddComponent<Platform::SpriteRenderer>();
    bucket->BackSpriteRenderer = CreateWith<Platform::SpriteRenderer>("Back", root->Transform());
    const auto point = CreateObject("PaintPoint", root->Transform());
    // Set in world space after the bucket has been placed; moving the bucket later carries the
    // point with it. For the red one it is (-6, -3) + (0.5, -0.5) = (-5.5, -3.5).
    point->Transform()->SetPosition(at + pourOffset);
    bucket->PaintPointTransform = point->Transform();
    // Loops over the addresses of the two fields so that both are assigned here. Each system is
    // kept from starting by itself and stopped, so any that plays later was started by the
    // activity.
    for (auto* particles : {&bucket->FlowParticleSystem, &bucket->OutParticleSystem}) {
      *particles = CreateWith<Platform::ParticleSystem>("Particles", point->Transform());
      (*particles)->Main().playOnAwake = false;
      (*particles)->Stop();
    }
    return bucket;
  }
  // The common part under `root` with the red and blue buckets in its tray.
  Platform::Ref<CommonHierarchy> Common(const Platform::Ref<Platform::GameObject>& root) {
    // Only the component and its audio source sit on this object. The mask, hand, hero and buckets
    // are its siblings under `root`.
    const auto object = CreateObject("Common", root->Transform());
    const auto common = object->AddComponent<CommonHierarchy>();
    common->Mask = CreateObject("Mask", root->Transform());
    common->TutorialHand = CreateObject("Hand", root->Transform());
    common->Lumo = Hero<MarwenHeroWithSignHierarchy>("Lumo", root->Transform());
    common->AudioSource = object->AddComponent<Platform::AudioSource>();
    common->DrawAudioSource = CreateWith<Platform::AudioSource>("Draw", root->Transform());
    common->DrawAudioSource->SetClip(clip);
    common->ObjectDisappearanceClip = clip;
    // Red gets sorting order 100 and blue 110, so the two never tie and a change of order while
    // dragging can be told from the starting one.
    int order = 100;
    for (const auto& [name, colour, at] :
         {std::tuple{"Red", Red, trayRed}, std::tuple{"Blue", Blue, trayBlue}}) {
      common->Pencils.push_back(Bucket(name, colour, at, order, root->Transform()));
      order += 10;
    }
    return common;
  }

  // Passes the x and y of a world point as the event's position and drops z. The event system
  // reference is empty, so a handler can't rely on it.
  static void Raise(Draggable::PointerEvent& event, Platform::Vector3 at, bool dragging) {
    Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
    data.SetPosition({at.x, at.y});
    data.SetDragging(dragging);
    event.Raise(data);
  }
  // Pressed where the bucket is, dragged to `to` and dropped there.
  static void DropAt(PencilController& bucket, Platform::Vector3 to) {
    // The start is read before the press, as the handlers may move the bucket. Dropping red at (0,
    // 1) begins the drag at the midpoint (-3, -1), then drags to and ends at (0, 1). The dragging
    // flag stays set on the final release, which sets it apart from a tap.
    const auto behaviour = bucket.Hierarchy()->SimpleDraggableBehaviour;
    const Platform::Vector3 from = bucket.Transform()->Position();
    Raise(behaviour->PointerDown, from, false);
    Raise(behaviour->BeginDrag, from + (to - from) * 0.5f, true);
    Raise(behaviour->Drag, to, true);
    Raise(behaviour->EndDrag, to, true);
    Raise(behaviour->PointerUp, to, true);
  }
  // Press and release at the same point, with no drag events between them and the dragging flag
  // off in both.
  static void TapBucket(PencilController& bucket) {
    const auto behaviour = bucket.Hierarchy()->SimpleDraggableBehaviour;
    const Platform::Vector3 at = bucket.Transform()->Position();
    Raise(behaviour->PointerDown, at, false);
    Raise(behaviour->PointerUp, at, false);
  }
  static float Distance(Platform::Vector3 a, Platform::Vector3 b) { return (a - b).Magnitude(); }
  // Euler angles are read as 0 to 360, so a tilt to the other side would come back as a large
  // number. Values above 180 are shifted down: 330 becomes -30, while 180 itself stays.
  static float TiltOf(const Platform::Ref<BucketHierarchy>& bucket) {
    float z = bucket->Root->EulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }
};

}  // namespace Velmoor::Marwen::Core::Testing
