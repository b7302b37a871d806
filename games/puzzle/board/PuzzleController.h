#pragma once
// The board of one level in the puzzle view. Building it renders the level's animated picture
// into a 1024 × 1024 texture through a camera of its own, lays out a slot per piece over the board
// area with the piece's outline (pieces grown by the seeded generator on a grid of
// _squareGridSize tiles), cuts the picture into piece meshes that all show the live texture,
// deals the pieces onto tray spots by the record's random permutation (so a reopened level
// lays out its loose pieces as before) and restores the pieces already in place. A piece
// dropped on its own slot enters it and is saved at once; anywhere else it glides back.
//
// Completion moves the record's checkpoint Started → Finished (caption running) →
// FinishedAndCaptionPlayed (the caption ended: notes and the tap hand) → FinishedAndTapped (the
// first tap on the picture or a note), so that a reopened level resumes at the right point: the
// caption runs again (without the completed sound), or the word and notes show at once. Each tap
// plays the next song in a loop while the picture dances and its note lights; in the learning
// plan the first song ends the level 1 s before its end. Retry and the 3×3/4×4 switch rebuild the
// board from a fresh record (the completed mark stays).
//
// After 5 s without a release, a hint slides from a random loose piece to its slot; any release
// hides it, and none shows on a full board. One controller serves every level of a visit
// (Initialize again rebuilds); Close tears the board down. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/puzzle/board/PuzzleControllerInitArgs.h"
#include "games/puzzle/board/PuzzleViewInformer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ControllerBase.h"

namespace Platform {
class Camera;
class LineRenderer;
class MeshRenderer;
class RenderTexture;
}  // namespace Platform

namespace Velmoor::App {
class IDividedWordController;
class TutorialArrowWithHand;
}  // namespace Velmoor::App

namespace Velmoor::App::Common {
class ICargoInformer;
class IContainerController;
}  // namespace Velmoor::App::Common

namespace Velmoor::App::Puzzle {

class CustomPuzleCreator;
class PuzzleCargoController;
class PuzzleLevel;
struct PuzzleLevelLocalizedSettings;

class PuzzleController final : public ControllerBase<PuzzleViewInformer> {
 public:
  static constexpr const char* IdleAnimationName = "idle";
  static constexpr const char* InteractionAnimationName = "Interacting";
  static constexpr float HelpHandDelay = 5.0f;
  static constexpr int PictureTextureSize = 1024;

  explicit PuzzleController(Platform::Ref<PuzzleViewInformer> view);
  ~PuzzleController() override;

  void Initialize(PuzzleControllerInitArgs args);
  void Close();
  void HideHand();

  // The child completed the board while this controller ran; never cleared.
  bool IsCompleted() const noexcept { return _isCompleted; }
  Base::Event<const Platform::Ref<PuzzleLevel>&>& OnCompleted() noexcept { return _onCompleted; }
  Base::Event<const Platform::Ref<PuzzleLevel>&>& OnReset() noexcept { return _onReset; }

  // The tap on the picture (and, after choosing their song, the note buttons').
  void OnInteract();
  void ResetPuzzle();
  void ChangePuzzleDimension();

  const std::vector<std::shared_ptr<PuzzleCargoController>>& Pieces() const noexcept {
    return _pieces;
  }
  const std::vector<std::shared_ptr<Common::IContainerController>>& Containers() const noexcept {
    return _containers;
  }
  std::shared_ptr<PuzzleLevelData> Record() const;
  std::int32_t SideLength() const noexcept { return _puzzleSideLenght; }
  std::int32_t SongIndex() const noexcept { return _previousSoundIndex; }
  const Platform::Sequence& ShowWordSequence() const noexcept { return _showWordSequence; }
  const Platform::Tween& AutoExitTween() const noexcept { return _autoExitTween; }
  const Quarn::Sound::AudioInfo& CurrentSound() const noexcept { return _audioInfo; }
  const Platform::Ref<TutorialArrowWithHand>& Hint() const noexcept { return _hand; }
  const Platform::Ref<Platform::GameObject>& Picture() const noexcept { return _puzzleGameObject; }
  const Platform::Ref<Platform::RenderTexture>& PictureTexture() const noexcept {
    return _puzzleFakeTexture;
  }
  const std::shared_ptr<IDividedWordController>& WordController() const noexcept {
    return _wordController;
  }

 private:
  const PuzzleLevelLocalizedSettings* Settings() const;
  void InitPuzzleLevelData();
  void Flush();
  void UpdateDimensionFaces();
  void CreateSquarePieceObjects();
  void CreatePuzzleObjectAndCamera();
  std::vector<Platform::Ref<Platform::GameObject>> CreatePiecesInSlotPositions(std::int32_t count);
  // The saved deal as tray spots by cell, when it is a permutation of the cells that the tray's
  // spots can take; empty otherwise (a record from before, or a damaged one).
  static std::vector<std::int32_t> SpawnSpots(const std::vector<std::uint8_t>& saved,
                                              std::int32_t cells, std::size_t spots);
  void CreatePuzzleSquarePieceMesh(const Platform::Ref<Platform::MeshRenderer>& renderer,
                                   const std::vector<Platform::Vector3>& vertices,
                                   const Platform::Vector3& pieceMin,
                                   const Platform::Vector3& pieceHalfSize,
                                   const Platform::Vector2& puzzleSize, bool recalcUV);
  void LoadProgress();
  void OnCargoCaught(PuzzleCargoController& piece);
  void OnSlotEnter(Common::IContainerController& container,
                   const Platform::Ref<Common::ICargoInformer>& cargo);
  void OnSlotExit(Common::IContainerController& container,
                  const Platform::Ref<Common::ICargoInformer>& cargo);
  void OnCargoDroppedInContainer(Common::IContainerController& container,
                                 const Platform::Ref<Common::ICargoInformer>& cargoView,
                                 bool animate);
  std::shared_ptr<PuzzleCargoController> FindPiece(
      const Platform::Ref<Common::ICargoInformer>& cargoView) const;
  bool AllSlotsFull() const;
  void PlayEffect(const Platform::Ref<Platform::AudioClip>& clip) const;
  void StartTutorial();
  void ShowHint();
  void ResetObjects();
  void DestroyBoardObjects();
  void OnPuzzleCompleted();
  void BeginShowWord(bool animated);
  void ShowNotes();
  Platform::Vector3 WordRestingPosition() const;
  Platform::Vector3 ViewPosition() const;

  PuzzleControllerInitArgs _initArgs;
  Platform::Ref<PuzzleLevel> _puzzleLevel;
  PuzzleDimension _puzzleDimension = PuzzleDimension::Puzzle3X3;
  std::int32_t _puzzleSideLenght = 3;
  bool _initialized = false;

  Platform::Ref<Platform::GameObject> _puzzleGameObject;
  Platform::Ref<Platform::Camera> _puzzleCamera;
  Platform::Ref<Platform::RenderTexture> _puzzleFakeTexture;
  Platform::Ref<Platform::GameObject> _puzzleBackground;
  Platform::Ref<Platform::GameObject> _puzzlePieces;
  Platform::Ref<Platform::GameObject> _puzzleSillouhette;

  std::unique_ptr<CustomPuzleCreator> _puzzleCreator;
  std::vector<std::shared_ptr<PuzzleCargoController>> _pieces;
  std::vector<std::shared_ptr<Common::IContainerController>> _containers;
  std::vector<Base::Subscription> _containerSubscriptions;
  Platform::Ref<TutorialArrowWithHand> _hand;
  Platform::Coroutine _tutorial;

  std::int32_t _previousSoundIndex = 0;
  std::shared_ptr<IDividedWordController> _wordController;
  Platform::Sequence _showWordSequence;
  Platform::Sequence _changeNoteSequence;
  Platform::Tween _autoExitTween;
  Platform::Tween _soundFadeTween;
  Quarn::Sound::AudioInfo _audioInfo;
  bool _isCompleted = false;
  Base::Event<const Platform::Ref<PuzzleLevel>&> _onCompleted;
  Base::Event<const Platform::Ref<PuzzleLevel>&> _onReset;
};

}  // namespace Velmoor::App::Puzzle
