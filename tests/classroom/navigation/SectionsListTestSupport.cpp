/*
 * Builds small prefabs from JSON text and fills section records with them, so that list tests run
 * without asset files. Registering the game types comes first, because the documents name their
 * components by type. Section then makes an item template for each block, List gathers the
 * sections, and BuildView clones a view template and connects it to the fake neighbours, which
 * record calls and supply the answers set by the test.
 */
#include "tests/classroom/navigation/SectionsListTestSupport.h"

#include <algorithm>

#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/navigation/ClassroomSectionListItemState.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

namespace Velmoor::App::Classroom::Testing {

namespace {

// Each "ref" is a path from the root through the children's names, as in "Downloading/Bar", so
// renaming a child means changing its ref too. The play state is the one active at the start.
constexpr const char* kOverlay = R"({
  "name": "ItemState",
  "components": [{"type": "Velmoor.App.Classroom.ClassroomSectionListItemState", "fields": {
    "_downloadingState": {"ref": "Downloading"},
    "_downloadingProgress": {"ref": "Downloading/Bar", "component": "Platform.RectTransform"},
    "_comingSoonState": {"ref": "ComingSoon"},
    "_notLoadedState": {"ref": "NotLoaded"},
    "_playState": {"ref": "Play"},
    "_lockedState": {"ref": "Locked", "component": "Platform.CanvasGroup"},
    "_notification": {"ref": "News"}}}],
  "children": [
    {"name": "Downloading", "active": false, "children": [{"name": "Bar", "rectTransform": {}}]},
    {"name": "ComingSoon", "active": false},
    {"name": "NotLoaded", "active": false},
    {"name": "Play", "active": true},
    {"name": "Locked", "active": false, "components": [{"type": "Platform.CanvasGroup"}]},
    {"name": "News", "active": false}]})";

// The name is pasted into the JSON as it is, so it must hold no quotes or backslashes.
std::string ItemDocument(const std::string& name, int pos) {
  return R"({"name": ")" + name + R"(",
    "components": [
      {"type": "Velmoor.App.Classroom.ClassroomSectionListItem", "fields": {
        "_pos": )" +
         std::to_string(pos) + R"(,
        "_skeletonMeshRenderer": {"ref": "Skeleton", "component": "Platform.MeshRenderer"}}},
      {"type": "Platform.BoxCollider2D"}],
    "children": [{"name": "Skeleton", "components": [{"type": "Platform.MeshRenderer"}]}]})";
}

// std::to_string writes delta with six decimals, 2.5 as 2.500000, so finer fractions are lost. The
// bool is spelled out because to_string would turn it into 1 or 0.
std::string ViewDocument(bool cicled, float delta, int minItems) {
  return R"({"name": "ListView",
    "components": [{"type": "Velmoor.App.Classroom.ClassroomSectionsListView", "fields": {
      "_draggableCamera": {"ref": "Camera", "component": "Velmoor.Lib.Cameras.DraggableCamera"},
      "_boundedCamera": {"ref": "Camera", "component": "Velmoor.Lib.Cameras.BoundedCamera"},
      "_itemsDelta": )" +
         std::to_string(delta) + R"(,
      "_minItemsCount": )" +
         std::to_string(minItems) + R"(,
      "_cicled": )" +
         (cicled ? "true" : "false") + R"(,
      "_tutorHand": {"ref": "Hand"},
      "_screenFX": {"ref": "FX"}}}],
    "children": [
      {"name": "Camera", "components": [
        {"type": "Platform.Camera"},
        {"type": "Velmoor.Lib.Cameras.DraggableCamera"},
        {"type": "Velmoor.Lib.Cameras.BoundedCamera"}]},
      {"name": "Hand", "active": false},
      {"name": "FX", "active": false}]})";
}

}  // namespace

// The call is recorded before the checks, so it counts even when there is no list or current block
// to complete. Sections without a completion record are passed over.
void FakeListNeighbours::CompleteCurrentBlockInSectionList() {
  Calls.push_back("CompleteCurrentBlockInSectionList");
  if (!List || !SectionId || !BlockId) return;
  for (const auto& section : List->Sections)
    if (section->Id == *SectionId && section->BlocksCompleted)
      section->BlocksCompleted->Set(*BlockId, true);
}

// Compares whole entries: a tracked click is found by its full text, type and block included, not
// by the call's name alone.
int FakeListNeighbours::Count(const std::string& call) const {
  return static_cast<int>(std::count(Calls.begin(), Calls.end(), call));
}

// Must run before a template is loaded; gtest calls it once for each test suite built on this
// fixture.
void SectionsListTest::SetUpTestSuite() {
  RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
}

// The item and its overlay come from separate documents, so the link between them is made here in
// code, as is the material that the item's document does not name.
Platform::Ref<ClassroomSectionListItem> SectionsListTest::ItemTemplate(const std::string& name,
                                                                       int pos) {
  const auto overlay =
      Platform::DocumentLoader::LoadTemplate(kOverlay, "ItemState.prefab.json", "ItemState");
  const auto item =
      Platform::DocumentLoader::LoadTemplate(ItemDocument(name, pos), name + ".prefab.json", name);
  const auto component = item->GetComponent<ClassroomSectionListItem>();
  component->_stateUIPrefab = overlay->GetComponent<ClassroomSectionListItemState>();
  component->_skeletonMeshRenderer->SetSharedMaterial(
      Platform::Material::Create(Platform::Shader::Find("Sprites/Default")));
  return component;
}

Platform::Ref<ClassroomSectionsListView> SectionsListTest::ViewTemplate(bool cicled, float delta,
                                                                        int minItems) {
  const auto view = Platform::DocumentLoader::LoadTemplate(ViewDocument(cicled, delta, minItems),
                                                           "ListView.prefab.json", "ListView");
  // "Camera" is the child's name in ViewDocument. Its projection is set on the template, before
  // BuildView clones it.
  const auto camera = view->Transform()->Find("Camera")->GetComponent<Platform::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  return view->GetComponent<ClassroomSectionsListView>();
}

// With blocks a and b, completed {b} and firstPos 2, the items take slots 2 and 3 and the record
// says a: false, b: true. An id in completed that matches no block is ignored.
std::shared_ptr<ClassroomSectionsListData::SectionData> SectionsListTest::Section(
    const std::string& id, const std::vector<BlockSpec>& blocks,
    const std::vector<std::string>& completed, int firstPos) {
  auto section = std::make_shared<ClassroomSectionsListData::SectionData>();
  section->Id = id;
  // Type equals the id, so a test can key BundleStates, which is looked up by type, with the
  // section's id.
  section->Type = id;
  const auto config = Platform::ScriptableObject::CreateInstance<ClassroomSectionConfig>();
  config->SetName(id);
  OrderedMap<bool> done;
  int pos = firstPos;
  for (const BlockSpec& spec : blocks) {
    const auto block = Platform::ScriptableObject::CreateInstance<ClassroomSectionMapBlockConfig>();
    block->Data.Id = spec.Id;
    block->CommingSoon = spec.ComingSoon;
    // Coming-soon blocks get an item and use up a slot like the others.
    block->ListItem = ItemTemplate(spec.Id, pos++);
    config->Blocks.push_back(block);
    done.Set(spec.Id, std::find(completed.begin(), completed.end(), spec.Id) != completed.end());
  }
  section->Config = config;
  section->BlocksCompleted = std::move(done);
  return section;
}

// Config and BlocksCompleted stay unset, which is what sets this apart from a section made by
// Section.
std::shared_ptr<ClassroomSectionsListData::SectionData> SectionsListTest::BareSection(
    const std::string& id) {
  auto section = std::make_shared<ClassroomSectionsListData::SectionData>();
  section->Id = id;
  section->Type = id;
  section->ComingSoonTid = "soon_" + id;
  return section;
}

// The list shares the section records with the test, so a later change to a section shows in the
// list as well.
std::shared_ptr<ClassroomSectionsListData> SectionsListTest::List(
    std::vector<std::shared_ptr<ClassroomSectionsListData::SectionData>> sections) {
  auto list = std::make_shared<ClassroomSectionsListData>();
  list->Sections = std::move(sections);
  return list;
}

// `selected` is optional, but when given it must outlive the view, since the callback keeps the
// bare pointer.
Platform::Ref<ClassroomSectionsListView> SectionsListTest::BuildView(
    const Platform::Ref<ClassroomSectionsListView>& prefab,
    const std::shared_ptr<ClassroomSectionsListData>& list,
    std::vector<std::pair<std::string, std::string>>* selected) {
  const auto view = Platform::Object::Instantiate(prefab);
  // A local copy for the lambda to capture, so the callback holds the fake itself and does not
  // depend on the fixture.
  const auto neighbours = neighbours_;
  view->Init(
      list,
      [selected](const std::shared_ptr<ClassroomSectionsListData::SectionData>& section,
                 const std::optional<std::string>& block) {
        // A selection without a block is stored as "-", the same mark the fake uses in its
        // tracking entries.
        if (selected) selected->emplace_back(section->Id, block.value_or("-"));
      },
      [neighbours](const std::shared_ptr<ClassroomSectionsListData::SectionData>& section) {
        return neighbours->SectionBundlesState(*section);
      },
      neighbours_);
  return view;
}

// The positions come in the order of the view's items, not sorted by x.
std::vector<float> SectionsListTest::ItemXs(const ClassroomSectionsListView& view) {
  std::vector<float> xs;
  for (const auto& item : view.Items()) xs.push_back(item->Transform()->LocalPosition().x);
  return xs;
}

}  // namespace Velmoor::App::Classroom::Testing
