#pragma once
// One step of the learning plan, a settings asset of the plan's bundle: its two colours and its
// islands in map order, each island a skill icon, a look and its level descriptors (child assets
// of the step). LearningPlanLevels gives the flat level order every other part of the plan uses:
// for every step in order, every island in order, the island's descriptors in order; a level's
// place in that list is its index everywhere (the save, the map's numbering, the next-level
// chain). A step's levels are the contiguous run of its islands' levels.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/engine/assets/ChildAssetProperty.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/Color.h"
#include "shell/learningplan/ILearningPlanLevelDescriptor.h"
#include "shell/skills/SkillInfo.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::LearningPlan {

void RegisterLearningPlanTypes(Base::Reflection::ModuleBuilder& m);

using DescriptorRef = Platform::Ref<ILearningPlanLevelDescriptor>;

class Step final : public Platform::ScriptableObject {
 public:
  class Island {
   public:
    // JoinLast: not drawn by itself; its skill becomes the second icon of the island before it.
    enum class Environment : std::int32_t { Grass = 0, Sand = 1, Snow = 2, JoinLast = 3 };

    Skills::Skill Skill() const noexcept { return _skill; }
    Environment Env() const noexcept { return _environment; }
    // The island's levels in order; none when no list is stored.
    std::vector<DescriptorRef> LevelDescriptors() const;

    Skills::Skill _skill = Skills::Skill::All;
    Environment _environment = Environment::Grass;
    Quarn::Engine::ChildAssetProperty<ILearningPlanLevelDescriptor> _levelDescriptors;
  };

  Step() = default;

  const Platform::Color& Backcolor() const noexcept { return _backcolor; }
  const Platform::Color& Color() const noexcept { return _color; }
  const std::vector<Island>& Islands() const noexcept { return _islands; }

  // The document's fields.
  Platform::Color _backcolor;
  Platform::Color _color;
  std::vector<Island> _islands;
};

using StepRef = Platform::Ref<Step>;

struct LearningPlanLevels {
  // The flat level list.
  static std::vector<DescriptorRef> Flatten(const std::vector<StepRef>& steps);
  // The number of levels of each step, in step order.
  static std::vector<std::size_t> LevelsPerStep(const std::vector<StepRef>& steps);
  // The index of the step whose islands list the descriptor first; none when no step does.
  static std::optional<std::size_t> StepOf(const std::vector<StepRef>& steps,
                                           const ILearningPlanLevelDescriptor* descriptor);
  // A saved level index made safe for indexing a plan of `count` levels (count > 0): below 0 is
  // 0, past the end is the last level. The save itself keeps what it holds.
  static std::size_t ClampIndex(std::int64_t index, std::size_t count);
};

}  // namespace Velmoor::App::LearningPlan
