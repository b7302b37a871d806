/*
 * Runs a colouring game in which buckets circle over the parts of one object and blend each part
 * to the bucket's colour. The controller clones and checks the object, then OnInit wires bucket
 * and part events to its handlers. A dropped bucket or a tapped part leads to ProcessPaint, the
 * bucket's BeginPaint drives the part's Paint, and the part's Painted event either schedules a
 * hint or finishes the game. A busy flag, set on selection and cleared on return, keeps taps from
 * starting a second pour. Buckets and parts are held in lists, while _selectedPencil only points
 * into one.
 */
#include "edition/english/paint_one_object_with_buckets/MarwenPaintOneObjectWithBuckets.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/Errors.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::Marwen::Core::Activities::PaintOneObjectWithBuckets {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;

namespace {

[[noreturn]] void Refuse(const std::string& why) {
  throw Base::InvalidOperationException(
      std::string("[") + MarwenPaintOneObjectWithBucketController::Name + "] " + why);
}

}  // namespace

// Points lie 45 degrees apart, counter-clockwise from the right of the centre: index 0 is at
// (Radius, 0), index 2 straight above, and an index 8 would meet index 0 again. Subtracting the
// offset puts the pour point on the circle, not the bucket's own position.
std::vector<Vector3> CirclePath(const Platform::Bounds& bounds, const Vector3& offset) {
  const Vector3 centre = bounds.Center();
  std::vector<Vector3> path;
  path.reserve(BucketWithoutMaskController::Points);
  for (int i = 0; i < BucketWithoutMaskController::Points; ++i) {
    const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
    path.push_back(centre +
                   Vector3(std::cos(angle), std::sin(angle), 0) *
                       BucketWithoutMaskController::Radius -
                   offset);
  }
  return path;
}

// ---- bucket ----

BucketWithoutMaskController::~BucketWithoutMaskController() {
  if (!IsDisposed()) Dispose();
}

void BucketWithoutMaskController::BeginPaint(IPencilTarget& target) {
  const Vector3 offset = BeginPour(target);
  const std::vector<Vector3> path = CirclePath(target.GetBounds(), offset);
  const float move = target.IsTarget() ? CircleTargetSeconds : OtherMoveSeconds;
  // The first point is reached by the flight, so n points leave n - 1 timed moves: a path of 5
  // points takes the first move plus 4 more. The blend lasts exactly those later moves.
  const float total = CircleFirstSeconds + move * static_cast<float>(path.size() - 1);
  IPencilTarget* painted = &target;
  // The colour blends while the bucket circles, from the end of its flight to the last point.
  const Platform::Sequence blend =
      Platform::Tweens::Sequence()
          .AppendInterval(CircleFirstSeconds)
          .Append(Platform::Tweens::To([painted](float value) { painted->Paint(value); }, 0.0f,
                                       1.0f, total - CircleFirstSeconds));
  // The place callback is empty because no stamps are used here; the colour comes from the blend
  // running alongside.
  Pour(
      path, CircleFirstSeconds, move, target, [](Vector3) {}, blend);
}

// ---- part ----

MarwenPaintOneObjectWithBucketItemController::MarwenPaintOneObjectWithBucketItemController(
    Ref<MarwenPaintOneObjectItemHierarchy> hierarchy)
    : _hierarchy(std::move(hierarchy)) {
  if (const auto& renderer = _hierarchy->MeshRenderer) {
    // Works on a private copy, since tinting the shared material would recolour everything else
    // that uses it. Without a shared material a sprite default is created, and either way the part
    // owns the result and destroys it on disposal.
    const Ref<Platform::Material> shared = renderer->SharedMaterial();
    _material = shared ? Quarn::Engine::EngineUtil::Clone(shared)
                       : Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
    AddDisposable([material = _material] {
      if (material) Platform::Object::Destroy(material);
    });
  }
  if (const auto& behaviour = _hierarchy->SimpleDraggableBehaviour) {
    // Handlers already on PointerUp are dropped first, so releasing the pointer over a part raises
    // Selected and nothing else from earlier subscribers.
    behaviour->PointerUp.Clear();
    AddDisposable(behaviour->PointerUp.Subscribe(
        [this](Platform::PointerEventData&) { Selected.Raise(*this); }));
  }
}

MarwenPaintOneObjectWithBucketItemController::~MarwenPaintOneObjectWithBucketItemController() {
  if (!IsDisposed()) Dispose();
}

void MarwenPaintOneObjectWithBucketItemController::BeginPaint(const Platform::Color& color) {
  if (_hierarchy->MeshRenderer && _material) _hierarchy->MeshRenderer->SetMaterial(_material);
  // Blending starts from the colour the part has now, so a part painted red and then given blue
  // goes from red to blue.
  _startColor = _color;
  _targetColor = color;
}

void MarwenPaintOneObjectWithBucketItemController::Paint(float value) {
  // Clamping keeps an overshooting tween value from pushing the colour past either end. A red
  // channel going from 0.2 to 1.0 is 0.4 at a value of 0.25; alpha is blended the same way.
  const float t = std::clamp(value, 0.0f, 1.0f);
  _color = Platform::Color(_startColor.r + (_targetColor.r - _startColor.r) * t,
                           _startColor.g + (_targetColor.g - _startColor.g) * t,
                           _startColor.b + (_targetColor.b - _startColor.b) * t,
                           _startColor.a + (_targetColor.a - _startColor.a) * t);
  if (_material) _material->SetColor(_color);
}

// The argument is ignored, so any finished pour counts as painted. The exact target colour is set
// in case the blend stopped short, and _isPainted must be set before the event, because its
// handler asks IsAllCompleted.
void MarwenPaintOneObjectWithBucketItemController::SetPainted(bool) {
  if (_material) _material->SetColor(_targetColor);
  _color = _targetColor;
  _isPainted = true;
  Painted.Raise(*this);
}

Platform::Bounds MarwenPaintOneObjectWithBucketItemController::GetBounds() const {
  if (_hierarchy->Zone) return _hierarchy->Zone->Bounds();
  // An empty box at the part's position is enough for the circle, which uses only the centre.
  return Platform::Bounds(_hierarchy->Transform()->Position(), Vector3::Zero());
}

bool MarwenPaintOneObjectWithBucketItemController::IsOver(const PencilController& bucket) const {
  // Tests the bucket's own position, not the point where its paint would land.
  return _hierarchy->Zone && _hierarchy->Zone->OverlapPoint(bucket.Position());
}

// ---- controller ----

MarwenPaintOneObjectWithBucketController::MarwenPaintOneObjectWithBucketController(
    Ref<GameObject> objectTemplate) {
  if (!objectTemplate) Refuse("No object template");
  // The clone is what gets painted and animated, and the controller owns it; the template itself
  // is left unchanged.
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenPaintOneObjectHierarchy>();
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) Refuse(name + " has no MarwenPaintOneObjectHierarchy");
  if (const std::string missing =
          PencilPainting::MissingInCommon(_hierarchy->Common.Get(), "bucket");
      !missing.empty())
    Refuse(name + " has no " + missing);
  for (std::size_t i = 0; i < _hierarchy->Items.size(); ++i) {
    const auto& item = _hierarchy->Items[i];
    // Later code uses these references without checking them, so a bad part is refused up front.
    // The message counts from 1: index 0 is reported as part 1.
    if (!item || !item->Zone || !item->SimpleDraggableBehaviour)
      Refuse(name + " has no Zone or SimpleDraggableBehaviour on part " + std::to_string(i + 1));
  }
}

MarwenPaintOneObjectWithBucketController::~MarwenPaintOneObjectWithBucketController() {
  if (!IsDisposed()) Dispose();
}

bool MarwenPaintOneObjectWithBucketController::IsAllCompleted() const {
  // An empty list counts as completed, so an object without parts starts no pour and gets no hint
  // after a return.
  return std::all_of(_items.begin(), _items.end(),
                     [](const auto& item) { return item->IsPainted(); });
}

void MarwenPaintOneObjectWithBucketController::OnInit() {
  const auto& common = _hierarchy->Common;
  for (const auto& entry : common->Pencils) {
    const Ref<BucketHierarchy> hierarchy = entry.As<BucketHierarchy>();
    if (!hierarchy) {
      LogUtil::LogError(std::string("[") + Name + "] The tray entry " +
                        entry->GameObject()->Name() + " of " + ActivityDescription->Id +
                        " is no BucketHierarchy");
      // One wrong tray entry ends the set-up: no parts, intro or heroes follow, and the activity
      // is only marked ready to complete.
      InvokeReadyToComplete();
      return;
    }
    auto bucket =
        std::make_shared<BucketWithoutMaskController>(hierarchy, MarwenContext()->Camera(), common);
    AddDisposable(bucket->Selected.Subscribe(
        [this](PencilController& selected) { HandlePencilSelected(selected); }));
    AddDisposable(bucket->Dropped.Subscribe(
        [this](PencilController& dropped) { HandlePencilDropped(dropped); }));
    AddDisposable(bucket->Returned.Subscribe([this] { HandlePencilReturned(); }));
    _pencils.push_back(AddDisposable(std::move(bucket)));
  }
  // Requires at least one bucket, as front() on an empty list is undefined. Selecting the first
  // one gives a tap on a part a bucket to use before the child has touched any.
  _selectedPencil = _pencils.front().get();
  _selectedPencil->SetSelected(true);
  for (const auto& itemHierarchy : _hierarchy->Items) {
    auto item = AddDisposable(std::make_shared<Item>(itemHierarchy));
    AddDisposable(
        item->Selected.Subscribe([this](Item& selected) { HandleItemSelected(selected); }));
    AddDisposable(item->Painted.Subscribe([this](Item& painted) { HandleItemPainted(painted); }));
    _items.push_back(std::move(item));
  }
  PlayIntroConversation();
  Heroes->AddHeroes({Ref<MarwenHeroHierarchy>(common->Lumo)});
  // The sign text is optional, but Lumo itself is used without a check.
  if (common->Lumo->SignText)
    common->Lumo->SignText->SetText(
        MarwenActivityHelper::ConvertToSpriteSequence(ActivityDescription->Target));
  if (_hierarchy->SpeakerButtonHierarchy) {
    _speakerButton = AddDisposable(
        std::make_shared<SpeakerButtonController>(_hierarchy->SpeakerButtonHierarchy));
    AddDisposable(_speakerButton->Clicked.Subscribe(
        [this](SpeakerButtonController& button,
               const SpeakerButtonController::LinkedSoundReference& clip) {
          HandleSpeakerButtonClicked(button, clip);
        }));
  }
  if (_items.empty()) {
    // Nothing to paint: the child can only pass.
    LogUtil::LogError(std::string("[") + Name + "] The object of " + ActivityDescription->Id +
                      " has no part to paint");
    InvokeReadyToComplete();
  }
}

void MarwenPaintOneObjectWithBucketController::HandleSpeakerButtonClicked(
    SpeakerButtonController&, const SpeakerButtonController::LinkedSoundReference& clip) {
  if (ConversationPlayer()) KeepPlayback(ConversationPlayer()->Play(clip));
}

void MarwenPaintOneObjectWithBucketController::HandlePencilSelected(PencilController& bucket) {
  _selectedPencil = &bucket;
  // Busy from the moment a bucket is picked up, so HandleItemSelected ignores taps on parts until
  // HandlePencilReturned clears the flag.
  _currentPencilBusy = true;
  _tutorial.DisposeValue();
  for (const auto& other : _pencils) other->SetSelected(other.get() == &bucket);
}

void MarwenPaintOneObjectWithBucketController::HandlePencilDropped(PencilController& bucket) {
  LogUtil::Log("Dropped");
  // A painted part takes another colour as well.
  for (const auto& item : _items)
    if (item->IsOver(bucket)) {
      ProcessPaint(bucket, *item);
      return;
    }
  bucket.Return(0.0f);
}

void MarwenPaintOneObjectWithBucketController::HandleItemSelected(Item& item) {
  if (_currentPencilBusy || !_selectedPencil) return;
  _tutorial.DisposeValue();
  // On a tap the other buckets fade away and the selected one flies out by itself;
  // HandlePencilReturned shows them all again.
  for (const auto& bucket : _pencils)
    if (bucket.get() != _selectedPencil) bucket->Fade(0.0f);
  ProcessPaint(*_selectedPencil, item);
}

void MarwenPaintOneObjectWithBucketController::ProcessPaint(PencilController& bucket, Item& item) {
  if (IsAllCompleted()) return;
  // Set here too because a tapped part starts a pour without a bucket having been picked up. A tap
  // on a second part during that pour is then ignored.
  _currentPencilBusy = true;
  bucket.BeginPaint(item);
}

void MarwenPaintOneObjectWithBucketController::HandleItemPainted(Item&) {
  // The part that raised the event already counts as painted here, so the last part goes straight
  // on to the finish.
  if (!IsAllCompleted()) {
    PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
    StartTutorial(TutorialDelay);
    return;
  }
  const Ref<Core::MarwenDescription>& root = MarwenDescription();
  // The praise is optional: it needs a description, a player and a non-empty list, since a random
  // pick needs something to pick from.
  if (root && !root->Common.RightAnswers.empty() && ConversationPlayer())
    KeepPlayback(ConversationPlayer()->Play(std::vector<MarwenConversationPlayer::ClipReference>{
        Quarn::Collections::ArrayExt::Random(root->Common.RightAnswers)}));
  if (_speakerButton) _speakerButton->Hide(SpeakerButtonSeconds);
  PlayHeroesAnimation(true);
  StartFinishAnimation();
  // Readiness is reported at once, while completion itself follows after CompleteDelay in
  // StartFinishAnimation.
  InvokeReadyToComplete();
}

void MarwenPaintOneObjectWithBucketController::HandlePencilReturned() {
  _currentPencilBusy = false;
  for (const auto& bucket : _pencils) bucket->Show();
  // Replaces the hint HandleItemPainted may have scheduled with TutorialDelay, so after a return
  // the wait is TutorialRepeat.
  if (!IsAllCompleted()) StartTutorial(TutorialRepeat);
}

void MarwenPaintOneObjectWithBucketController::StartTutorial(float delay) {
  // The old hint goes first, even when the checks below mean no new one starts, so two hints never
  // share the hand.
  _tutorial.DisposeValue();
  const auto& common = _hierarchy->Common;
  if (_pencils.empty() || !common->TutorialHand) return;
  // Any bucket will do for the hint, not just the selected one, because each part accepts every
  // colour.
  BucketWithoutMaskController* bucket = Quarn::Collections::ArrayExt::Random(_pencils).get();
  std::vector<const Item*> unpainted;
  for (const auto& item : _items)
    if (!item->IsPainted()) unpainted.push_back(item.get());
  if (unpainted.empty()) return;
  const Item* chosen = Quarn::Collections::ArrayExt::Random(unpainted);
  _tutorial.SetValue(PencilPainting::StartPainterHint(
      *this, common->TutorialHand, TutorialRepeat, *bucket, chosen->TutorialHandPosition(), delay));
}

void MarwenPaintOneObjectWithBucketController::StartFinishAnimation() {
  static const int action = Platform::Animator::StringToHash("Action");
  Velmoor::Lib::Extensions::Extensions::TrySetTrigger(_hierarchy->ObjectAnimator, action);
  // Owning the delayed call ties it to the controller's lifetime, which matters because it
  // captures this.
  AddDisposable(Platform::Tweens::DelayedCall(CompleteDelay, [this] { InvokeCompleted(); }));
}

// ---- state ----

MarwenPaintOneObjectWithBucketActivityState::MarwenPaintOneObjectWithBucketActivityState(
    Ref<MarwenPaintOneObjectActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenRandomTemplateActivityState(std::move(description), levelContext) {}

MarwenPaintOneObjectWithBucketActivityState::~MarwenPaintOneObjectWithBucketActivityState() {
  // Skipped when the state has been disposed already, so Dispose is not run a second time from
  // here.
  if (!IsDisposed()) Dispose();
}

}  // namespace Velmoor::Marwen::Core::Activities::PaintOneObjectWithBuckets
