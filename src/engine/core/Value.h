#pragma once

#include <any>
#include <string>
#include <typeinfo>

namespace engine {

// A small tagged value for untyped arguments (controller messages, window arguments, named
// messages to scene objects). Holds nothing, a bool, an int, a float, a double, a text, or any
// other object (typically a pointer). Conversions follow what callers of untyped arguments do:
// a text asked for as an int is parsed, a number asked for as a text is formatted.
class Value {
 public:
  Value() = default;
  Value(bool v) : v_(v) {}                      // NOLINT(google-explicit-constructor)
  Value(int v) : v_(v) {}                       // NOLINT(google-explicit-constructor)
  Value(long long v) : v_(v) {}                 // NOLINT(google-explicit-constructor)
  Value(float v) : v_(v) {}                     // NOLINT(google-explicit-constructor)
  Value(double v) : v_(v) {}                    // NOLINT(google-explicit-constructor)
  Value(const char* v) : v_(std::string(v)) {}  // NOLINT(google-explicit-constructor)
  Value(std::string v) : v_(std::move(v)) {}    // NOLINT(google-explicit-constructor)

  // Any other object, for example a pointer to a simulation object.
  template <typename T>
  static Value Of(T object) {
    Value v;
    v.v_ = std::move(object);
    return v;
  }

  bool IsNone() const { return !v_.has_value(); }
  template <typename T>
  bool Is() const {
    return v_.type() == typeid(T);
  }
  // The held object of exactly type T, or nullptr.
  template <typename T>
  const T* Get() const {
    return std::any_cast<T>(&v_);
  }
  // A held pointer of type T*, or nullptr when the value holds something else.
  template <typename T>
  T* Pointer() const {
    if (auto p = std::any_cast<T*>(&v_)) return *p;
    return nullptr;
  }

  // Integer view: numbers are truncated, texts parsed (0 when they are not a number).
  int ToInt() const;
  float ToFloat() const;
  bool ToBool() const;
  // Text view: texts as they are, numbers in their shortest decimal form, bools as
  // "True"/"False", nothing as "".
  std::string ToString() const;

  const std::any& Raw() const { return v_; }

 private:
  std::any v_;
};

}  // namespace engine
