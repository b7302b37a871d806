#pragma once
// The choose-letter activity: a pictured object, its speaker button saying the word, and letter
// tiles of which one carries the activity's letter. The child drags the right tile into the drop
// zone (a tap sends a tile there too, in 1 s instead of 0.5 s). A press locks every other tile
// until the pressed one is judged; a tile let go outside the zone glides back and unlocks them.
// What lands in the zone is judged: a wrong tile costs a mistake, falls away for good, shakes the
// object and brings a try-again phrase and the hint 6 s later; the right tile fades every tile,
// plays the effect, the object's "Action", the heroes' cheer and the final conversation, and the
// activity is ready at once and completes FinishDelay seconds later. Whether a tile is in the
// zone is judged by the tile's own origin, not by where the finger is.
//
// The deal: the tiles in a random order, the first carrying the letter, the others the letters
// of LettersSet (shuffled, the activity's letter left out) in turn. A set too short for every tile
// deals fewer tiles (the rest are switched off, with a warning). The hint carries a ghost of a
// tile to the zone: any tile while no mistake has been made, then the right one.
//
// A missing template or scene component fails the state's Start with an error naming it, so the
// level counts the activity as unsuccessful and goes on; a play field without a tile, or a
// letter that is not one character, is logged and offers the pass button at once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/english/choose_letter/MarwenDraggableLetterController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/SpeakerButtonController.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
class AudioSource;
class Collider2D;
class ParticleSystem;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::ChooseLetter {

class MarwenChooseLetterActivity final : public MarwenActivityDescription {
 public:
  static constexpr float DefaultFinishDelay = 8.0f;

  MarwenChooseLetterActivity() = default;

  std::vector<MarwenConversationPlayer::ClipReference> FinalConversation;
  float FinishDelay = DefaultFinishDelay;
  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  // The letter, one character; compared exactly (case matters).
  std::string Target;
  // The letters the other tiles carry.
  std::string LettersSet;
};

class MarwenChooseLetterCommonHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenChooseLetterCommonHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  // Tiles land at its transform's position.
  Platform::Ref<Platform::Collider2D> Zone;
  Platform::Ref<Platform::ParticleSystem> Fx;
  std::vector<Platform::Ref<MarwenDraggableLetterHierarchy>> Letters;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioClip> TakeLetterClip;
  Platform::Ref<Platform::AudioClip> PutCorrectLetterClip;
  Platform::Ref<Platform::AudioClip> PutWrongLetterClip;
  Platform::Ref<Platform::AudioClip> PedestalDisappearanceClip;
};

class MarwenChooseLetterHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenChooseLetterHierarchy() = default;

  // "Action" on success; shaken on a wrong tile.
  Platform::Ref<Platform::Animator> ObjectAnimator;
  Platform::Ref<Core::SpeakerButtonHierarchy> SpeakerButtonHierarchy;
  Platform::Ref<MarwenChooseLetterCommonHierarchy> CommonHierarchy;
};

class MarwenChooseLetterController final
    : public MarwenActivityController<MarwenChooseLetterActivity> {
 public:
  static constexpr float StartTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 6.0f;
  static constexpr float TutorialRepeat = 6.0f;
  static constexpr float DropAttachSeconds = 0.5f;
  static constexpr float TapAttachSeconds = 1.0f;
  static constexpr float ShakeSeconds = 1.0f;
  static constexpr float SpeakerButtonHideSeconds = 0.7f;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenChooseLetterController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenChooseLetterController() override;

  const Platform::Ref<MarwenChooseLetterHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // In creation order: the first is the target.
  const std::vector<std::shared_ptr<MarwenDraggableLetterController>>& Letters() const noexcept {
    return _letters;
  }
  const std::shared_ptr<SpeakerButtonController>& SpeakerButton() const noexcept {
    return _speakerButton;
  }
  // The drag hint showing or waiting, if any.
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> Tutorial() const {
    return _tutorial.Value();
  }

  void CreateLetters(const std::string& target, const std::string& lettersSet);
  void CreateLetter(Platform::Ref<MarwenDraggableLetterHierarchy> hierarchy,
                    const std::string& letter, bool isTarget);
  void StartTutorial(float delay);
  void SetLettersLocked(bool locked);
  void HandleLetterTaken(MarwenDraggableLetterController& letter);
  void HandleLetterDropped(MarwenDraggableLetterController& letter);
  void HandleLetterClicked(MarwenDraggableLetterController& letter);
  void HandleLetterAttached(MarwenDraggableLetterController& letter);
  void HandleSpeakerButtonClicked(SpeakerButtonController& button,
                                  const SpeakerButtonController::LinkedSoundReference& clip);

 protected:
  void OnInit() override;

 private:
  const MarwenChooseLetterCommonHierarchy& Common() const { return *_hierarchy->CommonHierarchy; }
  void PlayOnce(const Platform::Ref<Platform::AudioClip>& clip);

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenChooseLetterHierarchy> _hierarchy;
  std::vector<std::shared_ptr<MarwenDraggableLetterController>> _letters;
  std::shared_ptr<SpeakerButtonController> _speakerButton;
  Quarn::Disposable::DisposableToken<> _tutorial;
};

class MarwenChooseLetterActivityState final
    : public MarwenActivityStateBase<MarwenChooseLetterActivity> {
 public:
  static constexpr std::string_view Name = "MarwenChooseLetterActivityState";

  MarwenChooseLetterActivityState(Platform::Ref<MarwenChooseLetterActivity> description,
                                  Core::LevelMarwenStateContext& levelContext);
  ~MarwenChooseLetterActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenChooseLetterController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenChooseLetterController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::ChooseLetter
