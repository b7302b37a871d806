/*
 * Shows a row of icons step by step through chained delayed calls, then uses the same row as slots
 * for taps. SetSequence stores the steps and empties the row; StartPresentationShow fits the panel
 * to its parent and calls ShowStep, which appends one icon and schedules the next until
 * EndPresentation takes over. Icons are appended in step order, so PlayTap can use _currentIndex
 * as the slot number. StartPresentationShow does not empty the row itself, so a new show needs
 * SetSequence or a finished StopPlaying before it. The game state is held weakly and locked when
 * needed.
 */
#include "games/band/stage/RockbandMusicSequencePanel.h"

#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/band/IRockbandNeighbours.h"
#include "games/band/RockbandGameState.h"
#include "games/band/flow/RockbandController.h"
#include "games/band/stage/MusicianController.h"
#include "games/band/stage/MusicianInformer.h"
#include "games/band/stage/RockbandInformer.h"
#include "games/band/stage/RockbandInstrumentIcon.h"
#include "games/band/stage/RockbandSceneController.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/layout/LayoutElement.h"

namespace Velmoor::App::Rockband {

namespace {

// The presented icon grows in, then the connector grows a little past its size.
constexpr float kIconAppearDuration = 0.5f;
constexpr float kConnectorScale = 1.1f;

// Gives null for a null transform, so callers need only one check on the result.
Platform::Ref<Platform::RectTransform> RectOf(const Platform::Ref<Platform::Transform>& transform) {
  return transform ? transform.As<Platform::RectTransform>() : nullptr;
}

}  // namespace

// Records the layout that StartPresentationShow restores. It is read again on each enable, so the
// panel has to be at its resting place at that moment.
void RockbandMusicSequencePanel::OnEnable() {
  _rectTransform = RectOf(Transform());
  if (_rectTransform) {
    const Platform::Vector2 anchor = _rectTransform->AnchorMin();
    // Despite its name, _initialPosition holds the minimum anchor, with z fixed at 0; the place
    // itself goes into _initialAnchoredPosition.
    _initialPosition = {anchor.x, anchor.y, 0.0f};
    _initialAnchoredPosition = _rectTransform->AnchoredPosition();
  }
  if (_backsprite) _backsprite->GameObject()->SetActive(false);
}

void RockbandMusicSequencePanel::OnDestroy() {
  _currentTween.Kill();
  // The spoken prompt started by ShowStep does not outlive the panel.
  _audioInfo.Stop();
}

// The panel keeps only a weak reference, so it never prolongs the life of the game state.
void RockbandMusicSequencePanel::Initialize(const std::shared_ptr<RockbandGameState>& gameState) {
  _rockbandGameState = gameState;
}

void RockbandMusicSequencePanel::SetSequence(std::vector<InstrumentStep> sequence) {
  _instrumentSequence = std::move(sequence);
  ClearSequenceObjects();
  // The delayed calls of ShowStep have this transform as their target, so this kill drops a
  // presentation still in progress; otherwise its next step would add an icon to the new row.
  Platform::Tweens::Kill(Platform::Ref<Platform::Object>(Transform()));
  _currentTween.Kill();
  _instrumentIcons.reserve(_instrumentSequence.size());
  // size() is unsigned, so the check for an empty sequence keeps 0 - 1 from wrapping to a huge
  // reserve. N steps need N - 1 connectors.
  if (!_instrumentSequence.empty()) _sequenceConnectors.reserve(_instrumentSequence.size() - 1);
}

// Destroys the objects and empties both lists, so that the next icon added is again slot 0.
// Entries already gone are skipped.
void RockbandMusicSequencePanel::ClearSequenceObjects() {
  for (const auto& icon : _instrumentIcons)
    if (icon) Quarn::Engine::EngineUtil::DestroyObject(icon->GameObject());
  for (const auto& connector : _sequenceConnectors)
    if (connector) Quarn::Engine::EngineUtil::DestroyObject(connector);
  _instrumentIcons.clear();
  _sequenceConnectors.clear();
}

float RockbandMusicSequencePanel::ParentWidth() const {
  const auto parent = RectOf(Transform()->Parent());
  return parent ? parent->Rect().Width() : 0.0f;
}

// Computed from the prefab and the layout settings, not from the icons present, so it is valid
// before the first icon exists. For 4 steps, icon width 150, gaps of 200 + 10, left inset 20 and
// right offset -20 it gives 20 + 600 + 630 + 20 = 1270. With no steps the gap term turns negative,
// hence the callers' tests for a > 0.
float RockbandMusicSequencePanel::PanelWidth() const {
  const auto steps = static_cast<float>(_instrumentSequence.size());
  const auto layout = _layoutGroup ? RectOf(_layoutGroup->Transform()) : nullptr;
  const auto icon = _instrumentIconPrefab ? RectOf(_instrumentIconPrefab->Transform()) : nullptr;
  const float iconWidth = icon ? icon->Rect().Width() : 0.0f;
  const float spacing = _layoutGroup ? _layoutGroup->Spacing() : 0.0f;
  const float left = layout ? layout->OffsetMin().x : 0.0f;
  const float right = layout ? layout->OffsetMax().x : 0.0f;
  return left + iconWidth * steps + (_spaceBetweenElements + spacing) * (steps - 1.0f) - right;
}

// A missing game state, controller or difficulty set counts as disabled.
bool RockbandMusicSequencePanel::IsProjectorEnabled() const {
  const auto state = _rockbandGameState.lock();
  const auto controller = state ? state->Controller() : nullptr;
  return controller && controller->DifficultySet() &&
         controller->DifficultySet()->IsProjectorEnabled();
}

void RockbandMusicSequencePanel::StartPresentationShow(std::int32_t visibleCount) {
  _visibleCount = visibleCount;
  if (_rectTransform) {
    _rectTransform->SetAnchorMin({_initialPosition.x, _initialPosition.y});
    // Playing moved the panel up; each presentation starts from where the screen put it.
    _rectTransform->SetAnchoredPosition(_initialAnchoredPosition);
  }
  if (_backsprite) _backsprite->GameObject()->SetActive(false);
  _currentIndex = 0;
  // EndPresentation leaves the panel at its playing scale and StopPlaying leaves it at 0, so the
  // scale has to be reset before each show.
  Transform()->SetLocalScale({1.0f, 1.0f, 1.0f});

  const float a = PanelWidth();
  const float parentWidth = ParentWidth();
  const float b = parentWidth - 2.0f * _sideOffset;
  const float c = (parentWidth - a) / 2.0f;
  // Centres the row by its x offsets and keeps y, which is why the anchored position is restored
  // first. For a row of 2000 in a parent of 1600, c is -200: the rectangle reaches 200 past each
  // side until the scale below shrinks it.
  if (_rectTransform) {
    _rectTransform->SetOffsetMin({c, _rectTransform->OffsetMin().y});
    _rectTransform->SetOffsetMax({-c, _rectTransform->OffsetMax().y});
  }
  // Scales down only, never up. With the same numbers and a _sideOffset of 300, b is 1000 and the
  // scale 0.5, so the row is drawn exactly 1000 wide.
  if (a > b && a > 0.0f) {
    const float scale = b / a;
    Transform()->SetLocalScale({scale, scale, scale});
  }
  ShowStep(0);
}

// Shows one step and schedules what follows. For 3 steps the chain is icon 0, connector, icon 1,
// connector, icon 2, EndPresentation. A return at the checks schedules nothing, so an empty
// sequence never reaches EndPresentation or its event.
void RockbandMusicSequencePanel::ShowStep(std::int32_t index) {
  const auto count = static_cast<std::int32_t>(_instrumentSequence.size());
  if (index < 0 || index >= count) return;
  const Platform::Ref<Platform::Image>& image = _instrumentSequence[index].second;
  if (!image || !_instrumentIconPrefab || !_layoutGroup) return;

  const auto state = _rockbandGameState.lock();
  const auto controller = state ? state->Controller() : nullptr;
  if (controller && IsProjectorEnabled() && controller->SceneController())
    controller->SceneController()->HighlightMusician(
        controller->GetMusicianController(static_cast<std::size_t>(index)));

  const auto icon =
      Platform::Object::Instantiate(_instrumentIconPrefab, _layoutGroup->Transform(), false);
  const auto content = Platform::Object::Instantiate(image->GameObject(), icon->Transform(), false);
  content->SetActive(true);
  icon->AddContent(content);
  icon->Transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  // SetUpdate(true) makes the growth ignore the time scale, in step with the waits between the
  // icons.
  Platform::Tweens::Scale(icon->Transform(), 1.0f, kIconAppearDuration).SetUpdate(true);
  _instrumentIcons.push_back(icon);

  // The prompt belongs to the first step at player level 1. The flag is set and flushed even when
  // there is no audio configuration, so this block runs once per saved flag.
  if (index == 0 && state && controller && controller->PlayerLevel() == 1) {
    const auto data = state->Data();
    const auto& prompts = state->LocalizedAudioConfig();
    if (data && !data->IsRememberMusicianTipped) {
      if (prompts)
        _audioInfo = Quarn::Sound::SoundUtil::PlayInstance(prompts->RememberMusicianSound);
      data->IsRememberMusicianTipped = true;
      state->Flush();
    }
  }

  const Platform::Ref<RockbandMusicSequencePanel> self(this);
  const auto panel = Platform::Ref<Platform::Object>(Transform());
  // The callbacks hold a Ref and test it, since the panel may be destroyed during a wait. Giving
  // them the panel's transform as target lets SetSequence cancel them.
  Platform::Tweens::DelayedCall(_presentationFlipDuration, [self, index, count] {
    if (!self) return;
    if (index + 1 < count) {
      if (self->_instrumentConnectorPrefab) {
        const auto connector = Platform::Object::Instantiate(
            self->_instrumentConnectorPrefab, self->_layoutGroup->Transform(), false);
        connector->SetActive(true);
        connector->Transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
        Platform::Tweens::Scale(connector->Transform(), kConnectorScale,
                                self->_presentationConnectorDuration)
            .SetUpdate(true);
        self->_sequenceConnectors.push_back(connector);
      }
      // The wait runs even without a connector prefab, so the rhythm of the steps does not depend
      // on it.
      Platform::Tweens::DelayedCall(self->_presentationConnectorDuration, [self, index] {
        if (self) self->ShowStep(index + 1);
      }).SetTarget(Platform::Ref<Platform::Object>(self->Transform()));
    } else {
      Platform::Tweens::DelayedCall(self->_presentationEndDelayDuration, [self] {
        if (self) self->EndPresentation();
      }).SetTarget(Platform::Ref<Platform::Object>(self->Transform()));
    }
  }).SetTarget(panel);
}

void RockbandMusicSequencePanel::EndPresentation() {
  const auto state = _rockbandGameState.lock();
  const auto controller = state ? state->Controller() : nullptr;
  if (controller && IsProjectorEnabled() && controller->SceneController())
    controller->SceneController()->HideProjector();
  _currentIndex = 0;
  // Clamping to 0 comes before the cast, because a negative count would become a huge index and no
  // icon would flip. With _visibleCount 1 and 4 icons, icons 1, 2 and 3 flip.
  for (std::size_t i = static_cast<std::size_t>(std::max(_visibleCount, 0));
       i < _instrumentIcons.size(); ++i)
    if (_instrumentIcons[i]) _instrumentIcons[i]->StartFlipping(_presentationEndFlipDuration);

  if (const auto back = _backsprite) {
    back->GameObject()->SetActive(true);
    back->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Platform::Tweens::ToTarget(
        back, [back] { return back->Color(); },
        [back](const Platform::Color& color) { back->SetColor(color); },
        Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, _playScaleDuration);
  }

  const float a = PanelWidth();
  const float b = ParentWidth() - 2.0f * _playSideOffset;
  // PanelWidth is taken at scale 1, so the result is an absolute scale, not a factor on the
  // presentation's. With a = 2000, b = 1000 and _playScale 1 it is 0.5; with a = 800 it stays 1.
  const float scale = a * _playScale > b && a > 0.0f ? b / a : _playScale;
  const Platform::Ref<RockbandMusicSequencePanel> self(this);
  // PresentationEnded waits for this tween to complete. It is kept in _currentTween so that
  // SetSequence, StopPlaying and OnDestroy can kill it.
  _currentTween =
      Platform::Tweens::Scale(Transform(), scale, _playScaleDuration).OnComplete([self] {
        if (self) self->_presentationEnded.Raise(*self);
      });
  if (_rectTransform)
    Platform::Tweens::AnchorPosY(_rectTransform, _playSideTopOffset, _playScaleDuration);
}

void RockbandMusicSequencePanel::StartPlaying() { _currentIndex = 0; }

void RockbandMusicSequencePanel::PlaySuccess(const MusicianController& musician) {
  PlayTap(musician, true);
}

void RockbandMusicSequencePanel::PlayFail(const MusicianController& musician) {
  PlayTap(musician, false);
}

// Fills the current slot and advances. The slot flips even when the musician has no icon image,
// but the mark is added only at the end of a flight.
void RockbandMusicSequencePanel::PlayTap(const MusicianController& musician, bool isCorrect) {
  // Taps beyond the last slot still count, so CurrentIndex can exceed the number of icons.
  if (_currentIndex < 0 || _currentIndex >= static_cast<std::int32_t>(_instrumentIcons.size())) {
    ++_currentIndex;
    return;
  }
  const Platform::Ref<RockbandInstrumentIcon> slot = _instrumentIcons[_currentIndex];
  const auto& view = musician.Informer();
  const auto image = view ? view->InstrumentIcon() : nullptr;
  const auto state = _rockbandGameState.lock();
  const auto controller = state ? state->Controller() : nullptr;
  const auto game = controller ? controller->Informer() : nullptr;
  const auto gameCamera = game ? game->Camera() : nullptr;
  const auto ui = FindRockbandNeighbours();
  const auto uiCamera = ui ? ui->UICamera() : nullptr;
  if (slot && image && _layoutGroup) {
    const auto copy =
        Platform::Object::Instantiate(image->GameObject(), _layoutGroup->Transform(), false);
    copy->SetActive(true);
    auto element = copy->GetComponent<Platform::LayoutElement>();
    if (!element) element = copy->AddComponent<Platform::LayoutElement>();
    // The copy sits in the layout group, which would otherwise make room for it and shift the
    // slots.
    element->SetIgnoreLayout(true);
    const Platform::Vector3 target = slot->Transform()->Position();
    // The musician and the row are seen by different cameras, so the start goes from game world to
    // viewport to UI world. Taking z from the target keeps the flight in the plane of the row. A
    // non-null image implies a non-null view here.
    if (gameCamera && uiCamera) {
      Platform::Vector3 start = uiCamera->ViewportToWorldPoint(
          gameCamera->WorldToViewportPoint(view->Transform()->Position()));
      start.z = target.z;
      copy->Transform()->SetPosition(start);
    }
    const auto mark = isCorrect ? _playCorrectIconPrefab : _playErrorIconPrefab;
    // The row may be cleared during the flight, so slot and copy are tested again on arrival. The
    // mark becomes a child of the slot and is destroyed with it.
    Platform::Tweens::Move(copy->Transform(), target, _playFlipDuration)
        .OnComplete([copy, slot, mark] {
          if (slot && mark)
            Platform::Object::Instantiate(mark, slot->Transform(), false)->SetActive(true);
          if (copy) Quarn::Engine::EngineUtil::DestroyObject(copy);
        });
  }
  if (slot) slot->StartFlipping(_playFlipDuration);
  // Advances at once rather than on arrival, so a quick second tap aims at the next slot.
  ++_currentIndex;
}

void RockbandMusicSequencePanel::StopPlaying(float duration, std::function<void()> onComplete) {
  _currentIndex = 0;
  _currentTween.Kill();
  const Platform::Ref<RockbandMusicSequencePanel> self(this);
  // The row is cleared before onComplete runs; a callback that starts the next show would
  // otherwise lose its first icon. onComplete is called even if the panel is gone by then.
  _currentTween = Platform::Tweens::Scale(Transform(), 0.0f, duration)
                      .OnComplete([self, onComplete = std::move(onComplete)] {
                        if (self) self->ClearSequenceObjects();
                        if (onComplete) onComplete();
                      });
}

}  // namespace Velmoor::App::Rockband
