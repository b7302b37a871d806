/*
 * Translates the controller's calls into animator parameters and colours the musician through
 * materials of its own. Play and RockIt raise the IsPlaying bool while IdleCalm, Win and Fail
 * lower it, so each call leaves the bool in a known state whatever came before. A press travels
 * the other way, from the pointer handler to the controller.
 */
#include "games/band/stage/MusicianInformer.h"

#include "games/band/stage/MusicianController.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Rockband {

void MusicianInformer::Awake() {
  MonoControllerInformerBase::Awake();
  _animator = GetComponentInChildren<Platform::Animator>(true);
}

void MusicianInformer::IdleCalm() {
  if (_animator) _animator->SetBool(IsPlayingParameter, false);
}

void MusicianInformer::Play() {
  if (_animator) _animator->SetBool(IsPlayingParameter, true);
}

void MusicianInformer::RockIt() {
  if (!_animator) return;
  _animator->SetTrigger(RockItTrigger);
  _animator->SetBool(IsPlayingParameter, true);
}

void MusicianInformer::Win() {
  if (!_animator) return;
  _animator->SetBool(IsPlayingParameter, false);
  _animator->SetTrigger(WinTrigger);
}

void MusicianInformer::Fail() {
  if (!_animator) return;
  _animator->SetTrigger(FailTrigger);
  _animator->SetBool(IsPlayingParameter, false);
}

void MusicianInformer::SetTintColor(const Platform::Color& tint) {
  // The flag is set only once a skeleton is found, so cloning happens on the first tint alone,
  // while a sprite musician comes through here each time.
  if (!_materialsMade) {
    if (const auto skeleton = GetComponentInChildren<Platform::SkeletonRenderer>(true)) {
      // The clones become the skeleton's overrides, so the shared atlas materials stay untinted.
      _materialsMade = true;
      if (const auto renderer = skeleton->GetComponent<Platform::MeshRenderer>()) {
        for (const auto& material : renderer->SharedMaterials()) {
          // Empty material slots get no clone, so the list can be shorter than the renderer's.
          if (!material) continue;
          const auto clone = Platform::Object::Instantiate(material);
          skeleton->SetMaterialOverride(material, clone);
          _skeletonMaterials.push_back(clone);
        }
      }
    } else if (const auto sprite = GetComponentInChildren<Platform::SpriteRenderer>(true)) {
      sprite->SetColor(tint);
    }
  }
  // Runs on the first tint too, so new clones get their colour in the same call; for a sprite
  // musician the list is empty.
  for (const auto& material : _skeletonMaterials)
    if (material) material->SetColor("_Color", tint);
}

void MusicianInformer::OnPointerDownCalled(Platform::PointerEventData&) {
  // Without a controller the press does nothing.
  if (const auto controller = Controller()) controller->CommandClick();
}

void MusicianInformer::OnPointerDown(Platform::PointerEventData& eventData) {
  OnPointerDownCalled(eventData);
}

}  // namespace Velmoor::App::Rockband
