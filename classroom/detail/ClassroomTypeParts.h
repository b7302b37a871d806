#pragma once
// Each part of the classroom module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Classroom::detail {

// The activity framework: activity data and results, descriptors, the activity configuration,
// the sound sets and the activity base.
void RegisterClassroomActivityTypes(Base::Reflection::ModuleBuilder& module);
// The curriculum's descriptors and configurations, the runtime records, the section map's
// layout data and the server save.
void RegisterClassroomDataTypes(Base::Reflection::ModuleBuilder& module);
// The service and its managers, the content, the game state and the plan level descriptor.
void RegisterClassroomCoreTypes(Base::Reflection::ModuleBuilder& module);
// The sections list: its view, items, item overlays and window.
void RegisterClassroomListTypes(Base::Reflection::ModuleBuilder& module);
// The section map: its view, block views, tiles, decorations, markers, mascot and window.
void RegisterClassroomMapTypes(Base::Reflection::ModuleBuilder& module);
// The level runner, its analyzers and the classroom analytics.
void RegisterClassroomLevelTypes(Base::Reflection::ModuleBuilder& module);
// The level screen, its bubble and items, and the result, continue and placement-result screens.
void RegisterClassroomScreenTypes(Base::Reflection::ModuleBuilder& module);
// The manipulatives lessons (the bananas activity).
void RegisterClassroomManipulativesTypes(Base::Reflection::ModuleBuilder& module);
// The number widgets and the rolling apple.
void RegisterClassroomNumberTypes(Base::Reflection::ModuleBuilder& module);
// The video lesson.
void RegisterClassroomVideoTypes(Base::Reflection::ModuleBuilder& module);
// The lesson kit: drag and drop, the number path strip and the 2D widgets.
void RegisterClassroomKitTypes(Base::Reflection::ModuleBuilder& module);
// The digit-tracing lesson and its layers.
void RegisterClassroomTracingTypes(Base::Reflection::ModuleBuilder& module);
// The number lessons: their base and the number gates.
void RegisterClassroomNumberActivityTypes(Base::Reflection::ModuleBuilder& module);
// The choice-set lessons: their base and the beads one more / one less.
void RegisterClassroomChoiceSetTypes(Base::Reflection::ModuleBuilder& module);
// The number drum lessons: the gates with a counter, the ten-frame choice bases and the biggest-or-smallest ten frame.
void RegisterClassroomNumberDrumTypes(Base::Reflection::ModuleBuilder& module);
// The counting lessons with a drum: the crystal counter, the missing part and the chameleon.
void RegisterClassroomCountingLessonTypes(Base::Reflection::ModuleBuilder& module);
// The dice lessons: the dice number path and dice one more / one less.
void RegisterClassroomDiceLessonTypes(Base::Reflection::ModuleBuilder& module);
// The ten-frame lessons: difference and sum, and the ten frame for a spoken number.
void RegisterClassroomTenFrameLessonTypes(Base::Reflection::ModuleBuilder& module);
// The buoys in number order.
void RegisterClassroomBuoysTypes(Base::Reflection::ModuleBuilder& module);
// The ten frame with colours and its guided help.
void RegisterClassroomColouredTenFrameTypes(Base::Reflection::ModuleBuilder& module);
// The last turtle and the bubble box.
void RegisterClassroomRiverLessonTypes(Base::Reflection::ModuleBuilder& module);
// The stairs number ordering, its move-numbers base, and the two ladders.
void RegisterClassroomStairsLessonTypes(Base::Reflection::ModuleBuilder& module);
// The cards by number and their card.
void RegisterClassroomCardsTypes(Base::Reflection::ModuleBuilder& module);
// The trays: their base, the biggest or smallest tray and the equal trays.
void RegisterClassroomTraysTypes(Base::Reflection::ModuleBuilder& module);
// The car battery rod and the rod ladder.
void RegisterClassroomRodLessonTypes(Base::Reflection::ModuleBuilder& module);
// The abacus row and the abacus lessons.
void RegisterClassroomAbacusTypes(Base::Reflection::ModuleBuilder& module);
// The two-rope abacus and its second-mistake demonstrations.
void RegisterClassroomTwoRopeAbacusTypes(Base::Reflection::ModuleBuilder& module);
// The apples to the bubble number and the trays one more and one less.
void RegisterClassroomAppleLessonTypes(Base::Reflection::ModuleBuilder& module);
// The rod train, its wagons and hints, and the rod wall.
void RegisterClassroomRodTrainTypes(Base::Reflection::ModuleBuilder& module);
// The white rods in the car and the rod animal puzzle.
void RegisterClassroomRodShapesTypes(Base::Reflection::ModuleBuilder& module);
// The summative plate base with its looping number drum, and the choose-plate lessons.
void RegisterClassroomSummativeTypes(Base::Reflection::ModuleBuilder& module);
// The summative make-plate lesson and its pattern drum.
void RegisterClassroomMakePlateTypes(Base::Reflection::ModuleBuilder& module);
// The hidden-number searches and the tutorial gate.
void RegisterClassroomSearchTypes(Base::Reflection::ModuleBuilder& module);
// The placement-test amount and digit, colouring by number and number wall.
void RegisterClassroomPlacementTypes(Base::Reflection::ModuleBuilder& module);
// The windows that complete a sum.
void RegisterClassroomWindowsTypes(Base::Reflection::ModuleBuilder& module);
// The stepping stones and the number bonds with dice and number drums.
void RegisterClassroomNumberBondTypes(Base::Reflection::ModuleBuilder& module);
// The summative bridge.
void RegisterClassroomBridgeTypes(Base::Reflection::ModuleBuilder& module);
// The two coconuts, the gears wall and the two kinds of crystals.
void RegisterClassroomBondPairTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Classroom::detail
