#pragma once
// A lazy, re-iterable sequence: nothing is read when it is made; every begin() starts a fresh
// pass over its source (a new generator run); leaving a pass early, normally or by an error,
// destroys that pass and so releases whatever it held.
//
// A factory may be a capturing lambda that is itself the coroutine: every pass keeps the
// factory alive, so the captures outlive the coroutine frame that reads them.

#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "base/Generator.h"

namespace Base {

template <class T>
class Sequence {
 public:
  using value_type = T;
  using Factory = std::function<Generator<T>()>;

  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;

    iterator() = default;
    explicit iterator(std::shared_ptr<const Factory> factory)
        : pass_(std::make_unique<Pass>(std::move(factory))) {
      pass_->position = pass_->generator.begin();
    }
    iterator(iterator&&) noexcept = default;
    iterator& operator=(iterator&&) noexcept = default;

    reference operator*() const { return *pass_->position; }
    const T* operator->() const { return std::addressof(*pass_->position); }
    iterator& operator++() {
      ++pass_->position;
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& it, std::default_sentinel_t s) {
      return !it.pass_ || it.pass_->position == s;
    }

   private:
    struct Pass {
      explicit Pass(std::shared_ptr<const Factory> f)
          : factory(std::move(f)), generator((*factory)()) {}
      std::shared_ptr<const Factory> factory;  // declared first: destroyed after the frame
      Generator<T> generator;
      typename Generator<T>::iterator position;
    };
    std::unique_ptr<Pass> pass_;
  };

  // The empty sequence.
  Sequence() = default;
  explicit Sequence(Factory factory)
      : factory_(factory ? std::make_shared<const Factory>(std::move(factory)) : nullptr) {}

  // Over a copy of the container, taken now.
  template <class Container>
  static Sequence From(Container container) {
    return FromShared(std::make_shared<const Container>(std::move(container)));
  }
  // Over the container as it is when each pass reaches it (a live view).
  template <class Container>
  static Sequence FromShared(std::shared_ptr<Container> container) {
    return Sequence([container]() -> Generator<T> {
      for (const auto& item : *container) co_yield item;
    });
  }

  iterator begin() const { return factory_ ? iterator(factory_) : iterator(); }
  std::default_sentinel_t end() const noexcept { return {}; }

  std::vector<T> ToVector() const {
    std::vector<T> result;
    for (const T& item : *this) result.push_back(item);
    return result;
  }

 private:
  std::shared_ptr<const Factory> factory_;
};

}  // namespace Base
