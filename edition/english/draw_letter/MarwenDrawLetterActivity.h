#pragma once
// The English tracing of a letter: the kit's trace-the-shape activity, whose finished picture
// holds a few word objects of the letter. They stay hidden while the child traces; once the
// letter is done they appear one after another, 2.8 s apart, each speaking its own words (a new
// object's words cut the previous one's). The kit reports the completion as for any shape.

#include <memory>
#include <string_view>
#include <vector>

#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenDrawObjectActivity.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::Marwen::Core::Activities::DrawLetter {

class MarwenDrawLetterActivity final : public DrawObject::MarwenDrawObjectActivityBase {
 public:
  MarwenDrawLetterActivity() = default;
};

// On each word object inside the shape's finished picture.
class DrawLetterObjectHierarchy final : public Platform::MonoBehaviour {
 public:
  std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>> Conversation;
};

class MarwenDrawLetterController final : public DrawObject::MarwenDrawObjectControllerBase {
 public:
  static constexpr float ObjectInterval = 2.8f;

  using MarwenDrawObjectControllerBase::MarwenDrawObjectControllerBase;

  // The word objects in hierarchy order, as collected when the tracing started.
  const std::vector<Platform::Ref<DrawLetterObjectHierarchy>>& Objects() const noexcept {
    return _objects;
  }

 protected:
  void OnInitCompleted() override;
  void OnActivityCompleted() override;

 private:
  std::vector<Platform::Ref<DrawLetterObjectHierarchy>> _objects;
};

class MarwenDrawLetterActivityState final
    : public MarwenActivityStateBase<MarwenDrawLetterActivity> {
 public:
  static constexpr std::string_view Name = "MarwenDrawLetterActivityState";

  MarwenDrawLetterActivityState(Platform::Ref<MarwenDrawLetterActivity> description,
                                Core::LevelMarwenStateContext& levelContext);
  ~MarwenDrawLetterActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenDrawLetterController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenDrawLetterController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::DrawLetter
