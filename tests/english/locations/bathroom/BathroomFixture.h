/*
 * Sets up two service layers around one orthographic camera and supplies builders for the objects
 * that bathroom controllers work on. A test builds a hierarchy, hands it to a controller and then
 * makes a Gesture: its world points become screen points through the main camera, and the pointer
 * events are raised directly on the hierarchy's proxy, with no hit test. The activity list is
 * shared between the fixture and the hint controller, so what a test adds to it can give hints and
 * is disposed in TearDown.
 */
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
#include "english/locations/bathroom/BathroomHierarchies.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "english/services/MainCamera.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale::Testing {

using Proxy = Quarn::Components::Events::PointerEventProxyComponent;

class BathroomFixture : public Platform::Testing::EngineTest {
 protected:
  // Both layers are filled before either is initialized, and the English layer, which holds the
  // camera, is initialized ahead of the bathroom's.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    using Quarn::Service::ServiceContainer;
    // Size 5 means that 5 world units lie above and below the middle of the view, so points near
    // the origin, as the gestures use, are on screen.
    camera = CreateWith<Platform::Camera>("Camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->Transform()->SetPosition({0, 0, -10});
    mainCamera = ServiceContainer::Add(WordvaleGameState::WordvaleLayerName,
                                       std::make_shared<MainCamera>(camera));
    ServiceContainer::Add(WordvaleGameState::WordvaleLayerName,
                          std::make_shared<EngineEventProxy>());
    proxy = ServiceContainer::Add(BathroomLayerName, std::make_shared<EngineEventProxy>());
    ServiceContainer::InitializeLayer(WordvaleGameState::WordvaleLayerName);
    ServiceContainer::InitializeLayer(BathroomLayerName);
    // Handed over while still empty; the controller holds the same list, so activities added later
    // count without telling it.
    activities = std::make_shared<BathroomHintController::ActivityList>();
    hints = std::make_shared<BathroomHintController>(nullptr, activities, 5.0f);
    description = Platform::ScriptableObject::CreateInstance<BathroomDescription>();
  }
  // Takes things down from the users to what they use: activities while the hints and services
  // still exist, then the hints, then the bathroom layer before the English one. The HasLayer
  // check allows for a test that has disposed a layer itself.
  void TearDown() override {
    using Quarn::Service::ServiceContainer;
    for (const auto& activity : *activities) activity->Dispose();
    activities->clear();
    if (hints) hints->Dispose();
    hints.reset();
    for (const std::string_view layer :
         {std::string_view(BathroomLayerName), WordvaleGameState::WordvaleLayerName})
      if (ServiceContainer::HasLayer(layer)) ServiceContainer::Dispose(layer);
    EngineTest::TearDown();
  }

  // The text ids follow from the name, so a test can tell from the log which item spoke: "Shower"
  // gives "Take_Shower" and "Use_Shower".
  static Platform::Ref<BathroomLevelItemDescription> Item(const std::string& name) {
    auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    word->NameTextIds = {name};
    auto item = Platform::ScriptableObject::CreateInstance<BathroomLevelItemDescription>();
    item->Word = word;
    item->TakeTid = "Take_" + name;
    item->UseTid = "Use_" + name;
    return item;
  }

  // A shower as the location template builds it: the head at (1, 3), its drops at rate 40 and
  // radius 0.7, looping water and steam sounds, hidden arrows and check mark.
  Platform::Ref<BathroomShowerHierarchy> ShowerHierarchy() {
    auto h = CreateWith<BathroomShowerHierarchy>("Shower");
    const auto at = h->Platform::Component::Transform();
    auto system = [&](const char* name) {
      auto ps = CreateWith<Platform::ParticleSystem>(name, at);
      // Starts out stopped, so a system found playing later was started by the code under test.
      ps->Stop();
      return ps;
    };
    h->DropsParticleSystem = system("Drops");
    h->DropsParticleSystem->Emission().SetRateOverTimeMultiplier(40);
    h->DropsParticleSystem->Shape().radius = 0.7f;
    h->SnowflakesParticleSystem = system("Snow");
    h->SteamParticleSystem = system("Steam");
    h->ShowerRoot = CreateObject("Head", at)->Transform();
    h->ShowerRoot->SetPosition({1, 3, 0});
    // The proxy sits on the head itself, the object at (1, 3), and not on the shower's root.
    h->Slider = h->ShowerRoot->GameObject()->AddComponent<Proxy>();
    h->EnabledShowerCollider = CreateObject("Collider", at);
    h->AssignedCheckMark = CreateObject("Check", at);
    h->AssignedCheckMark->SetActive(false);
    // The loop runs over the addresses of the two fields, so assigning through the pointer fills
    // the hierarchy. A lamb has a field named Transform for its handle, which hides the
    // component's own; hence the qualified call for the parent.
    for (auto* lamb : {&h->HotLamb, &h->ColdLamb}) {
      *lamb = CreateWith<BathroomMixerLambHierarchy>("Lamb", at);
      (*lamb)->Transform =
          CreateObject("Handle", (*lamb)->Platform::Component::Transform())->Transform();
      (*lamb)->Button = (*lamb)->GameObject()->AddComponent<Proxy>();
    }
    // The clip is 44100 samples at 44100 Hz in one channel, one second long, and it loops so that
    // the sound does not end by itself during a test.
    for (auto* source : {&h->WaterSound, &h->SteamSound}) {
      *source = CreateWith<Platform::AudioSource>("Sound", at);
      (*source)->SetClip(Platform::AudioClip::Create("Loop", 44100, 1, 44100, false));
      (*source)->SetLoop(true);
    }
    h->HintArrows = CreateObject("Arrows", at);
    h->HintArrows->SetActive(false);
    h->ShowerItem = Item("Shower");
    return h;
  }

  // A tool as its template builds it: a pointer proxy on the root, the moving point at `home`
  // with a sprite, a hidden check mark, its item named `name`.
  template <class THierarchy = BathroomFillerHierarchy>
  Platform::Ref<THierarchy> Tool(const std::string& name, Platform::Vector3 home) {
    // The root carries the proxy and stays where it is; a drag moves the center below it. The
    // check mark hangs from the root and so does not travel with the tool.
    auto root = CreateObject(name);
    auto tool = root->AddComponent<THierarchy>();
    tool->Button = root->AddComponent<Proxy>();
    auto center = CreateObject(name + "Center", root->Transform());
    // Set as a world position after parenting, so home is the place the tests compare with.
    center->Transform()->SetPosition(home);
    center->AddComponent<Platform::SpriteRenderer>();
    tool->FillerCenter = center->Transform();
    tool->AssignedCheckMark = CreateObject(name + "Check", root->Transform());
    tool->AssignedCheckMark->SetActive(false);
    tool->ItemDescription = Item(name);
    return tool;
  }

  Platform::Vector2 Screen(const Platform::Vector3& world) const {
    const Platform::Vector3 s = mainCamera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // A gesture on a proxy: Down at a world point, Drag steps to further points, Up (a tap when no
  // drag step came).
  class Gesture {
   public:
    // The press is raised during construction, so the controller must have subscribed before the
    // gesture is made. The press position stays at this point while later steps move the current
    // one.
    Gesture(BathroomFixture& fixture, Platform::Ref<Proxy> proxy, Platform::Vector3 at)
        : fixture_(fixture), proxy_(std::move(proxy)), data_({}), last_(fixture.Screen(at)) {
      data_.SetPosition(last_);
      data_.SetPressPosition(last_);
      proxy_->PointerDown.Raise(data_);
    }
    // The first step raises BeginDrag and then Drag with the same data, as a drag begins with a
    // movement. Delta is the way from the previous step, not from the press: screen x 100, 130,
    // 150 gives 30 and then 20.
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
    // EndDrag comes before PointerUp, and the dragging flag is cleared after both, so a PointerUp
    // handler can still tell the end of a drag from a tap.
    void Up() {
      if (data_.Dragging()) proxy_->EndDrag.Raise(data_);
      proxy_->PointerUp.Raise(data_);
      data_.SetDragging(false);
    }

   private:
    // Held by reference, so a gesture must not outlive its fixture.
    BathroomFixture& fixture_;
    Platform::Ref<Proxy> proxy_;
    Platform::PointerEventData data_;
    Platform::Vector2 last_;
  };
  // The point is the world origin wherever the target stands, which is enough because the events
  // go straight to the proxy.
  void Tap(const Platform::Ref<Proxy>& target) { Gesture(*this, target, {0, 0, 0}).Up(); }

  Platform::Ref<Platform::Camera> camera;
  std::shared_ptr<MainCamera> mainCamera;
  std::shared_ptr<EngineEventProxy> proxy;
  std::shared_ptr<BathroomHintController::ActivityList> activities;
  std::shared_ptr<BathroomHintController> hints;
  Platform::Ref<BathroomDescription> description;
};

}  // namespace Velmoor::App::Wordvale::Testing
