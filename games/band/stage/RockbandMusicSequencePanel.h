#pragma once
// The melody as a row of instrument icons on the band screen.
//
// Presentation (StartPresentationShow): the icons come one by one (the spotlight on each step's
// musician when the difficulty set enables it), a connector grows between two of them; after
// the last step the icons after the first `visibleCount` turn face down, the background fades in
// and the panel shrinks to its playing size and place, then PresentationEnded. Every wait of the
// presentation ignores the time scale. A step without an icon image stops the presentation there.
//
// Playing: each tap flies a copy of the tapped musician's icon into the next slot, which flips
// and gets a correct or a wrong mark. StopPlaying shrinks the panel away and clears it.
// Main thread only; the panel's delayed steps do nothing once it is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"

namespace Velmoor::App::Rockband {

class MusicianController;
class RockbandGameState;
class RockbandInstrumentIcon;

class RockbandMusicSequencePanel final : public Platform::MonoBehaviour {
 public:
  // (instrument name, instrument icon image) of one step.
  using InstrumentStep = std::pair<std::string, Platform::Ref<Platform::Image>>;

  RockbandMusicSequencePanel() = default;

  Base::Event<RockbandMusicSequencePanel&>& PresentationEnded() noexcept {
    return _presentationEnded;
  }
  const std::vector<Platform::Ref<RockbandInstrumentIcon>>& InstrumentIcons() const noexcept {
    return _instrumentIcons;
  }
  const std::vector<Platform::Ref<Platform::GameObject>>& SequenceConnectors() const noexcept {
    return _sequenceConnectors;
  }
  std::int32_t CurrentIndex() const noexcept { return _currentIndex; }
  std::int32_t VisibleCount() const noexcept { return _visibleCount; }

  void Initialize(const std::shared_ptr<RockbandGameState>& gameState);
  void SetSequence(std::vector<InstrumentStep> sequence);
  void StartPresentationShow(std::int32_t visibleCount);
  void StartPlaying();
  void PlaySuccess(const MusicianController& musician);
  void PlayFail(const MusicianController& musician);
  void StopPlaying(float duration, std::function<void()> onComplete = {});

  // The document's fields.
  Platform::Ref<Platform::Image> _backsprite;
  Platform::Ref<Platform::HorizontalLayoutGroup> _layoutGroup;
  Platform::Ref<RockbandInstrumentIcon> _instrumentIconPrefab;
  Platform::Ref<Platform::GameObject> _instrumentConnectorPrefab;
  Platform::Ref<Platform::GameObject> _playCorrectIconPrefab;
  Platform::Ref<Platform::GameObject> _playErrorIconPrefab;
  float _sideOffset = 300.0f;
  float _spaceBetweenElements = 200.0f;
  float _presentationFlipDuration = 0.0f;
  float _presentationConnectorDuration = 0.0f;
  float _presentationEndFlipDuration = 0.4f;
  float _presentationEndDelayDuration = 0.0f;
  float _playSideOffset = 300.0f;
  float _playScale = 1.0f;
  float _playScaleDuration = 0.0f;
  float _playSideTopOffset = -100.0f;
  float _playFlipDuration = 0.5f;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowStep(std::int32_t index);
  void EndPresentation();
  void PlayTap(const MusicianController& musician, bool isCorrect);
  void ClearSequenceObjects();
  // Width of the whole row at scale 1.
  float PanelWidth() const;
  float ParentWidth() const;
  bool IsProjectorEnabled() const;

  Platform::Ref<Platform::RectTransform> _rectTransform;
  Platform::Vector3 _initialPosition;
  Platform::Vector2 _initialAnchoredPosition;
  Base::Event<RockbandMusicSequencePanel&> _presentationEnded;
  std::weak_ptr<RockbandGameState> _rockbandGameState;
  Platform::Tween _currentTween;
  std::vector<InstrumentStep> _instrumentSequence;
  std::vector<Platform::Ref<RockbandInstrumentIcon>> _instrumentIcons;
  std::vector<Platform::Ref<Platform::GameObject>> _sequenceConnectors;
  std::int32_t _visibleCount = 0;
  std::int32_t _currentIndex = 0;
  Quarn::Sound::AudioInfo _audioInfo;
};

}  // namespace Velmoor::App::Rockband
