/*
 * Runs the UI's per-frame work: the layout phase updates canvas rects, checks layout groups,
 * rebuilds queued elements and builds the batches. Elements wait in a layout queue and a graphic
 * queue, each with a key set that refuses duplicates. UpdateCanvases raises willRenderCanvases, to
 * which PerformUpdate is subscribed, so the rebuilds come before the batch build. Text is rebuilt
 * again when a glyph atlas changed under it, both here and while a camera's list is gathered. The
 * CanvasUpdateRegistry functions at the end forward to the current instance.
 */
#include "platform/ui/detail/UiWorld.h"

#include <algorithm>

#include "platform/engine/ChangeCounters.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderList.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/UiExtension.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasUpdateRegistry.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Platform {
ExtensionEntry UiExtension() { return ExtensionEntry::Of<detail::UiWorld>(); }
}  // namespace Platform

namespace Platform::detail {

namespace {
// Counts the ancestors: 0 for a root, 2 for a grandchild.
int ParentCount(const Ref<Transform>& transform) {
  int count = 0;
  for (Ref<Transform> t = transform ? transform->Parent() : Ref<Transform>(); t; t = t->Parent())
    ++count;
  return count;
}

// An entry emptied by a removal, or whose element was destroyed or has no transform, is skipped.
bool Valid(const UiWorld::Queued& queued) {
  if (queued.element == nullptr || queued.element->IsDestroyed()) return false;
  return static_cast<bool>(queued.element->ElementTransform());
}
}  // namespace

UiWorld& UiWorld::Current() { return Engine::Current().Extension<UiWorld>(); }

UiWorld* UiWorld::Existing() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr ? engine->FindExtension<UiWorld>() : nullptr;
}

UiWorld::UiWorld() : atlasGenerationSeen(GlyphAtlas::AnyGeneration()) {
  AddPhaseHook(Phase::Layout, "UI canvases", [this] { LayoutPhase(); });
  source_ = RenderList::AddSource([this](const Camera* camera, RenderList& list) {
    CanvasBatchBuilder::AppendTo(list, camera);
    // Text in the world rasterises its glyphs while a camera's list is gathered: one that grew
    // its font's atlas moved the glyphs of the text gathered before it and of the canvases'
    // text, built in the layout phase.
    if (camera != nullptr && GlyphAtlas::AnyGeneration() != atlasGenerationSeen) {
      // The list already holds entries with the old glyph positions, so after the rebuild it has
      // to be gathered once more.
      RebuildStaleText();
      list.GatherAgain();
    }
  });
  updateSubscription_ = willRenderCanvases.Subscribe([this] { PerformUpdate(); });
}

// The source's callback captures this, so it must not outlive the object.
UiWorld::~UiWorld() { source_.Dispose(); }

// An accepted entry keeps the owned rebuilder alive until the pass is over. A refused one destroys
// it on return, so the caller must not use an element that lives in it after false.
bool UiWorld::QueueLayout(ICanvasElement* element, std::unique_ptr<LayoutRebuilder> owned) {
  if (element == nullptr) return false;
  const void* key = element->ElementKey();
  if (!layoutKeys.insert(key).second) return false;
  layoutQueue.push_back({element, key, std::move(owned), 0});
  return true;
}

bool UiWorld::QueueGraphic(ICanvasElement* element) {
  if (element == nullptr) return false;
  // Layout elements may join a running layout pass, but the graphic queue is closed while it runs.
  if (performingGraphics) {
    Debug::LogError(
        "Trying to add a graphic for graphic rebuild while we are already inside a "
        "graphic rebuild loop. This is not supported.");
    return false;
  }
  const void* key = element->ElementKey();
  if (!graphicKeys.insert(key).second) return false;
  graphicQueue.push_back({element, key, nullptr, 0});
  return true;
}

// Removal while a queue runs only empties the entry, so that indices stay valid.
void UiWorld::RemoveLayout(ICanvasElement* element) {
  for (auto it = layoutQueue.begin(); it != layoutQueue.end(); ++it) {
    if (it->element != element) continue;
    if (performingLayout) {
      it->element = nullptr;
    } else {
      layoutKeys.erase(it->key);
      layoutQueue.erase(it);
    }
    return;
  }
}

void UiWorld::RemoveGraphic(ICanvasElement* element) {
  for (auto it = graphicQueue.begin(); it != graphicQueue.end(); ++it) {
    if (it->element != element) continue;
    if (performingGraphics) {
      it->element = nullptr;
    } else {
      graphicKeys.erase(it->key);
      graphicQueue.erase(it);
    }
    return;
  }
}

void UiWorld::PerformUpdate() {
  // A rebuild that asks for another update gets nothing, as the queues are already being walked.
  if (performingLayout || performingGraphics) return;
  ++updateCount;
  std::erase_if(layoutQueue, [this](const Queued& q) {
    if (Valid(q)) return false;
    // A key left behind would block a new element with the same key from joining during this pass.
    layoutKeys.erase(q.key);
    return true;
  });
  // Parents are rebuilt before their descendants, and equal depths keep their queue order: depths
  // 2, 0, 2 run as 0, 2, 2.
  for (Queued& q : layoutQueue) q.depth = ParentCount(q.element->ElementTransform());
  std::stable_sort(layoutQueue.begin(), layoutQueue.end(),
                   [](const Queued& a, const Queued& b) { return a.depth < b.depth; });

  performingLayout = true;
  for (int update = static_cast<int>(CanvasUpdate::Prelayout);
       update <= static_cast<int>(CanvasUpdate::PostLayout); ++update) {
    // Each stage visits the whole queue before the next stage begins. The index and the size are
    // read afresh because Rebuild may append entries, which would invalidate iterators; an
    // appended entry joins from the current stage on.
    for (std::size_t i = 0; i < layoutQueue.size(); ++i) {
      if (!Valid(layoutQueue[i])) continue;
      // One failing element is logged and does not stop the others.
      try {
        layoutQueue[i].element->Rebuild(static_cast<CanvasUpdate>(update));
      } catch (...) {
        Debug::LogException(std::current_exception());
      }
    }
  }
  // Queue and keys are emptied before the completion calls, so an element may queue itself again
  // from LayoutComplete for the next update.
  std::vector<Queued> done = std::move(layoutQueue);
  layoutQueue.clear();
  layoutKeys.clear();
  performingLayout = false;
  for (Queued& q : done)
    if (Valid(q)) q.element->LayoutComplete();
  done.clear();

  // Culling runs between the passes: after layout has settled the rects and before the graphics
  // are rebuilt.
  RectMask2D::CullAll();

  std::erase_if(graphicQueue, [this](const Queued& q) {
    if (Valid(q)) return false;
    graphicKeys.erase(q.key);
    return true;
  });
  performingGraphics = true;
  for (int update = static_cast<int>(CanvasUpdate::PreRender);
       update < static_cast<int>(CanvasUpdate::MaxUpdateValue); ++update) {
    for (std::size_t i = 0; i < graphicQueue.size(); ++i) {
      if (!Valid(graphicQueue[i])) continue;
      try {
        graphicQueue[i].element->Rebuild(static_cast<CanvasUpdate>(update));
      } catch (...) {
        Debug::LogException(std::current_exception());
      }
    }
  }
  done = std::move(graphicQueue);
  // A moved-from vector is only promised to be valid, so it is emptied explicitly.
  graphicQueue.clear();
  graphicKeys.clear();
  performingGraphics = false;
  for (Queued& q : done)
    if (Valid(q)) q.element->GraphicUpdateComplete();
}

void UiWorld::LayoutPhase() {
  // Updating one canvas may add or remove others. The walk uses a copy, and looks each pointer up
  // in the live list before touching it, since a removed canvas may be gone.
  std::vector<Canvas*> snapshot = canvases;
  for (Canvas* canvas : snapshot) {
    if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end()) continue;
    canvas->UpdateRootRect();
  }
  // A group's children can only have come, gone, moved or switched when the hierarchy changed.
  if (const std::uint64_t structure = ChangeCounters::Structure();
      structure != groupsCheckedStructure_) {
    std::vector<LayoutGroup*> groups = layoutGroups;
    for (LayoutGroup* group : groups) {
      if (std::find(layoutGroups.begin(), layoutGroups.end(), group) == layoutGroups.end())
        continue;
      group->CheckChildren();
    }
    // Stores the count read before the checks, so a structure change made by CheckChildren itself
    // is noticed in the next phase.
    groupsCheckedStructure_ = structure;
  }
  CheckAtlasUsers();
  UpdateCanvases();
  // A label rebuilt late in the pass may have grown an atlas under those rebuilt before it.
  RebuildStaleText();
}

// Repeats until no label is stale, at most three times, since each rebuild may grow an atlas
// again. If the first check finds a stale label and the second none, the canvases are updated
// once.
void UiWorld::RebuildStaleText() {
  constexpr int kMaxPasses = 3;
  for (int pass = 0; pass < kMaxPasses && CheckAtlasUsers(); ++pass) UpdateCanvases();
  // Taken after the rebuilds, so the gathering callback reacts only to atlas changes made later.
  atlasGenerationSeen = GlyphAtlas::AnyGeneration();
}

bool UiWorld::CheckAtlasUsers() {
  bool stale = false;
  std::vector<IAtlasUser*> users = atlasUsers;
  for (IAtlasUser* user : users) {
    // Each user is asked even after a stale one was found, because CheckAtlas also marks the label
    // for rebuilding. The set lookup skips users removed during the walk.
    if (atlasUserSet.contains(user) && user->CheckAtlas()) stale = true;
  }
  return stale;
}

void UiWorld::UpdateCanvases() {
  willRenderCanvases.Raise();
  CanvasBatchBuilder::Build();
}

void AddAtlasUser(IAtlasUser* user) {
  UiWorld& world = UiWorld::Current();
  // The vector keeps the order of registration and the set answers membership quickly; both must
  // change together.
  if (world.atlasUserSet.insert(user).second) world.atlasUsers.push_back(user);
}

void RemoveAtlasUser(IAtlasUser* user) {
  // Existing returns null when there is no engine or no UiWorld, so a label removed that late does
  // nothing.
  UiWorld* world = UiWorld::Existing();
  if (world == nullptr || world->atlasUserSet.erase(user) == 0) return;
  UiWorld::Remove(world->atlasUsers, user);
}

}  // namespace Platform::detail

namespace Platform {

void CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
  TryRegisterCanvasElementForLayoutRebuild(element);
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
  return detail::UiWorld::Current().QueueLayout(element, nullptr);
}

void CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
  TryRegisterCanvasElementForGraphicRebuild(element);
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
  return detail::UiWorld::Current().QueueGraphic(element);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
  // An element may wait in both queues, so it is taken out of each.
  UnRegisterCanvasElementForLayoutRebuild(element);
  UnRegisterCanvasElementForGraphicRebuild(element);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
  if (auto* world = detail::UiWorld::Existing()) world->RemoveLayout(element);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
  if (auto* world = detail::UiWorld::Existing()) world->RemoveGraphic(element);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() {
  auto* world = detail::UiWorld::Existing();
  return world != nullptr && world->performingLayout;
}

bool CanvasUpdateRegistry::IsRebuildingGraphics() {
  auto* world = detail::UiWorld::Existing();
  return world != nullptr && world->performingGraphics;
}

void CanvasUpdateRegistry::PerformUpdate() { detail::UiWorld::Current().PerformUpdate(); }

}  // namespace Platform
