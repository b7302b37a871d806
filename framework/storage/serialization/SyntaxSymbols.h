#pragma once
// The characters of an object notation, and the special characters and bracket pairs the text
// parser is given for it.

#include <array>
#include <string>

#include "framework/core/utilities/Pair.h"

namespace Quarn::Serialization {

class SyntaxSymbols {
 public:
  SyntaxSymbols(char assign, char instructionSplitter, char objectSplitter, char enterObject,
                char exitObject, char arrayStart, char arrayEnd, char objectStart, char objectEnd)
      : Assign(assign),
        InstructionSplitter(instructionSplitter),
        ObjectSplitter(objectSplitter),
        EnterObject(enterObject),
        ExitObject(exitObject),
        ArrayStart(arrayStart),
        ArrayEnd(arrayEnd),
        ObjectStart(objectStart),
        ObjectEnd(objectEnd),
        SpecialSymbols{assign, objectSplitter, instructionSplitter, enterObject, exitObject},
        Brackets{Pair<char>(arrayStart, arrayEnd), Pair<char>(objectStart, objectEnd)} {}

  char Assign;
  char InstructionSplitter;
  char ObjectSplitter;
  char EnterObject;
  char ExitObject;
  char ArrayStart;
  char ArrayEnd;
  char ObjectStart;
  char ObjectEnd;
  // Assign, ObjectSplitter, InstructionSplitter, EnterObject, ExitObject.
  std::string SpecialSymbols;
  // (ArrayStart, ArrayEnd), (ObjectStart, ObjectEnd).
  std::array<Pair<char>, 2> Brackets;
};

}  // namespace Quarn::Serialization
