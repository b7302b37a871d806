#include "classroom/navigation/ClassroomMapMosselView.h"

#include <cmath>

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
  const auto model = assets->LoadAsset<Platform::GameObject>(bundle, CustomizedMosselAsset);
  if (!model) return;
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
  if (completion) _jumpCompletions.push_back(std::move(completion));
  bool waits = false;
  if (_animator) {
    const Platform::Ref<ClassroomMapMosselView> self(this);
    for (const auto& reactor :
         _animator->GetBehaviours<Lib::Animation::AnimatorStateReactorBehaviour>()) {
      const std::string tag = reactor->Tag().value_or("");
      if (tag == "HalfOfJump") {
        _reactorSubscriptions.push_back(reactor->InRange().Subscribe([self](const auto&) {
          if (!self || !self->_model) return;
          if (const auto renderer = self->_model->GetComponentInChildren<Platform::MeshRenderer>(true))
            renderer->SetSortingOrder(MosselSortingOrderAfterHalfJump);
        }));
      } else if (tag == "JumpCompleted") {
        waits = true;
        _reactorSubscriptions.push_back(reactor->InRange().Subscribe([self](const auto&) {
          if (self) self->CompleteJump();
        }));
      }
    }
  }
  ChangeAnimation(Animation::Jump);
  // Without a model (or one that never reports the landing) the level is entered at once.
  if (!waits) CompleteJump();
}

void ClassroomMapMosselView::CompleteJump() {
  auto completions = std::move(_jumpCompletions);
  _jumpCompletions.clear();
  for (auto& completion : completions)
    if (completion) completion();
}

void ClassroomMapMosselView::OnDestroy() {
  for (auto& subscription : _reactorSubscriptions) subscription.Dispose();
  _reactorSubscriptions.clear();
  _jumpCompletions.clear();
}

}  // namespace Velmoor::App::Classroom
