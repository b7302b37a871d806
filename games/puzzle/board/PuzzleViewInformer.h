#pragma once
// The puzzle's game view: the level strip and loading fade of a navigation view, the back, retry
// and 3×3/4×4 buttons, the board area (its world rectangle is the picture on screen), the tray's
// spawn spots per dimension, the one-shot effects and their source, the divided word of the
// picture's name, the pointer trigger over the picture, the tap hand and the song notes.
//
// The view draws over the board: it leaves the board and the tray clear, and only its buttons,
// strip, word and notes take the pointer.

#include <vector>

#include "framework/widgets/ui/AdvancedButton.h"
#include "games/puzzle/PuzzleLevelData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/levels/NavigationViewInformer.h"
#include "shell/app/widgets/word/DividedWordInformer.h"

namespace Velmoor::App::Puzzle {

struct PuzzleSpawnLayoutConfig {
  PuzzleDimension Dimension = PuzzleDimension::Puzzle3X3;
  // The tray's spawn spots: at least as many as pieces.
  std::vector<Platform::Ref<Platform::Transform>> Positions;
};

class PuzzleViewInformer : public NavigationViewInformer {
 public:
  PuzzleViewInformer() = default;

  // The document's fields.
  Platform::Ref<::AdvancedButton> _backButton;
  Platform::Ref<::AdvancedButton> _changePuzzleDimensionButton;
  Platform::Ref<::AdvancedButton> _retryButton;
  Platform::Ref<Platform::Image> _changePuzzleDimensionImage9;
  Platform::Ref<Platform::Image> _changePuzzleDimensionImage16;
  Platform::Ref<Platform::RectTransform> _puzzleArea;
  Platform::Ref<Platform::AudioSource> _audioSource;
  Platform::Ref<Platform::AudioClip> _puzzleTakeClip;
  Platform::Ref<Platform::AudioClip> _puzzleReturnClip;
  Platform::Ref<Platform::AudioClip> _puzzleDroppedClip;
  Platform::Ref<Platform::AudioClip> _puzzleCompletedClip;
  Platform::Ref<Platform::AudioClip> _letsPlayAudioClip;
  Platform::Ref<DividedWordInformer> _puzzleCaption;
  Platform::Ref<Platform::EventTrigger> _interactionEventTrigger;
  Platform::Ref<Platform::GameObject> _hand;
  Platform::Ref<Platform::CanvasGroup> _notesCanvasGroup;
  std::vector<Platform::Ref<Platform::Image>> _enabledNotes;
  std::vector<Platform::Ref<::AdvancedButton>> _noteButtons;
  std::vector<PuzzleSpawnLayoutConfig> Slots;
};

}  // namespace Velmoor::App::Puzzle
