// A sections-list frame: a ring of 48 items (three sections of four blocks, four copies) while
// the camera glides along it a quarter slot a frame, so the ring re-lays its items every eighth
// frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/navigation/ClassroomSectionListItem.h"
#include "classroom/navigation/ClassroomSectionListItemState.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/navigation/ClassroomSectionsListNeighbours.h"
#include "classroom/navigation/ClassroomSectionsListView.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

namespace {

using namespace Velmoor::App::Classroom;
using Platform::Ref;

// Times frames of the sections list while its camera moves steadily to the right. ListWorld loads
// small JSON templates, fills three sections with block configs, instantiates the list view and
// hands it the data together with a stub for its surroundings. The benchmark then changes nothing
// but the camera's x position before each tick, and the view has to react to that by itself.
// Registration comes before the world is built, because the templates name their component types
// as strings.
constexpr float kListFrame = 1.0f / 60.0f;
// Has to stay equal to _itemsDelta in the view template below, since the camera's speed is derived
// from it.
constexpr float kListDelta = 2.0f;

// Runs the registration on the first call only; later calls find the static already set.
void RegisterListBenchTypes() {
  static const bool registered = [] {
    RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
    return true;
  }();
  (void)registered;
}

// Everything answered neutrally, as on a device where all bundles are present.
class QuietListNeighbours final : public IClassroomSectionsListNeighbours {
 public:
  // The callback is dropped without being called, so a caller that waits for the result gets none.
  void LoadSectionsList(Base::Action<bool>) override {}
  void ShowNetworkError(const std::string&) override {}
  void DownloadStartedSectionBundles(const std::string&) override {}
  std::optional<std::string> CurrentSectionId() override { return {}; }
  std::optional<std::string> CurrentBlockId() override { return {}; }
  std::shared_ptr<ClassroomSaveData> LocalData() override { return {}; }
  Ref<ClassroomSectionsListView> ListViewPrefab() override { return {}; }
  Ref<Quarn::Sound::Sound> MainMusic() override { return {}; }
  void PlaySound(const std::string&) override {}
  void ClearLastPlayedLevel() override {}
  void ActualizeSectionList() override {}
  // Null, as the view gets its list straight from ListWorld through Init.
  std::shared_ptr<ClassroomSectionsListData> SectionsListData() override { return {}; }
  std::optional<std::string> GetCurrentUnlockedBlockId() override { return {}; }
  void CompleteCurrentBlockInSectionList() override {}
  bool IsInFirstTutorialStep() override { return false; }
  bool HasSomethingNewInSection(const std::string&, const std::optional<std::string>&) override {
    return false;
  }
  void TrackIslandClicked(const std::string&, const std::optional<std::string>&) override {}
  void TrackIslandDownloadClicked(const std::string&, const std::optional<std::string>&,
                                  const LoadState&) override {}
  void TrackIslandDownloadFinished(const std::string&, const std::optional<std::string>&) override {
  }
  // Ignores the section and gives the same answer for all of them. The state callback passed to
  // Init ends up here too.
  LoadState SectionBundlesState(const SectionData&) override {
    return LoadState::CreateAllCachedState();
  }
  bool IsConnectionAvailable() override { return true; }
  // Answers at once, inside the call, and agrees with IsConnectionAvailable.
  void CheckConnection(Base::Action<bool> onChecked) override { onChecked(true); }
  std::vector<PendingAction> PendingActions() override { return {}; }
  bool ActionWasProcessed(const std::string&, const std::string&) override { return false; }
  void AddProcessedAction(const std::string&, const std::string&) override {}
  void ShowCheckConnection() override {}
  void CreateListWindow(Base::Action<const Ref<ClassroomSectionsListViewInformer>&>) override {}
  void FadeOutAll() override {}
};

// The list is a closed ring with at least 40 items. Twelve blocks reach that with four copies:
// three give 36, four give 48. The refs are resolved by object name, so the child has to keep the
// name Camera, and both camera fields point at components on that same child.
constexpr const char* kBenchView = R"({"name": "ListView",
  "components": [{"type": "Velmoor.App.Classroom.ClassroomSectionsListView", "fields": {
    "_draggableCamera": {"ref": "Camera", "component": "Velmoor.Lib.Cameras.DraggableCamera"},
    "_boundedCamera": {"ref": "Camera", "component": "Velmoor.Lib.Cameras.BoundedCamera"},
    "_itemsDelta": 2, "_minItemsCount": 40, "_cicled": true}}],
  "children": [{"name": "Camera", "components": [{"type": "Platform.Camera"},
    {"type": "Velmoor.Lib.Cameras.DraggableCamera"}, {"type": "Velmoor.Lib.Cameras.BoundedCamera"}]}]})";

// Play starts active and Locked starts switched off. The locked field takes the CanvasGroup on its
// object, while the play field names no component.
constexpr const char* kBenchOverlay = R"({"name": "ItemState", "components": [
  {"type": "Velmoor.App.Classroom.ClassroomSectionListItemState", "fields": {
    "_playState": {"ref": "Play"}, "_lockedState": {"ref": "Locked", "component": "Platform.CanvasGroup"}}}],
  "children": [{"name": "Play"}, {"name": "Locked", "active": false, "components": [{"type": "Platform.CanvasGroup"}]}]})";

struct ListWorld {
  ListWorld() {
    // Loaded once and shared: all twelve items use this one overlay as their state prefab, and all
    // twelve mascots use the one material below.
    const auto overlay =
        Platform::DocumentLoader::LoadTemplate(kBenchOverlay, "ItemState.prefab.json", "ItemState");
    const auto mascot = Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
    auto list = std::make_shared<ClassroomSectionsListData>();
    // Counts on across the sections instead of starting over in each, so the twelve items get
    // positions 0 to 11. LogicBlock1, for example, gets 4.
    int pos = 0;
    for (const char* id : {"Math", "Logic", "Shapes"}) {
      auto section = std::make_shared<ClassroomSectionsListData::SectionData>();
      section->Id = section->Type = id;
      auto config = Platform::ScriptableObject::CreateInstance<ClassroomSectionConfig>();
      OrderedMap<bool> done;
      for (int b = 1; b <= 4; ++b) {
        // This id is used as the config's id, the template's name and the key in the completion
        // map, so the three always agree. It goes into the JSON text unescaped, which works
        // because it holds only letters and digits.
        const std::string blockId = std::string(id) + "Block" + std::to_string(b);
        auto block = Platform::ScriptableObject::CreateInstance<ClassroomSectionMapBlockConfig>();
        block->Data.Id = blockId;
        // The item's mascot is a skeleton drawn by its mesh renderer.
        const auto item = Platform::DocumentLoader::LoadTemplate(
            R"({"name": ")" + blockId +
                R"(", "components": [{"type": "Velmoor.App.Classroom.ClassroomSectionListItem", "fields": {"_pos": )" +
                std::to_string(pos++) +
                R"(, "_skeletonMeshRenderer": {"ref": "Mascot", "component": "Platform.MeshRenderer"}}}],
                "children": [{"name": "Mascot", "components": [{"type": "Platform.MeshRenderer"}]}]})",
            blockId + ".prefab.json", blockId);
        // Has to be set before the next two lines, which reach the item through it.
        block->ListItem = item->GetComponent<ClassroomSectionListItem>();
        block->ListItem->_stateUIPrefab = overlay->GetComponent<ClassroomSectionListItemState>();
        // The renderer was wired by the template through the name Mascot; this call needs that
        // reference to be resolved.
        block->ListItem->_skeletonMeshRenderer->SetSharedMaterial(mascot);
        config->Blocks.push_back(block);
        // Blocks 1 and 2 of each section are completed, 3 and 4 are not, so the ring mixes both
        // kinds.
        done.Set(blockId, b < 3);
      }
      section->Config = config;
      // The map is moved only after the inner loop has filled it, and each section starts with a
      // new one.
      section->BlocksCompleted = std::move(done);
      list->Sections.push_back(section);
    }
    const auto prefab =
        Platform::DocumentLoader::LoadTemplate(kBenchView, "ListView.prefab.json", "ListView");
    // The template itself stays untouched; the bench works on an instantiated copy, and gets back
    // the view component of that copy.
    view = Platform::Object::Instantiate(prefab->GetComponent<ClassroomSectionsListView>());
    // Held by shared pointer and captured by the state callback as well, so it outlives this
    // constructor for as long as the view keeps either one.
    const auto neighbours = std::make_shared<QuietListNeighbours>();
    view->Init(
        list, [](const auto&, const auto&) {},
        [neighbours](const auto& section) { return neighbours->SectionBundlesState(*section); },
        neighbours);
    // Takes the first frame after Init out of the measurement.
    engine.Tick(kListFrame);
  }

  // As the first member it is ready before the constructor body loads templates, and it goes away
  // after the view reference.
  Platform::Engine engine{{.persistentDataPath = std::filesystem::temp_directory_path() /
                                                 "funvale-classroom-list-bench",
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Ref<ClassroomSectionsListView> view;
};

void BM_SectionsListRingFrameWhileScrolling(benchmark::State& state) {
  RegisterListBenchTypes();
  ListWorld world;
  const auto camera = world.view->_draggableCamera->Transform();
  float x = 0.0f;
  for (auto _ : state) {
    // 2.0 / 8 = 0.25 units a frame, so after eight frames the camera is one item spacing further
    // on. x is never reset: the list is a ring, so the camera does not run out of items. Steps of
    // 0.25 are exact in a float, so no rounding error builds up until x passes four million.
    x += kListDelta / 8.0f;
    // Only x is driven; y is held at 0 and z is read back so the camera keeps its depth.
    camera->SetPosition({x, 0.0f, camera->Position().z});
    world.engine.Tick(kListFrame);
  }
  // Read from the view after the loop, to show how many items the ring really held.
  state.counters["items"] = static_cast<double>(world.view->Items().size());
}
BENCHMARK(BM_SectionsListRingFrameWhileScrolling)->Unit(benchmark::kMicrosecond);

}  // namespace
