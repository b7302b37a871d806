/*
 * Finds the rect from which a layout change must be recomputed and runs the passes over its
 * subtree. MarkLayoutForRebuild wraps that root in a rebuilder and hands it to UiWorld's queue;
 * Rebuild then calls RebuildNow in the Layout phase, while ForceRebuildLayoutImmediate calls it
 * directly. Both walks read the cached facts from LayoutFactsOf to choose what to call and where
 * to stop.
 */
#include "platform/ui/layout/LayoutRebuilder.h"

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/detail/UiWorld.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/LayoutUtility.h"

namespace Platform {

namespace {
RectTransform* ChildRect(const RectTransform& rect, int index) {
  return detail::KindCast<RectTransform>(rect.GetChild(index).Get());
}

// Inputs bottom up: a rect without layout elements or groups ends the walk (deeper controllers
// are roots of their own).
template <class F>
void PerformLayoutCalculation(RectTransform* rect, F action) {
  if (rect == nullptr) return;
  const std::shared_ptr<const detail::LayoutFacts> facts = detail::LayoutFactsOf(*rect);
  if (facts->elements.empty() && !facts->anyGroup) return;
  for (int i = 0; i < rect->ChildCount(); ++i)
    PerformLayoutCalculation(ChildRect(*rect, i), action);
  // Runs after the recursion, because a group's totals are built from sizes its children must have
  // computed already.
  for (ILayoutElement* element : facts->elements) action(*element);
}

// Sizes top down: self controllers first, then the groups, then the children.
template <class F>
void PerformLayoutControl(RectTransform* rect, F action) {
  if (rect == nullptr) return;
  const std::shared_ptr<const detail::LayoutFacts> facts = detail::LayoutFactsOf(*rect);
  // A rect without enabled controllers ends the walk, so a group beneath it is not reached from
  // this root.
  if (facts->controllers.empty()) return;
  for (ILayoutController* c : facts->controllers) action(*c);
  for (int i = 0; i < rect->ChildCount(); ++i) PerformLayoutControl(ChildRect(*rect, i), action);
}

bool HasEnabled(const RectTransform& rect, bool groupsOnly) {
  const std::shared_ptr<const detail::LayoutFacts> facts = detail::LayoutFactsOf(rect);
  return groupsOnly ? facts->enabledGroup : !facts->controllers.empty();
}

void RebuildNow(RectTransform* root) {
  if (root == nullptr) return;
  // Counted per pass over a root, after the null check, so a destroyed root adds nothing.
  ++detail::UiWorld::Current().layoutRebuildCount;
  PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  // Vertical inputs wait until widths are set, since a height can depend on the width, as with
  // wrapped text.
  PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}
}  // namespace

LayoutRebuilder::LayoutRebuilder(Ref<Platform::RectTransform> root) : root_(std::move(root)) {}

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<Platform::RectTransform>& rect) {
  if (!rect) return;
  Platform::RectTransform* layoutRoot = rect.Get();
  // The walk stops at the first parent without an enabled group. For a rect in group B inside
  // group A, the root becomes A, because a changed size can alter the totals at each level.
  for (auto* parent = detail::KindCast<Platform::RectTransform>(layoutRoot->Parent().Get());
       parent != nullptr && HasEnabled(*parent, true);
       parent = detail::KindCast<Platform::RectTransform>(parent->Parent().Get())) {
    layoutRoot = parent;
  }
  // With no group above and no enabled controller on the rect itself, a rebuild would move
  // nothing, so none is queued.
  if (layoutRoot == rect.Get() && !HasEnabled(*layoutRoot, false)) return;
  auto rebuilder = std::make_unique<LayoutRebuilder>(Ref<Platform::RectTransform>(layoutRoot));
  // Taken before the call: argument evaluation order is unspecified, so get() beside std::move
  // could read an emptied pointer.
  LayoutRebuilder* raw = rebuilder.get();
  detail::UiWorld::Current().QueueLayout(raw, std::move(rebuilder));
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<Platform::RectTransform>& layoutRoot) {
  RebuildNow(layoutRoot.Get());
}

int LayoutRebuilder::RebuildCount() {
  auto* world = detail::UiWorld::Existing();
  return world != nullptr ? world->layoutRebuildCount : 0;
}

void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
  // Other canvas update phases also arrive here and must not repeat the layout work.
  if (executing == CanvasUpdate::Layout) RebuildNow(root_.Get());
}

Ref<Platform::Transform> LayoutRebuilder::ElementTransform() const { return root_; }

void LayoutRebuilder::LayoutComplete() {}

bool LayoutRebuilder::IsDestroyed() const { return !root_; }

// Rebuilders for the same root share this key although they are separate objects, which lets
// requests for one root be recognised as duplicates.
const void* LayoutRebuilder::ElementKey() const { return root_.Get(); }

}  // namespace Platform
