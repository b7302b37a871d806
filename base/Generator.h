#pragma once
// A synchronous coroutine generator: `co_yield` values, consumed once through begin()/end().
// Destroying the generator (or its iterator's owner) destroys the coroutine frame, which runs the
// destructors of its locals: that is how a lazy sequence releases its source on every exit.

#include <coroutine>
#include <exception>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

namespace Base {

template <class T>
class Generator {
 public:
  using value_type = std::remove_cvref_t<T>;

  struct promise_type {
    const value_type* current = nullptr;
    std::exception_ptr error;

    Generator get_return_object() noexcept {
      return Generator(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    // A yielded temporary lives until the coroutine resumes, so pointing at it is safe.
    std::suspend_always yield_value(const value_type& value) noexcept {
      current = std::addressof(value);
      return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
    template <class U>
    std::suspend_never await_transform(U&&) = delete;  // generators do not await
  };

  using Handle = std::coroutine_handle<promise_type>;

  class iterator {
   public:
    using value_type = Generator::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = const value_type&;

    iterator() = default;
    explicit iterator(Handle h) : handle_(h) {}

    reference operator*() const { return *handle_.promise().current; }
    const value_type* operator->() const { return handle_.promise().current; }
    iterator& operator++() {
      Advance(handle_);
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& it, std::default_sentinel_t) noexcept {
      return !it.handle_ || it.handle_.done();
    }

   private:
    Handle handle_{};
  };

  Generator() = default;
  Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Generator& operator=(Generator&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;
  ~Generator() { Reset(); }

  // Runs to the first value. Call once.
  iterator begin() {
    if (handle_) Advance(handle_);
    return iterator(handle_);
  }
  std::default_sentinel_t end() const noexcept { return {}; }

 private:
  explicit Generator(Handle h) : handle_(h) {}

  static void Advance(Handle h) {
    h.resume();
    if (h.promise().error) std::rethrow_exception(std::exchange(h.promise().error, {}));
  }
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_{};
};

}  // namespace Base
