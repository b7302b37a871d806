/*
 * Carries what the instruments share: a slider worked by the pointer, focus changes, and sound
 * that fades away from the middle. A pointer event becomes a world point, then a value from 0 to 1
 * in _value, which feeds the animators, the pin and, through Update, the volume. Move sets
 * VolumeMultiplyer, the other factor of that volume. TryInit stores the root screen, whose camera
 * the pointer code needs, and the pin's resting place, to which Hide returns it.
 */
#include "games/chemistry/lab/LaboratoryInstrumentBase.h"

#include <algorithm>
#include <cmath>

#include "framework/engine/assets/AssetReference.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/widgets/small/BlendableVolumeChanger.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::App::Chemistry {

namespace {

constexpr const char* kFocusedParameter = "Focused";

// Checks name and type, so that the focus flag is set only on controllers that declare it as a
// bool.
bool HasFocusedParameter(const Platform::Animator& animator) {
  for (const auto& parameter : animator.Parameters()) {
    if (parameter.name == kFocusedParameter &&
        parameter.type == Platform::AnimatorControllerParameterType::Bool)
      return true;
  }
  return false;
}

}  // namespace

void LaboratoryInstrumentBase::OnPointerDown(Platform::PointerEventData& data) {
  UpdatePosition(data);
}

void LaboratoryInstrumentBase::OnDrag(Platform::PointerEventData& data) { UpdatePosition(data); }

Platform::Tween LaboratoryInstrumentBase::Move(const Platform::Vector3& worldPosition,
                                               float duration) {
  if (duration > 0.0f) {
    const Platform::Ref<LaboratoryInstrumentBase> self(this);
    // The volume follows the position on every tween update, so the sound fades during the slide
    // and does not jump at its end.
    return Platform::Tweens::Move(Transform(), worldPosition, duration).OnUpdate([self] {
      if (self) self->UpdateVolumeMultiplyer();
    });
  }
  Transform()->SetPosition(worldPosition);
  UpdateVolumeMultiplyer();
  return {};
}

void LaboratoryInstrumentBase::OnFocused() { OnFocusedEvent.Raise(*this); }

bool LaboratoryInstrumentBase::TryInit(const Platform::Ref<ChemistryRootInformer>& root,
                                       const Platform::Ref<ChemistryLevel>& level,
                                       bool /*completed*/) {
  RootInformer = root;
  Level = level;
  if (Pin) {
    // The first call records where the pin rests; later calls put it back there, so one element's
    // setting does not carry over to the next.
    if (_savedLocalPinPosition)
      Pin->SetLocalPosition(*_savedLocalPinPosition);
    else
      _savedLocalPinPosition = Pin->LocalPosition();
  }
  VolumeMultiplyer = 1.0f;
  return true;
}

void LaboratoryInstrumentBase::Pause() {
  _isPaused = true;
  _isChangingFocus = false;
  for (const auto& animator : ActiveElementAnimators()) animator->SetEnabled(false);
  // Slot 0 is the instrument's own; the story lowers slot 1 (StoryBlendSlot), so neither
  // overwrites the other.
  SetElementBlend(0.0f);
}

// Only announces the leaving: the animators keep running and can play their way out until Pause
// disables them.
void LaboratoryInstrumentBase::StartLostFocus() {
  _isChangingFocus = true;
  for (const auto& animator : ActiveElementAnimators()) {
    if (HasFocusedParameter(*animator)) animator->SetBool(kFocusedParameter, false);
  }
  OnStartLostFocus.Raise(*this);
}

void LaboratoryInstrumentBase::Play() {
  _isPaused = false;
  _isChangingFocus = false;
  for (const auto& animator : ActiveElementAnimators()) {
    animator->SetEnabled(true);
    if (HasFocusedParameter(*animator)) animator->SetBool(kFocusedParameter, true);
  }
  SetElementBlend(1.0f);
  OnStartFocusing.Raise(*this);
}

void LaboratoryInstrumentBase::Show() {
  GameObject()->SetActive(true);
  if (InstrumentAudioSource) InstrumentAudioSource->Play();
}

void LaboratoryInstrumentBase::Hide() {
  ClearElementRoot();
  GameObject()->SetActive(false);
  ResetPin();
  VolumeMultiplyer = 0.0f;
  if (InstrumentAudioSource) InstrumentAudioSource->Stop();
}

Platform::Ref<Platform::GameObject> LaboratoryInstrumentBase::CreateElementInInstrument(
    const Quarn::Engine::AssetReference<Platform::GameObject>& reference) {
  ClearElementRoot();
  auto copy = reference;
  const Platform::Ref<Platform::GameObject> element =
      Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Clone(copy, nullptr);
  if (!element) return {};
  if (ElementRoot) element->Transform()->SetParent(ElementRoot->Transform(), true);
  // Set after the parent, because the zero is meant relative to ElementRoot.
  element->Transform()->SetLocalPosition(Platform::Vector3(0, 0, 0));
  return element;
}

void LaboratoryInstrumentBase::ResetPin() {
  // Zeroed before UpdatePosition, whose range check would otherwise start from the last dragged
  // value: going from 0.8 back to 0 would pass a border at 0.5 and sound. Without a pin this alone
  // silences SoundVolume.
  _value = 0.0f;
  if (!Pin) return;
  if (_savedLocalPinPosition) Pin->SetLocalPosition(*_savedLocalPinPosition);
  UpdatePosition(Pin->Position());
}

void LaboratoryInstrumentBase::UpdateAnimators(
    const std::vector<Platform::Ref<Platform::Animator>>& animators) {
  for (const auto& animator : animators) UpdateAnimator(animator);
}

// Plays at most one sound per change: with borders at 0.3 and 0.6, a jump from 0.2 to 0.8 stops at
// the first border found.
void LaboratoryInstrumentBase::CheckRangeChange(float oldValue, float newValue) {
  for (const float border : RangeBorders) {
    const bool crossed =
        (oldValue < border && border < newValue) || (newValue < border && border < oldValue);
    if (!crossed) continue;
    if (RangeChangedAudioSource && RangeChangeSound)
      RangeChangedAudioSource->PlayOneShot(RangeChangeSound);
    return;
  }
}

void LaboratoryInstrumentBase::UpdatePosition(Platform::PointerEventData& data) {
  // Pointers with an id above 0 are ignored, so further fingers do not pull the pin away from the
  // first.
  if (data.PointerId() > 0 || !BoxCollider2D) return;
  const Platform::Ref<Platform::Camera> camera =
      RootInformer ? RootInformer->_chemistryCamera : Platform::Ref<Platform::Camera>();
  if (!camera) return;
  const Platform::Vector2 screen = data.Position();
  UpdatePosition(camera->ScreenToWorldPoint(Platform::Vector3(screen.x, screen.y, 0.0f)));
}

// Turns a world x into the slider value and the pin's place. With a box from 10 to 30, a point at
// 15 gives 0.25 and the pin stands at 15; a point at 40 gives 1 and the pin stops at 30.
void LaboratoryInstrumentBase::UpdatePosition(const Platform::Vector3& worldPoint) {
  float left = worldPoint.x;
  float width = 0.0f;
  if (BoxCollider2D) {
    const Platform::Bounds bounds = BoxCollider2D->Bounds();
    left = bounds.Center().x - bounds.Extents().x;
    width = 2.0f * bounds.Extents().x;
  }
  float value = 0.0f;
  // The outer branches also cover a width of 0, so the division is never reached with it; without
  // a collider, left is the point itself and the value is 0.
  if (worldPoint.x <= left)
    value = 0.0f;
  else if (worldPoint.x > left + width)
    value = 1.0f;
  else
    value = (worldPoint.x - left) / width;
  // Has to run before _value is overwritten, as it compares the old value with the new.
  CheckRangeChange(_value, value);
  _value = value;
  if (ElementAnimators) UpdateAnimators(*ElementAnimators);
  if (Pin && BoxCollider2D) {
    Platform::Vector3 pin = Pin->Position();
    pin.x = left + width * value;
    Pin->SetPosition(pin);
  }
}

// Silent at 0, then starting from 0.3 so that a barely moved slider is already heard: a value of
// 0.5 gives 0.65, and with a multiplier of 0.5 that becomes 0.325.
float LaboratoryInstrumentBase::SoundVolume() const noexcept {
  if (_value <= 0.0f) return 0.0f;
  return (0.7f * _value + 0.3f) * VolumeMultiplyer;
}

void LaboratoryInstrumentBase::Start() {
  if (!RootInformer) RootInformer = Platform::Object::FindObjectOfType<ChemistryRootInformer>();
  if (Pin) UpdatePosition(Pin->Position());
  // Must precede the next line, which reads the optional list without a test.
  FillAnimators();
  UpdateAnimators(*ElementAnimators);
}

void LaboratoryInstrumentBase::OnEnable() {
  FillAnimators();
  UpdateAnimators(*ElementAnimators);
}

void LaboratoryInstrumentBase::Update() {
  if (!InstrumentAudioSource) return;
  if (const auto changer = InstrumentAudioSource->GetComponent<BlendableVolumeChanger>())
    changer->SetBlendVolume(0, SoundVolume());
}

void LaboratoryInstrumentBase::UpdateVolumeMultiplyer() {
  const float x = Transform()->Position().x;
  // The middle of the view is taken as x = 0: full volume there, half at half of SilentDistance,
  // none from SilentDistance on, to either side.
  VolumeMultiplyer = std::clamp(1.0f - std::abs(x) / SilentDistance, 0.0f, 1.0f);
}

void LaboratoryInstrumentBase::FillAnimators() {
  // A list set by TryInit is kept, even an empty one; the search runs only while none has been
  // set.
  if (ElementAnimators) return;
  ElementAnimators.emplace();
  if (ElementRoot)
    *ElementAnimators = ElementRoot->GetComponentsInChildren<Platform::Animator>(true);
}

// Asks the hierarchy each time instead of using ElementAnimators, which can also hold animators on
// inactive objects.
std::vector<Platform::Ref<Platform::Animator>> LaboratoryInstrumentBase::ActiveElementAnimators()
    const {
  if (!ElementRoot) return {};
  return ElementRoot->GetComponentsInChildren<Platform::Animator>(false);
}

void LaboratoryInstrumentBase::SetElementBlend(float volume) const {
  if (!ElementRoot) return;
  for (const auto& changer : ElementRoot->GetComponentsInChildren<BlendableVolumeChanger>(false))
    changer->SetBlendVolume(0, volume);
}

void LaboratoryInstrumentBase::ClearElementRoot() const {
  if (!ElementRoot) return;
  const Platform::Ref<Platform::Transform> root = ElementRoot->Transform();
  // Counts down so that the remaining indices stay valid even if a child leaves the list as it is
  // destroyed.
  for (int i = root->ChildCount() - 1; i >= 0; --i)
    Platform::Object::Destroy(root->GetChild(i)->GameObject());
}

}  // namespace Velmoor::App::Chemistry
