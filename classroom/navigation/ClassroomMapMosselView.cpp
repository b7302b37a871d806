#include "classroom/navigation/ClassroomMapMosselView.h"

#include <cmath>
#include <memory>
#include <utility>

#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Classroom {

namespace {

constexpr int MosselSortingOrder = 200;
constexpr int MosselSortingOrderAfterHalfJump = 142;

const char* AnimationParameter(ClassroomMapMosselView::Animation animation) {
  switch (animation) {
    case ClassroomMapMosselView::Animation::Idle: return "Idle";
    case ClassroomMapMosselView::Animation::Run: return "Run";
    case ClassroomMapMosselView::Animation::Walk: return "Walk";
    case ClassroomMapMosselView::Animation::Jump: return "Jump";
  }
  return "Idle";
}

}  // namespace

void ClassroomMapMosselView::Init() {
  using Brisola::Funvale::AssetBundles::AssetsManager;
  const auto assets = AssetsManager::Instance();
  if (!assets) return;
  // Not downloaded: the manager logs it and the mascot stays without a model.
  const auto bundle = assets->GetLastCachedBundleAndLoadIfNeeded(CustomizationBundle, false);
  if (!bundle) return;
  Dress(assets->LoadAsset<Platform::GameObject>(bundle, CustomizedMosselAsset));
}

void ClassroomMapMosselView::Dress(const Platform::Ref<Platform::GameObject>& model) {
  if (!model) return;
  if (_model) Platform::Object::Destroy(_model);
  const auto clone = Platform::Object::Instantiate(model, Transform(), false);
  clone->Transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  clone->Transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
  clone->SetLayer(0);
  if (const auto renderer = clone->GetComponentInChildren<Platform::MeshRenderer>(true)) {
    renderer->SetSortingOrder(MosselSortingOrder);
    renderer->SetSortingLayerName("Default");
  }
  _model = clone;
  _animator = clone->GetComponentInChildren<Platform::Animator>(true);
}

void ClassroomMapMosselView::ChangeAnimation(Animation animation) {
  if (animation == _currentAnimation) return;
  _currentAnimation = animation;
  // The model's controller resets the flags itself.
  if (_animator) _animator->SetBool(AnimationParameter(animation), true);
}

void ClassroomMapMosselView::Rotate(float direction) {
  Transform()->SetLocalScale({direction, 1.0f, 1.0f});
}

void ClassroomMapMosselView::MoveTo(const Platform::Vector3& target) {
  const float d = Transform()->Position().x - target.x;
  Rotate(d < 0.0f ? 1.0f : -1.0f);
  ChangeAnimation(std::fabs(d) < WalkDistance ? Animation::Walk : Animation::Run);
}

void ClassroomMapMosselView::RunTo(float horizontalDelta) {
  // The landscape slides under the mascot, so it runs against the finger.
  Rotate(horizontalDelta < 0.0f ? 1.0f : -1.0f);
  ChangeAnimation(Animation::Run);
}

void ClassroomMapMosselView::Jump(Base::Action<> completion) {
  PruneLandedJumps();
  PendingJump jump{std::make_shared<Base::Action<>>(std::move(completion)), {}};
  bool reportsLanding = false;
  if (_animator) {
    const Platform::Ref<ClassroomMapMosselView> self(this);
    const std::weak_ptr<Base::Action<>> own = jump.completion;
    for (const auto& reactor :
         _animator->GetBehaviours<Lib::Animation::AnimatorStateReactorBehaviour>()) {
      const std::string tag = reactor->Tag().value_or("");
      if (tag == "HalfOfJump") {
        jump.subscriptions.push_back(reactor->InRange().Subscribe([self](const auto&) {
          if (!self || !self->_model) return;
          if (const auto renderer = self->_model->GetComponentInChildren<Platform::MeshRenderer>(true))
            renderer->SetSortingOrder(MosselSortingOrderAfterHalfJump);
        }));
      } else if (tag == "JumpCompleted") {
        reportsLanding = true;
        jump.subscriptions.push_back(reactor->InRange().Subscribe([self, own](const auto&) {
          if (self) self->_jumping = false;
          // The first landing report after this jump began takes its completion; later ones
          // (another reactor, a later jump) find it gone.
          if (const auto completion = own.lock())
            if (auto call = std::exchange(*completion, nullptr)) call();
        }));
      }
    }
  }
  if (!reportsLanding) {
    for (auto& subscription : jump.subscriptions) subscription.Dispose();
    ChangeAnimation(Animation::Jump);
    // Without a model (or one that never reports the landing) the level is entered at once.
    if (auto call = std::exchange(*jump.completion, nullptr)) call();
    return;
  }
  // A jump right after a landing plays again; one still in the air takes this completion along.
  if (_currentAnimation == Animation::Jump && !_jumping)
    _animator->SetBool(AnimationParameter(Animation::Jump), true);
  else
    ChangeAnimation(Animation::Jump);
  _jumping = true;
  _jumps.push_back(std::move(jump));
}

void ClassroomMapMosselView::PruneLandedJumps() {
  // A landed jump's handlers are dropped, so they never run for a later jump.
  std::erase_if(_jumps, [](PendingJump& jump) {
    if (jump.completion && *jump.completion) return false;
    for (auto& subscription : jump.subscriptions) subscription.Dispose();
    return true;
  });
}

void ClassroomMapMosselView::OnDestroy() {
  for (auto& jump : _jumps)
    for (auto& subscription : jump.subscriptions) subscription.Dispose();
  _jumps.clear();
}

}  // namespace Velmoor::App::Classroom
