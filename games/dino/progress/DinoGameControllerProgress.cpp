// The game controller's experience operation and level awards. The child earns experience for
// the game as a whole; it fills the level being worked on (entry Level of the level table);
// finishing it (one level per award at most, the rest carried over) unlocks the level's award:
// a new egg or one more interactive element. The hearts of an award fly from its origin to the
// display's bar; when they arrive the display plays the experience; a level-up queues the level
// animation, and the award is handed out (RunAward) when that animation ends: the camera glides
// to the new egg or element, and for the first two elements a hint hand shows what to tap (the
// camera stays locked until that element is switched on).

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/elements/IDinoInteractiveElement.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/progress/DinoPlayer.h"
#include "games/dino/progress/PlayerInfoView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Ray.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"

namespace Velmoor::App::Dino {

namespace {

using Quarn::LogUtil;

std::string LevelAwardName(DinoPlayerLevelAward award) {
  switch (award) {
    case DinoPlayerLevelAward::None:
      return "None";
    case DinoPlayerLevelAward::Dino:
      return "Dino";
    case DinoPlayerLevelAward::Ball:
      return "Ball";
    case DinoPlayerLevelAward::CookingPlace:
      return "CookingPlace";
    case DinoPlayerLevelAward::Plant:
      return "Plant";
    case DinoPlayerLevelAward::Harp:
      return "Harp";
    case DinoPlayerLevelAward::DirtyPool:
      return "DirtyPool";
    case DinoPlayerLevelAward::WaterPool:
      return "WaterPool";
  }
  return std::to_string(static_cast<std::int32_t>(award));
}

// Where the hearts fly to: the bar, read anew at every step (it moves with the camera); the
// origin when there is no bar. A bar on a screen-space canvas stands where the world camera sees
// it, at the depth of the hearts' origin, so that the hearts fly through the world to it.
Platform::Vector3 HeartsTarget(const Platform::Ref<PlayerInfoView>& view,
                               const Platform::Ref<Platform::Camera>& worldCamera,
                               const Platform::Vector3& origin) {
  if (!view || !view->ProgressBarMask) return origin;
  const Platform::Vector3 bar = view->ProgressBarMask->Transform()->Position();
  const Platform::Ref<Platform::Canvas> canvas =
      view->ProgressBarMask->GetComponentInParent<Platform::Canvas>(true);
  const Platform::Ref<Platform::Canvas> root = canvas ? canvas->RootCanvas() : canvas;
  if (!root || root->RenderMode() == Platform::RenderMode::WorldSpace || !worldCamera) return bar;
  Platform::Vector3 screen = bar;
  if (root->RenderMode() == Platform::RenderMode::ScreenSpaceCamera && root->WorldCamera())
    screen = root->WorldCamera()->WorldToScreenPoint(bar);
  const float depth = worldCamera->WorldToScreenPoint(origin).z;
  return worldCamera->ScreenToWorldPoint(Platform::Vector3(screen.x, screen.y, depth));
}

}  // namespace

void DinoGameController::AddExpirience(std::int32_t amount, Platform::Vector3 origin) {
  LogUtil::Log(*this, Base::Format("Add expirience {0}", amount));
  if (!_player || !_dinoConfig) {
    LogUtil::LogError(*this, "No player or configuration: the experience is dropped");
    return;
  }
  DinoPlayer& player = *_player;
  const std::vector<DinoPlayerLevel>& levels = _dinoConfig->PlayerLevels();
  if (player.Level < 0 || static_cast<std::size_t>(player.Level) >= levels.size()) {
    LogUtil::Log(*this, "Max level reached");
    return;
  }
  player.Expirience += amount;

  // The previous hearts arrive at once with their display steps: completing them without those
  // would drop an award still on its way.
  if (_expSequence.IsActive()) {
    _expSequence.Complete(true);
    _expSequence.Kill();
  }
  const Platform::Ref<PlayerInfoView> view = _playerInfoView;
  _expSequence = PlayHearts(origin, [view, amount] {
    if (view) view->AppendAction(std::make_shared<AddExperienceAction>(amount));
  });

  const DinoPlayerLevel& level = levels[static_cast<std::size_t>(player.Level)];
  if (player.Expirience >= level.Expirience) {
    player.Level += 1;
    player.Expirience -= level.Expirience;
    Brisola::Analytics::NewBrisolaAnalyticTracker::SetAppPauseCloseRef(
        Base::Format("dino_game_level_{0}", player.Level + 1));
    Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackDinoLevelCompleted(player.Level);
    const DinoPlayerLevelAward award = level.Award;
    // The rest carried into the new level, as it stands now (a later award changes the player
    // before this step runs).
    const std::int32_t carried = player.Expirience;
    const Platform::Ref<DinoGameController> self(this);
    _expSequence.AppendCallback([self, view, award, carried] {
      // Without a display there is no level-up to wait for: the award comes now.
      if (!view) {
        if (self) self->RunAward(award);
        return;
      }
      auto levelUp = std::make_shared<AddLevelAction>();
      levelUp->Callback = [self, award] {
        if (self) self->RunAward(award);
      };
      view->AppendAction(std::move(levelUp));
      view->AppendAction(std::make_shared<AddExperienceAction>(carried));
    });
  }
  UpdateStore();
}

Platform::Sequence DinoGameController::PlayHearts(Platform::Vector3 origin,
                                                  Base::Action<> callback) {
  const Platform::Ref<PlayerInfoView> view = _playerInfoView;
  if (!_dinoGainExperiencePrefab) {
    // Without the hearts the display still gets its steps.
    LogUtil::LogError(*this, "No experience hearts template");
    return Platform::Tweens::Sequence().AppendCallback([callback] {
      if (callback) callback();
    });
  }
  const Platform::Ref<Platform::Camera> camera = _dinoCamera;
  const Platform::Vector3 target = HeartsTarget(view, camera, origin);
  const Platform::Ref<Platform::GameObject> hearts =
      Platform::Object::Instantiate(_dinoGainExperiencePrefab, Transform(), false);
  const Platform::Ref<Platform::Transform> heartsTransform = hearts->Transform();
  heartsTransform->SetPosition(origin);
  const Platform::Ref<Platform::ParticleSystem> particles =
      hearts->GetComponentInChildren<Platform::ParticleSystem>(true);
  const Platform::Ref<Platform::SpriteRenderer> sprite =
      hearts->GetComponentInChildren<Platform::SpriteRenderer>(true);
  const float duration = std::max(std::abs(origin.x - target.x) / 10.0f, 0.2f);
  if (particles) {
    particles->Main().duration = duration;
    particles->Play();
  }

  const auto moveTo = [view, camera, heartsTransform, origin](float value) {
    if (!heartsTransform) return;
    heartsTransform->SetPosition(origin + (HeartsTarget(view, camera, origin) - origin) * value);
  };
  Platform::Sequence sequence =
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::To(moveTo, 0.0f, 0.4f, 0.4f * duration)
                      .SetEase(Platform::Ease::Linear))
          .AppendCallback([sprite, particles] {
            if (sprite) sprite->SetSortingOrder(7);
            if (!particles) return;
            particles->Stop();
            if (const auto renderer = particles->GetComponent<Platform::ParticleSystemRenderer>())
              renderer->SetSortingOrder(6);
            particles->Play();
          })
          .Append(Platform::Tweens::To(moveTo, 0.4f, 1.0f, 0.6f * duration)
                      .SetEase(Platform::Ease::Linear))
          .AppendCallback([particles, callback] {
            if (particles) particles->Stop();
            if (callback) callback();
          })
          .Append(Platform::Tweens::Scale(heartsTransform, 7.0f, 0.5f));
  if (sprite) {
    sequence.Join(Platform::Tweens::ToTarget(
        sprite, [sprite] { return sprite->Color().a; },
        [sprite](float alpha) {
          Platform::Color color = sprite->Color();
          color.a = alpha;
          sprite->SetColor(color);
        },
        0.0f, 0.5f));
  }
  sequence.AppendCallback([hearts] {
    if (!hearts) return;
    hearts->SetActive(false);
    Platform::Object::Destroy(hearts, 1.0f);
  });
  return sequence;
}

void DinoGameController::FocusCameraOn(float x, bool unlock) {
  const Platform::Ref<Lib::Cameras::DraggableCamera> draggable = _draggableCamera;
  if (!draggable) return;
  draggable->LockCamera();
  Platform::Tweens::MoveX(draggable->Transform(), x, 1.0f).OnComplete([draggable, unlock] {
    if (unlock && draggable) draggable->UnlockCamera();
  });
}

void DinoGameController::ShowTutorialHand(const Platform::Ref<Platform::Transform>& target) {
  _showElementTutorialHand = nullptr;
  if (!_dinoLocationHelpHand || !_dinoCamera || !target) return;
  const Platform::Vector3 viewport = _dinoCamera->WorldToViewportPoint(target->Position());
  const Platform::Ray ray = _dinoCamera->ViewportPointToRay(viewport);
  _dinoLocationHelpHand->Transform()->SetPosition(ray.GetPoint(3.0f));
  _dinoLocationHelpHand->SetActive(true);
}

void DinoGameController::HideTutorialHand() {
  _showElementTutorialHand.Kill();
  _showElementTutorialHand = nullptr;
  if (_dinoLocationHelpHand) _dinoLocationHelpHand->SetActive(false);
}

void DinoGameController::RunAward(DinoPlayerLevelAward award) {
  // A level of the table without an award hands out nothing; the level still counts.
  if (award == DinoPlayerLevelAward::None) return;
  if (award == DinoPlayerLevelAward::Dino) {
    StartNextCareWait();
    SetEggShown(true);
    StartEggHandTimer();
    if (_dinoEgg) FocusCameraOn(_dinoEgg->Transform()->Position().x, true);
    return;
  }

  using ElementRef = Platform::Ref<IDinoInteractiveElement>;
  using State = InteractiveElementActivationState;
  ElementRef element;
  for (const ElementRef& candidate : _interactiveElements) {
    if (candidate && candidate->GetAwardType() == award &&
        candidate->GetActivationState() == State::Deactivated) {
      element = candidate;
      break;
    }
  }
  if (!element) {
    LogUtil::LogError(*this, "Доступный для активации элемент не найден");
    return;
  }
  const auto opened = std::count_if(
      _interactiveElements.begin(), _interactiveElements.end(), [](const ElementRef& candidate) {
        return candidate && candidate->GetActivationState() != State::Deactivated;
      });
  LogUtil::Log(*this, Base::Format("Активирую {0}", LevelAwardName(award)));
  element->SetActivationState(State::InBox);
  if (const Platform::Ref<Platform::GameObject> body = element->GetGameObject())
    FocusCameraOn(body->Transform()->Position().x, opened > 1);
  if (opened > 1) return;

  // The first two elements: the camera waits on the element and a hand shows what to tap, until
  // the element is switched on.
  if (_draggableCamera) _draggableCamera->LockCamera();
  const Platform::Ref<Platform::Transform> body = element->BodyTransform();
  const Platform::Ref<DinoGameController> self(this);
  const auto showHandLater = [self, body] {
    if (!self) return;
    self->_showElementTutorialHand.Kill();
    self->_showElementTutorialHand = Platform::Tweens::DelayedCall(5.0f, [self, body] {
      if (self) self->ShowTutorialHand(body);
    });
  };
  showHandLater();
  // The subscriptions last as long as the element (its events die with it).
  element->ActivationStateChanged().Subscribe(
      [self, showHandLater](const ElementRef&, State state) {
        if (!self) return;
        self->HideTutorialHand();
        if (state == State::Activated) showHandLater();
      });
  element->Activated().Subscribe([self](const ElementRef&) {
    if (!self) return;
    self->HideTutorialHand();
    if (self->_draggableCamera) self->_draggableCamera->UnlockCamera();
  });
}

}  // namespace Velmoor::App::Dino
