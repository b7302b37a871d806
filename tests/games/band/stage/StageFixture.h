#pragma once
// The band stage's fixture: the headless engine with every module registered, and the stage's
// parts built in code (StageParts.h).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/services/ServiceContainer.h"
#include "games/band/stage/MusicianController.h"
#include "games/band/stage/MusicianInformer.h"
#include "games/band/stage/RockbandMusicSequencePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/graphics/Image.h"
#include "tests/games/band/stage/StageParts.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Rockband::Testing {

using Platform::Ref;

// The names of the objects directly under the transform.
inline std::vector<std::string> ChildNames(const Ref<Platform::Transform>& transform) {
  std::vector<std::string> names;
  for (int i = 0; i < transform->ChildCount(); ++i) names.push_back(transform->GetChild(i)->Name());
  return names;
}

class StageFixture : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }
  void TearDown() override {
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    EngineTest::TearDown();
  }

  Ref<Platform::RectTransform> Rect(const std::string& name, Ref<Platform::Transform> parent,
                                    Platform::Vector2 size) {
    return MakeRect(name, parent, size);
  }

  // Templates live under a switched-off holder, as assets do outside the scene.
  Ref<Platform::Transform> Templates() {
    if (!templates_) {
      templates_ = CreateObject("Templates", {}, true)->Transform();
      templates_->GameObject()->SetActive(false);
    }
    return templates_;
  }

  Ref<Platform::Image> IconImage(const std::string& name) {
    return MakeIconImage(name, Templates());
  }

  Ref<RockbandMusicSequencePanel> MakePanel() {
    panel = MakeMelodyPanel({}, Templates());
    ended = 0;
    endedSubscription =
        panel->PresentationEnded().Subscribe([this](RockbandMusicSequencePanel&) { ++ended; });
    return panel;
  }

  // `count` steps, each with an icon image of its own (none where `withImage` says so).
  std::vector<RockbandMusicSequencePanel::InstrumentStep> Steps(std::size_t count,
                                                                std::vector<bool> withImage = {}) {
    std::vector<RockbandMusicSequencePanel::InstrumentStep> steps;
    for (std::size_t i = 0; i < count; ++i) {
      const bool image = withImage.empty() || withImage[i];
      steps.emplace_back("Instrument" + std::to_string(i),
                         image ? IconImage("Icon" + std::to_string(i)) : nullptr);
    }
    return steps;
  }

  // A musician whose template carries an icon image, with its controller (no level slot).
  std::shared_ptr<MusicianController> MakeMusician(const std::string& name) {
    const auto musician = CreateWith<MusicianInformer>(name);
    musician->_instrument = name;
    musician->_instrumentIcon = IconImage(name + "Icon");
    auto controller = std::make_shared<MusicianController>(musician, nullptr);
    controller->Initialize();
    return controller;
  }

  Ref<RockbandMusicSequencePanel> panel;
  int ended = 0;
  Base::Subscription endedSubscription;

 private:
  Ref<Platform::Transform> templates_;
};

}  // namespace Velmoor::App::Rockband::Testing
