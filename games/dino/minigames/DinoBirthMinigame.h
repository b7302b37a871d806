#pragma once
// The hatching mini-game: the egg of the next kind of dinosaur, close up and shaking, with the
// dinosaur inside it.
//
//   Show(kind, firstStart)  egg shaking; the help hand after _helpHandDelay (or 10 s on a first
//                           start, whichever is first); the close button hidden on a first start
//   the first tap           the camera zooms onto the egg in 0.5 s (the close button keeps its
//                           size and place on screen), the egg plays "Born"; 22 s later BornDino
//                           and Close
//   Close()                 during the birth: the dinosaur is born now, the sounds stop
//
// BornDino is called exactly once per birth, however the birth ends.

#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class Renderer;
class Transform;
}  // namespace Platform
namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App::Dino {

class DinoGameController;
class DinoLifeLineConfig;
class IDinoMinigameHost;

class DinoBirthMinigameEgg : public Platform::MonoBehaviour {
 public:
  DinoBirthMinigameEgg() = default;

  // The kind's dinosaur-in-egg under _dinoRoot, the kind's egg material, taps heard.
  void Show(const DinoLifeLineConfig& config);
  // The trigger on every egg animator that has it, then on the first animator under the dinosaur
  // inside when it has it.
  void PlayAnimation(std::string_view trigger);
  // The dinosaur inside destroyed, taps no longer heard.
  void ClearDino();
  void HandleClicked();
  void SetClickEnabled(bool enabled);

  Base::Event<DinoBirthMinigameEgg&>& Click() noexcept { return _click; }
  const Platform::Ref<Platform::GameObject>& DinoInEgg() const noexcept { return _dinoInEgg; }

  // The template's fields.
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _eggButton;
  std::vector<Platform::Ref<Platform::Animator>> _eggAnimators;
  Platform::Ref<Platform::Transform> _dinoRoot;
  // The egg's mesh (the engine here has no skinned meshes; any renderer serves).
  Platform::Ref<Platform::Renderer> _eggSkinnedMeshRenderer;

 protected:
  void OnDestroy() override;

 private:
  Platform::Ref<Platform::GameObject> _dinoInEgg;
  Base::Subscription _clickSubscription;
  Base::Event<DinoBirthMinigameEgg&> _click;
};

class DinoBirthMinigame : public Platform::MonoBehaviour {
 public:
  static constexpr float kFirstStartHandDelay = 10.0f;
  static constexpr float kZoomSeconds = 0.5f;
  static constexpr float kBreakEggDelay = 7.0f;
  static constexpr float kBornWait = 22.0f;

  DinoBirthMinigame() = default;

  // Once, when the world starts.
  void Init(DinoGameController& controller);
  void Init(std::shared_ptr<IDinoMinigameHost> host);
  void Show(const DinoLifeLineConfig& config, bool firstStart);
  void OnEggClick(DinoBirthMinigameEgg& egg);
  void Close();
  // Born at once, the mini-game hidden (the controller's debug hatching).
  void BornFast();

  Base::Event<>& Closing() noexcept { return _closing; }
  const Platform::Ref<Platform::Camera>& Camera() const noexcept { return _minigameCamera; }
  bool IsBirthRunning() const;

  // The template's fields.
  Platform::Ref<Platform::Camera> _minigameCamera;
  float _targetCameraSize = 3.0f;
  float _eggCameraYOffset = 1.0f;
  Platform::Ref<Platform::GameObject> _minigameRoot;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _closeButton;
  Platform::Ref<DinoBirthMinigameEgg> _egg;
  Platform::Ref<Platform::AudioSource> _bornSound;
  Platform::Ref<Platform::AudioSource> _breakEggSound;
  Platform::Ref<Platform::Transform> _helpHand;
  Platform::Ref<Platform::AudioClip> _clickSound;
  float _helpHandDelay = 3.0f;

 protected:
  void OnDestroy() override;

 private:
  void HideEverything();
  void DropSubscriptions();

  std::shared_ptr<IDinoMinigameHost> _host;
  float _cameraSize = 5.0f;
  Platform::Vector3 _cameraPosition;
  Platform::Vector3 _closeButtonScale{1.0f, 1.0f, 1.0f};
  Platform::Vector3 _closeButtonOffset;
  Platform::Tween _showBornSequence;
  Platform::Tween _showHelpHandSequence;
  Platform::Tween _helpHandTween;
  bool _isClicked = false;
  std::vector<Base::Subscription> _subscriptions;
  Base::Event<> _closing;
};

}  // namespace Velmoor::App::Dino
