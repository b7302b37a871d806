/*
 * Runs one numbers sticker, from building its dots to tracing strokes along the contour and
 * completing each outline. Init wires the view and calls FirstInit, which precomputes contour
 * samples for the outlines and restores saved progress through InitOutline. While drawing,
 * BeginDragDrawPoint opens a stroke, Drag feeds points to AddPointAndCheck, and EndDrag either
 * fades the stroke out or lets ArrangePoints lay it on the contour and save.
 * CompleteStickerIfNeeded then moves to the next outline or ends the sticker. _currentSegmentIndex
 * and _completedCount tie these steps together, and delayed work holds the controller weakly, so
 * it does nothing once the controller is gone.
 */
#include "games/numbers/sticker/NumbersStickerController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/NumbersRootInformer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Numbers {

using Lib::Extensions::Extensions;
using Platform::Color;
using Platform::Color32;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;
using Quarn::Engine::AssetProvider;
using Quarn::Engine::TweenUtil;

namespace {

// A step between contour samples shorter than this has no usable direction, and InitOutline passes
// a zero vector instead of normalizing it.
constexpr float kDirectionEpsilon = 0.00001f;
constexpr float kStopDrawingSoundDelay = 0.3f;
constexpr float kNextOutlineDelay = 2.2f;
constexpr float kShowDotsDuration = 0.5f;
constexpr float kHideDotsOnCompletionDuration = 0.4f;
// Five copies are enough to leave no holes in a restored line. With M = 5, a finished segment
// yields 5 points × 5 copies = 25 line points for 15 contour samples, so ArrangePoints gives each
// sample at least one.
constexpr int kRestoredPointCopies = 5;
const Color32 kBrokenColor{255, 0, 0, 255};

float SqrDistance(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude(); }

// Per channel first + (second - first) × t, truncated.
Color32 Lerp8(Color32 a, Color32 b, float t) {
  // The subtraction is done in int, so a falling channel works: from 255 to 0 at t = 0.5 gives 255
  // - 127.5 = 127.5, stored as 127. Callers keep t within 0 to 1; outside that range the result
  // might not fit a byte.
  const auto channel = [t](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint8_t>(
        static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// The limit is a squared distance and the comparison is strict. With no samples the answer is
// false, so a stroke then counts as neither on the contour nor close to it.
bool AnySampleCloserThan(const std::vector<Vector3>& samples, const Vector3& point,
                         float sqrDistance) {
  return std::any_of(samples.begin(), samples.end(), [&](const Vector3& sample) {
    return SqrDistance(sample, point) < sqrDistance;
  });
}

// One particle per point; the system is paused so that nothing ages while the stroke is shown.
void WriteParticles(const Ref<Platform::ParticleSystem>& line, const std::vector<Vector3>& points,
                    const std::vector<Color32>& colors, float scale) {
  if (!line) return;
  const Vector3 origin = line->Transform()->Position();
  const std::size_t n = points.size();
  std::vector<Platform::Particle> particles(n);
  for (std::size_t i = 0; i < n; ++i) {
    Platform::Particle& particle = particles[i];
    // Only x and y are made relative to the particle system; z is passed through as it stands.
    particle.position = {points[i].x - origin.x, points[i].y - origin.y, points[i].z};
    particle.velocity = Vector3::Zero();
    // The remaining lifetime rises with the index but stays below the start lifetime: four points
    // get 99, 99.25, 99.5 and 99.75. The division happens only inside the loop, so an empty stroke
    // never divides by zero.
    particle.remainingLifetime = 99.0f + static_cast<float>(i) / static_cast<float>(n);
    particle.startLifetime = 100.0f;
    particle.startSize = 0.18f * scale;
    particle.startColor = i < colors.size() ? colors[i] : Color32{};
  }
  // The limit is raised before the particles are handed over, so that a long stroke has room for
  // its whole length. It is never lowered here.
  auto& main = line->Main();
  if (main.maxParticles < static_cast<int>(n)) main.maxParticles = static_cast<int>(n);
  line->SetParticles(particles);
  if (!line->IsPaused()) {
    line->Play(false);
    line->Pause(false);
  }
}

}  // namespace

// ---- DrawingState
// --------------------------------------------------------------------------------

DrawingState::DrawingState(Platform::Ref<Platform::ParticleSystem> drawingLine,
                           std::int32_t startSegmentIndex, Platform::Color32 drawingColor)
    : DrawingLine(std::move(drawingLine)),
      StartSegmentIndex(startSegmentIndex),
      _drawingColor(drawingColor) {}

// A stroke may exist without a particle system, for instance when the template could not be
// loaded. Its points still count for marking and arranging; they are just not shown.
void DrawingState::Draw(float scale) {
  if (!DrawingLine) return;
  WriteParticles(DrawingLine, Points, Colors, scale);
}

// Points and Colors grow together and must keep the same length, because ArrangePoints reads both
// with one index and later writes back through it.
void DrawingState::AddPoint(const Platform::Vector3& point) {
  Points.push_back(point);
  Colors.push_back(_drawIsBroken ? kBrokenColor : _drawingColor);
}

// Breaking a stroke recolours what is already drawn as well as what follows. Passing false affects
// only points added later; the earlier ones stay in the broken colour.
void DrawingState::SetDrawIsBroken(bool broken) {
  _drawIsBroken = broken;
  if (broken) std::fill(Colors.begin(), Colors.end(), kBrokenColor);
}

// ---- set-up ------------------------------------------------------------------------------------

NumbersStickerController::NumbersStickerController(Platform::Ref<NumbersStickerInformer> informer)
    : ControllerBase<NumbersStickerInformer>(std::move(informer)),
      _objectsSortingLayerID(Platform::SortingLayer::NameToID("Objects")) {}

// Covers a controller that goes away without Close, so that the animator subscriptions do not
// outlive it. After Close the list is empty and this does nothing.
NumbersStickerController::~NumbersStickerController() {
  for (auto& subscription : _backgroundSubscriptions) subscription.Dispose();
}

// Needs the controller to be owned by a shared_ptr already, so it cannot be used in the
// constructor. Callbacks capture this weak pointer: a strong one stored in the view's handlers or
// in a tween would keep the controller alive.
std::weak_ptr<NumbersStickerController> NumbersStickerController::Self() {
  return std::static_pointer_cast<NumbersStickerController>(weak_from_this().lock());
}

void NumbersStickerController::Init(const NumbersControllerInitArgs& initArgs,
                                    const NumbersLevelObject& levelObject,
                                    const Platform::Ref<NumbersRootInformer>& rootInformer,
                                    StickerAction onClick, CompletedAction onCompleted,
                                    OutlineChangedAction onOutlineChanged,
                                    Base::Func<bool> hasCompletedFirstSegment) {
  // The arguments are stored before anything else because Config, CurrentLevel and Data all read
  // them, and FirstInit depends on all three.
  _initArgs.emplace(initArgs);
  _levelObject = levelObject;
  if (rootInformer) {
    _numbersCamera = rootInformer->NumbersCamera;
    _numbersAudioSource = rootInformer->NumbersAudioSource;
    _drawingAudioSource = rootInformer->DrawingAudioSource;
  }
  _onClick = std::move(onClick);
  _onCompleted = std::move(onCompleted);
  _onOutlineChanged = std::move(onOutlineChanged);
  _hasCompletedFirstSegment = std::move(hasCompletedFirstSegment);
  if (!informer_) {
    LogUtil::LogError("A number sticker without its view");
    return;
  }

  informer_->RegenerateInvoke();
  if (informer_->_backgroundLinesSpriteRenderer)
    informer_->_backgroundLinesSpriteRenderer->GameObject()->SetActive(false);
  // The bounds are copied before the zoom area is switched off. From then on GetBounds answers
  // with this copy in preference to measuring the paper.
  if (informer_->_zoomArea) {
    _zoomAreaBounds = informer_->_zoomArea->Bounds();
    informer_->_zoomArea->SetEnabled(false);
  }
  const auto self = Self();
  Extensions::AssignEventHandler<Platform::PointerEventData>(
      informer_->_eventTrigger, Platform::EventTriggerType::PointerClick,
      [self](std::shared_ptr<Platform::PointerEventData> data) {
        if (auto sticker = self.lock(); sticker && data) sticker->OnPointerClicked(*data);
      });

  TemplateReference strokeReference = initArgs.Config().DrawingParticlesPrefab;
  if (const Ref<Platform::GameObject> strokeTemplate = AssetProvider::Get(strokeReference)) {
    const auto clone = Platform::Object::Instantiate(strokeTemplate, informer_->_drawingPanel);
    _drawingParticleSystem = clone->GetComponent<Platform::ParticleSystem>();
  }
  // Logged but not fatal: later strokes are created without a particle system, and the sticker can
  // still be traced.
  if (!_drawingParticleSystem) LogUtil::LogError("The numbers stroke template has no particles");

  // Comes after the stroke template is cloned, since InitOutline copies that clone to show a
  // restored stroke.
  FirstInit();

  // HideControlPointsAndArrow leaves out the closing point at the end of the list, so that one is
  // hidden by itself on the next line.
  HideControlPointsAndArrow(0.0f);
  if (!_controlPointControllers.empty()) _controlPointControllers.back()->Hide(0.0f);
  if (informer_->_visualGameObject) informer_->_visualGameObject->SetActive(false);
  _clickEnabled = true;
}

// Connects the drawing events, settles which outline to resume, samples the outlines and builds
// the current one. Without a contour or a usable outline it stops after logging, and
// BeginDragDrawPoint then refuses to draw because CurrentOutline is null.
void NumbersStickerController::FirstInit() {
  const auto self = Self();
  const auto forward =
      [&](Platform::EventTriggerType type,
          void (NumbersStickerController::*handler)(const Platform::PointerEventData&)) {
        Extensions::AssignEventHandler<Platform::PointerEventData>(
            informer_->_eventTrigger, type,
            [self, handler](std::shared_ptr<Platform::PointerEventData> data) {
              if (auto sticker = self.lock(); sticker && data) ((*sticker).*handler)(*data);
            });
      };
  forward(Platform::EventTriggerType::PointerDown, &NumbersStickerController::BeginDragDrawPoint);
  forward(Platform::EventTriggerType::Drag, &NumbersStickerController::Drag);
  forward(Platform::EventTriggerType::PointerUp, &NumbersStickerController::EndDrag);

  const std::int32_t outlines = OutlineCount();
  if (outlines > 1) {
    NumbersLevelStickerData& record = Data();
    // A stored count has to name an outline that exists. With three outlines and a stored count of
    // 3, the sticker resumes at index 2, the last one, and its marks are cleared so that it is
    // traced from the start. A negative count becomes 0.
    _completedCount = std::max(0, record.CompletedCount);
    if (_completedCount >= outlines) {
      _completedCount = outlines - 1;
      record.CompletedCount = _completedCount;
      record.MarkedControlPoints = {};
      FlushData();
    }
  }

  const Ref<Platform::BezierCurve>& contour = informer_->_contour;
  if (!contour) {
    LogUtil::LogError("The number sticker " + informer_->GameObject()->Name() + " has no contour");
    return;
  }
  const float length = contour->Length();
  // One entry is added per outline, even when its data comes out empty, so that _completedCount
  // indexes this list and the view's outline list alike.
  for (const StickerOutlineConfig& outline : informer_->_stickerOulines)
    _outlinePrecalculatedData.push_back(CreatePrecalculatedData(outline, length));
  if (!CurrentOutline()) {
    LogUtil::LogError("The number sticker " + informer_->GameObject()->Name() +
                      " has no outline with dots");
    return;
  }

  InitOutline(_completedCount, GetStickerStartNumber());

  GenerateCountourAndMaskMeshes();
  // Outlines finished earlier get their masks without animation, since the player has already seen
  // them completed.
  for (std::int32_t k = 0; k < _completedCount; ++k) ShowStickerMask(k, false);
}

// Turns the dot offsets, fractions of the closed curve, into evenly spaced samples with 3 × M of
// them per segment. With 4 dots and M = 5 there are 20 control points and 61 samples, and control
// point i lies at sample 3 × i. An outline without offsets, or an M below 1, returns
// TotalControlPoints 0, which CurrentOutline and InitOutline treat as unusable.
OutlinePrecalculatedData NumbersStickerController::CreatePrecalculatedData(
    const StickerOutlineConfig& outline, float curveLength) const {
  OutlinePrecalculatedData data;
  const std::vector<float>& offsets = outline.ControlPointOffsets();
  const std::int32_t middle = Config().ControlMiddlePointCount;
  if (offsets.empty() || middle < 1) return data;
  const auto dots = static_cast<std::int32_t>(offsets.size());
  data.TotalControlPoints = middle * dots;
  // Drag compares this value with a squared distance. For a curve of length 60 with 20 control
  // points and M = 5 it is 60 / 60 / 5 = 0.2.
  data.MaxCountourSegmentLength =
      curveLength / static_cast<float>(3 * data.TotalControlPoints) / static_cast<float>(middle);
  Platform::BezierCurve& curve = *informer_->_contour;
  // Only the fractional part is used, so positions past the end of the curve wrap round to its
  // start: 1.05 is read at 0.05.
  const auto pointAt = [&curve](float f) { return curve.GetPointAt(f - std::floor(f)); };
  const std::int32_t perSegment = 3 * middle;
  data.CountourPoints.reserve(static_cast<std::size_t>(3 * data.TotalControlPoints + 1));
  for (std::int32_t i = 0; i < dots; ++i) {
    const float a = offsets[static_cast<std::size_t>(i)];
    // The last segment runs back to the first dot one turn later. With the last offset at 0.9 and
    // the first at 0.1 it goes from 0.9 to 1.1, not backwards through the whole curve.
    const float b = i + 1 < dots ? offsets[static_cast<std::size_t>(i + 1)] : offsets[0] + 1.0f;
    for (std::int32_t j = 0; j < perSegment; ++j)
      data.CountourPoints.push_back(
          pointAt(a + (b - a) / static_cast<float>(perSegment) * static_cast<float>(j)));
  }
  // Repeats the first sample to close the contour. Because both ends are dot 0, reversing the list
  // keeps dot 0 in front and changes only the direction in which the others are visited.
  data.CountourPoints.push_back(pointAt(offsets[0]));
  if (outline.InvertDrawingDirection())
    std::reverse(data.CountourPoints.begin(), data.CountourPoints.end());
  return data;
}

// A stored number wins. -1 means none is stored, and 0 counts as stored only together with
// NotImportedFromOldVersion. Otherwise the number follows from the parts completed or started so
// far: a level starting at 1 with an increment of 10 and 2 such parts gives 21. The result can
// therefore change until ArrangePoints stores it.
std::int32_t NumbersStickerController::GetStickerStartNumber() {
  const NumbersLevelStickerData& record = Data();
  if (record.StartNumber != -1 && record.StartNumber != 0) return record.StartNumber;
  if (record.StartNumber == 0 && record.NotImportedFromOldVersion) return 0;
  const auto level = CurrentLevel();
  if (!level) return 1;
  const auto data = _initArgs->LevelData();
  const std::int32_t parts = data ? data->GetCompletedOrStartedStickerPartsCount() : 0;
  return level->StartingNumber + parts * level->StartingNumberIncrement;
}

// Builds the control points of one outline and replays the saved marks. It appends to
// _controlPointControllers, so when an outline is already built ResetSticker must run first;
// otherwise list positions no longer match point indices. An unknown or empty outline leaves only
// the segment index and the completion flag reset.
void NumbersStickerController::InitOutline(std::int32_t outlineIndex, std::int32_t startNumber) {
  _currentSegmentIndex = 0;
  _outlineCompletionStarted = false;
  if (outlineIndex < 0 ||
      outlineIndex >= static_cast<std::int32_t>(_outlinePrecalculatedData.size()))
    return;
  const OutlinePrecalculatedData& outline =
      _outlinePrecalculatedData[static_cast<std::size_t>(outlineIndex)];
  const std::int32_t last = outline.TotalControlPoints;
  const std::int32_t middle = Config().ControlMiddlePointCount;
  if (last <= 0) return;
  const auto level = CurrentLevel();
  const bool excludeFirst = level && level->ShowMarkerArrowTip;

  std::vector<std::int32_t> saved = Data().MarkedControlPoints;
  std::vector<std::int32_t> sorted = saved;
  std::sort(sorted.begin(), sorted.end());
  // The end of the first run of consecutive indices gives the segment reached.
  std::int32_t runEnd = sorted.empty() ? 0 : sorted.front();
  // For saved marks 0, 1, 2, 3, 7 the run ends at 3. The stray 7 stays marked but does not count
  // towards the segment reached.
  for (std::size_t i = 0; i + 1 < sorted.size() && sorted[i + 1] == sorted[i] + 1; ++i)
    runEnd = sorted[i + 1];
  // Every point up to the closing one marked: the outline was fully traced before the app
  // stopped, which is not a list that fails to fit the outline.
  const bool fullyTraced = !sorted.empty() && sorted.front() == 0 && runEnd == last;
  if (!saved.empty() && !Data().Completed && !fullyTraced &&
      std::any_of(saved.begin(), saved.end(), [last](std::int32_t i) { return i > last - 1; })) {
    // The closing point is marked although the run has a gap, so the whole last segment is given
    // back. With 20 as the last index and M = 5, marks from 15 upward are dropped; the run can
    // then end at 14 at most, which resumes in segment 2. The sorted copy and the run end must be
    // computed again from the shortened list.
    std::erase_if(saved, [&](std::int32_t i) { return i >= last - middle; });
    Data().MarkedControlPoints = saved;
    FlushData();
    sorted = saved;
    std::sort(sorted.begin(), sorted.end());
    runEnd = sorted.empty() ? 0 : sorted.front();
    for (std::size_t i = 0; i + 1 < sorted.size() && sorted[i + 1] == sorted[i] + 1; ++i)
      runEnd = sorted[i + 1];
  }

  _maxContourSegmentLenght = outline.MaxCountourSegmentLength;
  _contourPoints = outline.CountourPoints;

  NumbersGeneralConfig general = _initArgs->Config();
  const Ref<Platform::GameObject> dotTemplate = AssetProvider::Get(general.ControlPointPrefab);
  const Platform::Vector2 size = Config().ActiveAreaSize;
  // The loop includes the closing point, which lies on the same spot as dot 0 but keeps its own
  // index. There are thus M × dots + 1 controllers, and the last segment can be tested up to its
  // end like the others.
  for (std::int32_t i = 0; i <= last; ++i) {
    const std::int32_t label =
        StickerOutlineConfig::GetNumberByIndex(i / middle, startNumber, excludeFirst);
    const std::size_t at = static_cast<std::size_t>(3 * i);
    Vector3 direction = i < last ? _contourPoints[at + 3] - _contourPoints[at]
                                 : _contourPoints[at] - _contourPoints[at - 3];
    // Two coinciding samples would give a direction of zero length, so they are not normalized.
    direction =
        direction.Magnitude() > kDirectionEpsilon ? direction.Normalized() : Vector3::Zero();
    auto point = ControlPointController::CreateFromTemplate(
        i, 3 * i, _contourPoints[at], dotTemplate, i == last, Config(), informer_->_drawingPanel,
        label, {direction.x, direction.y}, size, excludeFirst);
    // With the arrow tip, dot 0 counts as reached from the beginning. The arrow aims at sample 6,
    // two control points ahead; the index is capped for a contour with fewer samples, such as one
    // dot with M = 1, which has only 4.
    if (i == 0 && excludeFirst) {
      point->SetState(DrawPointState::Marked);
      point->SetDirectionAndEnableArrow(
          _contourPoints[std::min<std::size_t>(6, _contourPoints.size() - 1)]);
    } else {
      point->SetState(DrawPointState::NotMarked);
    }
    // Position in the list equals the point's index. AddPointAndCheck and the restore below rely
    // on this when they index the list directly.
    _controlPointControllers.push_back(std::move(point));
  }

  // Saved progress holds only point indices, not the strokes drawn, so one substitute stroke is
  // built from the marked positions and sent through the same arranging step as a real one.
  if (!saved.empty()) {
    _currentDrawingState = std::make_shared<DrawingState>(
        Ref<Platform::ParticleSystem>{}, 0,
        Color32(level ? level->LevelSettings.DrawingColor : Color::White()));
    if (_drawingParticleSystem) {
      const auto copy = Platform::Object::Instantiate(_drawingParticleSystem->GameObject());
      copy->SetName("DrawLine");
      copy->Transform()->SetParent(informer_->_drawingPanel, true);
      _currentDrawingState->DrawingLine = copy->GetComponent<Platform::ParticleSystem>();
    }
    // The substitute stroke is closed from the outset; otherwise a drag event could extend it.
    _drawingStateEnded = true;
    for (const std::int32_t index : saved) {
      // An index that does not fit this outline ends the restore there, and the marks after it are
      // not replayed.
      if (index < 0 || index > last) break;
      const auto& point = _controlPointControllers[static_cast<std::size_t>(index)];
      point->SetState(DrawPointState::Marked);
      _currentDrawingState->MarkedControlPoints.push_back(point);
      for (int copy = 0; copy < kRestoredPointCopies; ++copy)
        _currentDrawingState->AddPoint(point->Position());
    }
    // With M = 5 and a run ending at 12 this gives 2, so dots 0 to 2 are reached and tracing goes
    // on in segment 2. It must be set before ArrangePoints, which spreads the line by finished
    // segments.
    _currentSegmentIndex = std::clamp(runEnd / middle, 0, DotCount());
    ArrangePoints(0.0f);
    const bool completed = Data().Completed;
    // A fully traced last outline restored without its completion completes now, as a
    // completed sticker restores.
    if (completed || (fullyTraced && outlineIndex + 1 >= OutlineCount())) {
      CompleteStickerIfNeeded(0.0f);
      OnLevelCompletedPreviousTime();
    } else if (fullyTraced) {
      CompleteStickerIfNeeded(0.0f);
    }
  }

  HideControlPointsAndArrow(0.0f);
  UpdateControlPointVisualStates(0.0f, excludeFirst);
}

// Until a start number is stored, this sticker's labels depend on progress elsewhere in the level
// and may be out of date. The outline is then rebuilt with the current number. The test mirrors
// the one in GetStickerStartNumber, so a sticker with a stored number is left alone.
void NumbersStickerController::ReinitIfNeeded() {
  const NumbersLevelStickerData& record = Data();
  const bool fixed =
      record.StartNumber != -1 && (record.StartNumber != 0 || record.NotImportedFromOldVersion);
  if (fixed || !CurrentOutline()) return;
  ResetSticker();
  InitOutline(_completedCount, GetStickerStartNumber());
  HideControlPointsAndArrow(0.0f);
}

// Clears everything tied to one outline while leaving _completedCount and the saved record
// untouched.
void NumbersStickerController::ResetSticker() {
  _currentSegmentIndex = 0;
  for (const auto& stroke : _drawingStates) {
    if (!stroke->DrawingLine) continue;
    if (auto renderer = stroke->DrawingLine->GetComponent<Platform::ParticleSystemRenderer>())
      renderer->SetEnabled(false);
  }
  // Emptied before the tween is killed below: its kill handler walks this list, and now finds
  // nothing to move.
  _drawPoints.clear();
  _drawingStates.clear();
  _currentDrawingState = nullptr;
  _drawingStateEnded = true;
  TweenUtil::KillAndClear(_arrangePointsTween);
  for (const auto& point : _controlPointControllers) point->Destroy();
  _controlPointControllers.clear();
}

void NumbersStickerController::OnLevelCompletedPreviousTime() {
  LogUtil::Log(LogUtil::Colored("OnLevelCompletedPrevTime", Quarn::Colors::red));
  if (informer_ && informer_->_background) informer_->_background->SetActive(false);
}

// ---- level controller calls --------------------------------------------------------------------

void NumbersStickerController::OnLevelStarted() {
  if (!informer_) return;
  for (auto& delayed : informer_->_onLevelStarted) delayed.Invoke();
}

void NumbersStickerController::OnLevelContinued() {
  if (!informer_) return;
  for (auto& delayed : informer_->_onLevelContinued) delayed.Invoke();
}

// Matches the animator's state tags to the two callbacks and keeps the subscriptions for Close or
// the destructor to dispose. Without a view, a background or an animator nothing is subscribed and
// neither callback is ever called, so a caller must not depend on them.
void NumbersStickerController::AssignOnShowBackgroundHandler(Base::Action<> onBeginShow,
                                                             Base::Action<> onShown) {
  if (!informer_ || !informer_->_background) return;
  const auto animator = informer_->_background->GetComponentInChildren<Platform::Animator>();
  if (!animator) return;
  for (const auto& behaviour :
       animator->GetBehaviours<Lib::Animation::AnimatorStateReactorBehaviour>()) {
    const std::string tag = behaviour->Tag().value_or("");
    if (tag == "Show" && onBeginShow) {
      _backgroundSubscriptions.push_back(
          behaviour->InRange().Subscribe([onBeginShow](const auto&) { onBeginShow(); }));
    } else if (tag == "Shown" && onShown) {
      _backgroundSubscriptions.push_back(
          behaviour->InRange().Subscribe([onShown](const auto&) { onShown(); }));
    }
  }
}

// Prefers the zoom area saved by Init, then the measured paper mesh. If neither is available, or
// measuring throws, the result is a box of zero size at the sticker's position.
Platform::Bounds NumbersStickerController::GetBounds() const {
  if (_zoomAreaBounds) return *_zoomAreaBounds;
  if (informer_ && informer_->_paperMeshFilter) {
    try {
      return Extensions::GetBounds(informer_->_paperMeshFilter->GameObject(), false, false);
    } catch (const Base::Exception& error) {
      LogUtil::LogError(std::string("The number sticker's paper has no bounds: ") + error.what());
    }
  }
  return {GetInformerPosition(), Vector3::Zero()};
}

Platform::Vector3 NumbersStickerController::GetInformerPosition() const {
  if (!informer_) return {};
  if (informer_->_visualGameObject) return informer_->_visualGameObject->Transform()->Position();
  return informer_->Transform()->Position();
}

// Remembers the scale for strokes and dots that come later. Only strokes already laid on the
// contour are redrawn here; one still being drawn picks the value up at its next accepted drag
// point.
void NumbersStickerController::Scale(float scale) {
  _scale = scale;
  for (const auto& point : _controlPointControllers) point->Scale(scale);
  for (const auto& line : _countourLineRenderers)
    if (line) line->SetWidthMultiplier(0.15f * scale);
  if (_highlightLineRenderer) _highlightLineRenderer->SetWidthMultiplier(0.15f * scale);
  for (const auto& stroke : _drawingStates) stroke->Draw(scale);
}

void NumbersStickerController::SetMaximized(bool maximized) {
  // Set before the hand routine starts, because the routine checks the flag and removes the hand
  // if the sticker has been minimized in the meantime.
  _isMaximized = maximized;
  if (!maximized) {
    DestroyMoveHand();
    return;
  }
  const auto level = CurrentLevel();
  if (!informer_ || !level || !level->ShowHandTip || HasFirstSegmentCompleted()) return;
  DestroyMoveHand();
  _showHandRoutine = informer_->StartCoroutine(ShowMoveHandRoutine(Self()));
}

// The callback given to Init takes precedence; this sticker's own progress is asked only when
// there is none.
bool NumbersStickerController::HasFirstSegmentCompleted() const {
  return _hasCompletedFirstSegment ? _hasCompletedFirstSegment() : HasCompletedFirstSegment();
}

// Moves the hint hand along the first segment until that segment is completed or the sticker is
// minimized or gone. It takes only a weak pointer and never keeps a locked one across a wait, so a
// sleeping routine does not hold the controller alive. After each wait the state has to be checked
// again.
Platform::Routine NumbersStickerController::ShowMoveHandRoutine(
    std::weak_ptr<NumbersStickerController> weak) {
  co_await Platform::EndOfFrame{};
  {
    auto sticker = weak.lock();
    if (!sticker || !sticker->informer_ || sticker->_contourPoints.empty()) co_return;
    TemplateReference handReference = sticker->_initArgs->Config().MoveHandPrefab;
    const Ref<Platform::GameObject> handTemplate = AssetProvider::Get(handReference);
    if (!handTemplate) co_return;
    sticker->RemoveMoveHandObject();
    sticker->_moveHand =
        Platform::Object::Instantiate(handTemplate, sticker->informer_->Transform());
    const auto hand = sticker->_moveHand->Transform();
    if (hand->ChildCount() > 0) {
      const float s = 0.4f * sticker->_scale;
      hand->GetChild(0)->SetLocalScale({s, s, s});
    }
    hand->SetPosition(sticker->_contourPoints.front());
    if (!sticker->_isMaximized) {
      sticker->RemoveMoveHandObject();
      co_return;
    }
    sticker->_moveHand->SetActive(true);
  }
  while (true) {
    // With M = 5 a pass has 15 samples at 0.02 seconds each, about 0.3 seconds. If the sticker is
    // already gone the count stays 0, and the block after the loop ends the routine.
    std::int32_t samples = 0;
    if (auto sticker = weak.lock()) samples = 3 * sticker->Config().ControlMiddlePointCount;
    for (std::int32_t i = 0; i < samples; ++i) {
      auto sticker = weak.lock();
      if (!sticker) co_return;
      // Removing the hand also clears _moveHand, so the next check ends the routine.
      if (sticker->HasFirstSegmentCompleted()) sticker->RemoveMoveHandObject();
      if (!sticker->_moveHand) co_return;
      const auto at = static_cast<std::size_t>(i);
      if (at < sticker->_contourPoints.size())
        sticker->_moveHand->Transform()->SetPosition(sticker->_contourPoints[at]);
      // Released before waiting; otherwise this local would own the sticker throughout the pause.
      sticker.reset();
      co_await Platform::WaitSeconds{0.02f};
    }
    {
      auto sticker = weak.lock();
      if (!sticker) co_return;
      if (sticker->HasFirstSegmentCompleted()) sticker->RemoveMoveHandObject();
      if (!sticker->_moveHand) co_return;
      sticker->_moveHand->SetActive(false);
    }
    co_await Platform::WaitSeconds{3.0f};
    auto sticker = weak.lock();
    if (!sticker || !sticker->_moveHand || !sticker->_isMaximized) co_return;
    sticker->_moveHand->SetActive(true);
  }
}

void NumbersStickerController::RemoveMoveHandObject() {
  if (!_moveHand) return;
  _moveHand->SetActive(false);
  Platform::Object::Destroy(_moveHand);
  _moveHand = nullptr;
}

// Stops the routine as well as removing the hand. The handle is reset so that a later call does
// not try to stop the same routine again.
void NumbersStickerController::DestroyMoveHand() {
  RemoveMoveHandObject();
  if (_showHandRoutine.IsRunning() && informer_) informer_->StopCoroutine(_showHandRoutine);
  _showHandRoutine = {};
}

void NumbersStickerController::ShowControlPointsAndArrow(float duration) {
  // Written as i + 1 < size, which skips the closing point and also holds for an empty list, where
  // size - 1 would wrap round.
  for (std::size_t i = 0; i + 1 < _controlPointControllers.size(); ++i)
    _controlPointControllers[i]->Show(duration);
  const auto level = CurrentLevel();
  if (_completed || !level || !level->ShowLines) return;
  // An existing highlight is removed first, so repeated calls, one after each finished segment, do
  // not pile up lines.
  HideHighlightRenderer();
  if (level->ShowMovingTipLine) ShowHighlightRenderer();
}

void NumbersStickerController::HideControlPointsAndArrow(float duration) {
  for (std::size_t i = 0; i + 1 < _controlPointControllers.size(); ++i)
    _controlPointControllers[i]->Hide(duration);
  HideHighlightRenderer();
}

void NumbersStickerController::OnLevelCompleted() {
  if (!informer_) return;
  for (auto& delayed : informer_->_onCompleted) delayed.Invoke();
  if (!informer_->_visualGameObject) return;
  informer_->_visualGameObject->SetActive(true);
  Extensions::SetAnimatorTriggerInChildren(informer_->_visualGameObject, "Completed");
}

// Ends pending work before the controller is destroyed. Killing the tweens that target the view
// also cancels the delayed start of the next outline, the delayed finish and a second spoken
// number.
void NumbersStickerController::Close() {
  DestroyMoveHand();
  TweenUtil::KillAndClear(_showShowStickerMaskTween);
  TweenUtil::KillAndClear(_flyParticlesTween);
  TweenUtil::KillAndClear(_stopDrawingSoundTween);
  // The waits of the completion and of the spoken numbers are tied to the view.
  if (informer_) Platform::Tweens::Kill(informer_);
  for (auto& subscription : _backgroundSubscriptions) subscription.Dispose();
  _backgroundSubscriptions.clear();
  Destroy();
}

// Returns a reference that callers change in place and then save with FlushData. Without level
// data they get a shared blank record that is reset at each call, so a value written to it is gone
// the next time it is asked for.
NumbersLevelStickerData& NumbersStickerController::Data() {
  static NumbersLevelStickerData none;
  const auto data = _initArgs ? _initArgs->LevelData() : nullptr;
  if (!data) {
    none = {};
    none.StickerId = _levelObject.ID;
    return none;
  }
  return data->Item(_levelObject.ID);
}

Platform::Ref<NumbersLevel> NumbersStickerController::CurrentLevel() const {
  return _initArgs ? _initArgs->Level().As<NumbersLevel>() : nullptr;
}

const NumbersGameConfig& NumbersStickerController::Config() const {
  static const NumbersGameConfig defaults;
  return _initArgs ? _initArgs->DifficultySetSetting().GameConfig : defaults;
}

std::int32_t NumbersStickerController::OutlineCount() const {
  return informer_ ? static_cast<std::int32_t>(informer_->_stickerOulines.size()) : 0;
}

// Null once the last outline is completed, since _completedCount then equals the number of
// outlines. DotCount becomes 0 with it, which keeps BeginDragDrawPoint and CompleteStickerIfNeeded
// from acting again.
const StickerOutlineConfig* NumbersStickerController::CurrentOutline() const {
  if (!informer_ || _completedCount < 0 || _completedCount >= OutlineCount()) return nullptr;
  if (static_cast<std::size_t>(_completedCount) >= _outlinePrecalculatedData.size()) return nullptr;
  if (_outlinePrecalculatedData[static_cast<std::size_t>(_completedCount)].TotalControlPoints <= 0)
    return nullptr;
  return &informer_->_stickerOulines[static_cast<std::size_t>(_completedCount)];
}

std::int32_t NumbersStickerController::DotCount() const {
  const StickerOutlineConfig* outline = CurrentOutline();
  return outline ? static_cast<std::int32_t>(outline->ControlPointOffsets().size()) : 0;
}

void NumbersStickerController::FlushData() {
  if (_initArgs) _initArgs->FlushLevelData();
}

// ---- dots --------------------------------------------------------------------------------------

void NumbersStickerController::UpdateControlPointVisualStates(float duration, bool excludeFirst) {
  const std::int32_t middle = Config().ControlMiddlePointCount;
  const std::int32_t dots = DotCount();
  for (const auto& point : _controlPointControllers) {
    const std::int32_t index = point->Index();
    // Middle points have no view to fade, so their state switches at once and follows their own
    // mark, not the segment index.
    if (index % middle != 0) {
      point->SetVisualState(point->State() == DrawPointState::Marked
                                ? ControlPointVisualState::Active
                                : ControlPointVisualState::NotActive,
                            0.0f);
      continue;
    }
    const std::int32_t dot = index / middle;
    // The closing point has dot number equal to the dot count and is left as it is.
    if (dot >= dots) continue;
    // Finishing segment s reaches dot s + 1, so every dot up to the current segment index is
    // active. At index 2, dots 0, 1 and 2 are active, except that dot 0 keeps the start look when
    // the arrow tip is used.
    const ControlPointVisualState state = dot == 0 && excludeFirst ? ControlPointVisualState::Start
                                          : dot <= _currentSegmentIndex
                                              ? ControlPointVisualState::Active
                                              : ControlPointVisualState::NotActive;
    point->SetVisualState(state, duration);
  }
}

// ---- input -------------------------------------------------------------------------------------

Platform::Vector3 NumbersStickerController::ScreenToWorld(
    const Platform::PointerEventData& data) const {
  const Platform::Vector2 screen = data.Position();
  Ref<Platform::Camera> camera = _numbersCamera ? _numbersCamera : Platform::Camera::Main();
  Vector3 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f})
                         : Vector3{screen.x, screen.y, 0.0f};
  // Puts all pointer positions on one plane, so that distances within a stroke depend on x and y
  // alone. SqrDistance does count z when comparing them with other points.
  world.z = 1.0f;
  return world;
}

void NumbersStickerController::OnPointerClicked(const Platform::PointerEventData&) {
  if (_isMaximized || _completed || !_clickEnabled) return;
  if (_onClick) _onClick(*this);
}

void NumbersStickerController::BeginDragDrawPoint(const Platform::PointerEventData& data) {
  // Pointer ids from 1 upward are ignored here, in Drag and in EndDrag, so that a second finger
  // cannot bend or end the stroke of the first.
  if (!_drawingEnabled || _completed || data.PointerId() >= 1 || !CurrentOutline()) return;
  const auto level = CurrentLevel();
  Ref<Platform::ParticleSystem> line;
  if (_drawingParticleSystem) {
    const auto copy = Platform::Object::Instantiate(_drawingParticleSystem->GameObject());
    copy->SetName("DrawLine");
    copy->Transform()->SetParent(informer_->_drawingPanel, true);
    line = copy->GetComponent<Platform::ParticleSystem>();
  }
  // The segment at the start of the stroke is kept, because EndDrag returns to it if the stroke
  // marks nothing.
  _currentDrawingState = std::make_shared<DrawingState>(
      line, _currentSegmentIndex,
      Color32(level ? level->LevelSettings.DrawingColor : Color::White()));
  _drawingStateEnded = false;
  // Added directly because Drag reads the last point of the stroke and needs one to exist.
  _currentDrawingState->AddPoint(ScreenToWorld(data));
  Drag(data);
}

void NumbersStickerController::Drag(const Platform::PointerEventData& data) {
  if (!_drawingEnabled || data.PointerId() >= 1 || !_currentDrawingState || _drawingStateEnded)
    return;
  const Vector3 p = ScreenToWorld(data);
  const Vector3 q = _currentDrawingState->Points.back();
  const float d2 = SqrDistance(q, p);
  // Compared with the squared distance. Movements below it are dropped without moving the
  // reference point, so slow dragging still adds a point once enough distance has built up.
  if (d2 < Config().MinContourSegmentLength) return;
  if (d2 > _maxContourSegmentLenght && _maxContourSegmentLenght > 0.0f) {
    // A fast drag is cut into steps so that it cannot jump over a control point's area. With a
    // squared distance of 0.08 and a limit of 0.01, the root of 8 is about 2.83, so k = 3 and two
    // extra points go in at one and two thirds of the way.
    const int k = static_cast<int>(std::ceil(std::sqrt(d2 / _maxContourSegmentLenght)));
    for (int i = 1; i < k; ++i)
      AddPointAndCheck(q + (p - q) * (static_cast<float>(i) / static_cast<float>(k)));
  }
  AddPointAndCheck(p);
  _currentDrawingState->Draw(_scale);

  if (!_drawingAudioSource) return;
  if (!_drawingAudioSource->IsPlaying()) _drawingAudioSource->Play();
  // Each accepted movement restarts the countdown, so the sound stops only after the pointer has
  // rested for the whole delay.
  TweenUtil::KillAndClear(_stopDrawingSoundTween);
  const Ref<Platform::AudioSource> source = _drawingAudioSource;
  _stopDrawingSoundTween = Platform::Tweens::DelayedCall(kStopDrawingSoundDelay, [source] {
                             if (source) source->Stop();
                           }).SetTarget(source);
}

// Records one point of the current stroke, marks the control points it touches and closes the
// segment once enough are marked. A stroke must be open, and a point can finish at most one
// segment.
void NumbersStickerController::AddPointAndCheck(const Platform::Vector3& point) {
  DrawingState& stroke = *_currentDrawingState;
  const NumbersGameConfig& config = Config();
  const std::int32_t dots = DotCount();
  const std::int32_t middle = config.ControlMiddlePointCount;
  if (_currentSegmentIndex != dots && stroke.MarkedControlPoints.empty() && !stroke.OnContour &&
      AnySampleCloserThan(_contourPoints, point, config.SqrtEpsilon))
    stroke.OnContour = true;
  stroke.AddPoint(point);
  // A broken stroke keeps growing on screen but marks nothing more.
  if (stroke.DrawIsBroken() || _completed || _currentSegmentIndex >= dots) return;

  const std::int32_t s = _currentSegmentIndex;
  // Only the current segment is tested, with both end dots included, so later dots cannot be
  // reached out of order. For s = 2 and M = 5 these are points 10 to 15.
  const std::int32_t first = s * middle, end = (s + 1) * middle;
  int count = 0;
  bool endReached = false;
  for (std::int32_t i = first; i <= end; ++i) {
    const auto& controlPoint = _controlPointControllers[static_cast<std::size_t>(i)];
    if (controlPoint->State() == DrawPointState::NotMarked && controlPoint->IsPointInArea(point)) {
      controlPoint->SetState(DrawPointState::Marked);
      stroke.MarkedControlPoints.push_back(controlPoint);
    }
    // Marks left by earlier strokes count too, so a segment may be finished in several attempts.
    if (controlPoint->State() == DrawPointState::Marked) {
      ++count;
      if (i >= end - 2) endReached = true;
    }
  }

  // Needs both a mark among the last three points of the segment and enough marks overall. With M
  // = 10 and a share of 0.5, five marks suffice. The last segment is excused from the first
  // condition and closes on the count alone.
  if ((endReached || s == dots - 1) &&
      static_cast<float>(count) >= config.AccuracyFillPercentage * static_cast<float>(middle)) {
    // Points the player skipped are marked as well and credited to this stroke, so the saved marks
    // form an unbroken run and the restore finds the segment finished.
    for (std::int32_t i = s; i <= end; ++i) {
      const auto& controlPoint = _controlPointControllers[static_cast<std::size_t>(i)];
      if (controlPoint->State() == DrawPointState::Marked) continue;
      controlPoint->SetState(DrawPointState::Marked);
      stroke.MarkedControlPoints.push_back(controlPoint);
    }
    // Must change before the visual states are updated below, since they are derived from it.
    _currentSegmentIndex = s + 1;
    const auto level = CurrentLevel();
    const bool excludeFirst = level && level->ShowMarkerArrowTip;
    if (s + 1 < dots) {
      const auto& bundle = _initArgs->NumbersContentBundleConfig();
      if (bundle && _numbersAudioSource) {
        AudioReference sound = bundle->ControlPointCompletedSound;
        if (const auto clip = AssetProvider::Get(sound)) _numbersAudioSource->PlayOneShot(clip);
      }
      SpeakNumber(
          StickerOutlineConfig::GetNumberByIndex(s + 1, GetStickerStartNumber(), excludeFirst));
      ShowControlPointsAndArrow(kShowDotsDuration);
    }
    UpdateControlPointVisualStates(config.ControlPointFadeDuration, excludeFirst);
  }

  // A stroke can break only after it has come within SqrtEpsilon of the contour. Leaving is judged
  // by a separate limit, and a stroke that never touched the contour is not treated as a mistake.
  if (stroke.OnContour &&
      !AnySampleCloserThan(_contourPoints, point, config.MistakeSqrDistanceCriteria))
    stroke.SetDrawIsBroken(true);
}

// Numbers start at 1 while the sounds start at index 0, so 3 uses entry 2; numbers below 1 or
// beyond the list stay silent. With exactly two languages the second follows when the first clip
// ends, or plays immediately if the first has no clip. With any other count only the first
// language is spoken.
void NumbersStickerController::SpeakNumber(std::int32_t number) {
  const auto& bundle = _initArgs->NumbersContentBundleConfig();
  const std::vector<std::string>& languages = _initArgs->Languages();
  if (number < 1 || !bundle || !_numbersAudioSource || languages.empty()) return;
  const auto clipOf = [&](const std::string& language) -> Ref<Platform::AudioClip> {
    const NumbersContentLocalizedSounds* sounds = bundle->GetLocalizedSounds(language);
    const auto at = static_cast<std::size_t>(number - 1);
    if (!sounds || at >= sounds->NumberSounds.size()) return nullptr;
    AudioReference reference = sounds->NumberSounds[at];
    return AssetProvider::Get(reference);
  };
  float delay = 0.0f;
  if (const auto first = clipOf(languages[0])) {
    _numbersAudioSource->PlayOneShot(first);
    delay = first->Length();
  }
  if (languages.size() != 2) return;
  const auto second = clipOf(languages[1]);
  if (!second) return;
  if (delay <= 0.0f) {
    _numbersAudioSource->PlayOneShot(second);
    return;
  }
  const Ref<Platform::AudioSource> source = _numbersAudioSource;
  // Tied to the view so that Close can cancel a number still waiting to be spoken.
  Platform::Tweens::DelayedCall(delay, [source, second] {
    if (source && second) source->PlayOneShot(second);
  }).SetTarget(informer_);
}

void NumbersStickerController::EndDrag(const Platform::PointerEventData& data) {
  if (!_drawingEnabled || _completed || data.PointerId() > 0 || !_currentDrawingState ||
      _drawingStateEnded)
    return;
  _drawingStateEnded = true;
  const NumbersGameConfig& config = Config();
  const auto level = CurrentLevel();
  const bool excludeFirst = level && level->ShowMarkerArrowTip;
  if (_currentDrawingState->MarkedControlPoints.empty()) {
    // A segment can close purely on marks that existed before this stroke. If the stroke added
    // none of its own, that advance is taken back.
    _currentSegmentIndex = _currentDrawingState->StartSegmentIndex;
    UpdateControlPointVisualStates(config.ControlPointFadeDuration, excludeFirst);
    FadeOutStroke(_currentDrawingState);
  } else {
    ArrangePoints(config.LineArrangeDuration);
  }
  // Runs after the stroke has been laid and saved, so points marked here enter the saved list only
  // with the next ArrangePoints.
  MarkNearestPoints();
  CompleteStickerIfNeeded(config.FadeDuration);
}

// Such a stroke was never added to _drawingStates. The tween holds it by shared pointer, so it can
// finish fading while a new stroke is already being drawn, and its line object is destroyed at the
// end.
void NumbersStickerController::FadeOutStroke(const std::shared_ptr<DrawingState>& stroke) {
  const Ref<Platform::ParticleSystem> line = stroke->DrawingLine;
  if (!line) return;
  const float scale = _scale;
  Platform::Tweens::To(
      [stroke, scale](float alpha) {
        // Fades a copy of the colours each time, leaving the stroke's own colours as they were.
        std::vector<Color32> colors = stroke->Colors;
        const auto a = Color32(Color{0, 0, 0, alpha}).a;
        for (Color32& color : colors) color.a = a;
        WriteParticles(stroke->DrawingLine, stroke->Points, colors, scale);
      },
      1.0f, 0.0f, Config().FadeDuration)
      .SetTarget(line)
      .OnComplete([line] {
        if (line) Platform::Object::Destroy(line->GameObject());
      });
}

// ---- laying strokes onto the contour -----------------------------------------------------------

void NumbersStickerController::MarkNearestPoints() {
  // Marks points where the contour passes close to a part already traced. An unmarked point
  // qualifies if a marked one lies nearer than the widest gap between neighbours yet is at least M
  // indices away. Without the index condition every neighbour of a mark would qualify. The closing
  // point shares its position with dot 0, so marking dot 0 marks it as well.
  const std::int32_t middle = Config().ControlMiddlePointCount;
  const std::size_t n = _controlPointControllers.size();
  float g = 0.0f;
  for (std::size_t i = 1; i < n; ++i)
    g = std::max(g, SqrDistance(_controlPointControllers[i - 1]->Position(),
                                _controlPointControllers[i]->Position()));
  // The marks are copied first and only the copy is consulted, so a point marked here cannot pass
  // its mark on to others in the same run.
  std::vector<bool> before(n);
  for (std::size_t i = 0; i < n; ++i)
    before[i] = _controlPointControllers[i]->State() == DrawPointState::Marked;
  for (std::size_t j = 0; j < n; ++j) {
    if (before[j]) continue;
    for (std::size_t i = 0; i < n; ++i) {
      const auto gap = static_cast<std::int32_t>(i > j ? i - j : j - i);
      if (!before[i] || gap < middle) continue;
      if (SqrDistance(_controlPointControllers[i]->Position(),
                      _controlPointControllers[j]->Position()) < g) {
        _controlPointControllers[j]->SetState(DrawPointState::Marked);
        break;
      }
    }
  }
}

// Assigns the points of the current stroke to the marked control points, spreads all strokes of
// the outline along the contour, starts the tween that moves them there and saves the marks.
// InitOutline also uses it, with duration 0, to restore.
void NumbersStickerController::ArrangePoints(float duration) {
  // Killed first so that its kill handler sets the start of every point to where it now stands.
  // The new tween then goes on from there without a jump.
  TweenUtil::KillAndClear(_arrangePointsTween);
  if (!_currentDrawingState) return;
  const auto stroke = _currentDrawingState;
  _drawingStates.push_back(stroke);
  const auto level = CurrentLevel();
  const Color contourColor = level ? level->LevelSettings.DrawCountourColor : Color::White();

  std::vector<std::shared_ptr<ControlPointController>> marked = stroke->MarkedControlPoints;
  std::stable_sort(marked.begin(), marked.end(),
                   [](const auto& a, const auto& b) { return a->Index() < b->Index(); });
  if (!marked.empty()) {
    for (std::size_t k = 0; k < stroke->Points.size(); ++k) {
      const Vector3& point = stroke->Points[k];
      std::size_t nearest = 0;
      // A strict comparison over points sorted by index gives a tie to the lower index. A stroke
      // point equally near dot 0 and the closing point belongs to dot 0.
      for (std::size_t c = 1; c < marked.size(); ++c)
        if (SqrDistance(point, marked[c]->Position()) <
            SqrDistance(point, marked[nearest]->Position()))
          nearest = c;
      DrawPoint drawPoint;
      // Entries are never removed one by one, so the list size gives a unique, rising number. The
      // sort below uses it to keep points of the same control point in drawing order.
      drawPoint.Index = static_cast<std::int32_t>(_drawPoints.size());
      drawPoint.State = stroke;
      drawPoint.IndexInDrawingState = static_cast<std::int32_t>(k);
      drawPoint.AttachedControlPointIndex = marked[nearest]->Index();
      drawPoint.StartPosition = point;
      drawPoint.FinishPosition = marked[nearest]->Position();
      drawPoint.StartColor = stroke->Colors[k];
      drawPoint.FinishColor = contourColor;
      _drawPoints.push_back(std::move(drawPoint));
    }
  }
  std::sort(_drawPoints.begin(), _drawPoints.end(), [](const DrawPoint& a, const DrawPoint& b) {
    return a.AttachedControlPointIndex != b.AttachedControlPointIndex
               ? a.AttachedControlPointIndex < b.AttachedControlPointIndex
               : a.Index < b.Index;
  });

  // Spread each group evenly over its stretch of contour samples.
  const std::int32_t middle = Config().ControlMiddlePointCount;
  const std::size_t total = _drawPoints.size();
  // Places a group evenly from sample s0 up to but not including s1, which belongs to the next
  // group. Four points between samples 0 and 15 land on 0, 3, 7 and 11.
  const auto spread = [&](std::size_t from, std::size_t count, std::int32_t s0, std::int32_t s1) {
    for (std::size_t k = 0; k < count; ++k) {
      const auto sample =
          s0 + static_cast<std::int32_t>(k) * (s1 - s0) / static_cast<std::int32_t>(count);
      const auto at = static_cast<std::size_t>(std::clamp<std::int32_t>(
          sample, 0, static_cast<std::int32_t>(_contourPoints.size()) - 1));
      if (!_contourPoints.empty()) _drawPoints[from + k].FinishPosition = _contourPoints[at];
    }
  };
  const auto contourIndexOf = [&](std::int32_t index) {
    const auto at = static_cast<std::size_t>(std::clamp<std::int32_t>(
        index, 0, static_cast<std::int32_t>(_controlPointControllers.size()) - 1));
    return _controlPointControllers[at]->CountourPointIndex();
  };
  std::size_t a = 0;
  // In a finished segment all points share its whole stretch, so uneven drawing turns into an even
  // line. The list is sorted by control point, so each segment's points lie together starting at
  // a.
  for (std::int32_t i = 0; i < _currentSegmentIndex && !_controlPointControllers.empty(); ++i) {
    std::size_t j = 0;
    while (a + j < total && _drawPoints[a + j].AttachedControlPointIndex < (i + 1) * middle) ++j;
    if (j > 0) spread(a, j, contourIndexOf(i * middle), contourIndexOf((i + 1) * middle));
    a += j;
  }
  const auto lastPoint = static_cast<std::int32_t>(_controlPointControllers.size()) - 1;
  // Beyond the finished segments each control point spreads only its own points, up to the next
  // control point, so stretches not yet traced stay empty. At the closing point both ends are the
  // same sample and the points gather there.
  while (a < total) {
    const std::int32_t c = _drawPoints[a].AttachedControlPointIndex;
    std::size_t m = 0;
    while (a + m < total && _drawPoints[a + m].AttachedControlPointIndex == c) ++m;
    spread(a, m, contourIndexOf(c), contourIndexOf(c >= lastPoint ? c : c + 1));
    a += m;
  }

  const auto self = Self();
  // Writes back through the index remembered for each point. This holds because strokes in
  // _drawingStates receive no further points.
  const auto place = [](DrawPoint& p, float t) {
    p.State->Points[static_cast<std::size_t>(p.IndexInDrawingState)] =
        Vector3::LerpUnclamped(p.StartPosition, p.FinishPosition, t);
    p.State->Colors[static_cast<std::size_t>(p.IndexInDrawingState)] =
        Lerp8(p.StartColor, p.FinishColor, t);
  };
  _arrangePointsTween =
      Platform::Tweens::To(
          [self, place](float value) {
            auto sticker = self.lock();
            if (!sticker) return;
            sticker->_arrangePointsTweenTime = value;
            // Keeps the colour blend within byte range and the points between their start and
            // finish.
            const float t = std::clamp(value, 0.0f, 1.0f);
            for (DrawPoint& p : sticker->_drawPoints) place(p, t);
            for (const auto& drawn : sticker->_drawingStates) drawn->Draw(sticker->_scale);
          },
          0.0f, 1.0f, duration)
          .SetTarget(informer_)
          .OnComplete([self] {
            auto sticker = self.lock();
            if (!sticker) return;
            // The finish becomes the new start, so a later arrangement begins from the resting
            // position.
            for (DrawPoint& p : sticker->_drawPoints) {
              p.StartPosition = p.FinishPosition;
              p.StartColor = p.FinishColor;
            }
            sticker->_arrangePointsTween = nullptr;
          })
          .OnKill([self] {
            auto sticker = self.lock();
            if (!sticker) return;
            // A point on its way from 0 to 10 when the tween is killed at 0.3 gets 3 as its new
            // start. If the handler runs after completion, start and finish are already equal and
            // only the stored time is reset.
            const float t = std::clamp(sticker->_arrangePointsTweenTime, 0.0f, 1.0f);
            for (DrawPoint& p : sticker->_drawPoints) {
              p.StartPosition = Vector3::LerpUnclamped(p.StartPosition, p.FinishPosition, t);
              p.StartColor = Lerp8(p.StartColor, p.FinishColor, t);
            }
            sticker->_arrangePointsTweenTime = 0.0f;
          });

  // Lists every marked point of the outline, not just those of this stroke, in rising index order.
  std::vector<std::int32_t> list;
  for (const auto& point : _controlPointControllers)
    if (point->State() == DrawPointState::Marked) list.push_back(point->Index());
  // Fixes the start number at the first laid stroke. It is computed before the callback, so a
  // change of progress made there cannot shift this sticker's numbers.
  Data().StartNumber = GetStickerStartNumber();
  if (_onOutlineChanged) _onOutlineChanged(*this, list);
  FlushData();
}

// ---- outline completion ------------------------------------------------------------------------

void NumbersStickerController::CompleteStickerIfNeeded(float duration) {
  const std::int32_t dots = DotCount();
  // Runs once per outline: the flag stays set until InitOutline clears it for the next one.
  if (dots == 0 || _currentSegmentIndex != dots || _outlineCompletionStarted) return;
  _outlineCompletionStarted = true;
  // Raised at once, before any animation. From here CurrentOutline and DotCount refer to the next
  // outline, although the dots on screen still belong to the finished one.
  ++_completedCount;
  if (_completedCount < OutlineCount()) {
    // Saved before the animation plays, so an app stopped in the meantime resumes at the next
    // outline. Setting the start number to -1 lets that outline get a number of its own. The last
    // outline does not pass through here.
    NumbersLevelStickerData& record = Data();
    record.CompletedCount = _completedCount;
    record.MarkedControlPoints = {};
    record.StartNumber = -1;
    record.NotImportedFromOldVersion = true;
    FlushData();
  }
  // Only an animated completion switches the collider off; StartNextOutline switches it on again
  // when the new dots are in place.
  if (duration > 0.0f && informer_ && informer_->_silhouetteCollider2D)
    informer_->_silhouetteCollider2D->SetEnabled(false);

  const auto self = Self();
  const Ref<NumbersStickerInformer> view = informer_;
  const auto afterAFrame = [self, view, duration] {
    Platform::Tweens::DelayedCall(0.0f, [self, duration] {
      if (auto sticker = self.lock()) sticker->FinishOutline(duration);
    }).SetTarget(view);
  };
  // Waits for the stroke to settle on the contour before the mask and particles appear. Both ways
  // end in a zero delay, so FinishOutline is not called directly from here.
  if (_arrangePointsTween.IsActive())
    _arrangePointsTween.OnComplete(afterAFrame);
  else
    afterAFrame();
}

// A duration above 0 means the player has just finished the outline, so effects play and the next
// step waits for them. A duration of 0 comes from the restore and does everything without waiting.
void NumbersStickerController::FinishOutline(float duration) {
  const bool animated = duration > 0.0f;
  const bool outlinesRemain = _completedCount < OutlineCount();
  if (animated) {
    PlayFlyParticles();
    HideControlPointsAndArrow(kHideDotsOnCompletionDuration);
    if (outlinesRemain) {
      const auto self = Self();
      Platform::Tweens::DelayedCall(kNextOutlineDelay, [self] {
        if (auto sticker = self.lock()) sticker->StartNextOutline();
      }).SetTarget(informer_);
    }
  } else if (outlinesRemain) {
    // Restored fully traced: nothing to watch, the next outline is there at once.
    StartNextOutline();
  }
  // The count was already raised, so the outline just finished is one below it.
  ShowStickerMask(_completedCount - 1, animated);
  // Only the last outline goes further. _completed then blocks clicks and new strokes.
  if (_completedCount != OutlineCount()) return;
  _completed = true;
  if (!animated) {
    PlayObjectFinish(duration);
    return;
  }
  const auto self = Self();
  Platform::Tweens::DelayedCall(kNextOutlineDelay, [self, duration] {
    if (auto sticker = self.lock()) sticker->PlayObjectFinish(duration);
  }).SetTarget(informer_);
}

// Clears the finished outline before building the next, as InitOutline only appends. The new dots
// do not know the current scale yet, so it is applied again, and they are shown only if the
// sticker is still maximized.
void NumbersStickerController::StartNextOutline() {
  ResetSticker();
  InitOutline(_completedCount, GetStickerStartNumber());
  Scale(_scale);
  if (_isMaximized)
    ShowControlPointsAndArrow(kShowDotsDuration);
  else
    HideControlPointsAndArrow(0.0f);
  if (informer_ && informer_->_silhouetteCollider2D)
    informer_->_silhouetteCollider2D->SetEnabled(true);
}

}  // namespace Velmoor::App::Numbers
