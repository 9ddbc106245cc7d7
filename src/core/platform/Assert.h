// Invariants of the object model.
//
// TALVO_ASSERT(condition) throws EAssertionFailed, whose text names the condition, the source
// file and the line ("Assertion failed: id > 0, file src/core/model/Gestor_ID.cpp, line 28"), when the
// condition is false. Unlike the C assert it is never compiled out and never ends the program:
// the exception reaches the application's exception box, and the user's project stays open.
#pragma once

#include <stdexcept>
#include <string>

class EAssertionFailed : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The file name from "src/" on, so messages do not depend on where the tree was built.
constexpr const char* TalvoSourceName(const char* path) {
  const char* result = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (p[0] == 's' && p[1] == 'r' && p[2] == 'c' && p[3] == '/') result = p;
  }
  return result;
}

[[noreturn]] inline void TalvoAssertionFailed(const char* condition, const char* file, int line) {
  throw EAssertionFailed(std::string("Assertion failed: ") + condition + ", file " + TalvoSourceName(file) +
                         ", line " + std::to_string(line));
}

#define TALVO_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : TalvoAssertionFailed(#condition, __FILE__, __LINE__))
