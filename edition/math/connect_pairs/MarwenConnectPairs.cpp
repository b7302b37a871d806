/*
 * Runs the pairing activity from building the board to its completion. The constructor clones the
 * template and checks it, OnInit creates the draw path and places the items, and from then on the
 * begin, draw and end events of the path drive the game. The line's state travels in DrawState:
 * its AssignedItem holds the start and the current target, and Interrupted marks a line that
 * cannot count. A right pair completes both items, and their Completed events lead back to the
 * controller, which tests whether the board is done.
 */
#include "edition/math/connect_pairs/MarwenConnectPairs.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenHeroController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"

namespace Velmoor::Marwen::Core::Activities::ConnectPairs {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::LogUtil;

namespace {

// Marked noreturn, so the code after a failed check may rely on the checked reference being there.
[[noreturn]] void Refuse(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenConnectPairsController] " + why);
}

bool Contains(const std::vector<std::int32_t>& values, std::int32_t value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// A uniform pick; none from none.
MarwenConnectPairsItemController* Pick(
    const std::vector<MarwenConnectPairsItemController*>& candidates) {
  // The drawn value is used as an index, so the upper bound has to be exclusive: three candidates
  // give 0, 1 or 2. An empty list must leave before the draw.
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

// ---- item ----

int MarwenConnectPairsItemController::Selected() {
  // Hashed once, on the first call, and kept for all items.
  static const int hash = Platform::Animator::StringToHash("Selected");
  return hash;
}

int MarwenConnectPairsItemController::Action() {
  static const int hash = Platform::Animator::StringToHash("Action");
  return hash;
}

// Moves the item under its place's Root and zeroes the local position, so it stands exactly on the
// place wherever that was laid out. Root must be set; the controller's constructor has checked it.
MarwenConnectPairsItemController::MarwenConnectPairsItemController(
    Ref<MarwenConnectionPairsItemHierarchy> item, Ref<MarwenConnectionPairsPlaceHierarchy> place,
    std::int32_t group)
    : _itemHierarchy(std::move(item)), _placeHierarchy(std::move(place)), _group(group) {
  const Ref<Platform::Transform> transform = _itemHierarchy->Transform();
  transform->SetParent(_placeHierarchy->Root, false);
  transform->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
}

MarwenConnectPairsItemController::~MarwenConnectPairsItemController() {
  if (!IsDisposed()) Dispose();
}

Vector3 MarwenConnectPairsItemController::Position() const {
  return _itemHierarchy->Transform()->Position();
}

// Hit test against the place's collider, not the item's own shape, with z ignored. A completed
// item never matches, which keeps it from starting or ending another line without a further test
// in the draw handlers.
bool MarwenConnectPairsItemController::HasPoint(const Vector3& point) const {
  if (_isCompleted) return false;
  const auto& collider = _placeHierarchy->Collider2D;
  return collider && collider->OverlapPoint(Vector2(point.x, point.y));
}

// Drives the animator of the place. SetCompleted does not reset it, so a paired place stays lit.
void MarwenConnectPairsItemController::SetSelected(bool selected) {
  Velmoor::Lib::Extensions::Extensions::TrySetBool(_placeHierarchy->Animator, Selected(), selected);
}

void MarwenConnectPairsItemController::SetCompleted() {
  // Must be set before Completed is raised, because the listener asks IsAllCompleted, which reads
  // this flag.
  _isCompleted = true;
  for (const auto& animator : _itemHierarchy->Animators) {
    if (!animator) continue;
    Velmoor::Lib::Extensions::Extensions::TrySetBool(animator, Action(), true);
    // The counted things do not move in step.
    animator->Update(Platform::Random::Range(0.0f, MaxAnimationOffset));
  }
  Completed.Raise();
}

// ---- controller ----

MarwenConnectPairsController::MarwenConnectPairsController(Ref<GameObject> objectTemplate) {
  if (!objectTemplate) Refuse("No object template");
  _items.reserve(10);
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenConnectionPairsHierarchy>();
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) Refuse(name + " has no MarwenConnectionPairsHierarchy");
  if (!_hierarchy->DrawPath || !_hierarchy->DrawPath->DraggableBehaviour ||
      !_hierarchy->DrawPath->DrawPrefab)
    Refuse(name + " has no DrawPath with its DraggableBehaviour and DrawPrefab");
  // Groups are numbered from 1 in the messages: index 1 is reported as group 2. The optional
  // parts, a place's Animator and the TutorialHand, are not checked here.
  for (std::size_t g = 0; g < _hierarchy->Groups.size(); ++g) {
    const auto& group = _hierarchy->Groups[g];
    if (!group) Refuse(name + " has no group " + std::to_string(g + 1));
    for (const auto& item : group->Items)
      if (!item) Refuse(name + " has a missing item in group " + std::to_string(g + 1));
    for (const auto& place : group->Places)
      if (!place || !place->Root || !place->Collider2D)
        Refuse(name + " has no Root or Collider2D on a place of group " + std::to_string(g + 1));
  }
}

// Disposal happens here and not in a base destructor, because by then this class's members would
// already be destroyed. The guard allows for an earlier explicit Dispose.
MarwenConnectPairsController::~MarwenConnectPairsController() {
  if (!IsDisposed()) Dispose();
}

bool MarwenConnectPairsController::IsTarget(std::int32_t quantity) const {
  return Contains(ActivityDescription->Targets, quantity);
}

// Looks only at items whose quantity is listed in Targets. With Targets {3, 5} and items 3, 3, 4,
// 4 the board is done once both threes are completed. It is also true when no item has a listed
// quantity, which OnInit relies on.
bool MarwenConnectPairsController::IsAllCompleted() const {
  return std::none_of(_items.begin(), _items.end(), [this](const auto& item) {
    return !item->IsCompleted() && IsTarget(item->Target());
  });
}

void MarwenConnectPairsController::OnInit() {
  _drawPathController = AddDisposable(
      std::make_shared<DrawPathController>(_hierarchy->DrawPath, MarwenContext()->Camera()));
  AddDisposable(_drawPathController->BeginDraw.Subscribe(
      this, &MarwenConnectPairsController::HandleBeginDraw));
  AddDisposable(
      _drawPathController->Draw.Subscribe(this, &MarwenConnectPairsController::HandleDraw));
  AddDisposable(
      _drawPathController->EndDraw.Subscribe(this, &MarwenConnectPairsController::HandleEndDraw));
  // Kept in a variable so that the intro conversation plays whether or not the board can be
  // played. The items must exist before IsAllCompleted is asked, as it is true for an empty list.
  const bool playable = CreateItems();
  PlayIntroConversation();
  if (!playable || IsAllCompleted()) {
    // Nothing (or not everything) can be paired: the child may only pass.
    LogUtil::LogError("[MarwenConnectPairsController] " + _clone->Name() +
                      " has no pair to connect for " + ActivityDescription->Id);
    _drawPathController->SetLocked(true);
    InvokeReadyToComplete();
    return;
  }
  PlayTutorial(IntroTutorialDelay);
}

// Fills each group's places in random order with its allowed items in authored order. With allowed
// {2, 4}, items 1, 2, 3, 4 and two places, item 1 is hidden, 2 takes the first shuffled place, 3
// is hidden and 4 takes the second.
bool MarwenConnectPairsController::CreateItems() {
  bool complete = true;
  const auto& settings = ActivityDescription->GroupSettings;
  for (std::size_t g = 0; g < _hierarchy->Groups.size(); ++g) {
    const auto& group = _hierarchy->Groups[g];
    // A group without settings allows nothing, so all its items are hidden and, if it has a place,
    // the result is false.
    const std::vector<std::int32_t> allowed =
        g < settings.size() ? settings[g].Items : std::vector<std::int32_t>{};
    // Each place a uniform random key, sorted by key.
    std::vector<std::pair<float, Ref<MarwenConnectionPairsPlaceHierarchy>>> places;
    for (const auto& place : group->Places) places.emplace_back(Platform::Random::Value(), place);
    // Compares the keys alone, so the place references need no ordering; equal keys keep the
    // authored order.
    std::stable_sort(places.begin(), places.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t next = 0;
    for (const auto& [key, place] : places) {
      while (next < group->Items.size() && !Contains(allowed, group->Items[next]->Target()))
        group->Items[next++]->GameObject()->SetActive(false);
      if (next == group->Items.size()) {
        // Authored with too few allowed items: the place stays empty.
        LogUtil::LogError("[MarwenConnectPairsController] Group " + std::to_string(g + 1) + " of " +
                          _clone->Name() + " has fewer allowed items than places");
        complete = false;
        break;
      }
      // Advancing next here uses each item at most once. The group index is stored because a line
      // may only join items of different groups.
      auto item = AddDisposable(std::make_shared<MarwenConnectPairsItemController>(
          group->Items[next++], place, static_cast<std::int32_t>(g)));
      AddDisposable(item->Completed.Subscribe([this] { HandleItemCompleted(); }));
      _items.push_back(std::move(item));
    }
    // Allowed items left over when the places are full are hidden too.
    for (; next < group->Items.size(); ++next) group->Items[next]->GameObject()->SetActive(false);
  }
  return complete;
}

void MarwenConnectPairsController::HandleBeginDraw(DrawState& state) {
  _tutorial.DisposeValue();
  for (const auto& item : _items)
    if (item->HasPoint(state.CurrentPosition)) {
      // Replaces the whole pair, so a target from an earlier line cannot carry over.
      state.AssignedItem = DrawPathPair{item.get(), nullptr};
      item->SetSelected(true);
      return;
    }
  // The line began on no open item. HandleDraw then does nothing, and HandleEndDraw goes straight
  // to its mistake branch.
  state.Interrupted = true;
}

void MarwenConnectPairsController::HandleDraw(DrawState& state) {
  // Also protects the use of pair.From below, which is null when the line began on nothing.
  if (state.Interrupted) return;
  DrawPathPair& pair = state.AssignedItem;
  MarwenConnectPairsItemController* found = nullptr;
  for (const auto& item : _items)
    if (item.get() != pair.From && item->Group() != pair.From->Group() &&
        item->HasPoint(state.CurrentPosition)) {
      found = item.get();
      break;
    }
  // Same target as before, so the animators are left alone. When the line leaves a target, found
  // is null and the old target is unlit below.
  if (found == pair.To) return;
  if (pair.To) pair.To->SetSelected(false);
  if (found) found->SetSelected(true);
  pair.To = found;
}

// Stays silent when the description, the conversation player or the phrase list is missing; the
// game goes on without the phrase.
void MarwenConnectPairsController::PlayPhrase(bool right) {
  const Ref<Core::MarwenDescription>& root = MarwenDescription();
  if (!root || !ConversationPlayer()) return;
  const auto& phrases = right ? root->Common.RightAnswers : root->Common.WrongAnswers;
  if (!phrases.empty()) AddDisposable(ConversationPlayer()->PlayRandom(phrases));
}

void MarwenConnectPairsController::HandleEndDraw(DrawState& state) {
  _drawPathController->DestroyPath();
  DrawPathPair& pair = state.AssignedItem;
  if (!state.Interrupted) {
    // Looks up the target once more at the last position, so the pair is judged by where the line
    // ended.
    HandleDraw(state);
    // Equal quantities are not enough: with Targets {3}, joining 3 to 3 is right, but 4 to 4
    // counts as a mistake.
    if (pair.From && pair.To && pair.From->Target() == pair.To->Target() &&
        IsTarget(pair.From->Target())) {
      pair.From->SetCompleted();
      // For the last pair, this second call is the one that finds the board done: during the
      // first, the partner was still open. HandleItemCompleted therefore runs its completion part
      // once, before the finish animation below.
      pair.To->SetCompleted();
      if (IsAllCompleted()) {
        _drawPathController->SetLocked(true);
        PlayPhrase(true);
        PlayHeroesAnimation(true);
        PlayFinishAnimation();
        return;
      }
      PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
      PlayTutorial(RightTutorialDelay);
      return;
    }
  }
  if (pair.From) pair.From->SetSelected(false);
  if (pair.To) pair.To->SetSelected(false);
  state.Interrupted = true;
  PlayHeroesAnimation(false);
  PlayPhrase(false);
  // Has to come before PlayTutorial, which reads Mistakes: after the second mistake the very next
  // hint already shows a right pair.
  AddMistake();
  PlayTutorial(WrongTutorialDelay);
  _hierarchy->OnWrongPath.Invoke();
}

// Runs after every completed item, so it returns until the last listed one is done.
void MarwenConnectPairsController::HandleItemCompleted() {
  if (!IsAllCompleted()) return;
  _hierarchy->OnCompleted.Invoke();
  InvokeReadyToComplete();
}

void MarwenConnectPairsController::PlayFinishAnimation() {
  InvokeReadyToComplete();
  AddDisposable(Platform::Tween(Platform::Tweens::DelayedCall(ActivityDescription->NextLevelTimeout,
                                                              [this] { InvokeCompleted(); })));
}

// Replaces the current hint by one from a random open item of the first group to a random open
// item of any other group. Below RightHintMistakes the two quantities may differ; from then on the
// first must be a listed quantity and the second must equal it.
void MarwenConnectPairsController::PlayTutorial(float delay) {
  _tutorial.DisposeValue();
  const bool rightOnly = Mistakes >= RightHintMistakes;
  std::vector<MarwenConnectPairsItemController*> firsts;
  for (const auto& item : _items)
    if (!item->IsCompleted() && item->Group() == 0 && (!rightOnly || IsTarget(item->Target())))
      firsts.push_back(item.get());
  MarwenConnectPairsItemController* first = Pick(firsts);
  if (!first) return;
  std::vector<MarwenConnectPairsItemController*> seconds;
  for (const auto& item : _items)
    if (!item->IsCompleted() && item->Group() != 0 &&
        (!rightOnly || item->Target() == first->Target()))
      seconds.push_back(item.get());
  MarwenConnectPairsItemController* second = Pick(seconds);
  // No candidate: no hint rather than a hand from nowhere.
  if (!second || !_hierarchy->TutorialHand) return;
  // Both positions are read now, and the speed follows from them: a distance of 3 over
  // TutorialMoveSeconds, 1.0, gives 3 units per second.
  const Vector3 from = first->Position();
  const Vector3 to = second->Position();
  auto hint = AddDisposable(std::make_shared<MarwenDrawPathTutorialController>(
      std::vector<std::vector<Vector3>>{{from, to}}, _hierarchy->TutorialHand, 0, TutorialRepeat));
  // The hand keeps its pace whatever the distance: length over time.
  hint->SetSpeed(Vector3::Distance(from, to) / TutorialMoveSeconds);
  _tutorial.SetValue(hint);
  hint->Show(delay);
}

// ---- state ----

MarwenConnectPairsActivityState::MarwenConnectPairsActivityState(
    Ref<MarwenConnectPairsActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenRandomTemplateActivityState(std::move(description), levelContext) {}

// Adds just the disposal guard; the rest of the state's behaviour comes from
// MarwenRandomTemplateActivityState.
MarwenConnectPairsActivityState::~MarwenConnectPairsActivityState() {
  if (!IsDisposed()) Dispose();
}

}  // namespace Velmoor::Marwen::Core::Activities::ConnectPairs
