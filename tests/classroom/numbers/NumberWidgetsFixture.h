#pragma once
// The number widgets' fixture: the headless engine and widgets built in code as their templates
// build them: digit pictures named "0", "1", … (one 2x2 texture each), renderers on child
// objects, a ten frame whose cells start off, a dice with a dot template outside it, hands with
// a left-hand picture of their own, and a recorder of Changed events.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/DoubleNumber.h"
#include "classroom/numbers/Hands.h"
#include "classroom/numbers/Number.h"
#include "classroom/numbers/NumberBase.h"
#include "classroom/numbers/TenFrame.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::Testing {

// The values a widget's Changed event carried, in order.
class ChangeRecorder {
 public:
  explicit ChangeRecorder(NumberBase& widget)
      : subscription_(widget.Changed.Subscribe(
            [this](NumberBase&, std::int32_t value) { values.push_back(value); })) {}
  ~ChangeRecorder() { subscription_.Dispose(); }
  ChangeRecorder(const ChangeRecorder&) = delete;
  ChangeRecorder& operator=(const ChangeRecorder&) = delete;

  std::vector<std::int32_t> values;

 private:
  Base::Subscription subscription_;
};

class NumberWidgetsTest : public Platform::Testing::EngineTest {
 protected:
  template <class T>
  using Ref = Platform::Ref<T>;

  Ref<Platform::Sprite> Picture(const std::string& name) {
    auto sprite =
        Platform::Sprite::Create(Platform::Object::CreateAsset<Platform::Texture2D>(2, 2),
                                 Platform::Rect(0, 0, 2, 2), Platform::Vector2(0.5f, 0.5f));
    sprite->SetName(name);
    return sprite;
  }
  // Pictures named `prefix` + 0, 1, … count − 1.
  std::vector<Ref<Platform::Sprite>> Pictures(int count, const std::string& prefix = "") {
    std::vector<Ref<Platform::Sprite>> pictures;
    for (int i = 0; i < count; ++i) pictures.push_back(Picture(prefix + std::to_string(i)));
    return pictures;
  }
  Ref<Platform::SpriteRenderer> Renderer(const std::string& name,
                                         const Ref<Platform::Transform>& parent) {
    return CreateWith<Platform::SpriteRenderer>(name, parent);
  }
  static std::string PictureName(const Ref<Platform::SpriteRenderer>& renderer) {
    return renderer->Sprite() ? renderer->Sprite()->Name() : std::string("(none)");
  }

  // A digit picture number with `count` pictures "0".."count−1" on its own renderer.
  Ref<Number> MakeNumber(int count) {
    auto number = CreateWith<Number>("Number");
    number->_numbers = Pictures(count);
    number->_sprite = number->GameObject()->AddComponent<Platform::SpriteRenderer>();
    return number;
  }
  // Pictures "0".."9"; the single renderer on the widget, the two-digit group as a child with a
  // tens and a units renderer; with a text, the text on a child.
  Ref<DoubleNumber> MakeDoubleNumber(bool withText = false) {
    return BuildDoubleNumber(CreateWith<DoubleNumber>("DoubleNumber"), withText);
  }
  template <class T>
  Ref<T> BuildDoubleNumber(Ref<T> number, bool withText) {
    number->_numbers = Pictures(10);
    number->_sprite = number->GameObject()->template AddComponent<Platform::SpriteRenderer>();
    number->_ten = CreateObject("Ten", number->Transform());
    number->_tenSprite = Renderer("Tens", number->_ten->Transform());
    number->_unitSprite = Renderer("Units", number->_ten->Transform());
    if (withText) number->_text = CreateWith<Platform::RichTextWorld>("Text", number->Transform());
    return number;
  }
  // Single pictures "1".."5" (indices 0..4), both hands on children, the left one holding "L".
  Ref<Hands> MakeHands() {
    auto hands = CreateWith<Hands>("Hands");
    hands->_numbers = {Picture("1"), Picture("2"), Picture("3"), Picture("4"), Picture("5")};
    hands->_sprite = hands->GameObject()->AddComponent<Platform::SpriteRenderer>();
    hands->_left = Renderer("Left", hands->Transform());
    hands->_left->SetSprite(Picture("L"));
    hands->_left->SetEnabled(false);
    hands->_right = Renderer("Right", hands->Transform());
    hands->_right->SetEnabled(false);
    return hands;
  }
  // `cells` cell renderers, all off as a template leaves them.
  Ref<TenFrame> MakeTenFrame(int cells = 10) {
    auto frame = CreateWith<TenFrame>("TenFrame");
    for (int i = 0; i < cells; ++i) {
      auto cell = Renderer("Cell" + std::to_string(i), frame->Transform());
      cell->SetEnabled(false);
      frame->_items.push_back(cell);
    }
    return frame;
  }
  static std::vector<bool> LitCells(const Ref<TenFrame>& frame) {
    std::vector<bool> lit;
    for (const auto& cell : frame->Items()) lit.push_back(cell->Enabled());
    return lit;
  }
  // A dice whose dot template "Dot" (with a renderer) lies outside it.
  Ref<Dice> MakeDice(float size = 0.5f, float spacing = 2.0f,
                     Dice::Type type = Dice::Type::Horizontal) {
    auto dice = CreateWith<Dice>("Dice");
    dice->_sizeX = size;
    dice->_sizeY = size;
    dice->_spacing = spacing;
    dice->_type = type;
    dice->_prefab = CreateObject("Dot");
    dice->_prefab->AddComponent<Platform::SpriteRenderer>();
    return dice;
  }
  static int ActiveDots(const Ref<Dice>& dice) {
    int active = 0;
    for (const auto& dot : dice->Items())
      if (dot && dot->GameObject()->ActiveSelf()) ++active;
    return active;
  }
  int ChildCount(const Ref<Platform::Transform>& transform) { return transform->ChildCount(); }
};

}  // namespace Velmoor::App::Classroom::Testing
