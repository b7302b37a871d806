#pragma once
// The bathroom tools' tests on the headless engine: the English game's layer with a camera of
// ten world units a screen height, the location's layer with its per-frame proxy, and tools
// built the way their templates are (a pointer proxy on the root, the moving point as a child
// with a sprite, an inactive check mark), pressed and dragged in world coordinates.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/locations/bathroom/BathroomActivityHierarchy.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/BathroomFillerController.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "english/services/MainCamera.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale::Testing {

class BathroomToolFixture : public Platform::Testing::EngineTest {
 protected:
  using Vector3 = Platform::Vector3;
  using Vector2 = Platform::Vector2;

  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    using Quarn::Service::ServiceContainer;
    auto cameraObject = CreateObject("Main Camera");
    cameraObject->Transform()->SetPosition(Vector3(0, 0, -10));
    camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    ServiceContainer::Add("WQK", std::make_shared<MainCamera>(camera));
    proxy = ServiceContainer::Add("BathroomLayer", std::make_shared<EngineEventProxy>());
    AddEnglishServices();
    ServiceContainer::InitializeLayer("WQK");
    ServiceContainer::InitializeLayer("BathroomLayer");
    description = Platform::ScriptableObject::CreateInstance<BathroomDescription>();
    activities = std::make_shared<BathroomHintController::ActivityList>();
    hints = std::make_shared<BathroomHintController>(nullptr, activities, 5.0f);
  }
  void TearDown() override {
    using Quarn::Service::ServiceContainer;
    for (const auto& activity : *activities) activity->Dispose();
    activities->clear();
    if (hints) hints->Dispose();
    hints.reset();
    if (ServiceContainer::HasLayer("BathroomLayer")) ServiceContainer::Dispose("BathroomLayer");
    if (ServiceContainer::HasLayer("WQK")) ServiceContainer::Dispose("WQK");
    EngineTest::TearDown();
  }

  // More of the English game's services, before its layer is initialised.
  virtual void AddEnglishServices() {}

  // A tool whose point sits at `home`, with its item's word and phrases.
  template <class THierarchy = BathroomFillerHierarchy>
  Platform::Ref<THierarchy> Tool(const std::string& name, Vector3 home = Vector3(0, 0, 0)) {
    auto root = CreateObject(name);
    auto tool = root->AddComponent<THierarchy>();
    tool->Button = root->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
    auto center = CreateObject(name + "Center", root->Transform());
    center->Transform()->SetPosition(home);
    center->AddComponent<Platform::SpriteRenderer>()->SetSortingOrder(10);
    tool->FillerCenter = center->Transform();
    tool->AssignedCheckMark = CreateObject(name + "Check", root->Transform());
    tool->AssignedCheckMark->SetActive(false);
    tool->ActionReactor =
        root->AddComponent<Velmoor::Lib::Animation::AnimatorStateReactorHandler>();
    auto item = Platform::ScriptableObject::CreateInstance<BathroomLevelItemDescription>();
    item->Word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    item->Word->NameTextIds = {"Word_" + name};
    item->TakeTid = "Say_Take_" + name;
    item->UseTid = "Say_Use_" + name;
    tool->ItemDescription = item;
    return tool;
  }

  Vector2 Screen(const Vector3& world) const {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void At(Platform::PointerEventData& data, const Vector3& at) const {
    data.SetPosition(Screen(at));
    data.SetPressPosition(Screen(at));
  }
  void Press(const Platform::Ref<BathroomFillerHierarchy>& tool, const Vector3& at) {
    Platform::PointerEventData data({});
    At(data, at);
    tool->Button->OnPointerDown(data);
    finger = at;
  }
  void BeginDrag(const Platform::Ref<BathroomFillerHierarchy>& tool) {
    Platform::PointerEventData data({});
    At(data, finger);
    data.SetDragging(true);
    tool->Button->OnBeginDrag(data);
  }
  void DragTo(const Platform::Ref<BathroomFillerHierarchy>& tool, const Vector3& to) {
    Platform::PointerEventData data({});
    At(data, to);
    data.SetDragging(true);
    data.SetDelta(Screen(to) - Screen(finger));
    finger = to;
    tool->Button->OnDrag(data);
  }
  // Pointer up and, after a drag, the drag's end, as the input module sends them.
  void Release(const Platform::Ref<BathroomFillerHierarchy>& tool, bool dragged) {
    Platform::PointerEventData data({});
    At(data, finger);
    data.SetDragging(dragged);
    tool->Button->OnPointerUp(data);
    if (dragged) tool->Button->OnEndDrag(data);
  }
  // A whole drag from the tool's point through `path`, released at the end.
  void Drag(const Platform::Ref<BathroomFillerHierarchy>& tool, const std::vector<Vector3>& path) {
    Press(tool, tool->FillerCenter->Position());
    BeginDrag(tool);
    for (const auto& point : path) DragTo(tool, point);
    Release(tool, true);
  }

  Platform::Ref<Platform::Camera> camera;
  std::shared_ptr<EngineEventProxy> proxy;
  Platform::Ref<BathroomDescription> description;
  std::shared_ptr<BathroomHintController::ActivityList> activities;
  std::shared_ptr<BathroomHintController> hints;
  Vector3 finger;
};

}  // namespace Velmoor::App::Wordvale::Testing
