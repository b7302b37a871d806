/*
 * Captures the call stack when an error is constructed and later turns it, the message and any
 * inner error into text. Construction stores only raw return addresses; the first StackTrace call
 * names them and keeps the result in a block shared by copies of the exception. ToString and
 * DescribeException call each other, so a chain of inner errors unfolds recursively. Argument
 * errors add the parameter name to the message before the base class stores it.
 */
#include "base/Errors.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <mutex>

namespace Base {

// Held through a shared_ptr because a once_flag can be neither copied nor moved, while exceptions
// must be copyable. Frames beyond the 48 nearest the construction are dropped.
struct Exception::Stack {
  std::array<void*, 48> frames{};
  int count = 0;
  std::once_flag named;
  std::string text;
};

namespace {

std::string Demangle(const char* symbol) {
  // backtrace_symbols gives "module(mangled+offset) [address]".
  std::string line(symbol);
  auto open = line.find('(');
  auto plus = line.find('+', open == std::string::npos ? 0 : open);
  // For "app(_Z3foov+0x1a) [0x40]", open is 3 and plus is 11, so the seven characters between them
  // are demangled and the line becomes "app(foo()+0x1a) [0x40]". In "app(+0x1a) [0x40]" there is
  // no name between the marks, and the line is returned unchanged.
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
  std::string mangled = line.substr(open + 1, plus - open - 1);
  int status = 0;
  char* name = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
  // Plain C names such as main are not mangled, so the demangler rejects them and the raw line is
  // kept.
  if (status != 0 || name == nullptr) return line;
  std::string result = line.substr(0, open + 1) + name + line.substr(plus);
  std::free(name);
  return result;
}

}  // namespace

Exception::Exception(std::string message, std::exception_ptr inner)
    : message_(std::move(message)), inner_(std::move(inner)), stack_(std::make_shared<Stack>()) {
  stack_->count = ::backtrace(stack_->frames.data(), static_cast<int>(stack_->frames.size()));
}

Exception::~Exception() = default;
Exception::Exception(const Exception&) = default;
Exception& Exception::operator=(const Exception&) = default;

const std::string& Exception::StackTrace() const {
  std::call_once(stack_->named, [this] {
    // Skip this constructor's own frame.
    char** symbols = ::backtrace_symbols(stack_->frames.data(), stack_->count);
    // Returning normally still sets the flag, so after a failed allocation the text stays empty
    // and later calls do not retry.
    if (symbols == nullptr) return;
    for (int i = 1; i < stack_->count; ++i) {
      stack_->text += "  at ";
      stack_->text += Demangle(symbols[i]);
      stack_->text += '\n';
    }
    // The pointers and the strings are one allocation, so the strings must not be freed one by
    // one.
    std::free(symbols);
  });
  return stack_->text;
}

std::string Exception::ToString() const {
  std::string text(KindName());
  if (!message_.empty()) {
    text += ": ";
    text += message_;
  }
  if (inner_) {
    text += " ---> ";
    text += DescribeException(inner_);
    text += "\n   --- End of inner exception stack trace ---";
  }
  text += '\n';
  text += StackTrace();
  return text;
}

namespace {
std::string WithParam(std::string message, const std::string& paramName) {
  if (!paramName.empty()) message += " (Parameter '" + paramName + "')";
  return message;
}
}  // namespace

// The base is initialised before the member, so WithParam reads paramName before it is moved into
// paramName_.
ArgumentException::ArgumentException(std::string message, std::string paramName,
                                     std::exception_ptr inner)
    : Exception(WithParam(std::move(message), paramName), std::move(inner)),
      paramName_(std::move(paramName)) {}

ArgumentNullException::ArgumentNullException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName,
                                                         std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}

std::string ArgumentException::DefaultMessage() {
  return "Value does not fall within the expected range.";
}
std::string ArgumentNullException::DefaultMessage() { return "Value cannot be null."; }
std::string ArgumentOutOfRangeException::DefaultMessage() {
  return "Specified argument was out of the range of valid values.";
}
std::string IndexOutOfRangeException::DefaultMessage() {
  return "Index was outside the bounds of the array.";
}
std::string KeyNotFoundException::DefaultMessage() {
  return "The given key was not present in the dictionary.";
}
std::string InvalidOperationException::DefaultMessage() {
  return "Operation is not valid due to the current state of the object.";
}
std::string FormatException::DefaultMessage() {
  return "One of the identified items was in an invalid format.";
}
std::string OverflowException::DefaultMessage() {
  return "Arithmetic operation resulted in an overflow.";
}
std::string NotSupportedException::DefaultMessage() { return "Specified method is not supported."; }
std::string NotImplementedException::DefaultMessage() {
  return "The method or operation is not implemented.";
}
std::string InvalidCastException::DefaultMessage() { return "Specified cast is not valid."; }
std::string TimeoutException::DefaultMessage() { return "The operation has timed out."; }
std::string NullReferenceException::DefaultMessage() {
  return "Object reference not set to an instance of an object.";
}
std::string OperationCanceledException::DefaultMessage() { return "The operation was canceled."; }
std::string IOException::DefaultMessage() { return "I/O error occurred."; }
std::string AmbiguousMatchException::DefaultMessage() { return "Ambiguous match found."; }
std::string CryptographicException::DefaultMessage() { return "Error occurred during a cryptographic operation."; }

std::string DescribeException(const std::exception_ptr& error) {
  // std::rethrow_exception requires a non-null pointer, so an empty one gives empty text here.
  if (!error) return {};
  try {
    // Rethrowing gives access to the object behind the pointer. Base::Exception must be caught
    // before its base std::exception, or the kind, inner error and stack would be lost from the
    // text.
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return e.ToString();
  } catch (const std::exception& e) {
    return std::string("std::exception: ") + e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace Base
