#pragma once
// The UI's per-engine state: enabled canvases, layout groups and rect masks, the rebuild queues,
// shared assets and the last canvas batches. The engine's "UI" extension (UiExtension.h), so it
// goes away with the engine; it needs the "Render" extension before it in the list.

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/Event.h"
#include "platform/engine/EngineExtension.h"
#include "platform/engine/Object.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/detail/AtlasUser.h"

namespace Platform {
class Canvas;
class CanvasRenderer;
class FontAsset;
class Graphic;
class ICanvasElement;
class LayoutGroup;
class LayoutRebuilder;
class Material;
class RectMask2D;
class Texture2D;
class Transform;
}  // namespace Platform

namespace Platform::detail {

class UiWorld final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "UI";

  // The current engine's; InvalidOperationException without an engine or without the extension.
  static UiWorld& Current();
  // Null without an engine or without the extension.
  static UiWorld* Existing();

  UiWorld();
  ~UiWorld();

  struct Queued {
    ICanvasElement* element = nullptr;
    const void* key = nullptr;
    std::unique_ptr<LayoutRebuilder> owned;  // for queued layout roots
    int depth = 0;
  };

  // Both return false when an element with the same key is already queued.
  bool QueueLayout(ICanvasElement* element, std::unique_ptr<LayoutRebuilder> owned);
  bool QueueGraphic(ICanvasElement* element);
  void RemoveLayout(ICanvasElement* element);
  void RemoveGraphic(ICanvasElement* element);
  void PerformUpdate();
  // WillRenderCanvases (the rebuild first), then the batches, which give graphics their depth.
  void UpdateCanvases();
  // The layout phase: canvases follow the screen, groups look at their children, then the
  // WillRenderCanvases event (the rebuild first).
  void LayoutPhase();
  // Asks every atlas user whether its mesh went stale; true when one did.
  bool CheckAtlasUsers();
  // Rebuilds the canvases while a label's mesh is stale (a few passes at most).
  void RebuildStaleText();

  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    for (T* existing : list)
      if (existing == item) return;
    list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (*it == item) {
        list.erase(it);
        return;
      }
  }

  std::vector<Canvas*> canvases;
  std::vector<LayoutGroup*> layoutGroups;
  std::vector<RectMask2D*> rectMasks;
  std::vector<IAtlasUser*> atlasUsers;
  std::unordered_set<const IAtlasUser*> atlasUserSet;  // what atlasUsers holds
  std::vector<Queued> layoutQueue;
  std::vector<Queued> graphicQueue;
  // The keys in each queue, so that queuing a thousand graphics does not compare each with all.
  std::unordered_set<const void*> layoutKeys;
  std::unordered_set<const void*> graphicKeys;
  bool performingLayout = false;
  bool performingGraphics = false;
  Base::Event<> willRenderCanvases;
  Ref<Material> defaultMaterial;
  Ref<Texture2D> whiteTexture;
  Ref<FontAsset> defaultFont;
  bool defaultFontTried = false;
  // GlyphAtlas::AnyGeneration() when the canvases or a camera's list last caught up with it.
  std::uint64_t atlasGenerationSeen = 0;
  std::vector<CanvasBatch> batches;
  // When `batches` were built: the frame and the rebuild count at the time.
  int batchesFrame = -1;
  std::uint64_t batchesUpdate = 0;
  std::uint64_t updateCount = 0;
  // The batches of one root canvas as last built, and what they were built from: the renderers
  // it visited and the transforms it read, with their versions then. While the hierarchy holds
  // and none of these moved, the batches hold.
  struct CanvasSegment {
    struct Source {
      const CanvasRenderer* renderer = nullptr;
      std::uint64_t version = 0;
      const Transform* transform = nullptr;
      std::uint64_t placement = 0;
    };
    // What the last walk of its tree decided, in order, so that a build while the hierarchy holds
    // repeats it without walking: a batch started for a canvas, a renderer drawn into a batch
    // (with the groups' alpha then, and whether it is a mask's graphic), a mask opened or closed.
    struct Step {
      enum class Kind : std::uint8_t { Batch, Draw, OpenMask, CloseMask };
      Kind kind = Kind::Draw;
      bool maskGraphic = false;
      int batch = 0;
      float alpha = 1.0f;
      Canvas* canvas = nullptr;
      CanvasRenderer* renderer = nullptr;
      Graphic* graphic = nullptr;
    };
    Canvas* root = nullptr;
    std::vector<CanvasBatch> batches;
    std::vector<Step> steps;
    // Their depth goes back to -1 before the segment is built again.
    std::vector<Ref<CanvasRenderer>> drawn;
    std::vector<Source> sources;
  };
  std::vector<CanvasSegment> segments;
  // The change counts the segments were last checked against.
  std::uint64_t segmentsStructure = 0;
  std::uint64_t segmentsPlacement = 0;
  std::uint64_t segmentsAppearance = 0;
  // Root canvases whose batches were built (each build of one counts), since the engine started.
  std::uint64_t segmentBuilds = 0;
  int layoutRebuildCount = 0;
  std::uint64_t nextCanvasOrder = 1;

 private:
  std::uint64_t groupsCheckedStructure_ = 0;
  Base::Subscription source_;
  Base::Subscription updateSubscription_;
};

}  // namespace Platform::detail
