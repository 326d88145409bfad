#pragma once
// Sets an environment variable (or removes it) for one test and restores it
// after. POSIX only.

#ifndef _WIN32

#include <cstdlib>
#include <optional>
#include <string>

namespace test {

class ScopedVariable final {
 public:
  // `value` nullptr: the variable is removed.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value == nullptr) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value, 1);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace test

#endif
