#pragma once
// The letter crane: the child builds the letter from horizontal slices. The crane picks a slice
// up at its loading place, swings along its track, and a tap while the slice hangs over the
// outline lowers it into place; a wrong tap lowers it, raises it again and the swing goes on.
//
// Life: the level flow clones the crane template, subscribes to AllPartDropCompleted and calls
// Init. Init lays the outline out, cuts the slices (bottom first) and starts the game routine,
// which waits on the template: its loading animation calls CommandLoadLetterPart (the hook may
// go down) and CommandLoadingFinished (the crane is back at the start of its swing), its tap
// area calls CommandClick. Those three are registered methods so that animation events and
// inspector events reach them. The routine ends after AllPartDropCompleted, or with the
// template.
//
// The help hand shown while the slice is over the outline is the running alphabet game's: the
// level flow hands its template in with SetHelpHandTemplate (before Init or later); without one
// the hint is logged and not shown. Main thread only.

#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector2.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Animator;
class AudioSource;
class ParticleSystem;
class RichTextWorld;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Alphabet {

namespace detail {
void RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);
}

class AlphabetCraneLetterPart;

enum class CraneState {
  Loading = 0,
  LoadingInProgress = 1,
  LoadingFinished = 2,
  Moving = 3,
  Droping = 4
};

// Track and hook positions are the animator's "Horizontal" (0 = loading place) and "Vertical"
// (0 = up, 1 = fully down), both 0..1.
struct CraneInitArgs {
  std::string Letter;
  int LetterPartsAmount = 0;
  float StartPosition = 0.0f;
  float EndPosition = 0.0f;
  float CorrectPosition = 0.0f;
  float CorrectPositionDelta = 0.0f;
  // x: track units per second, y: hook units per second.
  Platform::Vector2 CraneVelocity;
  float ReturnToLoadingSpeed = 0.0f;
};

class AlphabetCraneInformer : public Platform::MonoBehaviour {
 public:
  using CraneInitArgs = Alphabet::CraneInitArgs;

  AlphabetCraneInformer() = default;

  void Init(const CraneInitArgs& initArgs);

  // Called by the template's animations and tap area.
  void CommandLoadLetterPart();
  void CommandLoadingFinished();
  void CommandClick();

  // The hand template shown over the outline (the game's help hand).
  void SetHelpHandTemplate(Platform::Ref<Platform::GameObject> handTemplate);

  Platform::Ref<Platform::Transform> LetterRoot() const noexcept { return _letterRoot; }
  CraneState State() const noexcept { return _craneState; }
  int CurrentLetterPartIndex() const noexcept { return _currentLetterPartIndex; }
  const std::vector<Platform::Ref<AlphabetCraneLetterPart>>& Parts() const noexcept {
    return _parts;
  }
  // The hand shown now, if any.
  const Platform::Ref<Platform::GameObject>& HelpHand() const noexcept { return _helpHand; }

  // Whether track position x counts as over the outline (the tolerance's edges included).
  static bool IsCorrectPosition(float x, float correctPosition, float correctPositionDelta);

  Base::Event<> LetterPartDropCompleted;
  Base::Event<> LetterPartDropError;
  Base::Event<> AllPartDropCompleted;

 private:
  friend void detail::RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Routine GameRoutine();
  Platform::Routine TrackStep(float x, bool& partSetted);
  Platform::Routine Drop(bool correct);
  void ShowHelpHand();
  void HideHelpHand();
  void SetVertical(float y);
  void SetHorizontal(float x);

  // Serialized.
  Platform::Ref<Platform::Animator> _craneAnimator;
  Platform::Ref<Platform::GameObject> _letterPartPrototype;
  Platform::Ref<Platform::RichTextWorld> _letterOutline;
  Platform::Ref<Platform::Transform> _letterOutlineBottomLink;
  Platform::Ref<Platform::Transform> _craneLetterLink;
  Platform::Ref<Platform::Transform> _letterRoot;
  Platform::Ref<Platform::Animator> _letterAnimator;
  Platform::Ref<Platform::GameObject> _winTubesRoot;
  Platform::Ref<Platform::ParticleSystem> _magnetParticeSystem;
  Platform::Ref<Platform::AudioSource> _magnetAudioSource;
  Platform::Ref<Platform::AudioSource> _craneUpAudioSource;
  Platform::Ref<Platform::AudioSource> _craneDownAudioSource;

  CraneInitArgs _initArgs;
  std::vector<Platform::Ref<AlphabetCraneLetterPart>> _parts;
  CraneState _craneState = CraneState::Loading;
  int _currentLetterPartIndex = 0;
  Platform::Ref<Platform::GameObject> _helpHandTemplate;
  Platform::Ref<Platform::GameObject> _helpHand;
  bool _isShowingHand = false;
};

// Starts a crane template opened on its own: before its first frame it calls Init on its crane
// (or the crane on its own object) with its editor-set arguments, or with the stand-alone
// default ("B", 3 slices) when they name no letter.
class AlphabetCraneTestStarter : public Platform::MonoBehaviour {
 public:
  AlphabetCraneTestStarter() = default;

  static CraneInitArgs DefaultArgs();

 protected:
  void Start() override;

 private:
  friend void detail::RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<AlphabetCraneInformer> _crane;
  CraneInitArgs _initArgs;
};

}  // namespace Velmoor::App::Alphabet
