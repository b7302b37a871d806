/*
 * Fills the two kinds of item in the element table and drives the character's animation. A cell
 * only writes what it is given into its widgets and skips a widget that is not set. A character
 * clones its model in SetLevel, and the later calls work on the animator found in that clone. The
 * name callback is reached in two ways: from an animator state, through the subscription made in
 * Reset, or straight from OnTap. Reset therefore has to run after SetLevel and before a tap that
 * the animation is to answer.
 */
#include <string>
#include <utility>

#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/table/ChemistryCharacterScrollItem.h"
#include "games/chemistry/table/ChemistryElementScrollItem.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::App::Chemistry {

// ---- the cell ----------------------------------------------------------------------------------

void ChemistryElementScrollItem::SetLevel(const Platform::Ref<ChemistryLevel>& level) {
  _level = level;
  // A null level is stored, but the texts and the colour keep what they showed before.
  if (!level) return;
  if (_elementIndex) _elementIndex->SetText(std::to_string(level->ID()));
  if (_shortName) _shortName->SetText(level->ShortTableName);
  if (_backFill) _backFill->SetColor(level->TableColor);
}

void ChemistryElementScrollItem::SetQuestionEnabled(bool enabled) {
  if (_question) _question->SetActive(enabled);
}

void ChemistryElementScrollItem::SetDownLoadFill(float progress) {
  // At progress 0.25 the overlay still fills 0.75 of its picture; at 1 nothing of it is left.
  if (_progress) _progress->SetFillAmount(1.0f - progress);
}

void ChemistryElementScrollItem::SetDownloading(bool isDownloading) {
  if (_progress) _progress->GameObject()->SetActive(isDownloading);
}

Platform::Ref<Platform::Button> ChemistryElementScrollItem::Button() const {
  return GetComponent<Platform::Button>();
}

// ---- the character -----------------------------------------------------------------------------

namespace {

namespace AssetBundles = Brisola::Funvale::AssetBundles;
constexpr const char* kTap = "Tap";
constexpr const char* kSelected = "Selected";
constexpr const char* kSetupPose = "SetupPose";
constexpr const char* kMorphing = "Morphing";

}  // namespace

void ChemistryCharacterScrollItem::SetLevel(const Platform::Ref<ChemistryLevel>& level,
                                            Base::Action<> onNameCallback) {
  _level = level;
  _onNameCallback = std::move(onNameCallback);
  // No character is cloned here, so the methods below test _animator before they use it.
  if (!level || level->LevelSettings.CharacterMenuReference.IsNull()) return;
  const Platform::Ref<Platform::GameObject> character =
      AssetBundles::AssetBundleStorageDataEntryUtil::Clone(
          level->LevelSettings.CharacterMenuReference,
          _characterPosition ? _characterPosition : Transform());
  if (character) _animator = character->GetComponentInChildren<Platform::Animator>();
}

void ChemistryCharacterScrollItem::SetQuestionEnabled(bool enabled) {
  // Kept so that Reset can apply the same look again after restarting the animator.
  _isNotCompleted = enabled;
  if (_question) _question->SetActive(enabled);
  if (!_animator) return;
  const Platform::Color tint = enabled ? _disabledColor : _standardColor;
  // A renderer takes precedence: the canvas graphic is tried only when no renderer is found, not
  // when the renderer lacks a material.
  if (const auto renderer = _animator->GetComponentInChildren<Platform::Renderer>()) {
    if (const auto material = renderer->SharedMaterial()) material->SetColor("_Color", tint);
  } else if (const auto graphic = _animator->GetComponent<Platform::Graphic>()) {
    // A character drawn on the canvas takes the tint on its own picture, over its colour.
    if (!_graphicColour) _graphicColour = graphic->Color();
    // The tint multiplies the colour remembered from the first call, not the current one, so
    // repeated calls do not darken the picture. A channel of 0.8 with a tint of 0.5 gives 0.4 each
    // time, not 0.4 and then 0.2.
    graphic->SetColor(*_graphicColour * tint);
  }
  _animator->SetBool(kSetupPose, enabled);
}

void ChemistryCharacterScrollItem::OnScrollCentered() {
  // The morph is triggered once, then not again until Reset clears the flag, however often the
  // item is centred.
  if (!_animator || _wasMorphed) return;
  _wasMorphed = true;
  _animator->SetTrigger(kMorphing);
}

void ChemistryCharacterScrollItem::Reset() {
  _isTapped = false;
  _wasMorphed = false;
  _isLaunched = false;
  if (!_animator) return;
  // A trigger that no transition has consumed yet stays set, and would play an old tap later.
  _animator->ResetTrigger(kTap);
  _animator->SetBool(kSelected, false);
  const Platform::Ref<Platform::GameObject> character = _animator->GameObject();
  character->SetActive(false);
  character->SetActive(true);
  // Comes after the object was switched off and on, so the restart cannot undo the SetupPose value
  // written here.
  SetQuestionEnabled(_isNotCompleted);
  // The earlier subscription ends before a new one is made, so repeated resets do not make one
  // animation call the name twice.
  _sayName.Dispose();
  using Reactor = Velmoor::Lib::Animation::AnimatorStateReactorBehaviour;
  for (const std::shared_ptr<Reactor>& reactor : _animator->GetBehaviours<Reactor>()) {
    if (reactor->Tag() != std::optional<std::string>(SayNameTag)) continue;
    const Platform::Ref<ChemistryCharacterScrollItem> self(this);
    _sayName = reactor->InRange().Subscribe([self](const Platform::AnimatorStateInfo&) {
      if (self) self->CallName();
    });
    // Only the first reactor with the tag is subscribed, which keeps it to one call per entry.
    break;
  }
}

// A completed character on an active object plays its tap animation, and the name follows when the
// animator reaches the state subscribed in Reset. In the other cases, a missing animator, an
// inactive object or an uncompleted element, the callback runs within this call.
void ChemistryCharacterScrollItem::OnTap() {
  _isTapped = true;
  if (_animator && _animator->GameObject()->ActiveInHierarchy() && !_isNotCompleted) {
    _animator->SetTrigger(kTap);
    _animator->SetBool(kSelected, true);
    return;
  }
  CallName();
}

Platform::Ref<Platform::Button> ChemistryCharacterScrollItem::Button() const {
  return GetComponent<Platform::Button>();
}

// Ends the subscription together with the item, so the animator no longer calls into it.
void ChemistryCharacterScrollItem::OnDestroy() { _sayName.Dispose(); }

void ChemistryCharacterScrollItem::CallName() {
  if (_onNameCallback) _onNameCallback();
}

}  // namespace Velmoor::App::Chemistry
