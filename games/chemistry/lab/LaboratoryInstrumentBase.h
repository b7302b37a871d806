#pragma once
// The base of every laboratory instrument: the element's object in its slot (ElementRoot), an
// optional slider (a pin dragged along a 2D box collider, a value 0..1 that drives the element's
// animators and the instrument's sound, a click whenever the value crosses one of RangeBorders),
// focus handling for the carousel (the element's animators and sounds run only in the middle)
// and the carousel move, whose distance from the middle fades the instrument's own sound: full
// at x 0, half at 10, silent from 20. Concrete instruments say their kind and how the value
// reaches an animator. Main thread only.

#include <optional>
#include <vector>

#include "base/Event.h"
#include "games/chemistry/lab/ILaboratoryInstrument.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class BoxCollider2D;
class PointerEventData;
class Transform;
}  // namespace Platform

namespace Quarn::Engine {
template <class T>
class AssetReference;
}

namespace Velmoor::App::Chemistry {

class LaboratoryInstrumentBase : public Platform::MonoBehaviour,
                                 public ILaboratoryInstrument,
                                 public Platform::IPointerDownHandler,
                                 public Platform::IDragHandler {
 public:
  using FocusEvent = Base::Event<LaboratoryInstrumentBase&>;
  // The sound is silent this far (world units) from the middle of the view.
  static constexpr float SilentDistance = 20.0f;

  void OnPointerDown(Platform::PointerEventData& data) override;
  void OnDrag(Platform::PointerEventData& data) override;
  Platform::Tween Move(const Platform::Vector3& worldPosition, float duration) override;
  void OnFocused() override;
  bool TryInit(const Platform::Ref<ChemistryRootInformer>& root,
               const Platform::Ref<ChemistryLevel>& level, bool completed) override;
  void Pause() override;
  void StartLostFocus() override;
  void Play() override;
  void Show() override;
  void Hide() override;

  // The asset's copy in the element slot, in place of what was there; none when it is missing.
  Platform::Ref<Platform::GameObject> CreateElementInInstrument(
      const Quarn::Engine::AssetReference<Platform::GameObject>& reference);
  // The value back to 0 and the pin to where TryInit first found it.
  void ResetPin();
  void UpdateAnimators(const std::vector<Platform::Ref<Platform::Animator>>& animators);
  // One click sound at most: at the first border strictly between the two values.
  void CheckRangeChange(float oldValue, float newValue);
  // The slider from a pointer (the primary one only, and only with a collider).
  void UpdatePosition(Platform::PointerEventData& data);
  // The slider from a world point: its x along the collider's width.
  virtual void UpdatePosition(const Platform::Vector3& worldPoint);

  float Value() const noexcept { return _value; }
  bool IsPaused() const noexcept { return _isPaused; }
  bool IsChangingFocus() const noexcept { return _isChangingFocus; }
  // The own sound's level now: none at value 0, else 0.3 to 1 by the value, times the distance
  // fade.
  float SoundVolume() const noexcept;

  // The document's fields.
  Platform::Ref<Platform::Transform> Pin;
  Platform::Ref<Platform::GameObject> ElementRoot;
  Platform::Ref<Platform::BoxCollider2D> BoxCollider2D;
  std::vector<float> RangeBorders;
  Platform::Ref<Platform::AudioClip> RangeChangeSound;
  Platform::Ref<Platform::AudioSource> InstrumentAudioSource;
  Platform::Ref<Platform::AudioSource> RangeChangedAudioSource;

  FocusEvent OnStartFocusing;
  FocusEvent OnFocusedEvent;
  FocusEvent OnStartLostFocus;

  Platform::Ref<ChemistryRootInformer> RootInformer;
  Platform::Ref<ChemistryLevel> Level;
  std::optional<std::vector<Platform::Ref<Platform::Animator>>> ElementAnimators;
  float VolumeMultiplyer = 1.0f;

 protected:
  LaboratoryInstrumentBase() = default;

  void Start() override;
  void Update() override;
  void OnEnable() override;
  virtual void UpdateAnimator(const Platform::Ref<Platform::Animator>& animator) = 0;
  void SetValue(float value) noexcept { _value = value; }

 private:
  void UpdateVolumeMultiplyer();
  void FillAnimators();
  // The animators on active objects below the element slot (disabled ones included).
  std::vector<Platform::Ref<Platform::Animator>> ActiveElementAnimators() const;
  void SetElementBlend(float volume) const;
  void ClearElementRoot() const;

  float _value = 0.0f;
  bool _isPaused = false;
  bool _isChangingFocus = false;
  std::optional<Platform::Vector3> _savedLocalPinPosition;
};

}  // namespace Velmoor::App::Chemistry
