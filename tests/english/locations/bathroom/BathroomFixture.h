#pragma once
// The bathroom's tests on the headless engine: the English game's camera in layer "WQK", the
// location's per-frame proxy in "BathroomLayer", a hint controller, and pointer gestures on a
// PointerEventProxyComponent given in world points.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/locations/bathroom/BathroomActivityHierarchy.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "english/services/MainCamera.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale::Testing {

using Proxy = Quarn::Components::Events::PointerEventProxyComponent;

class BathroomFixture : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    using Quarn::Service::ServiceContainer;
    camera = CreateWith<Platform::Camera>("Camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->Transform()->SetPosition({0, 0, -10});
    mainCamera = ServiceContainer::Add(WordvaleGameState::WordvaleLayerName,
                                       std::make_shared<MainCamera>(camera));
    proxy = ServiceContainer::Add(BathroomLayerName, std::make_shared<EngineEventProxy>());
    ServiceContainer::InitializeLayer(WordvaleGameState::WordvaleLayerName);
    ServiceContainer::InitializeLayer(BathroomLayerName);
    hints = std::make_shared<BathroomHintController>();
    description = Platform::ScriptableObject::CreateInstance<BathroomDescription>();
  }
  void TearDown() override {
    using Quarn::Service::ServiceContainer;
    hints.reset();
    for (const std::string_view layer :
         {std::string_view(BathroomLayerName), WordvaleGameState::WordvaleLayerName})
      if (ServiceContainer::HasLayer(layer)) ServiceContainer::Dispose(layer);
    EngineTest::TearDown();
  }

  static Platform::Ref<BathroomLevelItemDescription> Item(const std::string& name) {
    auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    word->NameTextIds = {name};
    auto item = Platform::ScriptableObject::CreateInstance<BathroomLevelItemDescription>();
    item->Word = word;
    item->TakeTid = "Take_" + name;
    item->UseTid = "Use_" + name;
    return item;
  }

  Platform::Vector2 Screen(const Platform::Vector3& world) const {
    const Platform::Vector3 s = mainCamera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // A gesture on a proxy: Down at a world point, Drag steps to further points, Up (a tap when no
  // drag step came).
  class Gesture {
   public:
    Gesture(BathroomFixture& fixture, Platform::Ref<Proxy> proxy, Platform::Vector3 at)
        : fixture_(fixture), proxy_(std::move(proxy)), data_({}), last_(fixture.Screen(at)) {
      data_.SetPosition(last_);
      data_.SetPressPosition(last_);
      proxy_->PointerDown.Raise(data_);
    }
    Gesture& To(Platform::Vector3 world) {
      const Platform::Vector2 next = fixture_.Screen(world);
      data_.SetDelta(next - last_);
      data_.SetPosition(next);
      last_ = next;
      if (!data_.Dragging()) {
        data_.SetDragging(true);
        proxy_->BeginDrag.Raise(data_);
      }
      proxy_->Drag.Raise(data_);
      return *this;
    }
    void Up() {
      if (data_.Dragging()) proxy_->EndDrag.Raise(data_);
      proxy_->PointerUp.Raise(data_);
      data_.SetDragging(false);
    }

   private:
    BathroomFixture& fixture_;
    Platform::Ref<Proxy> proxy_;
    Platform::PointerEventData data_;
    Platform::Vector2 last_;
  };
  void Tap(const Platform::Ref<Proxy>& target) { Gesture(*this, target, {0, 0, 0}).Up(); }

  Platform::Ref<Platform::Camera> camera;
  std::shared_ptr<MainCamera> mainCamera;
  std::shared_ptr<EngineEventProxy> proxy;
  std::shared_ptr<BathroomHintController> hints;
  Platform::Ref<BathroomDescription> description;
};

}  // namespace Velmoor::App::Wordvale::Testing
