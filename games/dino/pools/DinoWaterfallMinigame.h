#pragma once
// The waterfall mini-game: sums a + b = ? with numbered bubbles rising through the picture, one
// of them carrying the answer while it is on screen. The water pool opens it for the dinosaur
// that bathes there; the world's controller sets it up (Init) and answers its close button
// (Closing → fade → Close → the world again). A run:
//
//   Show(dino, firstStart, sumRange, callback)
//       a dancing copy of the dinosaur, the introduction voice-over; at its end StartGame
//   StartGame      a new sum drawn from sumRange, curtain down, bubbles spawn and rise
//   a tap          right: the bubble flies into "?", the sum is read aloud, then the next sum;
//                  wrong: the bubble loses its label and goes 2 s later
//   third sum read the curtain opens on the dancing dinosaur; 6 s later back to the world
//   Close()        everything stopped and removed; the callback runs, also on an early close
//
// Timers are delayed tweens on real time; bubbles move in Update. Main thread only.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "framework/math/FloatElapsed.h"
#include "framework/math/RangeFloat.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace Platform
namespace Quarn::Sound {
class AudioTask;
}
namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App::Dino {

class DinoGameController;
class IDinoPoolWorld;

namespace detail {
void RegisterDinoPoolTypes(Base::Reflection::ModuleBuilder& module);
}

class DinoWaterfallMinigame final : public Platform::MonoBehaviour {
 public:
  static constexpr int kSolvesPerRun = 3;

  DinoWaterfallMinigame() = default;

  // Once, when the world starts: hides the camera and the root, remembers the camera's place and
  // size and the close button's scale and offset, and turns the close button's release into
  // Closing.
  void Init(const Platform::Ref<DinoGameController>& controller);
  void Init(std::shared_ptr<IDinoPoolWorld> world);

  // Starts a run with a copy of `dino` (its body object) dancing at the dinosaur spot; the close
  // button shows unless `firstStart`. `callback` runs once when the run is closed.
  void Show(const Platform::Ref<Platform::GameObject>& dino, bool firstStart,
            Quarn::RangeInt difficulty, Base::Action<> callback);
  void StartGame();
  // The sum is drawn from lower (inclusive) to upper (exclusive); each term is at least 1.
  void CreateQuestion(std::int32_t lower, std::int32_t upper);
  Platform::Ref<Platform::GameObject> CreateBubble(std::int32_t value);
  void AnnounceCorrectAnswer();
  void Close();

  // The close button was released.
  Base::Event<> Closing;

  // The tap on a bubble (its pointer-down handler).
  void OnBubbleTapped(const Platform::Ref<Platform::GameObject>& bubble);

  Platform::Ref<Platform::Camera> Camera() const { return _minigameCamera; }
  std::int32_t LeftValue() const noexcept { return _leftValue; }
  std::int32_t RightValue() const noexcept { return _rightValue; }
  std::int32_t CorrectAnswer() const noexcept { return _correctAnswer; }
  std::int32_t SolvesCount() const noexcept { return _solvesCount; }
  bool IsSpawningBubbles() const noexcept { return _isSpawningBubbles; }
  const std::vector<std::pair<Platform::Ref<Platform::GameObject>, std::int32_t>>& Bubbles()
      const noexcept {
    return _bubbles;
  }
  const Platform::Ref<Platform::GameObject>& Question() const noexcept { return _question; }
  const Platform::Ref<Platform::GameObject>& Dino() const noexcept { return _dino; }
  const Platform::Ref<Platform::GameObject>& HelpHand() const noexcept { return _helpHand; }

  // The template's fields.
  Platform::Ref<Platform::Camera> _minigameCamera;
  Platform::Ref<Platform::GameObject> _minigameRoot;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _closeButton;
  Platform::Ref<Platform::Transform> _dinoPosition;
  // The question row: a world-space canvas with a horizontal layout group.
  Platform::Ref<Platform::GameObject> _panel;
  Platform::Ref<Platform::GameObject> _numberPrefab;
  Platform::Ref<Platform::Animator> _questionAnimator;
  Platform::Ref<Platform::Animator> _curtainsAnimator;
  Platform::Ref<Platform::GameObject> _clearEffect;
  float _bubbleSpeed = 3.0f;
  std::int32_t _bubbleMax = 3;
  Platform::Rect _bubbleSpawnRect;
  float _bubbleDieLine = 0.0f;
  Platform::Ref<Platform::GameObject> _bubblePrefab;
  Quarn::RangeFloat _bubbleSpawnDelta;
  Platform::Ref<Platform::Transform> _helpHandPrefab;
  float _helpHandDelay = 0.0f;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  friend void detail::RegisterDinoPoolTypes(Base::Reflection::ModuleBuilder& module);

  void OnIntroductionEnd();
  void SpawnOnTimer();
  void RemoveRisenBubbles();
  std::int32_t ValueForTimedBubble() const;
  bool AnyBubbleCarries(std::int32_t value) const;
  Platform::Vector3 SpawnPoint() const;
  void PutHelpHandOn(const Platform::Ref<Platform::GameObject>& bubble);
  void DestroyHelpHand();
  void NarrationStepAt(int step);
  void GoOn();
  void DestroyBubbles();
  void DestroyPanelChildren();
  void SetPanelLayoutEnabled(bool enabled);

  std::shared_ptr<IDinoPoolWorld> _world;
  float _cameraSize = 5.0f;
  Platform::Vector3 _cameraPosition;
  Platform::Vector3 _closeButtonScale{1.0f, 1.0f, 1.0f};
  Platform::Vector3 _closeButtonOffset;
  Base::Subscription _closeSubscription;

  Platform::Ref<Platform::GameObject> _dino;
  Quarn::RangeInt _difficulty;
  Base::Action<> _callback;
  Quarn::Sound::AudioInfo _introAudioInfo;
  Base::Subscription _introEnd;
  std::int32_t _leftValue = 0;
  std::int32_t _rightValue = 0;
  std::int32_t _correctAnswer = 0;
  Platform::Ref<Platform::GameObject> _question;
  Quarn::FloatElapsed _bubbleSpawnTimer;
  std::vector<std::pair<Platform::Ref<Platform::GameObject>, std::int32_t>> _bubbles;
  bool _isSpawningBubbles = false;
  Platform::Ref<Platform::GameObject> _helpBubble;
  Platform::Ref<Platform::GameObject> _helpHand;
  Platform::Tween _helpHandTween;
  Platform::Tween _hideDinoTween;
  Platform::Tween _completeSequence;
  std::int32_t _solvesCount = 0;
  std::shared_ptr<Quarn::Sound::AudioTask> _playSolutionAudioTask;
  Base::Subscription _solutionEnd;
};

}  // namespace Velmoor::App::Dino
