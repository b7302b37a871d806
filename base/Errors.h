/*
 * Declares a common error class and a subclass per kind, so callers can catch one kind, the
 * argument family or everything. The base holds the message, the inner error and the stack block;
 * subclasses supply a name through KindName, which ToString calls virtually, and a default message
 * used only when the caller passes none. Kinds that need just a message and an inner error come
 * from a macro, while the argument errors are written out because they also carry a parameter
 * name.
 */
#pragma once
// The named error kinds of the runtime. Every error the system raises derives from
// Base::Exception, which carries a message, an optional inner exception and the stack at the
// point of construction.

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace Base {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message = {}, std::exception_ptr inner = nullptr);
  ~Exception() override;
  // Declaring the copy operations suppresses the implicit moves, so moving an exception copies it:
  // the message is duplicated and the stack block shared.
  Exception(const Exception&);
  Exception& operator=(const Exception&);

  // The message alone, without kind or stack. The pointer is valid until this object is assigned
  // to or destroyed.
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }
  const std::exception_ptr& InnerException() const noexcept { return inner_; }
  // Symbolised lazily: capturing is cheap, naming frames is not.
  const std::string& StackTrace() const;
  // The kind's short name, e.g. "ArgumentException".
  virtual std::string_view KindName() const noexcept { return "Exception"; }
  // "Kind: message", then " ---> " and the inner exception's text, then the stack.
  std::string ToString() const;

 private:
  struct Stack;
  std::string message_;
  std::exception_ptr inner_;
  std::shared_ptr<Stack> stack_;
};

// Base_ must accept (message, inner), which ArgumentException does not, as its second argument is
// the parameter name. DefaultMessage() in the default argument finds the new class's own function,
// so each kind needs its own definition in Errors.cpp.
#define FUNVALE_DECLARE_EXCEPTION(Name, Base_)                                            \
  class Name : public Base_ {                                                             \
   public:                                                                                \
    explicit Name(std::string message = DefaultMessage(), std::exception_ptr inner = {}) \
        : Base_(std::move(message), std::move(inner)) {}                                 \
    std::string_view KindName() const noexcept override { return #Name; }                 \
    static std::string DefaultMessage();                                                  \
  };

class ArgumentException : public Exception {
 public:
  explicit ArgumentException(std::string message = DefaultMessage(), std::string paramName = {},
                             std::exception_ptr inner = {});
  std::string_view KindName() const noexcept override { return "ArgumentException"; }
  const std::string& ParamName() const noexcept { return paramName_; }
  static std::string DefaultMessage();

 private:
  std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
 public:
  // The name comes first here, the reverse of ArgumentException: ArgumentNullException("object")
  // gives "Value cannot be null. (Parameter 'object')", while ArgumentException("object") takes
  // the word as its message.
  explicit ArgumentNullException(std::string paramName = {},
                                 std::string message = DefaultMessage());
  std::string_view KindName() const noexcept override { return "ArgumentNullException"; }
  static std::string DefaultMessage();
};

// A handler for ArgumentException catches this too, but not IndexOutOfRangeException, which
// derives straight from Exception.
class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(std::string paramName = {},
                                       std::string message = DefaultMessage());
  std::string_view KindName() const noexcept override { return "ArgumentOutOfRangeException"; }
  static std::string DefaultMessage();
};

FUNVALE_DECLARE_EXCEPTION(IndexOutOfRangeException, Exception)
FUNVALE_DECLARE_EXCEPTION(KeyNotFoundException, Exception)
FUNVALE_DECLARE_EXCEPTION(InvalidOperationException, Exception)
FUNVALE_DECLARE_EXCEPTION(FormatException, Exception)
FUNVALE_DECLARE_EXCEPTION(OverflowException, Exception)
FUNVALE_DECLARE_EXCEPTION(NotSupportedException, Exception)
FUNVALE_DECLARE_EXCEPTION(NotImplementedException, Exception)
FUNVALE_DECLARE_EXCEPTION(InvalidCastException, Exception)
FUNVALE_DECLARE_EXCEPTION(TimeoutException, Exception)
FUNVALE_DECLARE_EXCEPTION(NullReferenceException, Exception)
FUNVALE_DECLARE_EXCEPTION(OperationCanceledException, Exception)
FUNVALE_DECLARE_EXCEPTION(IOException, Exception)
FUNVALE_DECLARE_EXCEPTION(AmbiguousMatchException, Exception)
FUNVALE_DECLARE_EXCEPTION(CryptographicException, Exception)

#undef FUNVALE_DECLARE_EXCEPTION

// Text of any caught error: Base::Exception::ToString() for ours, what() for others.
std::string DescribeException(const std::exception_ptr& error);

}  // namespace Base
