#pragma once
// The program's typed errors: each kind has the platform's error number and the
// Japanese description a Japanese desktop shows for it. Raised as C++ exceptions;
// the procedures that handle their own errors catch rt::Error.

#include <stdexcept>

#include "runtime/text.h"

namespace rt {

enum class ErrorKind : int {
  InvalidCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  OutOfRange = 9,
  DivisionByZero = 11,
  TypeMismatch = 13,
  BadFileName = 52,
  FileNotFound = 53,
  FileExists = 58,
  PermissionDenied = 70,
  PathFileAccess = 75,
  PathNotFound = 76,
  ObjectNotSet = 91,
  ObjectRequired = 424,
  PropertyNotSupported = 438,
  ApplicationDefined = 1004,
};

// The description text of an error kind, as the message boxes show it.
Text Description(ErrorKind kind);

class Error final : public std::runtime_error {
 public:
  explicit Error(ErrorKind kind);
  Error(ErrorKind kind, Text description);

  ErrorKind Kind() const noexcept { return kind_; }
  int Number() const noexcept { return static_cast<int>(kind_); }
  const Text& Description() const noexcept { return description_; }

 private:
  ErrorKind kind_;
  Text description_;
};

[[noreturn]] void Raise(ErrorKind kind);

}  // namespace rt
