/*
 * Provides the common base of the laundry's tests: an engine with one service layer that carries
 * the event proxy, and builders for a piece and a washing machine. The builders put real
 * components on real objects and store references to them in the hierarchy component on the root,
 * where the code under test looks them up. A derived fixture calls this SetUp before adding its
 * own services and this TearDown after removing them, so the engine is there first and goes last.
 */
#pragma once
// The laundry's tests on the headless engine: pieces, the machine and the powder built in code as
// their templates would be (a body with a box collider, trigger and pointer proxies, a picture
// and dirt spots), the laundry layer's engine-event proxy for the physics step.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/locations/laundry/LaundryDescription.h"
#include "english/services/Trigger2DProxyComponent.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale::Laundry::Testing {

using Platform::Ref;
using Proxy = Quarn::Components::Events::PointerEventProxyComponent;

class LaundryFixture : public Platform::Testing::EngineTest {
 protected:
  static constexpr const char* kLayer = "LaundryLayer";

  void SetUp() override {
    EngineTest::SetUp();
    // Runs for each test, and some derived fixtures register the types for their suite too, so
    // registration has to stand being repeated.
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    proxy = Quarn::Service::ServiceContainer::Add(kLayer, std::make_shared<EngineEventProxy>());
    Quarn::Service::ServiceContainer::InitializeLayer(kLayer);
  }
  void TearDown() override {
    // Checked first, so that a test may dispose the layer itself.
    if (Quarn::Service::ServiceContainer::HasLayer(kLayer))
      Quarn::Service::ServiceContainer::Dispose(kLayer);
    EngineTest::TearDown();
  }

  // A piece at `at` with `dirt` spots: root → "Body" (body, collider, proxies) → picture, spots.
  Ref<LaundryItemHierarchy> MakePiece(const std::string& name, int dirt = 2,
                                      Platform::Vector3 at = {}) {
    const auto root = CreateObject(name);
    root->Transform()->SetPosition(at);
    const auto hierarchy = root->AddComponent<LaundryItemHierarchy>();
    hierarchy->SortingGroup = root->AddComponent<Platform::SortingGroup>();
    const auto body = CreateObject("Body", root->Transform());
    // The body, collider and both proxies share one child object, and the picture and dirt hang
    // under it, so they all follow the body when it moves.
    hierarchy->RigidBody = body->AddComponent<Platform::Rigidbody2D>();
    body->AddComponent<Platform::BoxCollider2D>()->SetSize({1, 1});
    hierarchy->Trigger2DProxy = body->AddComponent<Trigger2DProxyComponent>();
    hierarchy->PointerEventProxy = body->AddComponent<Proxy>();
    hierarchy->ItemSprite = CreateWith<Platform::SpriteRenderer>("Picture", body->Transform());
    // With `dirt` at 0 the list stays empty, which gives a piece that is already clean.
    for (int i = 0; i < dirt; ++i)
      hierarchy->DirtSprites.push_back(
          CreateWith<Platform::SpriteRenderer>("Dirt" + std::to_string(i), body->Transform()));
    // Offset from the piece to the point where it meets the line, half a unit above its own
    // position.
    hierarchy->DryPosition = {0, 0.5f, 0};
    hierarchy->ClothesPinPositions = {-0.3f, 0.3f};
    return hierarchy;
  }

  // A machine at (9, -2) with its drum, drop zone "DrumZone", start button and particles.
  Ref<WashingMachineHierarchy> MakeMachine() {
    const auto root = CreateObject("Machine");
    root->Transform()->SetPosition({9, -2, 0});
    const auto machine = root->AddComponent<WashingMachineHierarchy>();
    machine->DrumTransform = CreateObject("Drum", root->Transform())->Transform();
    const auto zone = CreateWith<Platform::BoxCollider2D>("DrumZone", root->Transform());
    // Centred on the machine at (9, -2), the zone covers x from 8 to 10 and y from -3 to -1.
    zone->SetSize({2, 2});
    // As a trigger it reports pieces that enter without pushing them away.
    zone->SetIsTrigger(true);
    machine->ActiveZone = zone;
    machine->StartButton = CreateWith<Proxy>("StartButton", root->Transform());
    machine->PowderAnchor = CreateObject("PowderAnchor", root->Transform())->Transform();
    // Local to the machine, so the powder's place in the world is (8, -0.5).
    machine->PowderAnchor->SetLocalPosition({-1, 1.5f, 0});
    machine->BubblesParticleSystem =
        CreateWith<Platform::ParticleSystem>("Bubbles", root->Transform());
    machine->ClickParticleSystem = CreateWith<Platform::ParticleSystem>("Click", root->Transform());
    machine->HintArrows = CreateObject("HintArrows", root->Transform());
    machine->HintArrows->SetActive(false);
    return machine;
  }

  // A whole click, down and up, with the same event data. `dragging` marks both events as part of
  // a drag, so a test can check how a handler treats a release after dragging.
  static void Press(const Ref<Proxy>& proxy, bool dragging = false) {
    Platform::PointerEventData data({});
    data.SetDragging(dragging);
    proxy->PointerDown.Raise(data);
    proxy->PointerUp.Raise(data);
  }

  // Kept so that a test can reach the layer's event proxy directly.
  std::shared_ptr<EngineEventProxy> proxy;
};

}  // namespace Velmoor::App::Wordvale::Laundry::Testing
