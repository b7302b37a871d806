/*
 * Describes the tray layout, the view, the scene and the square generator to the reflection
 * module, pairing a quoted name with a member pointer for each field. The classes also name their
 * base, while the layout is a plain struct.
 */
#include "base/reflection/Builder.h"
#include "games/puzzle/PuzzleSceneInformer.h"
#include "games/puzzle/board/PuzzleViewInformer.h"
#include "games/puzzle/detail/PuzzleTypeParts.h"
#include "games/puzzle/generation/PuzzleSquareGeneratorInformer.h"

namespace Velmoor::App::Puzzle::detail {

void RegisterPuzzleBoardTypes(Base::Reflection::ModuleBuilder& m) {
  // The view's Slots is a list of these: the board controller picks the entry whose Dimension
  // matches and puts piece i of the tray at Positions[i].
  m.Struct<PuzzleSpawnLayoutConfig>("Velmoor.App.Puzzle.PuzzleSpawnLayoutConfig")
      .DefaultConstructor()
      .Field("Dimension", &PuzzleSpawnLayoutConfig::Dimension)
      .Field("Positions", &PuzzleSpawnLayoutConfig::Positions);
  using View = PuzzleViewInformer;
  // The navigation view's fields ("_navigationPanel", "FadeoutImage") come with its base.
  m.Class<View>("Velmoor.App.Puzzle.PuzzleViewInformer")
      .Base<NavigationViewInformer>()
      .DefaultConstructor()
      .Field("_backButton", &View::_backButton)
      .Field("_changePuzzleDimensionButton", &View::_changePuzzleDimensionButton)
      .Field("_retryButton", &View::_retryButton)
      .Field("_changePuzzleDimensionImage9", &View::_changePuzzleDimensionImage9)
      .Field("_changePuzzleDimensionImage16", &View::_changePuzzleDimensionImage16)
      .Field("_puzzleArea", &View::_puzzleArea)
      .Field("_audioSource", &View::_audioSource)
      .Field("_puzzleTakeClip", &View::_puzzleTakeClip)
      .Field("_puzzleReturnClip", &View::_puzzleReturnClip)
      .Field("_puzzleDroppedClip", &View::_puzzleDroppedClip)
      .Field("_puzzleCompletedClip", &View::_puzzleCompletedClip)
      .Field("_letsPlayAudioClip", &View::_letsPlayAudioClip)
      .Field("_puzzleCaption", &View::_puzzleCaption)
      .Field("_interactionEventTrigger", &View::_interactionEventTrigger)
      .Field("_hand", &View::_hand)
      .Field("_notesCanvasGroup", &View::_notesCanvasGroup)
      .Field("_enabledNotes", &View::_enabledNotes)
      .Field("_noteButtons", &View::_noteButtons)
      .Field("Slots", &View::Slots);
  // With this field unset, FitToScreen returns without touching anything.
  m.Class<PuzzleSceneInformer>("Velmoor.App.Puzzle.PuzzleSceneInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_camera", &PuzzleSceneInformer::_camera);
  using Generator = PuzzleSquareGeneratorInformer;
  // The quoted names are separate from the C++ members they point to, so renaming a member leaves
  // the registered name as it was. Both must be edited if the registered name is meant to follow.
  m.Class<Generator>("Velmoor.App.Puzzle.PuzzleSquareGeneratorInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_width", &Generator::_width)
      .Field("_height", &Generator::_height)
      .Field("_pieceWidth", &Generator::_pieceWidth)
      .Field("_pieceHeight", &Generator::_pieceHeight)
      .Field("_piecesCount", &Generator::_piecesCount)
      .Field("_tryEqualize", &Generator::_tryEqualize);
}

}  // namespace Velmoor::App::Puzzle::detail
