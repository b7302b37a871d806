// The puzzle board's completion: the saved result, the word raised syllable by syllable with the
// spoken caption, the notes and the songs a tap plays.

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/animation/SkeletonUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "games/puzzle/IPuzzleNeighbours.h"
#include "games/puzzle/PuzzleLevel.h"
#include "games/puzzle/board/PuzzleController.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/widgets/word/DividedWordController.h"

namespace Velmoor::App::Puzzle {

namespace {

using Quarn::LogUtil;
using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;

// Seconds for the notes group as a whole and for a single note alike, so both kinds of fade keep
// the same pace.
constexpr float kNotesFade = 0.2f;
constexpr float kWordRestingScale = 0.7f;
constexpr float kSyllableLift = 30.0f;

// Without a group the result is an empty tween, which the caller can test before appending it to a
// sequence. The lambdas hold a plain pointer and don't keep the group alive by themselves.
Platform::Tween FadeNotesGroup(const Platform::Ref<Platform::CanvasGroup>& group, float alpha) {
  if (!group) return {};
  Platform::CanvasGroup* raw = group.Get();
  return Platform::Tweens::ToTarget(
      group, [raw] { return raw->Alpha(); }, [raw](float a) { raw->SetAlpha(a); }, alpha,
      kNotesFade);
}

// Sets the alpha at once and leaves the note's tint as it is.
void SetNoteAlpha(const Platform::Ref<Platform::Image>& note, float alpha) {
  if (!note) return;
  Platform::Color c = note->Color();
  c.a = alpha;
  note->SetColor(c);
}

}  // namespace

// The raised word comes to rest on the caption's syllable template; without a caption or a
// template it falls back to the view's own position.
Platform::Vector3 PuzzleController::WordRestingPosition() const {
  if (informer_ && informer_->_puzzleCaption)
    if (const auto syllable = informer_->_puzzleCaption->SyllableTemplate())
      return syllable->Transform()->Position();
  return ViewPosition();
}

// Saves the result before raising the event, so listeners already find the record at Finished. The
// completed mark is written only once, while the checkpoint is set on every completion, because a
// retried level must run its caption again. The word itself is started by BeginShowWord.
void PuzzleController::OnPuzzleCompleted() {
  Tracker::TrackPuzzleLevelCompleted(_puzzleLevel ? _puzzleLevel->ID() : -1);
  _isCompleted = true;
  if (const std::shared_ptr<PuzzleLevelData> record = Record()) {
    if (!record->Complited) {
      record->Complited = true;
      Flush();
    }
    record->CheckpointIndex = PuzzleCheckpointIndex::Finished;
    Flush();
  }
  _onCompleted.Raise(_puzzleLevel);
  if (_initArgs.Neighbours) _initArgs.Neighbours->DisableBackgroundSound();
}

// Makes the group respond to input but darkens each single note, so none looks lit before a song
// is chosen. The group's own alpha is raised separately by FadeNotesGroup.
void PuzzleController::ShowNotes() {
  if (!informer_) return;
  if (const auto& notes = informer_->_notesCanvasGroup) notes->SetInteractable(true);
  for (const auto& note : informer_->_enabledNotes) SetNoteAlpha(note, 0.0f);
}

void PuzzleController::BeginShowWord(bool animated) {
  if (!informer_) return;
  if (informer_->_interactionEventTrigger) informer_->_interactionEventTrigger->SetEnabled(true);
  const std::shared_ptr<PuzzleLevelData> record = Record();
  // A missing record counts as Finished, so the caption still runs, though no progress is saved.
  const PuzzleCheckpointIndex checkpoint =
      record ? record->CheckpointIndex : PuzzleCheckpointIndex::Finished;
  const PuzzleLevelLocalizedSettings* settings = Settings();

  // Past the caption, the word is put straight into its final place and no sequence is built, so
  // taps aren't held back.
  if (checkpoint != PuzzleCheckpointIndex::Finished) {
    if (_wordController) {
      _wordController->Show(1.0f, false);
      _wordController->MoveAndScale(WordRestingPosition(), kWordRestingScale, false);
    }
    if (const auto& notes = informer_->_notesCanvasGroup) {
      notes->SetInteractable(true);
      FadeNotesGroup(notes, 1.0f);
    }
    for (const auto& note : informer_->_enabledNotes) SetNoteAlpha(note, 0.0f);
    // The hand invites the first tap only; at FinishedAndTapped it stays hidden.
    if (checkpoint == PuzzleCheckpointIndex::FinishedAndCaptionPlayed && informer_->_hand)
      informer_->_hand->SetActive(true);
    return;
  }

  if (animated && informer_->_puzzleCompletedClip)
    _audioInfo =
        Quarn::Sound::SoundPlayer::PlayInstance(informer_->_puzzleCompletedClip, ViewPosition(),
                                                std::nullopt, false, std::nullopt, 1.0f, 0.0f);
  _showWordSequence.Kill();
  // Offsets are syllable boundaries, so n of them describe n - 1 syllables and fewer than two
  // describe none.
  if (!settings || settings->PuzzleCaptionOffsets.size() < 2 || !_wordController) {
    // Without a word to raise the board still ends as a played caption would leave it.
    LogUtil::LogError("The puzzle level has no caption to play");
    // OnInteract moves on to FinishedAndTapped only from this checkpoint, so it has to be reached
    // without a caption too.
    if (record) {
      record->CheckpointIndex = PuzzleCheckpointIndex::FinishedAndCaptionPlayed;
      Flush();
    }
    ShowNotes();
    if (informer_->_hand) informer_->_hand->SetActive(true);
    FadeNotesGroup(informer_->_notesCanvasGroup, 1.0f);
    return;
  }
  const std::vector<float>& offsets = settings->PuzzleCaptionOffsets;
  ClipReference captionReference = settings->PuzzleCaptionSoundReference;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (animated && _puzzleLevel) sequence.AppendInterval(_puzzleLevel->PuzzleCaptionDelay);
  if (const Platform::Sequence shown = _wordController->Show(0.0f, true)) sequence.Append(shown);
  // The clip is fetched when the callback runs, from a reference copied into the lambda, so
  // nothing here depends on the settings pointer later.
  sequence.AppendCallback([this, captionReference]() mutable {
    LogUtil::Log("Shown");
    _audioInfo.Stop(1.0f);
    if (const auto clip = Quarn::Engine::AssetProvider::Get(captionReference))
      _audioInfo = Quarn::Sound::SoundPlayer::PlayInstance(clip, ViewPosition(), std::nullopt,
                                                           false, std::nullopt, 1.0f, 0.0f);
  });
  // Offsets count from the caption's start. With 0.2, 0.7 and 1.5 the sequence waits 0.2, gives
  // syllable 0 a span of 0.5 and syllable 1 a span of 0.8, ending at 1.5 with the last offset.
  sequence.AppendInterval(offsets[0]);
  for (std::size_t s = 0; s + 1 < offsets.size(); ++s)
    if (const Platform::Sequence raised = _wordController->HighlightSyllable(
            static_cast<int>(s), offsets[s + 1] - offsets[s], kSyllableLift))
      sequence.Append(raised);
  if (const Platform::Sequence moved =
          _wordController->MoveAndScale(WordRestingPosition(), kWordRestingScale, true))
    sequence.Append(moved);
  // Until this callback the record stays at Finished, so a level left during the caption plays it
  // again when reopened.
  sequence.AppendCallback([this] {
    if (const std::shared_ptr<PuzzleLevelData> played = Record()) {
      played->CheckpointIndex = PuzzleCheckpointIndex::FinishedAndCaptionPlayed;
      Flush();
    }
    ShowNotes();
    if (informer_ && informer_->_hand) informer_->_hand->SetActive(true);
  });
  // The notes already accept input while they fade in, but OnInteract ignores taps until this last
  // step has ended.
  if (const Platform::Tween fade = FadeNotesGroup(informer_->_notesCanvasGroup, 1.0f))
    sequence.Append(fade);
  _showWordSequence = sequence;
}

void PuzzleController::OnInteract() {
  if (_showWordSequence.IsActive()) return;
  // An empty song list must leave here, since the index below is taken modulo its size.
  if (!_puzzleLevel || _puzzleLevel->PuzzleSoundReferences.empty()) return;
  if (const std::shared_ptr<PuzzleLevelData> record = Record();
      record && record->CheckpointIndex == PuzzleCheckpointIndex::FinishedAndCaptionPlayed) {
    record->CheckpointIndex = PuzzleCheckpointIndex::FinishedAndTapped;
    Flush();
  }
  const auto songs = static_cast<std::int32_t>(_puzzleLevel->PuzzleSoundReferences.size());
  // Steps to the next song and wraps: with three songs, 1 leads to 2 and 2 to 0. Adding the count
  // before the second modulo keeps a negative index in range, so -2 gives 2. From here on the
  // field holds the song now playing.
  _previousSoundIndex = ((_previousSoundIndex + 1) % songs + songs) % songs;
  ClipReference song =
      _puzzleLevel->PuzzleSoundReferences[static_cast<std::size_t>(_previousSoundIndex)];
  const Platform::Ref<Platform::AudioClip> clip = Quarn::Engine::AssetProvider::Get(song);

  // Only the first song sets the exit; later taps find the tween active and don't postpone it. A
  // 20 s song leaves after 19 s, while a missing clip or one under a second gives a delay of 0.
  if (!_autoExitTween.IsActive() && _initArgs.BackToMainMenu && _initArgs.IsLearningPlanSubState) {
    const float length = clip ? clip->Length() : 0.0f;
    _autoExitTween = Platform::Tweens::DelayedCall(std::max(0.0f, length - 1.0f), [this] {
      // Works on a local copy, so the action stays valid even if the call replaces the init
      // arguments.
      if (const Base::Action<> back = _initArgs.BackToMainMenu) back();
    });
  }
  // Must come before the new song starts, because _audioInfo is then overwritten and the old sound
  // could no longer be stopped through it.
  _audioInfo.Stop(1.0f);
  if (_initArgs.Neighbours) _initArgs.Neighbours->DisableBackgroundSound();
  LogUtil::Log(Base::Format("Sound {0}", _previousSoundIndex));
  if (clip)
    _audioInfo = Quarn::Sound::SoundPlayer::PlayInstance(clip, ViewPosition(), std::nullopt, true,
                                                         std::nullopt, 1.0f, 0.0f);
  else
    LogUtil::LogError(Base::Format("The puzzle song {0} is missing", _previousSoundIndex));

  // Ends the previous fade first, so two tweens don't pull the same note's alpha in different
  // directions.
  _changeNoteSequence.Kill();
  Platform::Sequence notes = Platform::Tweens::Sequence();
  if (informer_) {
    for (std::size_t k = 0; k < informer_->_enabledNotes.size(); ++k) {
      const auto& note = informer_->_enabledNotes[k];
      if (!note) continue;
      Platform::Image* raw = note.Get();
      // Notes match songs by position: with song 1 and three notes the targets are 0, 1, 0. A song
      // without a note at its index lights none.
      const float target = static_cast<std::int32_t>(k) == _previousSoundIndex ? 1.0f : 0.0f;
      notes.Join(Platform::Tweens::ToTarget(
          note, [raw] { return raw->Color().a; },
          [raw](float a) {
            Platform::Color c = raw->Color();
            c.a = a;
            raw->SetColor(c);
          },
          target, kNotesFade));
    }
  }
  _changeNoteSequence = notes;
  if (_puzzleGameObject)
    Lib::SkeletonUtil::SetSkeletonAnimationInChildren(_puzzleGameObject, InteractionAnimationName);
  if (informer_ && informer_->_hand && informer_->_hand->ActiveSelf())
    informer_->_hand->SetActive(false);
}

}  // namespace Velmoor::App::Puzzle
