#pragma once
// The band stage's fixture: the headless engine with every module registered, and the stage's
// parts built in code (a screen-sized canvas rect, the melody panel with its templates, musicians
// with an icon, the stage with its spotlight) in the shape the game's documents give them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/services/ServiceContainer.h"
#include "games/band/stage/MusicianController.h"
#include "games/band/stage/MusicianInformer.h"
#include "games/band/stage/RockbandInstrumentIcon.h"
#include "games/band/stage/RockbandMusicSequencePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Rockband::Testing {

using Platform::Ref;

// The names of the objects directly under the transform.
inline std::vector<std::string> ChildNames(const Ref<Platform::Transform>& transform) {
  std::vector<std::string> names;
  for (int i = 0; i < transform->ChildCount(); ++i) names.push_back(transform->GetChild(i)->Name());
  return names;
}

constexpr float kScreenWidth = 1920.0f;
constexpr float kIconWidth = 160.0f;

inline Ref<Platform::RectTransform> MakeRect(const std::string& name,
                                             const Ref<Platform::Transform>& parent,
                                             Platform::Vector2 size) {
  const auto object = Platform::GameObject::Create(name, true);
  if (parent) object->Transform()->SetParent(parent, false);
  const auto rect = object->GetComponent<Platform::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// The melody panel as the screen's document has it, under a screen-wide parent: the layout
// row, an icon template whose back is its child "Back", a connector and the two marks, with
// short presentation times. Templates go under `templates` (a switched-off holder).
inline Ref<RockbandMusicSequencePanel> MakeMelodyPanel(const Ref<Platform::Transform>& parent,
                                                       const Ref<Platform::Transform>& templates) {
  const auto screen = MakeRect("Screen", parent, {kScreenWidth, 1080.0f});
  const auto panelRect = MakeRect("SequencePanel", screen, {0.0f, 200.0f});
  panelRect->SetAnchorMin({0.0f, 1.0f});
  panelRect->SetAnchorMax({1.0f, 1.0f});
  panelRect->SetAnchoredPosition({0.0f, -420.0f});
  const auto layout = MakeRect("Layout", panelRect, {0.0f, 0.0f})
                          ->GameObject()
                          ->AddComponent<Platform::HorizontalLayoutGroup>();
  const auto back =
      MakeRect("Back", panelRect, {0.0f, 0.0f})->GameObject()->AddComponent<Platform::Image>();
  const auto icon = MakeRect("InstrumentIcon", templates, {kIconWidth, kIconWidth})
                        ->GameObject()
                        ->AddComponent<RockbandInstrumentIcon>();
  icon->_backfaceObjects.push_back(
      MakeRect("Back", icon->Transform(), {kIconWidth, kIconWidth})->GameObject());

  const auto panel = panelRect->GameObject()->AddComponent<RockbandMusicSequencePanel>();
  panel->_backsprite = back;
  panel->_layoutGroup = layout;
  panel->_instrumentIconPrefab = icon;
  panel->_instrumentConnectorPrefab = MakeRect("Connector", templates, {40, 16})->GameObject();
  panel->_playCorrectIconPrefab = MakeRect("CorrectMark", templates, {70, 70})->GameObject();
  panel->_playErrorIconPrefab = MakeRect("ErrorMark", templates, {70, 70})->GameObject();
  panel->_presentationFlipDuration = 0.2f;
  panel->_presentationConnectorDuration = 0.1f;
  panel->_presentationEndDelayDuration = 0.1f;
  panel->_playScale = 0.7f;
  panel->_playScaleDuration = 0.3f;
  return panel;
}

inline Ref<Platform::Image> MakeIconImage(const std::string& name,
                                          const Ref<Platform::Transform>& templates) {
  return MakeRect(name, templates, {kIconWidth, kIconWidth})
      ->GameObject()
      ->AddComponent<Platform::Image>();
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
