#pragma once
// The drag hint of the painter activities (paint objects, paint four identical forms): a painter
// drawn at random shown going from its start to an item drawn at random among the unpainted ones,
// target or not, with a half-transparent copy of the painter travelling with the hand. Nothing
// without a painter, an unpainted item or a hand. Main thread only.

#include <memory>
#include <vector>

#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace Velmoor::Marwen::Core::Activities::PaintObjects {

// TPainter: StartPosition(), GetCopy(), static DoFade(copy, value); TItem: IsPainted(), Position().
// The hint is registered with `owner` and shown after `delay`.
template <class TPainter, class TItem>
std::shared_ptr<MarwenDragTutorialController> ShowPainterHint(
    Quarn::Disposable::DisposableBase& owner, const Platform::Ref<Platform::GameObject>& hand,
    float repeat, const std::vector<std::shared_ptr<TPainter>>& painters,
    const std::vector<std::shared_ptr<TItem>>& items, float delay) {
  if (painters.empty() || !hand) return nullptr;
  std::vector<TItem*> open;
  for (const auto& item : items)
    if (!item->IsPainted()) open.push_back(item.get());
  if (open.empty()) return nullptr;
  TPainter* painter = painters[static_cast<std::size_t>(
                                   Platform::Random::Range(0, static_cast<int>(painters.size())))]
                          .get();
  TItem* item =
      open[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(open.size())))];
  auto hint = owner.AddDisposable(std::make_shared<MarwenDragTutorialController>(
      hand, repeat, painter->StartPosition(), item->Position()));
  hint->AppendUnderlineObject(
      [painter] {
        const Platform::Ref<Platform::GameObject> copy = painter->GetCopy();
        TPainter::DoFade(copy, 0.0f);
        return copy;
      },
      [](Platform::Ref<Platform::GameObject> copy, float t) { TPainter::DoFade(copy, t); },
      [](Platform::Ref<Platform::GameObject> copy, float t) { TPainter::DoFade(copy, 1.0f - t); });
  hint->Show(delay);
  return hint;
}

}  // namespace Velmoor::Marwen::Core::Activities::PaintObjects
