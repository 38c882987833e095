#pragma once

// Saved records. Each record is one JSON object stored under its class name followed by its
// primary key ("OVDockData102001"). A record is declared once, as a member table from which
// its JSON text, its key and its reading follow:
//
//   class OVDockData : public Orvane::Record<OVDockData> {
//    public:
//     int DockID = 0;
//     int Level = 1;
//     std::vector<int> Unlocked;
//     HL_RECORD(OVDockData, HL_KEY(DockID), HL_MEMBER(Level), HL_MEMBER(Unlocked))
//   };
//
// Members are written in the order of the table, then "IsModify". Member types are those
// engine::Json maps: int, float, bool, std::string, vectors, maps keyed by text. The key
// member (an int) should come first; members before it make the key lookup log an error.
//
// A record kind whose members need more than their JSON type to be readable (amounts that must
// parse) declares `bool Readable(std::string& why) const`; a record that fails it is treated
// as unreadable.
//
// Defaults are the members' initialisers. A record kind whose defaults need more than its id
// (the current time, a table) declares `static std::unique_ptr<T> CreateDefault(int id)`;
// one that reacts to being loaded or created in this process declares
// `void OnFirstRead(bool created)`. GameData::Get<T>(id) then loads, creates and caches it.
// One that keeps members as values and makes their texts only when written declares
// `void RefreshTexts() const`, which ToJson calls first.

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Orvane {

class BaseData {
 public:
  BaseData() = default;
  // A copy is a new record: it is not in the deferred queue.
  BaseData(const BaseData&) {}
  BaseData& operator=(const BaseData&) { return *this; }
  // A queued record that goes away leaves the deferred queue.
  virtual ~BaseData();

  bool IsModify() const { return modify; }

  // Writes the record to the store now. A record that writes its text at commit marks its key
  // changed instead, and the store asks for the text when it commits or the key is read.
  void SaveData();
  // From now on SaveData leaves the text to the store's next commit (or read). Only for a
  // record whose every change is saved at once: the text made then is the text a write now
  // would give. GameData does this for its records of kinds that declare
  // `static constexpr bool kTextAtCommit = true`. A record without a key stays as it is.
  void WriteTextAtCommit();
  // Makes a text still owed to a store now, while the record is whole; GameData calls it before
  // its records go away. A record gone without it owes nothing any more.
  void SettleText();
  // Queues the record for the next once-a-second flush.
  void AutoSave();
  // Marks the record as written (it leaves the pending state).
  void Saved() { modify = false; }

  virtual std::string_view ClassName() const = 0;
  // Class name + primary key; nullopt when the class has no key member.
  virtual std::optional<std::string> TableKey() const = 0;
  // The record text: members in declaration order, then "IsModify".
  virtual engine::Json ToJson() const = 0;
  // Sets every member the object names. False and `error` when the object does not fit;
  // the record may then be half read and should be discarded.
  virtual bool FromJson(const engine::Json& json, std::string& error) = 0;

 private:
  struct PendingText;

  bool modify = false;
  std::shared_ptr<PendingText> pendingText_;
};

// One saved member of record class C; Key marks the primary key.
template <typename C, typename T, bool Key = false>
struct RecordMember {
  static constexpr bool kPrimaryKey = Key;
  std::string_view name;
  T C::*member;
};

template <typename C, typename T>
constexpr RecordMember<C, T> MakeRecordMember(std::string_view name, T C::*member) {
  return {name, member};
}

namespace record_detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <typename T>
struct IsTextMap : std::false_type {};
template <typename V, typename C, typename A>
struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};

// Whether a JSON value can become a T without loss: the library converts a number of any kind
// to any number type, and a value out of the target's range is undefined behaviour.
template <typename T>
bool Fits(const engine::Json& j) {
  if constexpr (std::is_same_v<T, bool>) {
    return j.is_boolean();
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) return false;
    if (j.is_number_unsigned())
      return j.get<unsigned long long>() <=
             static_cast<unsigned long long>(std::numeric_limits<T>::max());
    const long long v = j.get<long long>();
    if (v < static_cast<long long>(std::numeric_limits<T>::min())) return false;
    if constexpr (std::is_signed_v<T> || sizeof(T) < sizeof(long long)) {
      return v <= static_cast<long long>(std::numeric_limits<T>::max());
    } else {
      return true;
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    return std::isfinite(v) && std::abs(v) <= static_cast<double>(std::numeric_limits<T>::max());
  } else if constexpr (std::is_same_v<T, std::string>) {
    return j.is_string();
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return false;
    for (const auto& e : j)
      if (!Fits<typename T::value_type>(e)) return false;
    return true;
  } else if constexpr (IsTextMap<T>::value) {
    if (!j.is_object()) return false;
    for (const auto& e : j)
      if (!Fits<typename T::mapped_type>(e)) return false;
    return true;
  } else {
    return true;
  }
}

}  // namespace record_detail

template <typename C>
constexpr RecordMember<C, int, true> MakePrimaryKey(std::string_view name, int C::*member) {
  return {name, member};
}

// The record machinery for a class that declares its members with HL_RECORD.
template <typename Derived>
class Record : public BaseData {
 public:
  std::string_view ClassName() const override { return Derived::kClassName; }

  std::optional<std::string> TableKey() const override {
    std::optional<std::string> key;
    std::apply(
        [&](const auto&... member) {
          (
              [&] {
                if (key) return;
                if constexpr (std::decay_t<decltype(member)>::kPrimaryKey) {
                  key = std::string(Derived::kClassName) + std::to_string(Self().*member.member);
                } else {
                  engine::Log::Error(std::string(Derived::kClassName) + "-No PrimaryKey in Class");
                }
              }(),
              ...);
        },
        Derived::Members());
    return key;
  }

  engine::Json ToJson() const override {
    if constexpr (requires(const Derived& d) { d.RefreshTexts(); }) Self().RefreshTexts();
    engine::Json json = engine::Json::object();
    std::apply([&](const auto&... member) { ((json[member.name] = Self().*member.member), ...); },
               Derived::Members());
    json["IsModify"] = IsModify();
    return json;
  }

  bool FromJson(const engine::Json& json, std::string& error) override {
    if (!json.is_object()) {
      error = "the record text is not a JSON object";
      return false;
    }
    bool ok = true;
    std::apply([&](const auto&... member) { ((ok = ok && ReadMember(json, member, error)), ...); },
               Derived::Members());
    if constexpr (requires(const Derived& d, std::string& why) {
                    { d.Readable(why) } -> std::same_as<bool>;
                  }) {
      if (ok) ok = Self().Readable(error);
    }
    return ok;
  }

  // Sets the primary-key member (new records are made with their id).
  void SetPrimaryKey(int id) {
    std::apply(
        [&](const auto&... member) {
          (
              [&] {
                if constexpr (std::decay_t<decltype(member)>::kPrimaryKey) {
                  Mutable().*member.member = id;
                }
              }(),
              ...);
        },
        Derived::Members());
  }

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
  Derived& Mutable() { return static_cast<Derived&>(*this); }

  template <typename T, bool Key>
  bool ReadMember(const engine::Json& json, const RecordMember<Derived, T, Key>& member,
                  std::string& error) {
    auto it = json.find(member.name);
    if (it == json.end()) return true;
    // An absent text is written as null.
    if (it->is_null()) {
      Mutable().*member.member = T{};
      return true;
    }
    if (!record_detail::Fits<T>(*it)) {
      error = std::string(member.name) + ": not a value of the member's kind and range";
      return false;
    }
    try {
      it->get_to(Mutable().*member.member);
      return true;
    } catch (const engine::Json::exception& e) {
      error = std::string(member.name) + ": " + e.what();
      return false;
    }
  }
};

}  // namespace Orvane

// Declares a record's members in order, inside the class body; see the top of this file.
#define HL_RECORD(Class, ...)                            \
  using Self = Class;                                    \
  static constexpr std::string_view kClassName = #Class; \
  static auto Members() { return std::make_tuple(__VA_ARGS__); }
#define HL_KEY(name) ::Orvane::MakePrimaryKey(#name, &Self::name)
#define HL_MEMBER(name) ::Orvane::MakeRecordMember(#name, &Self::name)
