/*
 * Runs the line-drawing game in which objects with the same letter are linked in pairs. The
 * state's Start brings up the environment and the controller, which clones the object template,
 * checks it and wraps each scene item in an item controller. Those relay press, drag and release
 * with their screen position to the main controller, which grows a line and decides on release
 * whether it joins a pair. The line and point buffer of the current stroke are shared by these
 * steps, so a press has to come before points can be added or a link attached.
 */
#include "edition/english/match_objects/MarwenMatchObjectsActivity.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Marwen::Core::Activities::MatchObjects {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::LogUtil;

namespace {

// Marked as never returning, so the code after a failed check can rely on the part being there.
[[noreturn]] void RefuseMatch(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenMatchObjectsController] " + why);
}

// The line through exactly these points (a line keeps its count until told).
void SetLine(const Ref<Platform::LineRenderer>& line, const std::vector<Vector3>& points) {
  line->SetPositionCount(static_cast<int>(points.size()));
  line->SetPositions(points);
}

}  // namespace

// ---- item ----

int MarwenMatchObjectsItemController::Action() {
  // The hash is worked out on the first call and kept for all items.
  static const int hash = Platform::Animator::StringToHash("Action");
  return hash;
}

MarwenMatchObjectsItemController::MarwenMatchObjectsItemController(
    Ref<MarwenMatchObjectsItemHierarchy> hierarchy,
    std::shared_ptr<MarwenConversationPlayer> conversationPlayer)
    : _hierarchy(std::move(hierarchy)), _conversationPlayer(std::move(conversationPlayer)) {
  // The speaker button is optional: without one the item has no word to speak, and LinkedSound
  // gives an empty reference.
  if (_hierarchy->SpeakerButtonHierarchy) {
    _speakerButtonController = AddDisposable(
        std::make_shared<SpeakerButtonController>(_hierarchy->SpeakerButtonHierarchy));
    AddDisposable(_speakerButtonController->Clicked.Subscribe(
        this, &MarwenMatchObjectsItemController::HandleSpeakerButtonClicked));
  }
  // The item's handlers take the draggable's slots (what another owner set there goes).
  ClearHandlers();
  // Used without a null test, because the main controller's constructor has already refused items
  // that lack a draggable. The clearing above must come before these subscriptions, or it would
  // remove them too.
  const auto& draggable = _hierarchy->SimpleDraggableBehaviour;
  auto forward =
      [this](void (MarwenMatchObjectsItemController::*handler)(Platform::PointerEventData&)) {
        return [this, handler](Platform::PointerEventData& data) { (this->*handler)(data); };
      };
  AddDisposable(draggable->PointerDown.Subscribe(
      forward(&MarwenMatchObjectsItemController::HandlePointerDown)));
  // The start of a drag and its later moves share one handler, so the position where the drag
  // begins is offered to the line as well.
  AddDisposable(draggable->BeginDrag.Subscribe(
      forward(&MarwenMatchObjectsItemController::HandlePointerDrag)));
  AddDisposable(
      draggable->Drag.Subscribe(forward(&MarwenMatchObjectsItemController::HandlePointerDrag)));
  AddDisposable(
      draggable->PointerUp.Subscribe(forward(&MarwenMatchObjectsItemController::HandlePointerUp)));
}

MarwenMatchObjectsItemController::~MarwenMatchObjectsItemController() {
  if (!IsDisposed()) Dispose();
}

// The end point of a link and of the hint: the connection dot if the item has one, otherwise the
// item's own position.
Vector3 MarwenMatchObjectsItemController::GetCirclePosition() const {
  const auto& point = _hierarchy->PointSpriteRenderer;
  return point ? point->Transform()->Position() : _hierarchy->Transform()->Position();
}

// A flat test on x and y; an item without a zone is never hit.
bool MarwenMatchObjectsItemController::IsOver(const Vector3& world) const {
  return _hierarchy->Zone && _hierarchy->Zone->OverlapPoint(Vector2(world.x, world.y));
}

const Quarn::Engine::AssetReference<Platform::AudioClip>&
MarwenMatchObjectsItemController::LinkedSound() const {
  // The method returns a reference, so the empty value has to outlive the call.
  static const Quarn::Engine::AssetReference<Platform::AudioClip> none;
  return _speakerButtonController ? _speakerButtonController->AudioClipReference() : none;
}

// Empties the four slots completely, including subscriptions that are not this item's.
void MarwenMatchObjectsItemController::ClearHandlers() {
  if (const auto& draggable = _hierarchy->SimpleDraggableBehaviour) {
    draggable->PointerDown.Clear();
    draggable->BeginDrag.Clear();
    draggable->Drag.Clear();
    draggable->PointerUp.Clear();
  }
}

// The item counts as completed and stops taking input at once; only its animation waits. For a
// link the first item gets delay 0 and the second 1 s, so the two animations play one after the
// other.
void MarwenMatchObjectsItemController::SetCompleted(float delay) {
  _isCompleted = true;
  ClearHandlers();
  if (_speakerButtonController) _speakerButtonController->Hide(SpeakerButtonSeconds);
  // The delayed call holds its own reference to the animator and does not reach back into this
  // controller.
  const Ref<Platform::Animator> animator = _hierarchy->Animator;
  AddDisposable(Platform::Tweens::DelayedCall(delay, [animator] {
    Velmoor::Lib::Extensions::Extensions::TrySetTrigger(animator, Action());
  }));
}

// The three pointer handlers pass the item along with the position, so one set of handlers in the
// main controller can serve all items.
void MarwenMatchObjectsItemController::HandlePointerDown(Platform::PointerEventData& data) {
  PointerDown.Raise(*this, data.Position());
}

void MarwenMatchObjectsItemController::HandlePointerDrag(Platform::PointerEventData& data) {
  PointerDrag.Raise(*this, data.Position());
}

void MarwenMatchObjectsItemController::HandlePointerUp(Platform::PointerEventData& data) {
  PointerUp.Raise(*this, data.Position());
}

void MarwenMatchObjectsItemController::HandleSpeakerButtonClicked(
    SpeakerButtonController&, const SpeakerButtonController::LinkedSoundReference& clip) {
  if (_conversationPlayer) _conversationPlayer->Play(clip);
}

// ---- controller ----

MarwenMatchObjectsController::MarwenMatchObjectsController(Ref<GameObject> objectTemplate) {
  if (!objectTemplate) RefuseMatch("No object template");
  // Room for 100 points up front saves reallocations during a stroke; it is no limit.
  _positionsBuffer.reserve(100);
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenMatchObjectsHierarchy>();
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) RefuseMatch(name + " has no MarwenMatchObjectsHierarchy");
  // The line, the drawing zone and the draggables are used later without a null test, so they must
  // be refused here. The tutorial hand, speaker buttons, connection dots and sounds may be missing
  // and are tested where they are used.
  if (!_hierarchy->LineRenderer) RefuseMatch(name + " has no LineRenderer");
  if (!_hierarchy->DrawZone) RefuseMatch(name + " has no DrawZone");
  for (std::size_t i = 0; i < _hierarchy->Items.size(); ++i) {
    const auto& item = _hierarchy->Items[i];
    // Items are counted from 1 in the message: a fault at index 0 is reported as item 1.
    if (!item || !item->SimpleDraggableBehaviour || !item->Zone)
      RefuseMatch(name + " has no SimpleDraggableBehaviour or Zone on item " +
                  std::to_string(i + 1));
  }
}

MarwenMatchObjectsController::~MarwenMatchObjectsController() {
  if (!IsDisposed()) Dispose();
}

void MarwenMatchObjectsController::PlayConversation(
    const std::vector<MarwenConversationPlayer::ClipReference>& clips) {
  if (ConversationPlayer()) KeepPlayback(ConversationPlayer()->Play(clips));
}

bool MarwenMatchObjectsController::IsAllCompleted() const {
  return std::all_of(_items.begin(), _items.end(),
                     [](const auto& item) { return item->IsCompleted(); });
}

void MarwenMatchObjectsController::OnInit() {
  // The items have to exist before the hint is prepared, since it picks its two ends from them.
  CreateItems(_hierarchy->Items);
  if (ConversationPlayer())
    KeepPlayback(ConversationPlayer()->Play(ActivityDescription->IntroConversation));
  StartTutorial(StartTutorialDelay);
}

void MarwenMatchObjectsController::CreateItems(
    const std::vector<Ref<MarwenMatchObjectsItemHierarchy>>& items) {
  // The order of the scene list is kept in _items, and both the release test and the hint for a
  // matching pair search in that order.
  for (const auto& hierarchy : items) {
    auto item = AddDisposable(
        std::make_shared<MarwenMatchObjectsItemController>(hierarchy, ConversationPlayer()));
    AddDisposable(
        item->PointerDown.Subscribe(this, &MarwenMatchObjectsController::HandleItemPointerDown));
    AddDisposable(
        item->PointerDrag.Subscribe(this, &MarwenMatchObjectsController::HandleItemPointerDrag));
    AddDisposable(
        item->PointerUp.Subscribe(this, &MarwenMatchObjectsController::HandleItemPointerUp));
    _items.push_back(std::move(item));
  }
}

Vector3 MarwenMatchObjectsController::ToWorld(const Vector2& screen) const {
  Vector3 world(screen.x, screen.y, 0.0f);
  // Without a camera the screen coordinates are taken as world coordinates.
  if (const auto& camera = MarwenContext()->Camera()) world = camera->ScreenToWorldPoint(world);
  // The objects and their links lie in the plane z 0.
  world.z = 0.0f;
  return world;
}

void MarwenMatchObjectsController::StartTutorial(float delay) {
  // The old hint goes first, so each early return below leaves no hint at all.
  _tutorial.DisposeValue();
  // The hint starts from an unlinked object of a randomly drawn group; if that group has none
  // left, no hint is shown this time.
  const int group = Platform::Random::Range(0, 2);
  std::vector<MarwenMatchObjectsItemController*> starts;
  for (const auto& item : _items)
    if (!item->IsCompleted() && item->GroupIndex() == group) starts.push_back(item.get());
  if (starts.empty()) return;
  MarwenMatchObjectsItemController* start = Quarn::Collections::ArrayExt::Random(starts);
  MarwenMatchObjectsItemController* end = nullptr;
  // Say the start has letter A and the other group still holds B and A. With no mistakes the hand
  // may go to either, showing only the gesture; after a mistake it goes to A.
  if (Mistakes == 0) {
    std::vector<MarwenMatchObjectsItemController*> ends;
    for (const auto& item : _items)
      if (!item->IsCompleted() && item->GroupIndex() != group && item.get() != start)
        ends.push_back(item.get());
    if (!ends.empty()) end = Quarn::Collections::ArrayExt::Random(ends);
  } else {
    for (const auto& item : _items)
      if (item.get() != start && !item->IsCompleted() && item->Target() == start->Target() &&
          item->GroupIndex() != group) {
        end = item.get();
        break;
      }
  }
  // No candidate (an unmatched object or a group linked through): no hint.
  if (!end || !_hierarchy->TutorialHand) return;
  auto hint = AddDisposable(std::make_shared<MarwenDragTutorialController>(
      _hierarchy->TutorialHand, TutorialRepeat, start->GetCirclePosition(),
      end->GetCirclePosition()));
  // The token lets the next press or the next StartTutorial end this hint, whether it is still
  // waiting or already showing.
  _tutorial.SetValue(hint);
  hint->Show(delay);
}

void MarwenMatchObjectsController::HandleItemPointerDown(MarwenMatchObjectsItemController&,
                                                         const Vector2& screen) {
  _tutorial.DisposeValue();
  // Every stroke draws on its own clone beside the template line, so finished links stay visible
  // while a new line is drawn.
  const Ref<Platform::Transform> parent = _hierarchy->LineRenderer->Transform()->Parent();
  const Ref<GameObject> line =
      Platform::Object::Instantiate(_hierarchy->LineRenderer->GameObject(), parent, true);
  line->SetActive(true);
  AddDisposable(line);
  _lineRenderer = line->GetComponent<Platform::LineRenderer>();
  const Vector3 first = ToWorld(screen);
  // The buffer still holds the previous stroke. From here on it has at least one point, which
  // AddPoint needs in order to measure from the last one.
  _positionsBuffer.clear();
  _positionsBuffer.push_back(first);
  SetLine(_lineRenderer, _positionsBuffer);
}

void MarwenMatchObjectsController::HandleItemPointerDrag(MarwenMatchObjectsItemController&,
                                                         const Vector2& screen) {
  AddPoint(screen);
}

void MarwenMatchObjectsController::AddPoint(const Vector2& screen) {
  // No stroke is in progress, for example after a release without a match.
  if (!_lineRenderer || _positionsBuffer.empty()) return;
  const Vector3 world = ToWorld(screen);
  // Points outside the zone are left out, so a finger that leaves and comes back is joined by a
  // straight segment.
  if (!_hierarchy->DrawZone->OverlapPoint(Vector2(world.x, world.y))) return;
  // Measured from the last point kept, so slow movement adds up until it is far enough. A step of
  // (0.1, 0.1) gives 0.02 and is skipped, one of (0.2, 0.1) gives 0.05 and is added.
  if ((world - _positionsBuffer.back()).SqrMagnitude() < MinPointDistanceSqr) return;
  _positionsBuffer.push_back(world);
  SetLine(_lineRenderer, _positionsBuffer);
}

void MarwenMatchObjectsController::HandleItemPointerUp(MarwenMatchObjectsItemController& from,
                                                       const Vector2& screen) {
  // The release point joins the line under the same zone and distance rules, before the outcome is
  // known.
  AddPoint(screen);
  const Vector3 p = ToWorld(screen);
  MarwenMatchObjectsItemController* to = nullptr;
  const Ref<Core::MarwenDescription>& root = MarwenDescription();
  for (const auto& item : _items) {
    // The starting object and those already linked are passed over, so a release on them alone
    // costs no mistake.
    if (item.get() == &from || item->IsCompleted() || !item->IsOver(p)) continue;
    if (item->Target() == from.Target()) {
      to = item.get();
      break;
    }
    PlayHeroesAnimation(false);
    if (root && !root->Common.WrongAnswers.empty())
      PlayConversation({Quarn::Collections::ArrayExt::Random(root->Common.WrongAnswers)});
    AddMistake();
  }
  // Released on nothing or only on other letters: the stroke is removed and the hint returns
  // sooner, after 3 s instead of 6 s. Emptying the reference makes AddPoint ignore further moves.
  if (!to) {
    StartTutorial(WrongTutorialDelay);
    if (_lineRenderer) Platform::Object::Destroy(_lineRenderer->GameObject());
    _lineRenderer = {};
    return;
  }
  // Both must be completed before the check below, or the last pair would not be seen as finishing
  // the game.
  from.SetCompleted(0.0f);
  to->SetCompleted(SecondItemDelay);
  if (IsAllCompleted()) {
    // The two words come first, in the order the line was drawn, and the praise follows them.
    std::vector<MarwenConversationPlayer::ClipReference> clips{from.LinkedSound(),
                                                               to->LinkedSound()};
    if (root && !root->Common.RightAnswers.empty())
      clips.push_back(Quarn::Collections::ArrayExt::Random(root->Common.RightAnswers));
    PlayConversation(clips);
    PlayHeroesAnimation(true);
    InvokeReadyToComplete();
    AddDisposable(Platform::Tweens::DelayedCall(ActivityDescription->FinishDelay,
                                                [this] { InvokeCompleted(); }));
  } else {
    PlayConversation({from.LinkedSound(), to->LinkedSound()});
    PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
    StartTutorial(RightTutorialDelay);
  }
  // Works on the line and points of this stroke, so it has to run before another press replaces
  // them.
  DoAttach(from, *to);
}

void MarwenMatchObjectsController::DoAttach(MarwenMatchObjectsItemController& from,
                                            MarwenMatchObjectsItemController& to) {
  const std::size_t n = _positionsBuffer.size();
  std::vector<Vector3> start = _positionsBuffer;
  std::vector<Vector3> end(n);
  const Vector3 a = from.GetCirclePosition();
  const Vector3 b = to.GetCirclePosition();
  // Spreads the targets evenly from one dot to the other: five points between x 0 and x 4 go to 0,
  // 1, 2, 3 and 4. A lone point goes to the first dot, as the division would be 0 by 0.
  for (std::size_t k = 0; k < n; ++k)
    end[k] = n == 1 ? a : a + (b - a) * (static_cast<float>(k) / static_cast<float>(n - 1));
  // The tween keeps its own line reference and copies of the points, because a new press within
  // the 0.5 s replaces the members.
  const Ref<Platform::LineRenderer> line = _lineRenderer;
  auto progress = std::make_shared<float>(0.0f);
  AddDisposable(Platform::Tweens::To(
      [progress] { return *progress; },
      [progress, line, start = std::move(start), end = std::move(end)](float t) {
        *progress = t;
        // The line object may be gone before the tween ends.
        if (!line) return;
        const float k = std::clamp(t, 0.0f, 1.0f);
        std::vector<Vector3> points(start.size());
        for (std::size_t i = 0; i < start.size(); ++i)
          points[i] = start[i] + (end[i] - start[i]) * k;
        SetLine(line, points);
      },
      1.0f, AttachSeconds));
  const auto& sounds = _hierarchy->AttachLinkSounds;
  if (!sounds.empty() && SoundPlayer()) {
    // Each link plays the next sound and the last one repeats: with three sounds, five links play
    // indices 0, 1, 2, 2, 2.
    const auto index =
        std::min<std::size_t>(static_cast<std::size_t>(_linksCount), sounds.size() - 1);
    const auto playback = SoundPlayer()->Create(sounds[index], MarwenSoundPlayer::Channel::Sound);
    KeepPlayback(playback);
    playback->Play(false);
  }
  // Raised after the sound is chosen, so the first link gets index 0; it counts links even when no
  // sound is played.
  ++_linksCount;
}

// ---- state ----

MarwenMatchObjectsActivityState::MarwenMatchObjectsActivityState(
    Ref<MarwenMatchObjectsActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenMatchObjectsActivityState::~MarwenMatchObjectsActivityState() {
  if (!IsDisposed()) Dispose();
}

void MarwenMatchObjectsActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  // The loaded template goes to the controller's constructor, whose checks turn a missing part
  // into an exception.
  _controller = StartController<MarwenMatchObjectsController>(reference.Path(),
                                                              LoadTemplate(Name, reference));
}

}  // namespace Velmoor::Marwen::Core::Activities::MatchObjects
