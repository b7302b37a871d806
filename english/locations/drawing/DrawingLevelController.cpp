/*
 * Builds one colouring page from its cloned scene and turns input into fills, effects, progress
 * and events for the owner. The painter's Draw event drives the looping stroke sound, while
 * EndDraw carries the filled zones and points on to the burst, the sparkles and the zone count.
 * Progress lives in _drawnZones and _minimalFilled, which the build, the end of a fill and the
 * eraser must keep in step. Input handlers are attached through stored subscriptions, which are
 * cut before the parts they call are torn down.
 */
#include "english/locations/drawing/DrawingLevelController.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "english/content/GeneralDescription.h"
#include "english/locations/drawing/DrawingDescription.h"
#include "english/locations/drawing/DrawingLevelPencilController.h"
#include "english/locations/drawing/DrawingPencilHierarchies.h"
#include "english/locations/drawing/DrawingSparkleParticleSystemController.h"
#include "english/locations/drawing/PencilPanelSlider.h"
#include "english/locations/drawing/TakePhotoController.h"
#include "english/locations/drawing/WQKFillPainter.h"
#include "english/services/MainCamera.h"
#include "english/services/PhraseProvider.h"
#include "english/services/WQKSoundsService.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale {

using Platform::Ref;
using Platform::Vector3;

namespace {
// Gives null when the service layer is absent, so the sounds, phrases and camera obtained here are
// checked before each use.
template <class T>
std::shared_ptr<T> EnglishService() {
  const auto layer = WordvaleGameState::Services();
  return layer ? layer->TryGetService<T>() : nullptr;
}
}  // namespace

// The services are fetched in the initialiser list because Build already needs the camera for the
// pencil panel and the painter.
DrawingLevelController::DrawingLevelController(Ref<DrawingLevelDescription> levelDescription,
                                               Ref<DrawingDescription> drawingDescription,
                                               const Ref<Platform::Texture2D>& drawingTexture,
                                               const DrawingLevelCustomData& customData)
    : _levelDescription(std::move(levelDescription)),
      _drawingDescription(std::move(drawingDescription)),
      _sounds(EnglishService<WQKSoundsService>()),
      _phrases(EnglishService<PhraseProvider>()),
      _mainCamera(EnglishService<MainCamera>()) {
  Build(drawingTexture, customData);
}

DrawingLevelController::~DrawingLevelController() { Dispose(); }

// Each early return leaves _painter null, which is exactly what IsBroken tests. A scene cloned
// before a later check fails stays in _scene and is destroyed by Dispose.
void DrawingLevelController::Build(const Ref<Platform::Texture2D>& drawingTexture,
                                   const DrawingLevelCustomData& customData) {
  if (!_levelDescription || !_drawingDescription) {
    Quarn::LogUtil::LogError("DrawingLevelController: no page or no drawing description");
    return;
  }
  const std::string& id = _levelDescription->Id;
  const Ref<Platform::GameObject> location =
      Quarn::Engine::AssetProvider::GetOrNull(_drawingDescription->Location);
  if (!location) {
    Quarn::LogUtil::LogError("Drawing page " + id + ": no page scene " +
                             _drawingDescription->Location.Path());
    return;
  }
  _scene = Platform::Object::Instantiate(location);
  _hierarchy = _scene->GetComponent<DrawingLevelHierarchy>();
  const Ref<Platform::Sprite> border =
      Quarn::Engine::AssetProvider::GetOrNull(_levelDescription->BorderSprite);
  // The outline texture has to be readable as well as present; checking here, before the painter
  // exists, makes an unreadable one count as a broken page.
  if (!_hierarchy || !_hierarchy->Borders || !_hierarchy->PencilPanel || !border ||
      !border->Texture() || !border->Texture()->IsReadable()) {
    Quarn::LogUtil::LogError("Drawing page " + id + ": broken page scene " +
                             _drawingDescription->Location.Path() + " or outlines " +
                             _levelDescription->BorderSprite.Path());
    return;
  }
  // The painter below is handed this renderer and no separate outline, so the page's sprite goes
  // in first.
  _hierarchy->Borders->SetSprite(border);
  // Read once, before any stroke: HandleDraw later fades the live volume to zero, so reading it
  // then would lose the authored level.
  if (_hierarchy->DrawingSound) _drawingSoundMaxVolume = _hierarchy->DrawingSound->Volume();

  _pencilPanel = std::make_unique<PencilPanelSlider>(_drawingDescription->PencilSets,
                                                     _hierarchy->PencilPanel, _mainCamera);
  subscriptions_.push_back(_pencilPanel->ColorSelected().Subscribe(
      [this](DrawingLevelPencilController& pencil) { SelectColor(pencil); }));
  // The inner lambda copies the handler pointer, since onUp and its parameters are gone by the
  // time a button fires. A null button gets no subscription.
  auto onUp = [this](const Ref<Quarn::Components::Events::PointerEventProxyComponent>& button,
                     void (DrawingLevelController::*handler)()) {
    if (button)
      subscriptions_.push_back(button->PointerUp.Subscribe(
          [this, handler](Platform::PointerEventData&) { (this->*handler)(); }));
  };
  onUp(_hierarchy->EraserButton, &DrawingLevelController::HandleEraserClicked);
  onUp(_hierarchy->CloseButton, &DrawingLevelController::HandleCloseButtonClicked);
  onUp(_hierarchy->TakePhotoButton, &DrawingLevelController::HandleTakePhotoClicked);

  _painter = std::make_unique<WQKFillPainter>(_hierarchy->Borders, _hierarchy->DrawingZone,
                                              drawingTexture, _levelDescription->BackgroundZones,
                                              _mainCamera ? _mainCamera->Camera() : nullptr);
  subscriptions_.push_back(
      _painter->Draw().Subscribe([this](float volume) { HandleDraw(volume); }));
  subscriptions_.push_back(_painter->EndDraw().Subscribe(
      [this](const std::vector<int>& zones, const std::vector<Vector3>& points) {
        HandleEndDraw(zones, points);
      }));

  // A restored picture counts towards the minimum. With a minimum of 5 and 6 zones already filled,
  // the flag starts true and neither the hint, the event nor the praise follows.
  _drawnZones = _painter->GetDrawnZones();
  if (static_cast<int>(_drawnZones.size()) >= _levelDescription->MinimalZonesDrawen)
    _minimalFilled = true;
  Quarn::LogUtil::Log(Base::Format("Drawn {0}/{1}", static_cast<int>(_drawnZones.size()),
                                   _levelDescription->MinimalZonesDrawen));

  _sparkles = std::make_unique<DrawingSparkleParticleSystemController>(
      _hierarchy->SparklesParticleSystem, EnglishService<EngineEventProxy>());
  // Ids outside 2 to TotalZoneCount are skipped: with a total of 10, stored ids 1 and 11 are
  // dropped while 2 and 10 are restored. The sparkle controller is called directly, not through
  // this class's ApplyEffect, so opening a page causes no burst and no paint sound.
  for (const std::int32_t zone : customData.ZonesWithSparkle)
    if (zone >= 2 && zone <= _painter->TotalZoneCount())
      _sparkles->ApplyEffect(zone, _painter->GetZoneWorldPoints(zone), true);

  // Comes last because SelectColor does nothing without a painter. An empty panel leaves no pencil
  // selected.
  if (!_pencilPanel->Pencils().empty()) SelectColor(*_pencilPanel->Pencils().front());
}

Ref<Platform::Texture2D> DrawingLevelController::GetDrawingImage() const {
  return _painter ? _painter->DrawingTexture() : nullptr;
}

// Null when any link from the scene to the outline sprite is missing, as on a broken page.
Ref<Platform::Texture2D> DrawingLevelController::GetBorderImage() const {
  return _hierarchy && _hierarchy->Borders && _hierarchy->Borders->Sprite()
             ? _hierarchy->Borders->Sprite()->Texture()
             : nullptr;
}

std::vector<std::int32_t> DrawingLevelController::GetZonesWithSparkle() const {
  return _sparkles ? _sparkles->GetZones() : std::vector<std::int32_t>{};
}

// A non-null painter implies a pencil panel, because Build makes the panel first. The previous
// sequence is killed so that two selections don't move the same pencils at once; the moves are
// joined, so all run together, and the chosen pencil is recognised by its address.
void DrawingLevelController::SelectColor(DrawingLevelPencilController& pencil) {
  if (!_painter) return;
  _painter->SetPencil(pencil.Pencil());
  Quarn::Engine::TweenUtil::TryKill(_animatePencilSequence);
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  for (const auto& other : _pencilPanel->Pencils())
    sequence.Join(other->Move(other.get() == &pencil));
  _animatePencilSequence = sequence;
}

void DrawingLevelController::SetLockDrawingAndPencils(bool locked) {
  if (_painter) _painter->SetLocked(locked);
  if (_pencilPanel)
    for (const auto& pencil : _pencilPanel->Pencils()) pencil->SetLocked(locked);
}

void DrawingLevelController::SetHint(bool shown) {
  if (_hierarchy && _hierarchy->TakePhotoButtonHintAnimator)
    _hierarchy->TakePhotoButtonHintAnimator->SetBool(ShowButtonHint, shown);
}

// Each call restarts the fade, so the loop stays audible while strokes keep arriving and dies away
// after the last. With an authored volume of 0.8 and a stroke volume of 0.5, it jumps to 0.4 and
// then falls to 0 over 0.3 seconds.
void DrawingLevelController::HandleDraw(float volume) {
  const auto& sound = _hierarchy ? _hierarchy->DrawingSound : nullptr;
  if (!sound) return;
  Quarn::Engine::TweenUtil::TryKill(_drawPlaySoundSequence);
  if (!sound->IsPlaying()) sound->Play();
  sound->SetVolume(_drawingSoundMaxVolume * volume);
  // The tween keeps its own handle instead of reaching through the controller, and tests it at
  // every step.
  const Ref<Platform::AudioSource> target = sound;
  _drawPlaySoundSequence = Platform::Tweens::Sequence().Append(Platform::Tweens::To(
      [target](float v) {
        if (target) target->SetVolume(v);
      },
      sound->Volume(), 0.0f, DrawSoundFade));
}

// Only the first zone receives the burst and the sparkles, but every zone in the list counts. With
// a minimum of 3 and zones 2 and 5 recorded, a fill of 5 and 7 adds just 7, giving 3 and reaching
// the minimum.
void DrawingLevelController::HandleEndDraw(const std::vector<int>& zoneIds,
                                           const std::vector<Vector3>& points) {
  if (zoneIds.empty() || !_painter) return;
  ApplyEffect(zoneIds.front(), points, _painter->Pencil().HasSparkles);
  // Placed after the effects, so fills go on bursting and sparkling once the minimum is reached;
  // only the counting stops.
  if (_minimalFilled) return;
  for (const int zone : zoneIds)
    if (std::find(_drawnZones.begin(), _drawnZones.end(), zone) == _drawnZones.end())
      _drawnZones.push_back(zone);
  const int minimum = _levelDescription->MinimalZonesDrawen;
  Quarn::LogUtil::Log(Base::Format("Drawn {0}/{1}", static_cast<int>(_drawnZones.size()), minimum));
  if (static_cast<int>(_drawnZones.size()) < minimum) return;
  // Set before the event is raised, so a listener that causes another fill can't trigger the whole
  // reward twice.
  _minimalFilled = true;
  SetHint(true);
  minimalAreaDrawn_.Raise();
  const auto& general = WordvaleGameState::GeneralDescription();
  // The praise is optional: a missing service or an empty text leaves it out, after the event has
  // already gone out.
  if (_sounds && _phrases && general && !general->TidGoodResult.empty())
    _sounds->PlaySequence(
        _phrases->CreateSequence({general->TidGoodResult}, LocalizatorWQK::RoboEnglish()));
}

void DrawingLevelController::ApplyEffect(int zoneId, const std::vector<Vector3>& points,
                                         bool hasSparkles) {
  Spawn(points);
  if (_sparkles) _sparkles->ApplyEffect(zoneId, points, hasSparkles);
}

void DrawingLevelController::Spawn(const std::vector<Vector3>& points) {
  const auto& system = _hierarchy ? _hierarchy->DisappearParticleSystem : nullptr;
  if (system && !points.empty()) {
    // At least 1, because the next line divides by it.
    const std::size_t m = static_cast<std::size_t>(std::max(1, system->Main().maxParticles));
    // Thins the points evenly so that one burst never emits more than m particles. For 1000 points
    // and a limit of 300 the step is 4, giving 250 particles; for 100 points it is 1 and every
    // point gets one.
    const std::size_t step = points.size() / m + 1;
    for (std::size_t i = 0; i < points.size(); i += step) {
      Platform::ParticleSystemEmitParams params;
      params.position = points[i];
      params.startColor = Platform::Color32(system->Main().startColor.Evaluate(
          Platform::Random::Range(0.0f, 1.0f), Platform::Random::Range(0.0f, 1.0f)));
      params.velocity = Vector3(Platform::Random::Range(-BurstSpeed, BurstSpeed),
                                Platform::Random::Range(-BurstSpeed, BurstSpeed), 0.0f);
      system->Emit(params, 1);
    }
  }
  // Runs even when there are no points or no particle system. The index relies on the integer
  // Range leaving out its upper bound, and an empty list is ruled out first.
  auto& clips = _drawingDescription->PaintSound;
  if (_sounds && !clips.empty())
    _sounds->PlayOneShot(clips[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<int>(clips.size())))]);
}

// The zone list and the flag must be reset together: with the flag still true, HandleEndDraw would
// return before counting and the minimum could not be reached again.
void DrawingLevelController::HandleEraserClicked() {
  SetHint(false);
  _drawnZones.clear();
  _minimalFilled = false;
  if (_painter) _painter->Clear();
  if (_sparkles) _sparkles->Clear();
}

void DrawingLevelController::HandleCloseButtonClicked() { exit_.Raise(); }

void DrawingLevelController::HandleTakePhotoClicked() {
  // A non-null painter also guarantees the hierarchy and its Borders, which are used below without
  // further checks.
  if (_takePhoto || !_painter) return;
  // Frees photos closed earlier. This is done on a new tap, outside the closing event that put
  // them in the list.
  _closedPhotos.clear();
  SetHint(false);
  const Ref<Platform::GameObject> view =
      Quarn::Engine::AssetProvider::GetOrNull(_levelDescription->TakePhotoGameObject);
  const Ref<Platform::GameObject> clone = view ? Platform::Object::Instantiate(view) : nullptr;
  const Ref<TakePhotoHierarchy> hierarchy =
      clone ? clone->GetComponent<TakePhotoHierarchy>() : nullptr;
  if (!hierarchy) {
    Quarn::LogUtil::LogError("Drawing page " + _levelDescription->Id + ": no photo view " +
                             _levelDescription->TakePhotoGameObject.Path());
    // A clone lacking the photo component would otherwise stay in the scene with nothing owning
    // it.
    if (clone) Platform::Object::Destroy(clone);
  } else {
    _takePhoto = std::make_shared<TakePhotoController>(hierarchy, _levelDescription,
                                                       _painter->GetSpriteWithWhiteZones(),
                                                       _hierarchy->Borders->Sprite());
    // Closing moves the controller into _closedPhotos, which keeps it alive while its own event is
    // still running. It also leaves _takePhoto null, and that is what lets the next tap open a
    // photo.
    photoClosed_ = _takePhoto->BackButtonClicked().Subscribe([this] {
      photoClosed_.Dispose();
      if (!_takePhoto) return;
      _takePhoto->Dispose();
      _closedPhotos.push_back(std::move(_takePhoto));
      _takePhoto.reset();
    });
    _takePhoto->Show();
  }
  if (_sounds && _drawingDescription->TakePhotoSound.IsNotNull())
    _sounds->PlayOneShot(_drawingDescription->TakePhotoSound);
  // Raised even when no photo view could be made, so the owner still hears of the tap; on success
  // Photo() is already set by then.
  takePhotoClicked_.Raise();
}

// Runs once, whether called by the owner or by the destructor. Subscriptions go first so that no
// event enters a handler during teardown. The tweens are killed explicitly because they are
// separate from the scene, and StopAll silences the whole sound service, not only this page's
// clips.
void DrawingLevelController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  if (_scene) Platform::Object::Destroy(_scene);
  if (_sounds) _sounds->StopAll();
  Quarn::Engine::TweenUtil::TryKill(_animatePencilSequence);
  Quarn::Engine::TweenUtil::TryKill(_drawPlaySoundSequence);
  if (_painter) _painter->Dispose();
  if (_sparkles) _sparkles->Dispose();
  if (_pencilPanel) _pencilPanel->Dispose();
  photoClosed_.Dispose();
  if (_takePhoto) _takePhoto->Dispose();
}

}  // namespace Velmoor::App::Wordvale
