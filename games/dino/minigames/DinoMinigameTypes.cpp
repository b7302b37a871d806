#include <string>
#include <string_view>

#include "base/reflection/Builder.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/scene/Rope2D.h"
#include "framework/widgets/ui/ProgressBarVertical.h"
#include "games/dino/detail/DinoTypeParts.h"
#include "games/dino/minigames/DinoBirthMinigame.h"
#include "games/dino/minigames/DinoCareEggMinigame.h"
#include "games/dino/minigames/DinoCookingMinigame.h"
#include "games/dino/minigames/DinoCookingMinigameItem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Dino::detail {

namespace {

std::string MinigameName(std::string_view type) { return "Velmoor.App.Dino." + std::string(type); }

void RegisterCareEgg(Base::Reflection::ModuleBuilder& m) {
  m.Struct<DirtParts>(MinigameName("DirtParts"))
      .DefaultConstructor()
      .Field("_collider", &DirtParts::_collider)
      .Field("_handPosition", &DirtParts::_handPosition)
      .Field("_mecanim", &DirtParts::_mecanim)
      .Field("_skins", &DirtParts::_skins);
  m.Class<DinoBucket>(MinigameName("DinoBucket"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_dinoPositions", &DinoBucket::_dinoPositions)
      .Field("_collider", &DinoBucket::_collider);
  m.Class<DinoRope>(MinigameName("DinoRope"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_rope", &DinoRope::_rope)
      .Field("_target", &DinoRope::_target)
      .Method("Generate", &DinoRope::Generate);
  using Care = DinoCareEggMinigame;
  m.Class<Care>(MinigameName("DinoCareEggMinigame"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_ropesShowDuration", &Care::_ropesShowDuration)
      .Field("_helpDelay", &Care::_helpDelay)
      .Field("_allBackRopes", &Care::_allBackRopes)
      .Field("_allFrontRopes", &Care::_allFrontRopes)
      .Field("_dinoPrefabs", &Care::_dinoPrefabs)
      .Field("_bucketAnimator", &Care::_bucketAnimator)
      .Field("_leftBucket", &Care::_leftBucket)
      .Field("_rightBucket", &Care::_rightBucket)
      .Field("_minigameCamera", &Care::_minigameCamera)
      .Field("_minigameRoot", &Care::_minigameRoot)
      .Field("_closeButton", &Care::_closeButton)
      .Field("_intTaskText", &Care::_intTaskText)
      .Field("_intTaskMaskText", &Care::_intTaskMaskText)
      .Field("_helpHand", &Care::_helpHand)
      .Field("_tutorialArrowPrefab", &Care::_tutorialArrowPrefab)
      .Field("_eggButton", &Care::_eggButton)
      .Field("_progressBarVertical", &Care::_progressBarVertical)
      .Field("_dirtParts", &Care::_dirtParts)
      .Field("_wireShowSound", &Care::_wireShowSound)
      .Field("_webClickSound", &Care::_webClickSound)
      .Field("_leafClickSound", &Care::_leafClickSound)
      .Field("_toyTapSound", &Care::_toyTapSound)
      .Field("_toyHangSound", &Care::_toyHangSound)
      .Field("_congratulateSound", &Care::_congratulateSound)
      .Field("_digitSprites", &Care::_digitSprites)
      .Method("Show", &Care::Show)
      .Method("Close", &Care::Close)
      .Method("OnEggClicked", &Care::OnEggClicked)
      .Method("CallCared", &Care::CallCared);
}

void RegisterBirth(Base::Reflection::ModuleBuilder& m) {
  using Egg = DinoBirthMinigameEgg;
  m.Class<Egg>(MinigameName("DinoBirthMinigameEgg"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_eggButton", &Egg::_eggButton)
      .Field("_eggAnimators", &Egg::_eggAnimators)
      .Field("_dinoRoot", &Egg::_dinoRoot)
      .Field("_eggSkinnedMeshRenderer", &Egg::_eggSkinnedMeshRenderer)
      .Method("HandleClicked", &Egg::HandleClicked)
      .Method("ClearDino", &Egg::ClearDino);
  using Birth = DinoBirthMinigame;
  m.Class<Birth>(MinigameName("DinoBirthMinigame"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_minigameCamera", &Birth::_minigameCamera)
      .Field("_targetCameraSize", &Birth::_targetCameraSize)
      .Field("_eggCameraYOffset", &Birth::_eggCameraYOffset)
      .Field("_minigameRoot", &Birth::_minigameRoot)
      .Field("_closeButton", &Birth::_closeButton)
      .Field("_egg", &Birth::_egg)
      .Field("_bornSound", &Birth::_bornSound)
      .Field("_breakEggSound", &Birth::_breakEggSound)
      .Field("_helpHand", &Birth::_helpHand)
      .Field("_clickSound", &Birth::_clickSound)
      .Field("_helpHandDelay", &Birth::_helpHandDelay)
      .Method("Close", &Birth::Close)
      .Method("BornFast", &Birth::BornFast);
}

void RegisterCooking(Base::Reflection::ModuleBuilder& m) {
  using Item = DinoCookingMinigameItem;
  m.Class<Item>(MinigameName("DinoCookingMinigameItem"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_spriteRender", &Item::_spriteRender);
  using Detail = DinoCookingMinigameRecipeDetail;
  m.Class<Detail>(MinigameName("DinoCookingMinigameRecipeDetail"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_iconImage", &Detail::_iconImage)
      .Field("_iconColored", &Detail::_iconColored)
      .Method("SetNativeSize", &Detail::SetNativeSize)
      .Method("Hide", &Detail::Hide);
  using Cooking = DinoCookingMinigame;
  m.Class<Cooking>(MinigameName("DinoCookingMinigame"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_minigameCamera", &Cooking::_minigameCamera)
      .Field("_itemsPanel", &Cooking::_itemsPanel)
      .Field("_itemPrefab", &Cooking::_itemPrefab)
      .Field("_plusPrefab", &Cooking::_plusPrefab)
      .Field("_numberPrefab", &Cooking::_numberPrefab)
      .Field("_standardMaterial", &Cooking::_standardMaterial)
      .Field("_tintedMaterial", &Cooking::_tintedMaterial)
      .Field("_itemsRoot", &Cooking::_itemsRoot)
      .Field("_platesAnimator", &Cooking::_platesAnimator)
      .Field("_cookingAreaCenter", &Cooking::_cookingAreaCenter)
      .Field("_closeButton", &Cooking::_closeButton)
      .Field("_plateShowSound", &Cooking::_plateShowSound)
      .Field("_itemPanelShowSound", &Cooking::_itemPanelShowSound)
      .Field("_successAudioSource", &Cooking::_successAudioSource)
      .Field("_errorAudioSource", &Cooking::_errorAudioSource)
      .Field("_cookingStartAudioSource", &Cooking::_cookingStartAudioSource)
      .Field("_cookingPlaceAnimator", &Cooking::_cookingPlaceAnimator)
      .Field("_tutorialArrowPrefab", &Cooking::_tutorialArrowPrefab)
      .Method("Complete", &Cooking::Complete)
      .Method("CompleteEnd", &Cooking::CompleteEnd)
      .Method("Close", &Cooking::Close);
}

}  // namespace

void RegisterDinoMinigameTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterCareEgg(module);
  RegisterBirth(module);
  RegisterCooking(module);
}

}  // namespace Velmoor::App::Dino::detail
