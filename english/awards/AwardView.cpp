/*
 * Presents newly won avatar items: a UFO brings in a box, the items fan out of it, and a tap sends
 * them to the customization button. Process builds the view and starts the flight, OnBoxDropped
 * takes over when the box lands, FanOut spreads the items, OnBackPointerUp plays the hand-over,
 * and Hide removes the view and raises the completion event. The steps are chained by tween
 * callbacks that hold the view weakly, so the view must be owned by a shared_ptr or they do
 * nothing. _hierarchy is none whenever no view is up, and the later steps check it first.
 */
#include "english/awards/AwardView.h"

#include <cmath>
#include <utility>

#include "english/avatar/CustomizationModel.h"
#include "english/awards/UfoController.h"
#include "english/awards/detail/AwardTweens.h"
#include "english/services/MainCamera.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale {

namespace Tweens = Platform::Tweens;
using Platform::Ref;
using Platform::Sequence;
using Platform::Vector3;

// Start and finish mirror each other in x at one height, so the UFO crosses the view level. The
// box target shares their depth of -9.5.
const Vector3 AwardView::UfoStartPosition{12.35f, 4.36f, -9.5f};
const Vector3 AwardView::UfoFinishPosition{-12.35f, 4.36f, -9.5f};
const Vector3 AwardView::BoxTarget{0.2f, -1.0f, -9.5f};

namespace {

constexpr float kDegrees = static_cast<float>(M_PI) / 180.0f;

// The English game's camera; none outside a running game.
Ref<Platform::Camera> GameCamera() {
  using Quarn::Service::ServiceContainer;
  // GetLayer's result is used unchecked below, so the layer has to be known to exist first.
  if (!ServiceContainer::HasLayer(WordvaleGameState::WordvaleLayerName)) return nullptr;
  const auto camera =
      ServiceContainer::GetLayer(WordvaleGameState::WordvaleLayerName)->TryGetService<MainCamera>();
  return camera ? camera->Camera() : nullptr;
}

}  // namespace

// ---- one item -----------------------------------------------------------------------------------

AwardViewItemController::AwardViewItemController(const Ref<AwardViewItemHierarchy>& itemTemplate,
                                                 Ref<AvatarPartDescription> item,
                                                 const Platform::Color& borderColor)
    : _item(std::move(item)) {
  const auto camera = GameCamera();
  _hierarchy =
      Platform::Object::Instantiate(itemTemplate, itemTemplate->Transform()->Parent(), true);
  if (_hierarchy->Icon) _hierarchy->Icon->SetSprite(_item->ShopSprite());
  if (_hierarchy->BorderIcon) _hierarchy->BorderIcon->SetColor(borderColor);
  // The copy stays hidden until Move switches it on, so no item shows before the box opens.
  _hierarchy->GameObject()->SetActive(false);
  if (_hierarchy->Anchor2Camera) _hierarchy->Anchor2Camera->SetAnchoredCamera(camera);
}

// Killed here as well as in Dispose, so a controller dropped without Dispose leaves no movement
// running.
AwardViewItemController::~AwardViewItemController() { _moveSequence.Kill(); }

// Plays for 0.6 s: in 0.4 s the item flies one unit past its place while growing from 0.3 to 1.2,
// then in 0.2 s it settles back to the place and to scale 1. For a way of (3, 4, 0) the overshoot
// is (0.6, 0.8, 0).
void AwardViewItemController::Move(const Vector3& from, const Vector3& to, float angle) {
  if (!_hierarchy) return;
  _hierarchy->GameObject()->SetActive(true);
  const auto transform = _hierarchy->Transform();
  transform->SetPosition(from);
  transform->SetLocalScale({0.3f, 0.3f, 0.3f});
  const Vector3 way = to - from;
  // A way of almost no length has no direction to normalize, so such an item gets no overshoot.
  const Vector3 overshoot = way.Magnitude() < 0.00001f ? Vector3::Zero() : way.Normalized();
  _moveSequence.Kill();
  _moveSequence =
      Tweens::Sequence()
          .Append(Tweens::Move(transform, to + overshoot, 0.4f).SetEase(Platform::Ease::OutQuad))
          .Join(Tweens::Rotate(transform, {0, 0, -angle}, 0.4f))
          .Join(Tweens::Scale(transform, 1.2f, 0.4f))
          .Append(Tweens::Scale(transform, 1.0f, 0.2f))
          .Join(Tweens::Move(transform, to, 0.2f));
}

// With a duration of 0.6 the item moves and turns upright over the whole time, grows to 1.3 until
// 0.24 s, then shrinks to 0.5. The border and back fade as the shrinking starts, the icon in the
// last 0.1 s. The duration must be at least 0.1, or the icon's fade would be placed before the
// start.
Sequence AwardViewItemController::MoveBack(const Vector3& to, float duration) {
  _moveSequence.Kill();
  _moveSequence = Tweens::Sequence();
  // An empty wait of the same length keeps the caller's timing when there is nothing to move.
  if (!_hierarchy) return _moveSequence.AppendInterval(duration);
  const auto transform = _hierarchy->Transform();
  const Sequence scale = Tweens::Sequence()
                             .Append(Tweens::Scale(transform, 1.3f, 0.4f * duration))
                             .Append(Tweens::Scale(transform, 0.5f, 0.6f * duration))
                             .Join(detail::Fade(_hierarchy->BorderIcon, 0, 0.1f))
                             .Join(detail::Fade(_hierarchy->Back, 0, 0.1f));
  _moveSequence.Append(Tweens::Move(transform, to, duration).SetEase(Platform::Ease::OutQuad))
      .Join(Tweens::Rotate(transform, Vector3::Zero(), duration))
      .Join(scale)
      .Insert(duration - 0.1f, detail::Fade(_hierarchy->Icon, 0, 0.1f));
  return _moveSequence;
}

void AwardViewItemController::Dispose() { _moveSequence.Kill(); }

// ---- the view -----------------------------------------------------------------------------------

AwardView::AwardView(Base::Action<> leaveGame) : _leaveGame(std::move(leaveGame)) {
  // Only room set aside; Process adds as many items as it is given.
  _itemControllers.reserve(3);
}

AwardView::~AwardView() = default;

void AwardView::Initialize() {
  // Must run before the box lands: OnBoxDropped marks the awards through this model and skips that
  // while it is none.
  _customizationModel = WordvaleGameState::GetService<CustomizationModel>();
}

// The callback given at construction comes before the running game's own Exit; with neither, the
// error is only logged.
void AwardView::Leave(const std::string& error) {
  Quarn::LogUtil::LogError(*this, error + "; back to the menu");
  if (_leaveGame) {
    _leaveGame();
  } else if (auto* game = WordvaleGameState::Instance()) {
    game->Exit();
  }
}

// The first entry for the kind wins. A missing description and a missing entry both give none, and
// Process leaves the item out in either case.
std::optional<Platform::Color> AwardView::BorderColor(AvatarPart part) const {
  const auto& general = WordvaleGameState::GeneralDescription();
  if (!general || !general->AvatarDescription) return std::nullopt;
  for (const auto& colors : general->AvatarDescription->PartColors)
    if (colors.Part == part) return colors.BorderColor;
  return std::nullopt;
}

void AwardView::Process(std::vector<Ref<AvatarPartDescription>> items) {
  _awardItems = std::move(items);
  _itemControllers.clear();
  const auto& general = WordvaleGameState::GeneralDescription();
  if (!general) return Leave("No general description for the award view");

  const auto viewTemplate = Quarn::Engine::AssetProvider::Get(general->AwardView);
  if (!viewTemplate)
    return Leave("No award view template (GeneralDescription.AwardView \"" +
                 general->AwardView.Path() + "\")");
  const auto view = Platform::Object::Instantiate(viewTemplate);
  _hierarchy = view->GetComponent<AwardViewHierarchy>();
  // The box root and the item template are used unchecked from here on, so a view without them is
  // given up at once.
  if (!_hierarchy || !_hierarchy->BoxRoot || !_hierarchy->Prefab) {
    Platform::Object::Destroy(view);
    _hierarchy = nullptr;
    return Leave("The award view template \"" + general->AwardView.Path() +
                 "\" lacks its AwardViewHierarchy, box root or item template");
  }
  AddDisposable(view);
  // White at alpha 0: the button stays invisible until the hand-over fades it in.
  if (_hierarchy->CustomizationButtonSprite)
    _hierarchy->CustomizationButtonSprite->SetColor({1, 1, 1, 0});

  // The UFO goes with the view's object; a later view gets one of its own.
  if (!_ufoController || !_ufoController->Hierarchy()) {
    const auto ufoTemplate = Quarn::Engine::AssetProvider::Get(general->UfoGameObject);
    const auto ufo = ufoTemplate ? Platform::Object::Instantiate(ufoTemplate, view->Transform())
                                 : Ref<Platform::GameObject>();
    const auto ufoHierarchy = ufo ? ufo->GetComponent<UfoHierarchy>() : nullptr;
    if (!ufoHierarchy) {
      Platform::Object::Destroy(view);
      _hierarchy = nullptr;
      return Leave("No UFO template with a UfoHierarchy (GeneralDescription.UfoGameObject \"" +
                   general->UfoGameObject.Path() + "\")");
    }
    _ufoController = std::make_shared<UfoController>(ufoHierarchy);
    _ufoController->SetStartAndFinishPositions(UfoStartPosition, UfoFinishPosition);
    _ufoController->SetSortingOrder(UfoSortingOrder);
  }

  // The box's place in the template is where it comes to rest, so it is read before the UFO gets
  // the box to move.
  _finishPosition = _hierarchy->BoxRoot->Position();
  _sequence = _ufoController->DoBring(_hierarchy->BoxRoot, BoxTarget, BringDuration,
                                      [weak = weak_from_this()] {
                                        if (const auto self = weak.lock()) self->OnBoxDropped();
                                      });
  AddDisposable(Platform::Tween(_sequence));

  for (const auto& item : _awardItems) {
    if (!item) {
      Quarn::LogUtil::LogError(*this, "An award item is missing; left out");
      continue;
    }
    const auto color = BorderColor(item->Part());
    if (!color) {
      // Every awarded kind needs a border colour; an item without one is not presented.
      Quarn::LogUtil::LogError(*this, "No border colour for the part kind " +
                                          ToString(item->Part()) + " of the award " +
                                          item->PartName() + "; left out");
      continue;
    }
    _itemControllers.push_back(
        AddDisposable(std::make_shared<AwardViewItemController>(_hierarchy->Prefab, item, *color)));
  }
  // Hidden only after the copies are made. They do not depend on its state, since each is switched
  // off when built and on again by Move.
  _hierarchy->Prefab->GameObject()->SetActive(false);
}

// After landing, the box slides to its resting place in 0.5 s, hops 0.1 up in 0.1 s, gets its
// "Action" trigger, and 0.2 s later, at 0.8 s, the items fan out.
void AwardView::OnBoxDropped() {
  if (!_hierarchy) return;
  const auto box = _hierarchy->BoxRoot;
  const auto animator = _hierarchy->BoxAnimator;
  AddDisposable(
      Platform::Tween(Tweens::Sequence()
                          .Append(Tweens::Move(box, _finishPosition, 0.5f))
                          .Append(Tweens::Move(box, _finishPosition + Vector3{0, 0.1f, 0}, 0.1f))
                          .AppendCallback([animator] {
                            if (animator) animator->SetTrigger("Action");
                          })
                          .AppendInterval(0.2f)
                          .AppendCallback([weak = weak_from_this()] {
                            if (const auto self = weak.lock()) self->FanOut();
                          })));
  // Marks every award in the model, not just the items shown here, and does so on landing, before
  // any tap.
  if (_customizationModel) _customizationModel->MarkAwardParts();
  // From here a tap hands the items over; scripted runs wait for this line before they tap.
  Quarn::LogUtil::Log(*this, "The box has landed: a tap hands the items over");
  if (_hierarchy->Back)
    _backPointerUp = _hierarchy->Back->PointerUp.Subscribe(
        [weak = weak_from_this()](Platform::PointerEventData& data) {
          if (const auto self = weak.lock()) self->OnBackPointerUp(data);
        });
}

// Places the items 18 degrees apart on a circle of radius 10 around (0, -9), centred on the top.
// Three items get -18, 0 and 18 degrees, so about (-3.09, 0.51), (0, 1) and (3.09, 0.51); a single
// one gets (0, 1). They keep the box's depth.
void AwardView::FanOut() {
  if (!_hierarchy) return;
  const Vector3 from = _hierarchy->BoxRoot->Position();
  const float count = static_cast<float>(_itemControllers.size());
  for (std::size_t i = 0; i < _itemControllers.size(); ++i) {
    const float angle = 18.0f * static_cast<float>(i) - 9.0f * (count - 1);
    const Vector3 to{10 * std::sin(angle * kDegrees), 10 * std::cos(angle * kDegrees) - 9, from.z};
    _itemControllers[i]->Move(from, to, angle);
  }
}

void AwardView::OnBackPointerUp(Platform::PointerEventData& /*data*/) {
  // Dropped first, so a second tap cannot start another hand-over.
  _backPointerUp.Dispose();
  if (!_hierarchy) return;
  const auto button = _hierarchy->CustomizationButtonTransform;
  const auto sound = _hierarchy->AwardReceivedSound;
  const Vector3 target = button ? button->Position() : Vector3::Zero();
  Sequence handOver =
      Tweens::Sequence().Insert(0, detail::Fade(_hierarchy->CustomizationButtonSprite, 1, 0.3f));
  // Items leave 0.4 s apart and take 0.6 s each. The pulse waits 0.3 s, shrinks the button, plays
  // the sound at 0.45 s and restores the button by 0.6 s, so one pulse ends before the next begins
  // at 0.7 s. Without a button, waits of equal length keep the sound on time.
  for (std::size_t i = 0; i < _itemControllers.size(); ++i) {
    Sequence pulse = Tweens::Sequence().AppendInterval(0.3f);
    if (button)
      pulse.Append(Tweens::Scale(button, 0.8f, 0.15f));
    else
      pulse.AppendInterval(0.15f);
    pulse.AppendCallback([sound] {
      if (sound) sound->PlayOneShot(sound->Clip());
    });
    if (button)
      pulse.Append(Tweens::Scale(button, 1.0f, 0.15f));
    else
      pulse.AppendInterval(0.15f);
    handOver.Insert(
        0.4f * static_cast<float>(i),
        Tweens::Sequence().Append(_itemControllers[i]->MoveBack(target, 0.6f)).Join(pulse));
  }
  // Appended after the last item's end: with three items that is 0.8 + 0.6 = 1.4 s, and Hide runs
  // at 1.7 s. With no items only the button's two fades play, and Hide runs at 0.6 s.
  handOver.Append(detail::Fade(_hierarchy->CustomizationButtonSprite, 0, 0.3f));
  for (const auto& back : _hierarchy->BackSprites) handOver.Join(detail::Fade(back, 0, 0.3f));
  handOver.AppendCallback([weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->Hide();
  });
  AddDisposable(Platform::Tween(handOver));
  if (_hierarchy->BoxAnimator) _hierarchy->BoxAnimator->SetTrigger("Hide");
}

// Destroying the view's object takes the UFO, its child, along. The event comes last, when
// _hierarchy is already none, so a listener finds the view closed.
void AwardView::Hide() {
  if (_hierarchy) Platform::Object::Destroy(_hierarchy->GameObject());
  _hierarchy = nullptr;
  Quarn::LogUtil::Log(*this, "The items are handed over");
  _awardReceivedCompleted.Raise();
}

void AwardView::OnDispose() {
  _backPointerUp.Dispose();
  // Cleared before the base class disposes, so a callback that still arrives finds no hierarchy
  // and returns.
  _hierarchy = nullptr;
  ServiceBase::OnDispose();
}

}  // namespace Velmoor::App::Wordvale
