#pragma once
// A room of the gallery, the root of a room template: its pictures on the walls, the room camera
// (a BoundedCamera with a DraggableCamera on the same object), the rabbit that greets the child
// with its mouth driven by the voice, the characters that celebrate a finished picture, the
// room's edges for the slide, and the optional story.
//
// Building it (Create): each picture gets its controller and its thumbnail, the just-finished one
// with the celebration and the camera on it; a room with a picture done checks its completion,
// otherwise the camera goes to the saved place (or the first picture). While the room is not
// complete the rabbit speaks: the game's greeting once (its beats from "CommonAudioConfig.asset"
// of the localisation bundle; without it the greeting comes again at the next start), else the
// room's own first-visit line or, one time in two, the hello line; coming back with a finished
// picture, one time in three the draw-more line after 5 s; and the hand points at the first
// picture not done. Then the story is set up.
//
// The room's input is locked while its draggable camera is off. Destroying the room stops the
// rabbit at once and kills its timers. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/Sound.h"
#include "games/colouring/gallery/SoundAnimationTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class AudioSource;
}

namespace Velmoor::Lib::Cameras {
class BoundedCamera;
class DraggableCamera;
}  // namespace Velmoor::Lib::Cameras

namespace Velmoor::App::Artgame {

class ArtgameEducationController;
class ArtgameEducationInformer;
class ArtgameGalleryPictureInformer;
class ArtgameRoomController;

class ArtgameRoomInformer final : public MonoControllerInformerBase<ArtgameRoomController> {
 public:
  static constexpr const char* CelebrateTrigger = "Celebrate";

  ArtgameRoomInformer() = default;
  ~ArtgameRoomInformer() override;

  const std::vector<Platform::Ref<ArtgameGalleryPictureInformer>>& Pictures() const noexcept {
    return _pictures;
  }
  const Platform::Ref<Lib::Cameras::BoundedCamera>& Camera() const noexcept { return _camera; }
  // The DraggableCamera beside the room camera; none without a camera.
  Platform::Ref<Lib::Cameras::DraggableCamera> DraggableCamera() const;
  const Platform::Ref<Platform::Transform>& LeftBorder() const noexcept { return _leftBorder; }
  const Platform::Ref<Platform::Transform>& RightBorder() const noexcept { return _rightBorder; }
  // The rabbit's current line.
  const Quarn::Sound::AudioInfo& SoundInfo() const noexcept { return _soundInfo; }
  const std::shared_ptr<ArtgameEducationController>& EducationController() const noexcept {
    return _educationController;
  }
  const Platform::Ref<Platform::GameObject>& HelpHand() const noexcept { return _helpHand; }

  void Create(bool isEnteringGame, bool isFirstTimeEnter,
              const std::optional<std::string>& completedImageName);
  // Every picture completed (a room without pictures counts): the room is set completed.
  void CheckCompletion();
  bool IsInputLocked() const;
  void SetIsInputLocked(bool locked);
  void ShowTutorialHand(const ArtgameGalleryPictureInformer& picture);
  virtual void HideHand();
  void EnableRabbitMouthAnimation(const Platform::Ref<Platform::AudioSource>& source);
  // The child switches rooms: a story's voice fades out, its object stays.
  void OnStartSlidingAway();

  // ---- the story ----
  void InitEducation();
  void EnterEducation();
  void ExitEducation();
  // The story object exists and is active.
  bool IsEducation() const;

  // The document's fields.
  std::vector<Platform::Ref<ArtgameGalleryPictureInformer>> _pictures;
  Platform::Ref<Lib::Cameras::BoundedCamera> _camera;
  Platform::Ref<Platform::Animator> _welcomingAnimator;
  std::vector<Platform::Ref<Platform::Animator>> _celebrateAnimators;
  Platform::Ref<Quarn::Sound::Sound> _welcomingSound;
  Platform::Ref<Quarn::Sound::Sound> _paintingCompletedSound;
  Platform::Ref<Platform::GameObject> _main;
  Platform::Ref<Platform::Transform> _leftBorder;
  Platform::Ref<Platform::Transform> _rightBorder;
  Platform::Ref<ArtgameEducationInformer> _education;

 protected:
  void OnDestroy() override;

 private:
  void BuildPictures(const std::optional<std::string>& completedImageName);
  void PlaceCamera(const Platform::Vector3& target);
  // The rabbit's line (nothing when nothing plays) in _soundInfo, with its mouth.
  void Speak(Quarn::Sound::AudioInfo line);
  void PlayGreeting();

  Platform::Tween _celebrateTween;
  Platform::Tween _wannaDrawMoreSoundTween;
  Platform::Tween _audioAnimationSequenceTween;
  Quarn::Sound::AudioInfo _soundInfo;
  std::int32_t _currentTrigger = 0;
  std::vector<SoundAnimationTrigger> _animationTriggers;
  std::shared_ptr<ArtgameEducationController> _educationController;
  Platform::Ref<Platform::GameObject> _helpHand;
  // The lock of a room template without a draggable camera.
  bool _inputLocked = false;
};

}  // namespace Velmoor::App::Artgame
