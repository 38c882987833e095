#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/ControllerBase.h"
#include "core/MessageObject.h"
#include "engine/core/Value.h"

namespace Orvane {

namespace detail {

// Converts one loosely typed message argument to a handler's parameter type.
template <typename P, typename D = std::remove_cvref_t<P>>
D MessageArgAs(const engine::Value& v) {
  if constexpr (std::is_same_v<D, engine::Value>) {
    return v;
  } else if constexpr (std::is_same_v<D, bool>) {
    return v.ToBool();
  } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
    return static_cast<D>(v.ToInt());
  } else if constexpr (std::is_floating_point_v<D>) {
    return static_cast<D>(v.ToFloat());
  } else if constexpr (std::is_same_v<D, std::string>) {
    return v.ToString();
  } else if constexpr (std::is_pointer_v<D>) {
    return v.Pointer<std::remove_pointer_t<D>>();
  } else {
    static_assert(std::is_copy_constructible_v<D>, "unsupported message parameter type");
    const D* held = v.Get<D>();
    return held ? *held : D{};
  }
}

}  // namespace detail

// The base of every feature controller. A controller publishes its message handlers by name
// (OnMessage in its constructor); HandleMessage finds the handler of that name and calls it with
// the arguments converted to its parameter types, in order. Messages without a handler go to
// OnModuleMessage. "Show" is bound to the virtual Show for every controller.
class GeneralController : public ControllerBase {
 public:
  // `name` is the class name without namespace.
  explicit GeneralController(std::string name);

  void Release() override { ControllerBase::Release(); }
  // Called once right after construction by the controller manager.
  virtual void Create(const engine::Value& args);

  const std::string& Name() const { return m_name; }
  const std::string& LOG_TAG() const { return m_logTag; }

  void HandleMessage(std::string_view msg, const MessageArgs& args);
  bool HasHandler(std::string_view msg) const { return m_handlers.count(std::string(msg)) > 0; }

  std::string Title;

 protected:
  virtual void OnModuleMessage(const std::string& msg, const MessageArgs& args);
  virtual void Show(const engine::Value& arg);

  // Binds the message `msg` to a member function of the derived class C. The handler is called
  // only with exactly as many arguments as it has parameters; any other count is logged.
  template <typename C, typename... P>
  void OnMessage(std::string msg, void (C::*method)(P...)) {
    C* self = static_cast<C*>(this);
    const std::string shown = msg;
    m_handlers[std::move(msg)] = [this, self, method, shown](const MessageArgs& args) {
      if (args.size() != sizeof...(P)) {
        ReportArgumentCount(shown, sizeof...(P), args.size());
        return;
      }
      Call(self, method, args, std::index_sequence_for<P...>{});
    };
  }

 private:
  template <typename C, typename... P, std::size_t... I>
  static void Call(C* self, void (C::*method)(P...), const MessageArgs& args,
                   std::index_sequence<I...>) {
    (self->*method)(detail::MessageArgAs<P>(args[I])...);
  }
  void ReportArgumentCount(const std::string& msg, std::size_t expected, std::size_t got) const;

  std::string m_name;
  std::string m_logTag;
  std::unordered_map<std::string, std::function<void(const MessageArgs&)>> m_handlers;
};

}  // namespace Orvane
