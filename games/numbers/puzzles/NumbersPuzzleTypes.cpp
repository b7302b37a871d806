/*
 * Describes the puzzle classes to the reflection module: the custom puzzle interface, the
 * select-number puzzle with its buttons, and the two controllers that run custom levels. The scene
 * components list the fields their data fills, while the controllers carry an attribute with their
 * view type and constructor.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "games/numbers/NumbersViewInformer.h"
#include "games/numbers/detail/NumbersTypeParts.h"
#include "games/numbers/puzzles/INumbersCustomPuzzleInformer.h"
#include "games/numbers/puzzles/NumbersSelectNumberButton.h"
#include "games/numbers/puzzles/NumbersSelectNumberInformer.h"
#include "games/numbers/puzzles/SelectNumberLevelController.h"
#include "games/numbers/puzzles/SelectVariantLevelController.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Numbers::detail {

void RegisterNumbersPuzzleTypes(Base::Reflection::ModuleBuilder& m) {
  using Base::Reflection::TypeOf;
  // An interface entry has a name and nothing else here; there is no constructor to list for a
  // type with pure virtual methods.
  m.Interface<INumbersCustomPuzzleInformer>("Velmoor.App.Numbers.INumbersCustomPuzzleInformer");

  using Puzzle = NumbersSelectNumberInformer;
  // The data name and the member can differ: PuzzleId fills `_puzzleId`. Keep the string when
  // renaming the member.
  m.Class<Puzzle>("Velmoor.App.Numbers.NumbersSelectNumberInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("PuzzleId", &Puzzle::_puzzleId)
      .Field("_puzzlePanel", &Puzzle::_puzzlePanel)
      .Field("_questionMark", &Puzzle::_questionMark)
      .Field("_crossMark", &Puzzle::_crossMark)
      .Field("_correctAnswer", &Puzzle::_correctAnswer)
      .Method("Show", &Puzzle::Show)
      .Method("Hide", &Puzzle::Hide)
      .Method("InvokePuzzleStart", &Puzzle::InvokePuzzleStart)
      .Method("ShowHand", &Puzzle::ShowHand)
      .Method("HideHand", &Puzzle::HideHand);

  using Button = NumbersSelectNumberButton;
  // BlinkSpriteRenderer likewise fills `_blinkSpriteRenderer`, since the plain name belongs to the
  // accessor method in C++.
  m.Class<Button>("Velmoor.App.Numbers.NumbersSelectNumberButton")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("IsCorrectAnswer", &Button::IsCorrectAnswer)
      .Field("_highlightSprite", &Button::_highlightSprite)
      .Field("BlinkSpriteRenderer", &Button::_blinkSpriteRenderer)
      .Field("_collider2D", &Button::_collider2D)
      .Field("_onClick", &Button::_onClick);

  // Both controllers name the same view type, so the view alone cannot tell them apart;
  // NumbersCustomLevel::Create names the wanted class explicitly.
  m.Class<SelectNumberLevelController>("Velmoor.App.Numbers.SelectNumberLevelController")
      .Attr<ControllerForAttribute>(
          TypeOf<NumbersViewInformer>(),
          ControllerFactory::ConstructorOf<SelectNumberLevelController, NumbersViewInformer>());
  m.Class<SelectVariantLevelController>("Velmoor.App.Numbers.SelectVariantLevelController")
      .Attr<ControllerForAttribute>(
          TypeOf<NumbersViewInformer>(),
          ControllerFactory::ConstructorOf<SelectVariantLevelController, NumbersViewInformer>());
}

}  // namespace Velmoor::App::Numbers::detail
