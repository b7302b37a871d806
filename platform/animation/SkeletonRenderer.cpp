#include "platform/animation/SkeletonRenderer.h"

#include "platform/animation/detail/SkeletonSetup.h"

namespace Platform {

SkeletonRenderer::SkeletonRenderer() = default;
SkeletonRenderer::~SkeletonRenderer() = default;

void SkeletonRenderer::Awake() { Initialize(false); }

void SkeletonRenderer::ClearState() {
  skeleton_.reset();
  drawItems_.clear();
}

void SkeletonRenderer::Initialize(bool overwrite) {
  if (IsValid() && !overwrite) return;
  ClearState();
  skeleton_ =
      detail::MakeSkeleton(dataAsset_, initialSkinName_, initialFlipX_, initialFlipY_, this);
  if (!skeleton_) return;
  Ref<SkeletonRenderer> self(this);
  OnSkeletonBuilt();
  if (!self || !skeleton_) return;
  drawItems_ = skeleton_->DrawItems();
  onRebuild_.Raise(*this);
}

void SkeletonRenderer::LateUpdate() {
  if (skeleton_)
    drawItems_ = skeleton_->DrawItems();
  else
    drawItems_.clear();
}

}  // namespace Platform
