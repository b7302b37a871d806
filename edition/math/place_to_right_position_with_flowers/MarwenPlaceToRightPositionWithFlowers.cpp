/*
 * Pairs the places of the base activity with flowers: the overridden hooks of the controller pass
 * a place's events on to the flower that belongs to it. A flower is built when its place is
 * initialized, which hides and shrinks its number sprite; completing the place sets the leaf, and
 * the finish opens the flowers and queues one tween sequence for the parade. The map _flowers
 * finds a flower by the address of its place, while _ordered keeps the creation order for the
 * finish. The activity state only starts the environment and the controller.
 */
#include "edition/math/place_to_right_position_with_flowers/MarwenPlaceToRightPositionWithFlowers.h"

#include <algorithm>
#include <string>
#include <utility>

#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/math/place_to_right_position/MarwenPlacementHelper.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core::Activities::PlaceToRightPositionWithFlowers {

using PlaceToRightPosition::MarwenPlaceToRightPositionPlaceController;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Lib::Extensions::Extensions;

namespace {

// Hashed on the first call and kept in a function static, so later calls skip the string work.
const int& FillLeafId() {
  static const int id = Platform::Animator::StringToHash("Fill_leaf");
  return id;
}
const int& OpenFlowerId() {
  static const int id = Platform::Animator::StringToHash("OpenFlower");
  return id;
}

}  // namespace

// ---- flower ----

MarwenPlaceToRightPositionWithFlowerFlowerController::
    MarwenPlaceToRightPositionWithFlowerFlowerController(
        MarwenPlaceToRightPositionPlaceController& place,
        Ref<MarwenPlaceToRightPositionWithFlowerFlowerHierarchy> hierarchy)
    : _place(&place), _hierarchy(std::move(hierarchy)) {
  const std::int32_t number = place.Target();
  const auto& renderer = _hierarchy->SpriteRenderer;
  // Without a renderer _sprite stays null. Open and Jump test it and leave out the sprite steps,
  // while the animator and the text fade still run.
  if (!renderer) return;
  // The target doubles as the index into Sprites: with four sprites 0 to 3 are accepted, while 4
  // or -1 is logged and the renderer keeps the sprite it had.
  if (number >= 0 && static_cast<std::size_t>(number) < _hierarchy->Sprites.size())
    renderer->SetSprite(_hierarchy->Sprites[static_cast<std::size_t>(number)]);
  else
    LogUtil::LogError("[MarwenPlaceToRightPositionWithFlowerFlowerController] No sprite of " +
                      std::to_string(number));
  renderer->SetEnabled(false);
  _sprite = renderer->Transform();
  // The scale must be saved before the next line zeroes it, because Open grows the sprite back to
  // _scale; in the other order it would grow to nothing.
  _scale = _sprite->LocalScale();
  _sprite->SetLocalScale(Vector3::Zero());
}

// Disposes only if nobody has done so yet, and does it in this body, while the members of this
// class still exist.
MarwenPlaceToRightPositionWithFlowerFlowerController::
    ~MarwenPlaceToRightPositionWithFlowerFlowerController() {
  if (!IsDisposed()) Dispose();
}

void MarwenPlaceToRightPositionWithFlowerFlowerController::ShowLeaf() {
  Extensions::TrySetBool(_hierarchy->Animator, FillLeafId(), true);
}

// Starts its effects together, not in turn: the number grows for 0.3 s while the text of the place
// fades within the first 0.1 s.
void MarwenPlaceToRightPositionWithFlowerFlowerController::Open() {
  if (_sprite) {
    _hierarchy->SpriteRenderer->SetEnabled(true);
    _sprite->SetLocalScale(Vector3::Zero());
    AddDisposable(
        Platform::Tweens::Scale(_sprite, _scale, OpenSeconds).SetEase(Platform::Ease::OutBack));
  }
  Extensions::TrySetTrigger(_hierarchy->Animator, OpenFlowerId());
  if (const Ref<Platform::RichTextWorld> text = _place->Hierarchy->Text)
    AddDisposable(Platform::Tweens::ToTarget(
        text, [text] { return text->Color().a; },
        [text](float alpha) { text->SetColor(Placement::WithAlpha(text->Color(), alpha)); }, 0.0f,
        TextFadeSeconds));
}

// Builds the hop without playing it; the caller appends the result to its own sequence. The home
// position is read at this call, not when the hop starts, so the sprite must be at its resting
// place now.
Platform::Sequence MarwenPlaceToRightPositionWithFlowerFlowerController::Jump() {
  const Ref<Platform::AudioSource> source = _hierarchy->JumpAudioSource;
  Platform::Sequence sequence = Platform::Tweens::Sequence().AppendCallback([source] {
    if (source) source->Play();
  });
  // A flower without a sprite still takes 0.4 s, the length of both hop halves, so the parade
  // keeps its beat.
  if (!_sprite) return sequence.AppendInterval(2.0f * HopSeconds);
  const Vector3 home = _sprite->LocalPosition();
  return sequence
      .Append(Platform::Tweens::LocalMove(_sprite, home + Vector3(1.0f, 0.0f, 0.0f), HopSeconds))
      .Append(Platform::Tweens::LocalMove(_sprite, home, HopSeconds));
}

// ---- activity controller ----

MarwenPlaceToRightPositionWithFlowerController::MarwenPlaceToRightPositionWithFlowerController(
    Ref<GameObject> objectTemplate)
    : MarwenPlaceToRightPositionController(std::move(objectTemplate)) {}

MarwenPlaceToRightPositionWithFlowerController::~MarwenPlaceToRightPositionWithFlowerController() {
  if (!IsDisposed()) Dispose();
}

// The pointer is borrowed: the map keeps ownership, and callers must test for null because a place
// may have been initialized without a flower.
MarwenPlaceToRightPositionWithFlowerFlowerController*
MarwenPlaceToRightPositionWithFlowerController::FlowerOf(const PlaceController& place) const {
  const auto found = _flowers.find(&place);
  return found == _flowers.end() ? nullptr : found->second.get();
}

void MarwenPlaceToRightPositionWithFlowerController::OnPlaceInitialized(PlaceController& place) {
  const auto hierarchy = place.Hierarchy->GameObject()
                             ->GetComponent<MarwenPlaceToRightPositionWithFlowerFlowerHierarchy>();
  if (!hierarchy) {
    LogUtil::LogError("[MarwenPlaceToRightPositionWithFlowerController] The place " +
                      place.Hierarchy->GameObject()->Name() + " has no flower");
    return;
  }
  auto flower = AddDisposable(std::make_shared<FlowerController>(place, hierarchy));
  // The raw pointer has to be taken before the shared pointer is moved into the map on the next
  // line. It stays valid as long as the map entry does.
  _ordered.push_back(flower.get());
  _flowers.emplace(&place, std::move(flower));
}

void MarwenPlaceToRightPositionWithFlowerController::OnPlaceCompleted(PlaceController& place) {
  if (FlowerController* flower = FlowerOf(place)) flower->ShowLeaf();
}

void MarwenPlaceToRightPositionWithFlowerController::SpeakNumber(std::int32_t number) {
  // Recorded before the checks, so SpokenNumbers also lists numbers that had no clip to play.
  spoken_.push_back(number);
  const auto description = ActivityDescription.As<MarwenPlaceToRightPositionWithFlowersActivity>();
  if (!description || number < 0 ||
      static_cast<std::size_t>(number) >= description->Numbers.size()) {
    LogUtil::LogError("[MarwenPlaceToRightPositionWithFlowerController] No spoken number " +
                      std::to_string(number));
    return;
  }
  if (ConversationPlayer())
    AddDisposable(
        ConversationPlayer()->Play(description->Numbers[static_cast<std::size_t>(number)]));
}

void MarwenPlaceToRightPositionWithFlowerController::OnPlayFinishAnimation() {
  for (FlowerController* flower : _ordered) flower->Open();
  std::vector<FlowerController*> ascending = _ordered;
  // Sorts a copy, leaving _ordered in creation order. The sort is stable, so flowers with equal
  // targets hop in the order their places were made.
  std::stable_sort(ascending.begin(), ascending.end(),
                   [](const auto* a, const auto* b) { return a->Target() < b->Target(); });
  Platform::Sequence parade = Platform::Tweens::Sequence().AppendInterval(ParadeDelay);
  // For targets 3, 1, 2 the parade speaks 1 at 2.0 s, 2 at 2.9 s and 3 at 3.8 s. The number is
  // spoken in a callback as the hop starts, whereas Jump itself runs now, while the sequence is
  // being built.
  for (FlowerController* flower : ascending)
    parade = parade.AppendCallback([this, flower] { SpeakNumber(flower->Target()); })
                 .Append(flower->Jump())
                 .AppendInterval(ParadeStep);
  AddDisposable(Platform::Tween(parade));
}

// ---- state ----

MarwenPlaceToRightPositionWithFlowersActivityState::
    MarwenPlaceToRightPositionWithFlowersActivityState(
        Ref<MarwenPlaceToRightPositionWithFlowersActivity> description,
        Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenPlaceToRightPositionWithFlowersActivityState::
    ~MarwenPlaceToRightPositionWithFlowersActivityState() {
  if (!IsDisposed()) Dispose();
}

// Starts the environment, then loads the template and hands it to the new controller. Controller()
// returns null until this has run.
void MarwenPlaceToRightPositionWithFlowersActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenPlaceToRightPositionWithFlowerController>(
      reference.Path(), LoadTemplate(Name, reference, "activity template"));
}

}  // namespace Velmoor::Marwen::Core::Activities::PlaceToRightPositionWithFlowers
