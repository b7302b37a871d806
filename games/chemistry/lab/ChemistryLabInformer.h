#pragma once
// The laboratory of one element: its instruments side by side in a horizontal carousel with one
// in the middle of the view (the arrows slide it one instrument on, wrapping; a press during a
// slide is ignored), its display name as the title, its spoken story (by itself 0.5 s after
// opening a completed element, again from the story button; the instruments' sounds drop to 30 %
// and the theme fades while it plays) and the next-element control, shown once the teleport has
// been in the middle for the element (remembered with its record) while some element is not
// completed. Which instruments show is theirs to say (TryInit); the element's custom instruments
// are made on every opening and stand before the last two of the carousel. Each change of the
// instrument in focus is reported to the root screen. The arrows do nothing while the teleport's
// replay plays over the laboratory. Main thread only.

#include <cstdint>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "games/chemistry/lab/ILaboratoryInstrument.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/MonoInformerBase.h"

class AdvancedButton;

namespace Platform {
class AudioSource;
class PointerEventData;
class RichTextLabel;
class RichTextWorld;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App::Chemistry {

class ChemistryLevel;
class ChemistryRootInformer;
struct ChemistryLevelLocalizedSettings;

// An instrument of the carousel: its component (which keeps it alive and says when it is gone)
// and its interface.
struct LabInstrument {
  Platform::Ref<Platform::Component> Component;
  ILaboratoryInstrument* Instrument = nullptr;
};

class ChemistryLabInformer : public MonoInformerBase {
 public:
  // Blend slot of the laboratory's sounds that the story lowers.
  static constexpr int StoryBlendSlot = 1;
  static constexpr float StoryBlendVolume = 0.3f;
  static constexpr float StoryDelay = 0.5f;

  ChemistryLabInformer() = default;

  // Keeps the root screen, binds the arrows and the story button, collects the instruments below
  // (inactive ones too); the laboratory's object goes inactive.
  virtual void Init(const Platform::Ref<ChemistryRootInformer>& root);
  // Opens for the element: its instruments placed, the first in the middle and playing.
  virtual void Show(std::int32_t elementId);
  // Closes: every shown instrument hidden, the story stopped.
  void Hide() override;
  virtual void StopStoryPlay();
  virtual void UpdateNextButton();
  void HideNextButton();
  void ReplayStory();
  void StartPlayStory(const ChemistryLevelLocalizedSettings* localized);
  void SetBlendableVolumes(int slot, float volume);
  void OnNextInstrumentClicked(Platform::PointerEventData& data);
  void OnPrevInstrumentClicked(Platform::PointerEventData& data);

  const Platform::Ref<ChemistryRootInformer>& RootInformer() const noexcept {
    return _rootInformer;
  }
  std::int32_t CurrentElementId() const noexcept { return _currentElementId; }
  // The carousel of the element on screen, in order, and the index in the middle.
  const std::vector<LabInstrument>& ActivatedInstruments() const noexcept {
    return _activatedInstruments;
  }
  int CurrentInstrumentIndex() const noexcept { return _currentInstrumentIndex; }
  bool IsChangingInstrument() const noexcept { return _changeInstrumentInProgress; }
  bool IsStoryPlaying() const noexcept { return _currentStoryPlaySequence.IsActive(); }

  // The document's fields.
  Platform::Ref<Platform::RichTextWorld> _titleText;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _prevInstrument;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _nextInstrument;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _nextElement;
  Platform::Ref<AdvancedButton> _storyButton;
  float _instrumentWidth = 47.0f;
  float _instrumentChangeDuration = 0.5f;
  Platform::Ref<Platform::AudioSource> _storyAudioSource;

 protected:
  void OnDestroy() override;

  Platform::Ref<ChemistryRootInformer> _rootInformer;
  std::int32_t _currentElementId = -1;

 private:
  void Slide(int step);
  ILaboratoryInstrument* Current() const;
  ILaboratoryInstrument* At(int index) const;
  void RaiseStarted();
  void RaiseFinished();
  const ChemistryLevelLocalizedSettings* CurrentLocalized() const;
  static void SetActive(const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& control,
                        bool active);

  std::vector<LabInstrument> _instruments;
  std::vector<LabInstrument> _activatedInstruments;
  int _currentInstrumentIndex = 0;
  bool _changeInstrumentInProgress = false;
  Quarn::Sound::AudioInfo _currentStoryAudioSource;
  Platform::Tween _currentStoryPlaySequence;
  Platform::Tween _leavingMove;
  Platform::Tween _arrivingMove;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Chemistry
