/*
 * Runs tooth brushing: paste is dragged onto the brush, which unlocks the brush, and dragging the
 * brush over the teeth rubs dirt out of a picture until enough is gone. The two tools raise Fill
 * events; PasteStep answers the first, BrushStep the second. BrushStep hands the position to
 * Clean, which finds the teeth triangle under it, and Paint then fades the dirt there and decides
 * completion. The brush's x position also sets a camera zoom, which BrushEndDrag undoes on
 * release. Dispose has to run before the camera is used elsewhere, since it puts back position and
 * size.
 */
#include "english/locations/bathroom/ToothCleaningController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/content/GeneralDescription.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "english/locations/bathroom/BathroomServices.h"
#include "english/services/MainCamera.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/math/geometry/Barycentric.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;
using FillArgs = BathroomFillerController::FillArgs;

namespace {

// Gives an empty string when the hierarchy, its item or the item's word is absent; the Clicked
// handler in WireTool then says nothing.
std::string WordOf(const BathroomFillerController& tool) {
  const auto& h = tool.Hierarchy();
  const auto item = h ? h->ItemDescription : nullptr;
  return item && item->Word ? item->Word->FirstNameTid() : std::string();
}

std::string TakeOf(const std::shared_ptr<BathroomFillerController>& tool) {
  const auto item = tool && tool->Hierarchy() ? tool->Hierarchy()->ItemDescription : nullptr;
  return item ? item->TakeTid : std::string();
}

}  // namespace

// ---- brush ------------------------------------------------------------------------------------

std::shared_ptr<BathroomToothbrushController> BathroomToothbrushController::Create(
    Ref<BathroomToothbrushHierarchy> hierarchy) {
  // Attach is called on the finished object, once a shared_ptr already owns it, so building the
  // brush with the constructor alone leaves that step out.
  auto brush = std::make_shared<BathroomToothbrushController>(std::move(hierarchy));
  brush->Attach();
  return brush;
}

// The base takes a copy of the handle and is initialised before the member, so the later move
// cannot empty what the base received. The paste on the brush starts hidden until
// ActivateToothpaste.
BathroomToothbrushController::BathroomToothbrushController(
    Ref<BathroomToothbrushHierarchy> hierarchy)
    : BathroomFillerController(hierarchy, nullptr), _brushHierarchy(std::move(hierarchy)) {
  if (_brushHierarchy && _brushHierarchy->ToothPaste) _brushHierarchy->ToothPaste->SetActive(false);
}

Ref<Platform::Transform> BathroomToothbrushController::Transform() const {
  return _brushHierarchy ? _brushHierarchy->FillerCenter : nullptr;
}

void BathroomToothbrushController::ActivateToothpaste() {
  if (_brushHierarchy && _brushHierarchy->ToothPaste) _brushHierarchy->ToothPaste->SetActive(true);
}

void BathroomToothbrushController::EmitParticles() {
  if (_brushHierarchy && _brushHierarchy->BrushParticles) _brushHierarchy->BrushParticles->Emit(10);
}

// ---- activity ---------------------------------------------------------------------------------

ToothCleaningController::ToothCleaningController(
    Ref<ToothCleaningActivityHierarchy> hierarchy, std::shared_ptr<AvatarController> avatar,
    std::shared_ptr<BathroomHintController> hintController,
    Ref<BathroomDescription> bathroomDescription)
    : _hintController(std::move(hintController)),
      _hierarchy(std::move(hierarchy)),
      _avatar(std::move(avatar)),
      _description(std::move(bathroomDescription)) {
  _camera = Bathroom::EnglishService<MainCamera>();
  // The unzoomed camera position: ApplyZoom interpolates from it and Dispose returns to it, so it
  // must be read before a zoom has moved the camera.
  if (_camera && _camera->Transform()) _cameraStartPosition = _camera->Transform()->Position();
  if (_avatar) _avatarHierarchy = _avatar->Hierarchy();
  if (_description) _toothCleanPercentage = _description->ToothCleanPercentage;

  _toothpaste =
      BathroomFillerController::Create(_hierarchy ? _hierarchy->Toothpaste : nullptr, nullptr);
  WireTool(*_toothpaste);
  _subscriptions.push_back(
      _toothpaste->Fill.Subscribe([this](FillArgs& args) { PasteStep(args); }));

  _toothbrush = BathroomToothbrushController::Create(_hierarchy ? _hierarchy->Toothbrush : nullptr);
  WireTool(*_toothbrush);
  // The brush's resting place, read before a drag can move it; BrushStep takes its x as the point
  // of zero zoom.
  _startBrushPosition = _toothbrush->Center();
  // The brush stays locked until PasteStep puts paste on it. Trying to drag it earlier highlights
  // the toothpaste instead, pointing the child to the first step.
  _toothbrush->SetDraggable(false);
  _subscriptions.push_back(
      _toothbrush->Fill.Subscribe([this](FillArgs& args) { BrushStep(args); }));
  _subscriptions.push_back(_toothbrush->EndDrag.Subscribe([this] { BrushEndDrag(); }));
  _subscriptions.push_back(_toothbrush->TryDragNotDraggable.Subscribe([this] {
    if (_toothpaste) _toothpaste->Highlight(2);
  }));

  // Comes before the teeth state subscription because its handler colours the renderer that
  // CreateDirt finds.
  CreateDirt();
  if (_avatar) {
    _avatar->SetDirtyTooth(true);
    _teethState = _avatar->EmotionTeethCleaningStateChanged().Subscribe(
        [this](bool value) { HandleTeethCleaningChanged(value); });
  }
}

ToothCleaningController::~ToothCleaningController() { Dispose(); }

// The Clicked handler keeps a reference to the tool, so the tool must live as long as the
// subscription; Dispose ends the subscriptions before it disposes the tools. A press silences the
// current hint and a release schedules the next one.
void ToothCleaningController::WireTool(BathroomFillerController& tool) {
  _subscriptions.push_back(tool.PointerDown.Subscribe([this] {
    if (_hintController) _hintController->StopHint();
  }));
  _subscriptions.push_back(tool.Clicked.Subscribe([this, &tool] {
    const std::string word = WordOf(tool);
    if (_hintController && !word.empty())
      _hintController->Play(word, LocalizatorWQK::RoboEnglish(), 0.5f);
  }));
  _subscriptions.push_back(tool.PointerUp.Subscribe([this] {
    if (_hintController) _hintController->ScheduleHint();
  }));
}

// Instantiates the dirt under the avatar's root and swaps its picture for a private copy, so
// rubbing never writes to the source texture. On failure it logs and returns without a texture,
// and Paint then treats the teeth as having nothing to rub off.
void ToothCleaningController::CreateDirt() {
  Ref<Platform::GameObject> dirt;
  if (_description && !_description->EmotionDirty.IsNull()) {
    if (const auto source = Quarn::Engine::AssetProvider::Get(_description->EmotionDirty);
        source && _avatar && _avatar->Root()) {
      dirt = Platform::Object::Instantiate(source, _avatar->Root(), true);
      dirt->Transform()->SetLocalPosition(Vector3::Zero());
    }
  }
  if (dirt) _dirtySpriteRenderer = dirt->GetComponentInChildren<Platform::SpriteRenderer>();
  const auto sprite = _dirtySpriteRenderer ? _dirtySpriteRenderer->Sprite() : nullptr;
  const auto source = sprite ? sprite->Texture() : nullptr;
  if (!source || !source->IsReadable()) {
    Quarn::LogUtil::LogError("ToothCleaningController: the dirt template '" +
                             (_description ? _description->EmotionDirty.Path() : std::string()) +
                             "' gives no readable dirt picture");
    return;
  }
  const int width = source->Width(), height = source->Height();
  _tempDirtyTexture = Platform::Object::CreateAsset<Platform::Texture2D>(width, height);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      const Platform::Color pixel = source->GetPixel(x, y);
      _tempDirtyTexture->SetPixel(x, y, pixel);
      // Each pixel with some opacity counts as one, however faint; this total is the denominator
      // of the cleaned share in Paint.
      if (pixel.a > 0) ++_dirtyPixelStartCount;
    }
  _tempDirtyTexture->Apply();
  _dirtyPixelCurrentCount = _dirtyPixelStartCount;
  if (_dirtyPixelStartCount == 0)
    Quarn::LogUtil::LogError("ToothCleaningController: the dirt picture has no dirty pixel");
  // Keeps the source sprite's pixels per unit, so a copy of the same pixel size appears at the
  // same scale.
  _sprite = Platform::Sprite::Create(
      _tempDirtyTexture,
      Platform::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), {0.5f, 0.5f},
      sprite->PixelsPerUnit(), 0, Platform::SpriteMeshType::FullRect);
  _dirtySpriteRenderer->SetSprite(_sprite);
}

// Hides the dirt by making it transparent, leaving the object and its partly rubbed picture in
// place for when the value turns true again.
void ToothCleaningController::HandleTeethCleaningChanged(bool value) {
  Quarn::LogUtil::Log(Base::Format("HandleTeethCleaningChanged {0}", value ? "True" : "False"));
  if (_dirtySpriteRenderer)
    _dirtySpriteRenderer->SetColor(value ? Platform::Color(1, 1, 1, 1)
                                         : Platform::Color(0, 0, 0, 0));
}

bool ToothCleaningController::HasHint() const {
  return !_isCompleted && _hierarchy && _hierarchy->Enabled();
}

// The phrase follows the stage: the toothpaste's until paste is on the brush, the brush's after
// that. True means a hint applies, even if there was no phrase to play.
bool ToothCleaningController::PlayHint() {
  if (!HasHint()) return false;
  const std::string tid = _pasteOnToothbrush ? TakeOf(_toothbrush) : TakeOf(_toothpaste);
  if (_hintController && !tid.empty())
    _hintController->Play(tid, Quarn::Engine::Localization::Localizator::CurrentLanguage());
  return true;
}

void ToothCleaningController::PasteStep(FillArgs& args) {
  const Vector2 brush = _toothbrush->Center();
  // The paste must be within a box around the brush's centre, limits excluded: an offset of (1.3,
  // 0.4) counts, (1.4, 0) does not.
  if (std::abs(args.Position.x - brush.x) >= 1.4f || std::abs(args.Position.y - brush.y) >= 0.5f)
    return;
  // The unlocking happens once, but later steps inside the box still report Used.
  if (!_pasteOnToothbrush) {
    _pasteOnToothbrush = true;
    _toothbrush->SetDraggable(true);
    _toothbrush->ActivateToothpaste();
    _toothpaste->SetChecked(true);
  }
  args.Used = true;
}

// Used reports whether the brush touched teeth, while the zoom follows the brush either way.
// Tracking is switched on before StartZoom because ApplyZoom reads it on each tween step.
void ToothCleaningController::BrushStep(FillArgs& args) {
  args.Used = Clean(args.Position);
  // Zoom grows from 0 at the resting x to 1 at ZoomFullX. If these lie 4 apart and the brush is 1
  // short of ZoomFullX, a = 1 / 4 and the target is 0.75. With no distance between them a is 0,
  // giving full zoom without a division by zero.
  const float span = ZoomFullX - _startBrushPosition.x;
  const float a = std::abs(span) > std::numeric_limits<float>::epsilon()
                      ? (ZoomFullX - args.Position.x) / span
                      : 0.0f;
  _targetZoom = std::clamp(1 - a, 0.0f, 1.0f);
  _trackBrushPositionOnZoom = true;
  StartZoom();
}

// Bakes the head in its current pose and tests the teeth triangles against the point in world x
// and y, ignoring depth. The first triangle containing it is painted and ends the search, so
// overlapping triangles get one stamp per step.
bool ToothCleaningController::Clean(const Vector2& point) {
  const auto head = _avatarHierarchy
                        ? _avatarHierarchy->HeadMeshRenderer.As<Platform::SkinnedMeshRenderer>()
                        : nullptr;
  if (!head) return false;
  // One mesh for every bake: a new one a step would pile up.
  if (!_bakedMesh) _bakedMesh = Platform::Mesh::Create();
  head->BakeMesh(_bakedMesh);
  if (_bakedMesh->SubMeshCount() <= TeethSubMesh) return false;
  const std::vector<int> triangles = _bakedMesh->GetTriangles(TeethSubMesh);
  // Texture coordinates are read once and kept, whereas vertices are read after each bake because
  // the pose moves them.
  if (_uvs.empty()) _uvs = _bakedMesh->Uv();
  _vertices = _bakedMesh->Vertices();
  const Platform::Quaternion rotation = head->Transform()->Rotation();
  const Vector3 position = head->Transform()->Position();
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const auto ia = static_cast<std::size_t>(triangles[i]);
    const auto ib = static_cast<std::size_t>(triangles[i + 1]);
    const auto ic = static_cast<std::size_t>(triangles[i + 2]);
    if (ia >= _vertices.size() || ib >= _vertices.size() || ic >= _vertices.size()) continue;
    // Only the head's rotation and position are applied to the baked vertices; its scale is not.
    const Vector3 a = rotation * _vertices[ia] + position;
    const Vector3 b = rotation * _vertices[ib] + position;
    const Vector3 c = rotation * _vertices[ic] + position;
    const Quarn::Barycentric weights({a.x, a.y}, {b.x, b.y}, {c.x, c.y}, point);
    if (!weights.IsInside()) continue;
    if (ia < _uvs.size() && ib < _uvs.size() && ic < _uvs.size())
      Paint(weights.Interpolate(_uvs[ia], _uvs[ib], _uvs[ic]));
    _toothbrush->EmitParticles();
    return true;
  }
  return false;
}

// Stamps a square of side 2 × StampRadius + 1 on the dirt copy, then compares the cleared share
// with the threshold.
void ToothCleaningController::Paint(const Vector2& uv) {
  if (!_tempDirtyTexture) {
    // Nothing to clean: the first stamp on the teeth finishes.
    if (!_cleaningCompleted) _dirtyPixelCurrentCount = 0;
  } else {
    const int width = _tempDirtyTexture->Width(), height = _tempDirtyTexture->Height();
    // Mirrored on both axes.
    const Vector2Int centre(
        width - static_cast<int>(std::floor(uv.x * static_cast<float>(width))),
        height - static_cast<int>(std::floor(uv.y * static_cast<float>(height))));
    for (int x = centre.x - StampRadius; x <= centre.x + StampRadius; ++x)
      for (int y = centre.y - StampRadius; y <= centre.y + StampRadius; ++y) {
        // Leaves out the inner part of the previous stamp, so a slow stroke does not fade the same
        // pixels at each step. With a radius of 5 and a move from x = 50 to 52 in one row, columns
        // 47 to 54 are skipped except in the top and bottom rows.
        if (std::abs(x - _lastCenter.x) <= StampRadius - 1 &&
            std::abs(y - _lastCenter.y) <= StampRadius - 1)
          continue;
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        Platform::Color pixel = _tempDirtyTexture->GetPixel(x, y);
        // Pixels already cleared are passed over, so each lowers the count once at most.
        if (pixel.a <= 0) continue;
        float alpha = pixel.a - StampAlpha;
        // A remainder smaller than one stamp drops straight to zero. With StampAlpha 0.3 an opaque
        // pixel goes 1, 0.7, 0.4, then 0 instead of 0.1.
        if (alpha < StampAlpha) alpha = 0;
        _tempDirtyTexture->SetPixel(x, y, Platform::Color(1, 1, 1, alpha));
        if (alpha <= 0) --_dirtyPixelCurrentCount;
      }
    _lastCenter = centre;
    _tempDirtyTexture->Apply();
    _dirtyPixelCurrentCount = std::max(_dirtyPixelCurrentCount, 0);
  }
  // With 1000 dirty pixels at the start and 150 left, the share is 0.85. A start count of zero
  // gives 1, which avoids dividing by zero.
  const float cleaned = _dirtyPixelStartCount > 0
                            ? 1 - static_cast<float>(_dirtyPixelCurrentCount) /
                                      static_cast<float>(_dirtyPixelStartCount)
                            : 1.0f;
  if (cleaned > _toothCleanPercentage && !_cleaningCompleted) {
    // The flags are set before Completed is raised, so its listeners already see the finished
    // state. Ending the teeth subscription keeps a later emotion change from showing the dirt
    // again.
    _cleaningCompleted = true;
    _toothbrush->SetChecked(true);
    if (_dirtySpriteRenderer) _dirtySpriteRenderer->SetColor(Platform::Color(0, 0, 0, 0));
    _teethState.Dispose();
    _isCompleted = true;
    _completed.Raise();
  }
}

void ToothCleaningController::StartZoom() {
  // The limit is the smallest positive float, so in effect only an exact match returns early.
  if (std::abs(_targetZoom - _currentZoom) < std::numeric_limits<float>::denorm_min()) return;
  // The brush tilts at once to its target angle, for example -35 degrees at zoom 0.5, while the
  // camera follows gradually.
  if (const auto brush = _toothbrush->Transform())
    brush->SetLocalRotation(
        Platform::Quaternion::Euler(0, 0, -70 * std::clamp(_targetZoom, 0.0f, 1.0f)));
  // The old tween must stop first, or two would write _currentZoom. The new one starts from the
  // present value, and its duration is proportional to the distance: 2 for a full zoom, 1 for
  // half.
  _zoomCameraSequence.Kill();
  _zoomCameraSequence = Platform::Tweens::Sequence().Append(
      Platform::Tweens::To([this] { return _currentZoom; },
                           [this](float value) {
                             _currentZoom = value;
                             ApplyZoom();
                           },
                           _targetZoom, std::abs(_currentZoom - _targetZoom) * 2));
}

void ToothCleaningController::ApplyZoom() {
  if (!_camera) return;
  const auto brush = _toothbrush->Transform();
  // Taken before the camera moves; after the move the same screen point is turned back into a
  // world position, so the brush stays put on screen under the finger. Its depth is kept.
  const Vector3 screen =
      brush && _camera ? _camera->WorldToScreenPoint(brush->Position()) : Vector3();
  const float t = std::clamp(_currentZoom, 0.0f, 1.0f);
  if (const auto transform = _camera->Transform())
    transform->SetPosition({_cameraStartPosition.x + (ZoomX - _cameraStartPosition.x) * t,
                            _cameraStartPosition.y + (ZoomY - _cameraStartPosition.y) * t,
                            _cameraStartPosition.z});
  // Size 5 at zoom 0, 3.5 at 0.5 and 2 at 1.
  _camera->SetOrthographicSize((1 - _currentZoom) * 3 + 2);
  if (_trackBrushPositionOnZoom && brush) {
    const Vector3 world = _camera->ScreenToWorldPoint(screen);
    const Vector3 at = brush->Position();
    brush->SetPosition({world.x, world.y, at.z});
  }
}

void ToothCleaningController::BrushEndDrag() {
  _targetZoom = 0;
  _trackBrushPositionOnZoom = false;
  // Uses the same test as StartZoom and must come before it: it tells whether StartZoom will build
  // a new sequence that the delay can join.
  const bool zooming =
      std::abs(_targetZoom - _currentZoom) >= std::numeric_limits<float>::denorm_min();
  StartZoom();
  if (!_isCompleted) return;
  // After completion, a release raises the event after a delay of 2 that runs alongside the zoom
  // out. If another zoom starts first, its Kill drops the callback, and the next release schedules
  // it again.
  auto finished = [this] { _zoomAfterCompleteFinished.Raise(); };
  if (zooming)
    _zoomCameraSequence.Join(
        Platform::Tweens::Sequence().AppendInterval(2).AppendCallback(finished));
  else
    _zoomCameraSequence = Platform::Tweens::Sequence().AppendInterval(2).AppendCallback(finished);
}

// Runs once, whether called directly or by the destructor. Handlers go first, so disposing the
// tools cannot call back in, and the tween is killed before the camera is reset, since a further
// step would move it again and its lambdas hold this.
void ToothCleaningController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  _teethState.Dispose();
  if (_toothpaste) _toothpaste->Dispose();
  if (_toothbrush) _toothbrush->Dispose();
  _zoomCameraSequence.Kill();
  if (_camera) {
    if (const auto transform = _camera->Transform()) transform->SetPosition(_cameraStartPosition);
    _camera->SetOrthographicSize(5);
  }
  // These objects were created here at run time, so this controller destroys them; those never
  // created are skipped.
  for (const Ref<Platform::Object> made :
       {Ref<Platform::Object>(_sprite), Ref<Platform::Object>(_tempDirtyTexture),
        Ref<Platform::Object>(_bakedMesh)})
    if (made) Platform::Object::Destroy(made);
}

}  // namespace Velmoor::App::Wordvale
