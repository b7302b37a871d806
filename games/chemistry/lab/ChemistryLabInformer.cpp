/*
 * Runs the laboratory screen of one element: a looping carousel of instruments, the element's
 * title and its spoken story. Init collects the instruments once and hides the screen; Show then
 * asks each whether it fits the element, adds the element's custom ones, lays them out in a row
 * and starts the first. Slide moves one step, and _changeInstrumentInProgress blocks further steps
 * until the new instrument has arrived. _activatedInstruments and _currentInstrumentIndex are what
 * the clicks, the start and finish reports and the next-element button all work from. The story
 * runs on its own tween sequence, which Hide stops.
 */
#include "games/chemistry/lab/ChemistryLabInformer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/chemistry/ChemistryGameState.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/flow/ChemistryGameController.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "games/chemistry/lab/LaboratoryInstrumentBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/widgets/small/BlendableVolumeChanger.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::App::Chemistry {

namespace {

using Quarn::LogUtil;

// These shape the end of a story. For a 10 s clip the theme music returns 11 s after the clip
// starts, the blended volumes take 1 s more to rise, and then the sound is released with a fade of
// 0.5.
constexpr float kStoryStopFade = 0.5f;
constexpr float kStoryTail = 1.0f;
constexpr float kStoryBlendBack = 1.0f;

std::string LabLanguageName() {
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  return language ? language->Name() : std::string();
}

// A cast across to the interface, since a component need not be an instrument. The result keeps
// both the reference, which tells whether the object still lives, and the raw pointer for the
// calls; an empty Instrument means "not one".
LabInstrument AsInstrument(const Platform::Ref<Platform::Component>& component) {
  auto* instrument = dynamic_cast<ILaboratoryInstrument*>(component.Get());
  return instrument ? LabInstrument{component, instrument} : LabInstrument{};
}

}  // namespace

void ChemistryLabInformer::Init(const Platform::Ref<ChemistryRootInformer>& root) {
  _rootInformer = root;
  // Old subscriptions go first, so that after a second Init one click on an arrow still makes one
  // step.
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  if (_prevInstrument) {
    _subscriptions.push_back(_prevInstrument->PointerClick.Subscribe(
        this, &ChemistryLabInformer::OnPrevInstrumentClicked));
  }
  if (_nextInstrument) {
    _subscriptions.push_back(_nextInstrument->PointerClick.Subscribe(
        this, &ChemistryLabInformer::OnNextInstrumentClicked));
  }
  if (_storyButton) {
    const Platform::Ref<ChemistryLabInformer> self(this);
    _storyButton->OnClick().AddListener([self] {
      if (self) self->ReplayStory();
    });
  }
  _instruments.clear();
  // Inactive children are included, as an instrument may be switched off at this point. The order
  // found here is the order in the carousel.
  for (const auto& component : GetComponentsInChildren<Platform::Component>(true)) {
    if (LabInstrument instrument = AsInstrument(component); instrument.Instrument)
      _instruments.push_back(std::move(instrument));
  }
  GameObject()->SetActive(false);
}

// Prepares everything while the screen may still be inactive, and activates it only once the list
// of instruments is final.
void ChemistryLabInformer::Show(std::int32_t elementId) {
  _currentElementId = elementId;
  const auto& game = _rootInformer ? _rootInformer->Game() : nullptr;
  const bool completed = game && game->IsCompleted(elementId);
  const Platform::Ref<ChemistryLevel> level =
      game ? game->GetLevel(elementId) : Platform::Ref<ChemistryLevel>();
  const ChemistryLevelLocalizedSettings* localized =
      level ? level->LevelSettings.GetLocalizedSettings(LabLanguageName()) : nullptr;
  if (_titleText) {
    Quarn::Engine::Localization::LocalizedRichText::SetText(
        *_titleText, localized ? localized->DisplayName : std::string());
  }

  _activatedInstruments.clear();
  for (const LabInstrument& instrument : _instruments) {
    if (!instrument.Component) continue;
    // TryInit decides whether an instrument belongs to this element; the burner, for one, refuses
    // an element that is not completed. A refused instrument is hidden, as it may still show the
    // previous element.
    if (instrument.Instrument->TryInit(_rootInformer, level, completed))
      _activatedInstruments.push_back(instrument);
    else
      instrument.Instrument->Hide();
  }
  if (level) {
    for (auto& reference : level->LevelSettings.CustomInstruments) {
      const Platform::Ref<Platform::GameObject> copy =
          Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Clone(reference,
                                                                                 nullptr);
      // A missing or unsuitable custom asset costs only that instrument: it is logged and the rest
      // of the laboratory still opens.
      if (!copy) {
        LogUtil::LogError(*this, "Chemistry laboratory: a custom instrument of element " +
                                     std::to_string(elementId) + " is missing; it is left out");
        continue;
      }
      copy->Transform()->SetParent(Transform(), true);
      copy->Transform()->SetLocalPosition(Platform::Vector3(0, 0, 0));
      LabInstrument custom;
      for (const auto& component : copy->GetComponents<Platform::Component>()) {
        custom = AsInstrument(component);
        // The first component that is an instrument wins; others on the same object are ignored.
        if (custom.Instrument) break;
      }
      if (!custom.Instrument) {
        LogUtil::LogError(*this, "Chemistry laboratory: a custom instrument of element " +
                                     std::to_string(elementId) +
                                     " carries no instrument; it is left out");
        Platform::Object::Destroy(copy);
        continue;
      }
      // Custom instruments go in front of the last two. With five in the list the first goes to
      // index 3, the next, with six, to index 4, so they keep their own order. With fewer than two
      // the index is held at 0.
      const auto at = std::max<std::ptrdiff_t>(
          static_cast<std::ptrdiff_t>(_activatedInstruments.size()) - 2, 0);
      _activatedInstruments.insert(_activatedInstruments.begin() + at, custom);
    }
  }

  GameObject()->SetActive(true);
  _currentInstrumentIndex = 0;
  _changeInstrumentInProgress = false;
  for (std::size_t i = 0; i < _activatedInstruments.size(); ++i) {
    ILaboratoryInstrument* instrument = _activatedInstruments[i].Instrument;
    instrument->Show();
    // A row with one width between neighbours: at a width of 10 they stand at 0, 10 and 20.
    // Duration 0 places them at once, and just the first one plays.
    instrument->Move(Platform::Vector3(_instrumentWidth * static_cast<float>(i), 0, 0), 0.0f);
    if (i == 0) instrument->Play();
  }
  // With a single instrument there is nowhere to slide, so both arrows are hidden.
  const bool several = _activatedInstruments.size() > 1;
  SetActive(_prevInstrument, several);
  SetActive(_nextInstrument, several);
  if (completed) StartPlayStory(localized);
  UpdateNextButton();
  // Comes last, when the index is 0 and the first instrument is playing, because the report names
  // the current instrument.
  RaiseStarted();
}

void ChemistryLabInformer::Hide() {
  for (const LabInstrument& instrument : _activatedInstruments) {
    if (instrument.Component) instrument.Instrument->Hide();
  }
  GameObject()->SetActive(false);
  // Still works after the instruments are hidden, since the list and the index are left as they
  // were.
  RaiseFinished();
  StopStoryPlay();
}

void ChemistryLabInformer::OnNextInstrumentClicked(Platform::PointerEventData&) { Slide(1); }

void ChemistryLabInformer::OnPrevInstrumentClicked(Platform::PointerEventData&) { Slide(-1); }

// step is 1 for the next instrument and -1 for the previous. A click during a running slide is
// dropped, not queued.
void ChemistryLabInformer::Slide(int step) {
  if (_changeInstrumentInProgress || _activatedInstruments.empty()) return;
  // Under the teleport's replay the carousel stays where the replay will come back to.
  if (_rootInformer && _rootInformer->CurrentMiniGame()) return;
  const int count = static_cast<int>(_activatedInstruments.size());
  const int prev = _currentInstrumentIndex;
  // Must come before the index changes, or the report would name the arriving instrument as
  // finished.
  RaiseFinished();
  _changeInstrumentInProgress = true;

  const float side = _instrumentWidth * static_cast<float>(step);
  if (ILaboratoryInstrument* leaving = At(prev)) {
    leaving->StartLostFocus();
    // The raw pointer does not keep the instrument alive, and the move can end after the object is
    // gone, so the callback checks this reference before it calls Pause.
    const Platform::Ref<Platform::Component> keep = _activatedInstruments[prev].Component;
    _leavingMove = leaving->Move(Platform::Vector3(-side, 0, 0), _instrumentChangeDuration);
    // A move may return no running tween, and then OnComplete would never be called; the
    // instrument is paused directly instead.
    if (_leavingMove.IsActive()) {
      _leavingMove.OnComplete([keep, leaving] {
        if (keep) leaving->Pause();
      });
    } else {
      leaving->Pause();
    }
  }

  // Wraps around at both ends. The extra count is for C++'s negative remainder: with three
  // instruments, from 0 back by one gives -1, then 2; from 2 forward by one gives 3, then 0.
  _currentInstrumentIndex = ((prev + step) % count + count) % count;
  const Platform::Ref<ChemistryLabInformer> self(this);
  // Ends the slide. It has to run on every path below, because it alone clears the flag that
  // blocks the next click.
  const auto arrived = [self] {
    if (!self) return;
    if (ILaboratoryInstrument* current = self->Current()) current->OnFocused();
    self->_changeInstrumentInProgress = false;
    self->UpdateNextButton();
  };
  if (ILaboratoryInstrument* arriving = Current()) {
    arriving->Play();
    // Jumps to the side it will come from before the animated move to the centre. For step 1 it
    // enters from +_instrumentWidth while the old one leaves to -_instrumentWidth; for step -1 the
    // sides are swapped.
    arriving->Move(Platform::Vector3(side, 0, 0), 0.0f);
    _arrivingMove = arriving->Move(Platform::Vector3(0, 0, 0), _instrumentChangeDuration);
    if (_arrivingMove.IsActive())
      _arrivingMove.OnComplete(arrived);
    else
      arrived();
  } else {
    // The instrument at the new index has been destroyed. The slide still finishes, so the arrows
    // keep working and the player can move on.
    arrived();
  }
  // Reported as soon as the slide begins, while OnFocused waits for the arrival.
  RaiseStarted();
}

void ChemistryLabInformer::UpdateNextButton() {
  if (!_nextElement) return;
  ILaboratoryInstrument* current = Current();
  const auto* base = current ? dynamic_cast<LaboratoryInstrumentBase*>(current) : nullptr;
  const auto& game = _rootInformer ? _rootInformer->Game() : nullptr;
  const Platform::Ref<ChemistryLevel> level =
      game ? game->GetLevel(_currentElementId) : Platform::Ref<ChemistryLevel>();
  ChemistryGameState* state = game ? game->GameState() : nullptr;
  if (!base || !level) {
    SetActive(_nextElement, false);
    return;
  }
  bool show = false;
  if (base->InstrumentType() == InstrumentType::Teleport) {
    // Reaching the teleport is remembered in the game state for this level, so from then on the
    // button also shows at the other instruments.
    if (state) state->SetIsNextButtonShowed(*level, true);
    show = true;
  } else {
    show = state && state->IsNextButtonShowed(*level);
  }
  // The button also needs somewhere to lead: once every level is completed it stays hidden. game
  // is not null here, since level was obtained from it.
  if (show) {
    const auto& levels = game->Levels();
    show = std::any_of(levels.begin(), levels.end(), [&game](const auto& each) {
      return each && !game->IsCompleted(each->ID());
    });
  }
  SetActive(_nextElement, show);
}

void ChemistryLabInformer::HideNextButton() { SetActive(_nextElement, false); }

// A click during the story starts it again from the beginning instead of playing two at once.
void ChemistryLabInformer::ReplayStory() {
  if (_currentStoryPlaySequence) StopStoryPlay();
  StartPlayStory(CurrentLocalized());
}

void ChemistryLabInformer::StartPlayStory(const ChemistryLevelLocalizedSettings* localized) {
  if (!localized) return;
  auto reference = localized->ElementStorySoundReference;
  const Platform::Ref<Platform::AudioClip> clip = Quarn::Engine::AssetProvider::Get(reference);
  // Leaves before any volume is touched, so without a clip there is nothing to restore.
  if (!clip) return;
  SetBlendableVolumes(StoryBlendSlot, StoryBlendVolume);
  if (_rootInformer) _rootInformer->DecreaseThemeVolume();

  const Platform::Ref<ChemistryLabInformer> self(this);
  const Platform::Tween blendBack = Platform::Tweens::To(
      [self](float value) {
        if (self) self->SetBlendableVolumes(StoryBlendSlot, value);
      },
      StoryBlendVolume, 1.0f, kStoryBlendBack);
  // Volumes drop at once, but the clip waits for StoryDelay. The clip's length is an interval in
  // the timeline, so the volumes return by time and not by a signal from the sound.
  _currentStoryPlaySequence = Platform::Tweens::Sequence()
                                  .AppendInterval(StoryDelay)
                                  .AppendCallback([self, clip] {
                                    if (self)
                                      self->_currentStoryAudioSource =
                                          Quarn::Sound::SoundUtil::PlayInstance(clip);
                                  })
                                  .AppendInterval(clip->Length() + kStoryTail)
                                  .AppendCallback([self] {
                                    if (self && self->_rootInformer)
                                      self->_rootInformer->SetDefaultThemeVolume();
                                  })
                                  .Append(blendBack)
                                  .AppendCallback([self] {
                                    // Clearing the handle marks the story as over, so a later
                                    // StopStoryPlay returns at once and does not set the theme
                                    // volume again.
                                    if (!self) return;
                                    // The timeline ends by itself; only its sound is left to let
                                    // go.
                                    self->_currentStoryPlaySequence = {};
                                    self->_currentStoryAudioSource.Stop(kStoryStopFade);
                                    self->_currentStoryAudioSource = {};
                                  })
                                  .SetUpdate(true);
}

void ChemistryLabInformer::StopStoryPlay() {
  if (!_currentStoryPlaySequence) return;
  // Asked before the kill, because afterwards the sequence no longer counts as active and the
  // theme would stay quiet.
  if (_currentStoryPlaySequence.IsActive() && _rootInformer) _rootInformer->SetDefaultThemeVolume();
  Quarn::Engine::TweenUtil::KillAndClear(_currentStoryPlaySequence);
  _currentStoryAudioSource.Stop(kStoryStopFade);
  _currentStoryAudioSource = {};
}

void ChemistryLabInformer::SetBlendableVolumes(int slot, float volume) {
  for (const auto& changer : GetComponentsInChildren<BlendableVolumeChanger>(true))
    changer->SetBlendVolume(slot, volume);
}

void ChemistryLabInformer::OnDestroy() {
  Quarn::Engine::TweenUtil::KillAndClear(_currentStoryPlaySequence);
  // The moves end with the laboratory, so their completion callbacks do not run for a screen that
  // is gone.
  _leavingMove.Kill();
  _arrivingMove.Kill();
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
}

ILaboratoryInstrument* ChemistryLabInformer::Current() const { return At(_currentInstrumentIndex); }

// The one place that checks both the range and whether the component still lives. Callers test for
// null, so an empty list or a destroyed instrument is simply skipped.
ILaboratoryInstrument* ChemistryLabInformer::At(int index) const {
  if (index < 0 || index >= static_cast<int>(_activatedInstruments.size())) return nullptr;
  const LabInstrument& instrument = _activatedInstruments[static_cast<std::size_t>(index)];
  return instrument.Component ? instrument.Instrument : nullptr;
}

void ChemistryLabInformer::RaiseStarted() {
  if (ILaboratoryInstrument* current = Current(); current && _rootInformer)
    _rootInformer->OnInstrumentStarted(_currentElementId, current->InstrumentType());
}

void ChemistryLabInformer::RaiseFinished() {
  if (ILaboratoryInstrument* current = Current(); current && _rootInformer)
    _rootInformer->OnInstrumentFinished(_currentElementId, current->InstrumentType());
}

// Looked up afresh on each replay, so the text and sound follow the language that is set now and
// not the one at Show.
const ChemistryLevelLocalizedSettings* ChemistryLabInformer::CurrentLocalized() const {
  const auto& game = _rootInformer ? _rootInformer->Game() : nullptr;
  const Platform::Ref<ChemistryLevel> level =
      game ? game->GetLevel(_currentElementId) : Platform::Ref<ChemistryLevel>();
  return level ? level->LevelSettings.GetLocalizedSettings(LabLanguageName()) : nullptr;
}

void ChemistryLabInformer::SetActive(
    const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& control, bool active) {
  // An arrow or button that the scene does not have is ignored.
  if (control) control->GameObject()->SetActive(active);
}

}  // namespace Velmoor::App::Chemistry
