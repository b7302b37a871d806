#pragma once
// A lazy source that counts its passes, the elements read and the releases of its passes.

#include <vector>

#include "base/Generator.h"
#include "base/Sequence.h"

namespace Quarn::Collections::Testing {

struct Probe {
  int started = 0;
  int read = 0;
  int released = 0;
};

template <class T>
Base::Sequence<T> Counting(Probe& probe, std::vector<T> items) {
  return Base::Sequence<T>([&probe, items]() -> Base::Generator<T> {
    ++probe.started;
    struct Release {
      Probe* probe;
      ~Release() { ++probe->released; }
    } release{&probe};
    for (const T& item : items) {
      ++probe.read;
      co_yield item;
    }
  });
}

}  // namespace Quarn::Collections::Testing
