#pragma once
// The band stage's parts built in code, in the shape the game's documents give them, for the
// tests and the benchmarks: a screen-sized canvas rect, the melody panel with its templates, the
// screen over it, musicians with an icon in a level's slots, a location's stage with its
// spotlight and curtains, and the inner states of a level. Templates go under a switched-off
// holder and reach the game through the provider standing in for the bundles.

#include <memory>
#include <string>

#include "framework/engine/assets/AssetReference.h"
#include "games/band/RockbandGameState.h"
#include "games/band/flow/RockBandConfig.h"
#include "games/band/flow/RockBandLevel.h"
#include "games/band/stage/ConcertPreparationRockbandState.h"
#include "games/band/stage/ConcertRockbandState.h"
#include "games/band/stage/CurtainsOpeningRockbandState.h"
#include "games/band/stage/MusicianInformer.h"
#include "games/band/stage/RockbandInstrumentIcon.h"
#include "games/band/stage/RockbandMusicSequencePanel.h"
#include "games/band/stage/RockbandSceneInformer.h"
#include "games/band/stage/RockbandView.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Rockband::Testing {

constexpr float kScreenWidth = 1920.0f;
constexpr float kIconWidth = 160.0f;

inline Platform::Ref<Platform::RectTransform> MakeRect(
    const std::string& name, const Platform::Ref<Platform::Transform>& parent,
    Platform::Vector2 size) {
  const auto object = Platform::GameObject::Create(name, true);
  if (parent) object->Transform()->SetParent(parent, false);
  const auto rect = object->GetComponent<Platform::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// A switched-off holder for templates, as assets are kept outside the scene.
inline Platform::Ref<Platform::Transform> MakeTemplates() {
  const auto templates = Platform::GameObject::Create("Templates", true)->Transform();
  templates->GameObject()->SetActive(false);
  return templates;
}

// The melody panel as the screen's document has it, under a screen-wide parent: the layout
// row, an icon template whose back is its child "Back", a connector and the two marks, with
// short presentation times. Templates go under `templates` (a switched-off holder).
inline Platform::Ref<RockbandMusicSequencePanel> MakeMelodyPanel(
    const Platform::Ref<Platform::Transform>& parent,
    const Platform::Ref<Platform::Transform>& templates) {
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

inline Platform::Ref<Platform::Image> MakeIconImage(
    const std::string& name, const Platform::Ref<Platform::Transform>& templates) {
  return MakeRect(name, templates, {kIconWidth, kIconWidth})
      ->GameObject()
      ->AddComponent<Platform::Image>();
}

// The screen: the melody panel and the continue button, handed to the game as its view.
inline Platform::Ref<RockbandView> MakeScreen(const std::shared_ptr<RockbandGameState>& game,
                                              const Platform::Ref<Platform::Transform>& templates) {
  const auto screen = Platform::GameObject::Create("RockbandView", true);
  screen->SetActive(false);
  const auto view = screen->AddComponent<RockbandView>();
  view->_sequencePanel = MakeMelodyPanel(screen->Transform(), templates);
  view->_buttonContinue = Platform::GameObject::Create("Continue", true);
  screen->SetActive(true);
  view->_sequencePanel->Initialize(game);
  game->SetView(view);
  return view;
}

// The template by its name, as the bundles hand it out.
inline Quarn::Engine::AssetReference<Platform::GameObject> AssetOf(
    Velmoor::Testing::MapAssetProvider& provider,
    const Platform::Ref<Platform::GameObject>& object) {
  provider.Assets[object->Name()] = object;
  return Quarn::Engine::AssetReference<Platform::GameObject>(object->Name());
}

// The level's next slot: "Musician<slot>", a sprite with the icon "Icon<slot>", standing at
// `position` with the spotlight there.
inline void AddMusician(RockBandLevel& level, Platform::Vector3 position,
                        Velmoor::Testing::MapAssetProvider& provider,
                        const Platform::Ref<Platform::Transform>& templates) {
  const std::string slotName = std::to_string(level._musicians.size());
  const auto musician = Platform::GameObject::Create("Musician" + slotName);
  musician->Transform()->SetParent(templates, false);
  musician->AddComponent<Platform::SpriteRenderer>();
  musician->AddComponent<MusicianInformer>()->_instrumentIcon =
      MakeIconImage("Icon" + slotName, templates);
  MusicianInfo slot;
  slot._musician = AssetOf(provider, musician);
  slot._position = position;
  slot._projectorPosition = position;
  level._musicians.push_back(slot);
}

// The location's stage "Stage": its spotlight and its curtains (an animator).
inline void AddStage(SceneSetting& location, Velmoor::Testing::MapAssetProvider& provider,
                     const Platform::Ref<Platform::Transform>& templates) {
  const auto stageObject = Platform::GameObject::Create("Stage");
  stageObject->Transform()->SetParent(templates, false);
  const auto stage = stageObject->AddComponent<RockbandSceneInformer>();
  const auto projector = Platform::GameObject::Create("Projector");
  projector->Transform()->SetParent(stageObject->Transform(), false);
  stage->_projector = projector;
  const auto curtains = Platform::GameObject::Create("Curtains");
  curtains->Transform()->SetParent(templates, false);
  curtains->AddComponent<Platform::Animator>();
  stage->_curtainsPrefab = curtains;
  location._scenePrefab = AssetOf(provider, stageObject);
}

// A level's way to its concert: the curtains open a second after its start in half a second,
// the melody's presentation, then the concert with its time limit after a correct tap (0: none).
inline void AddConcertStates(RockBandConfig& config, float looseDelay) {
  const auto curtains = Platform::ScriptableObject::CreateInstance<CurtainsOpeningRockbandState>();
  curtains->_openDelay = 1.0f;
  curtains->_duration = 0.5f;
  config._curtainsOpeningState = curtains;
  config._concertPreparationState =
      Platform::ScriptableObject::CreateInstance<ConcertPreparationRockbandState>();
  const auto concert = Platform::ScriptableObject::CreateInstance<ConcertRockbandState>();
  concert->_looseDelay = looseDelay;
  config._concertState = concert;
}

}  // namespace Velmoor::App::Rockband::Testing
