#pragma once
// Place to right position with flowers: the place-to-right-position activity whose places are
// flowers. A place that takes its item fills a leaf of its flower; when all are filled every
// flower opens and shows its number, and 2 s later the numbers are spoken in ascending order,
// each number sprite hopping once (0.9 s a flower). The items play no finishing animation here.
// The completion still comes 6 s after the finish begins. Main thread only.
//
// A place without a flower gets no flower; a number without a number sprite or a spoken clip
// opens its flower empty or stays silent (logged).

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "edition/math/place_to_right_position/MarwenPlaceToRightPosition.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class AudioSource;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::PlaceToRightPositionWithFlowers {

class MarwenPlaceToRightPositionWithFlowersActivity final
    : public PlaceToRightPosition::MarwenPlaceToRightPositionActivity {
 public:
  MarwenPlaceToRightPositionWithFlowersActivity() = default;

  // Entry n speaks the number n.
  std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>> Numbers;
};

class MarwenPlaceToRightPositionWithFlowerFlowerHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPlaceToRightPositionWithFlowerFlowerHierarchy() = default;

  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::SpriteRenderer> SpriteRenderer;
  // Indexed by number.
  std::vector<Platform::Ref<Platform::Sprite>> Sprites;
  Platform::Ref<Platform::AudioSource> JumpAudioSource;
};

class MarwenPlaceToRightPositionWithFlowerFlowerController final
    : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float OpenSeconds = 0.3f;
  static constexpr float TextFadeSeconds = 0.1f;
  static constexpr float HopSeconds = 0.2f;

  MarwenPlaceToRightPositionWithFlowerFlowerController(
      PlaceToRightPosition::MarwenPlaceToRightPositionPlaceController& place,
      Platform::Ref<MarwenPlaceToRightPositionWithFlowerFlowerHierarchy> hierarchy);
  ~MarwenPlaceToRightPositionWithFlowerFlowerController() override;

  std::int32_t Target() const { return _place->Target(); }
  const Platform::Ref<MarwenPlaceToRightPositionWithFlowerFlowerHierarchy>& Hierarchy()
      const noexcept {
    return _hierarchy;
  }
  const Platform::Vector3& SavedScale() const noexcept { return _scale; }

  void ShowLeaf();
  void Open();
  Platform::Sequence Jump();

 private:
  PlaceToRightPosition::MarwenPlaceToRightPositionPlaceController* _place;
  Platform::Ref<MarwenPlaceToRightPositionWithFlowerFlowerHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _sprite;
  Platform::Vector3 _scale;
};

class MarwenPlaceToRightPositionWithFlowerController final
    : public PlaceToRightPosition::MarwenPlaceToRightPositionController {
 public:
  using FlowerController = MarwenPlaceToRightPositionWithFlowerFlowerController;

  static constexpr float ParadeDelay = 2.0f;
  static constexpr float ParadeStep = 0.5f;

  explicit MarwenPlaceToRightPositionWithFlowerController(
      Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenPlaceToRightPositionWithFlowerController() override;

  // The flower of a place; none for a place without one.
  FlowerController* FlowerOf(const PlaceController& place) const;
  // The numbers spoken so far, in order.
  const std::vector<std::int32_t>& SpokenNumbers() const noexcept { return spoken_; }

 protected:
  void OnPlaceInitialized(PlaceController& place) override;
  void OnPlaceCompleted(PlaceController& place) override;
  void OnPlayFinishAnimation() override;

 private:
  void SpeakNumber(std::int32_t number);

  std::map<const PlaceController*, std::shared_ptr<FlowerController>> _flowers;
  // In the order the places were made.
  std::vector<FlowerController*> _ordered;
  std::vector<std::int32_t> spoken_;
};

class MarwenPlaceToRightPositionWithFlowersActivityState final
    : public MarwenActivityStateBase<MarwenPlaceToRightPositionWithFlowersActivity> {
 public:
  static constexpr std::string_view Name = "MarwenPlaceToRightPositionWithFlowersActivityState";

  MarwenPlaceToRightPositionWithFlowersActivityState(
      Platform::Ref<MarwenPlaceToRightPositionWithFlowersActivity> description,
      Core::LevelMarwenStateContext& levelContext);
  ~MarwenPlaceToRightPositionWithFlowersActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenPlaceToRightPositionWithFlowerController>& Controller()
      const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenPlaceToRightPositionWithFlowerController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::PlaceToRightPositionWithFlowers
