/*
 * Pours paint from a bucket along the diagonal of an item's box and stamps mask splashes where it
 * lands. BeginPour readies the bucket and target and returns the pour offset, BucketPath turns the
 * box into bucket positions, and Pour plays them as one sequence that calls PlacePoint and finally
 * hands the painting in. That order matters, because the path is computed from the offset. The
 * sequences keep a plain pointer to the target, so it must outlive them. The activity's controller
 * supplies these buckets to the base game through CreatePainter.
 */
#include "edition/english/paint_object_with_bucket/MarwenPaintObjectWithBucket.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Marwen::Core::Activities::PaintObjectWithBucket {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::LogUtil;

namespace {

// Number of cells needed to cover a length, at least 1. With a cell of 1, a length of 2.5 gives 3,
// while 2.0 becomes ceil(1.9999) and gives 2.
int Cells(float length, float cell) {
  // The negated test also catches NaN, along with zero and negative sizes, none of which can serve
  // as a divisor here.
  if (!(cell > 0.0f)) return 1;
  // A side of exactly two cells measures a hair over them in floats: that is not a third cell.
  return std::max(1, static_cast<int>(std::ceil(length / cell - 1e-4f)));
}

void SetAlpha(const Ref<Platform::SpriteRenderer>& sprite, float alpha) {
  if (!sprite) return;
  Platform::Color colour = sprite->Color();
  colour.a = alpha;
  sprite->SetColor(colour);
}

Platform::Tween AlphaTo(const Ref<Platform::SpriteRenderer>& sprite, float alpha, float seconds) {
  // The starting alpha is read when the tween is built, not when it begins to run, so a change
  // made during a preceding delay is not picked up. The sprite must not be null here;
  // CreateFadeSequence skips null ones first.
  return Platform::Tweens::To([sprite](float value) { SetAlpha(sprite, value); }, sprite->Color().a,
                              alpha, seconds);
}

}  // namespace

// Both axes use the larger cell count, so the points stay on the diagonal and no step exceeds a
// cell on either side. A 6 by 4 box with 2 by 2 cells needs 3 and 2 cells: count is 3, the step is
// (2, 1.33) and the loop yields 4 points, both corners included.
std::vector<Vector3> BucketPath(const Platform::Bounds& bounds, const Vector2& minSize,
                                const Vector3& offset) {
  const Vector3 m = bounds.Min();
  const float width = bounds.Extents().x * 2.0f;
  const float height = bounds.Extents().y * 2.0f;
  const int count = std::max(Cells(height, minSize.y), Cells(width, minSize.x));
  const Vector2 step(width / static_cast<float>(count), height / static_cast<float>(count));
  std::vector<Vector3> path;
  path.reserve(static_cast<std::size_t>(count) + 1);
  for (int i = 0; i <= count; ++i)
    path.emplace_back(m.x + step.x * static_cast<float>(i) - offset.x,
                      m.y + step.y * static_cast<float>(i) - offset.y, m.z - offset.z);
  return path;
}

// ---- bucket ----

BucketController::BucketController(Ref<BucketHierarchy> hierarchy, Ref<Platform::Camera> camera,
                                   Ref<MarwenPaintObjectWithPencilCommonHierarchy> commonHierarchy)
    : PencilController(hierarchy, std::move(camera), std::move(commonHierarchy)),
      _hierarchy(std::move(hierarchy)) {}

BucketController::~BucketController() {
  // The destructor body runs before the members are destroyed, so disposal still finds _hierarchy
  // intact.
  if (!IsDisposed()) Dispose();
}

Platform::Sequence BucketController::CreateFadeSequence(float delay, float alpha) {
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (delay > 0.0f) sequence = sequence.AppendInterval(delay);
  // The first sprite present is appended after the delay and the next one joins it, so both fade
  // together. If the front sprite is missing, the back one takes the appended place.
  bool first = true;
  for (const auto& sprite : {_hierarchy->SpriteRenderer, _hierarchy->BackSpriteRenderer}) {
    if (!sprite) continue;
    const Platform::Tween tween = AlphaTo(sprite, alpha, FadeSeconds);
    sequence = first ? sequence.Append(tween) : sequence.Join(tween);
    first = false;
  }
  return sequence;
}

void BucketController::Fade(float delay) {
  // Input goes off at once, before the delay has passed, so a bucket waiting to fade can't be
  // picked up.
  UnSubscribe();
  FadeToken.SetValue(AddDisposable(Platform::Tween(CreateFadeSequence(delay, 0.0f))));
}

void BucketController::Show() {
  Subscribe();
  // Uses the same FadeToken as Fade, so only one of the two fades is held there. The tween starts
  // from the current alpha, which lets a half-faded bucket come back without a jump.
  FadeToken.SetValue(AddDisposable(Platform::Tween(CreateFadeSequence(0.0f, 1.0f))));
}

void BucketController::DoFade(const Ref<GameObject>& copy, float alpha) {
  if (!copy) return;
  if (const auto bucket = copy->GetComponent<BucketHierarchy>()) {
    // The copy is shown at half strength: an alpha of 1 gives 0.5 on both sprites.
    SetAlpha(bucket->SpriteRenderer, alpha * 0.5f);
    SetAlpha(bucket->BackSpriteRenderer, alpha * 0.5f);
  }
}

Vector3 BucketController::BeginPour(IPencilTarget& target) {
  SetSortingOrder(SortingOrderBase + PaintingOrder);
  // Ends the move still held in the token, which would otherwise compete with the pour for the
  // bucket's position.
  MoveToken.DisposeValue();
  UnSubscribe();
  PlayOnce(CommonHierarchy->MovePencilClip);
  target.BeginPaint(_hierarchy->Color);
  for (const auto& particles : {_hierarchy->FlowParticleSystem, _hierarchy->OutParticleSystem})
    if (particles) particles->Main().startColor = _hierarchy->Color;
  if (!_hierarchy->PaintPointTransform) return Vector3::Zero();
  // Measured once, before Pour adds the tilt, and kept fixed for the whole pour. Without a paint
  // point the offset is zero and the bucket's own position follows the path.
  return _hierarchy->PaintPointTransform->Position() - Transform()->Position();
}

void BucketController::Pour(const std::vector<Vector3>& path, float firstSeconds, float moveSeconds,
                            IPencilTarget& target, Base::Action<Vector3> place,
                            Platform::Tween alongside) {
  const Ref<Platform::ParticleSystem> flow = _hierarchy->FlowParticleSystem;
  // Splashes off the item only where the paint is wasted.
  const Ref<Platform::ParticleSystem> out =
      target.IsTarget() ? Ref<Platform::ParticleSystem>() : _hierarchy->OutParticleSystem;
  const Ref<Platform::AudioSource> draw = CommonHierarchy->DrawAudioSource;
  const Ref<Platform::Transform> root = _hierarchy->Root;
  IPencilTarget* painted = &target;
  Platform::Sequence sequence = PathSequence(
      path, firstSeconds, moveSeconds, Platform::Ease::Linear, std::move(place),
      [flow, out, draw] {
        if (flow) flow->Play();
        if (out) out->Play();
        if (draw) draw->Play();
      },
      [flow, out, draw] {
        if (draw) draw->Stop();
        if (out) out->Stop();
        if (flow) flow->Stop();
      });
  // Inserted at time 0, the tilt runs alongside the first move and lasts as long, so the bucket is
  // fully tipped when that move ends.
  if (root)
    sequence = sequence.Insert(
        0.0f, Platform::Tweens::Rotate(root, Vector3(0, 0, TiltDegrees), firstSeconds));
  if (alongside) sequence = sequence.Insert(0.0f, alongside);
  // Without a body to level, an equal pause keeps the hand-in at the same moment.
  sequence = root ? sequence.Append(Platform::Tweens::Rotate(root, Vector3::Zero(), LevelSeconds))
                  : sequence.AppendInterval(LevelSeconds);
  sequence = sequence.AppendCallback([this, painted] { HandlePaintCompleted(*painted, false); });
  AddDisposable(Platform::Tween(sequence));
}

void BucketController::BeginPaint(IPencilTarget& target) {
  const Vector3 offset = BeginPour(target);
  IPencilTarget* painted = &target;
  // The path had the offset subtracted, so the callback adds it back. With an offset of (0.5, -1),
  // the diagonal point (2, 3) puts the bucket at (1.5, 4) and the stamp at (2, 3) again.
  Pour(BucketPath(target.GetBounds(), CommonHierarchy->MinSize, offset), FirstMoveSeconds,
       target.IsTarget() ? TargetMoveSeconds : OtherMoveSeconds, target,
       [this, painted, offset](Vector3 point) { PlacePoint(point + offset, *painted); });
}

void BucketController::PlacePoint(const Vector3& point, IPencilTarget& target) {
  if (!CommonHierarchy->Mask) return;
  const Ref<GameObject> stamp = Platform::Object::Instantiate(CommonHierarchy->Mask);
  AddDisposable(stamp);
  target.AssignMask(stamp);
  const Ref<Platform::Transform> transform = stamp->Transform();
  transform->SetPosition(point);
  // Splash sizes are relative to the stamp's own scale: 0.2 grows to 3.0 on a target, but only to
  // 0.6 elsewhere before shrinking to zero.
  const Vector3 scale = transform->LocalScale();
  if (target.IsTarget()) {
    AddDisposable(Platform::Tweens::Scale(transform, scale * TargetSplashScale, TargetSplashSeconds)
                      .SetEase(Platform::Ease::OutQuad));
    return;
  }
  AddDisposable(Platform::Tween(
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::Scale(transform, scale * OtherSplashScale, OtherSplashSeconds)
                      .SetEase(Platform::Ease::Linear))
          .Append(Platform::Tweens::Scale(transform, Vector3::Zero(), OtherSplashGoneSeconds)
                      .SetEase(Platform::Ease::Linear))));
}

// ---- controller ----

MarwenPaintObjectWithBucketController::~MarwenPaintObjectWithBucketController() {
  if (!IsDisposed()) Dispose();
}

std::shared_ptr<PencilController> MarwenPaintObjectWithBucketController::CreatePainter(
    const Ref<PencilHierarchy>& hierarchy) {
  const Ref<BucketHierarchy> bucket = hierarchy.As<BucketHierarchy>();
  // Covers both a null entry and one of another type; the log tells them apart by printing (none)
  // or the object's name.
  if (!bucket) {
    LogUtil::LogError(std::string("[") + Name + "] The tray entry " +
                      (hierarchy ? hierarchy->GameObject()->Name() : std::string("(none)")) +
                      " of " + ActivityDescription->Id + " is no BucketHierarchy");
    return nullptr;
  }
  return std::make_shared<BucketController>(bucket, MarwenContext()->Camera(), Hierarchy()->Common);
}

// ---- state ----

MarwenPaintObjectWithBucketActivityState::MarwenPaintObjectWithBucketActivityState(
    Ref<MarwenPaintObjectWithBucketActivity> description,
    Core::LevelMarwenStateContext& levelContext)
    : MarwenRandomTemplateActivityState(std::move(description), levelContext) {}

MarwenPaintObjectWithBucketActivityState::~MarwenPaintObjectWithBucketActivityState() {
  if (!IsDisposed()) Dispose();
}

}  // namespace Velmoor::Marwen::Core::Activities::PaintObjectWithBucket
