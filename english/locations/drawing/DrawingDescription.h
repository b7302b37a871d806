/*
 * Declares plain data only: an authored description holding asset references, texts and timings,
 * and a scene component whose fields link one cloned colouring page to its renderer, buttons,
 * sounds and particles. The page controller clones the scene named by the description, finds the
 * component on the clone, and works through its links. Neither type checks its own contents, so
 * the code that reads them has to handle missing links.
 */
#pragma once
// The drawing location's authored description, and the scene component of its colouring page.

#include <cstdint>
#include <string>
#include <vector>

#include "english/content/GeneralDescription.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/DrawingPencil.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {

class DrawingLevelDescription;
class DrawingPencilPanelHierarchy;

class DrawingDescription final : public MiniGameDescription {
 public:
  DrawingDescription() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> DrawingWindow;
  Quarn::Engine::AssetReference<Platform::GameObject> Location;
  std::int64_t Experience = 5;
  std::vector<Platform::Ref<DrawingLevelDescription>> Levels;
  Quarn::Engine::AssetReference<Platform::GameObject> MenuLocation;
  std::vector<Platform::Ref<Velmoor::Wordvale::Drawing::DrawingPencilSetDescription>> PencilSets;
  float QuestionTimeoutSeconds = 15.0f;
  std::string WhatOnPictureTid;
  float HintTimeoutTid = 10.0f;
  std::string LetsPaintThisTid = "Say_Drawing_LetsTryThis";
  // One clip is picked at random for each fill; an empty list makes fills silent.
  std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>> PaintSound;
  Quarn::Engine::AssetReference<Platform::AudioClip> TakePhotoSound;
};

// Borders and PencilPanel are required: without either the page controller refuses the scene. It
// skips null buttons, sounds, the hint animator and the disappear particles, so a scene may omit
// those.
class DrawingLevelHierarchy final : public Platform::MonoBehaviour {
 public:
  // Its sprite is replaced by the page's own outline when the page is built.
  Platform::Ref<Platform::SpriteRenderer> Borders;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> DrawingZone;
  Platform::Ref<Platform::AudioSource> DrawingSound;
  Platform::Ref<Platform::ParticleSystem> DisappearParticleSystem;
  Platform::Ref<Platform::ParticleSystem> SparklesParticleSystem;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> EraserButton;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> CloseButton;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> TakePhotoButton;
  Platform::Ref<Platform::Animator> TakePhotoButtonHintAnimator;
  Platform::Ref<DrawingPencilPanelHierarchy> PencilPanel;
};

}  // namespace Velmoor::App::Wordvale
