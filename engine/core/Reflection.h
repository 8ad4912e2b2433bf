#pragma once
// Run-time type information for the engine's and the game's classes: names (short and namespaced),
// the base class, a factory, methods callable by name with typed arguments, and one declaration of
// the authored fields that serves loading, cloning and validation.
//
// A class declares itself with ENG_TYPE(Class, Base) in its body, its fields with a member
//   void Fields(eng::FieldVisitor& v) { v("speed", speed); v("target", target); }
// and its methods callable by name with a static
//   static void Methods(eng::MethodTable<Class>& m) { m.Add("AnimationDone", &Class::AnimationDone); }
// Both are optional; a base's fields and methods are inherited.
#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

class FieldVisitor;

// An argument of a call by name (delayed calls, key-frame events, content bindings).
using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

struct MethodInfo {
  std::string name;
  int arity = 0;
  // Returns false (after logging why) when the arguments do not fit.
  std::function<bool(Object& self, std::span<const Value> args)> call;
};

enum class TypeKind { Plain, Component, Asset, GameObject };

class TypeInfo {
 public:
  std::string name;      // class name without namespace
  std::string fullName;  // namespace and class, dotted ("Tarnwick.Utils.Foo"); equals name without one
  const TypeInfo* base = nullptr;
  TypeKind kind = TypeKind::Plain;
  std::function<std::unique_ptr<Object>()> factory;  // empty for abstract classes

  bool IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
      if (t == &other) return true;
    return false;
  }
  // Own methods first, then the bases'.
  const MethodInfo* FindMethod(const std::string& method) const;
  void AddMethod(MethodInfo m) { _methods[m.name] = std::move(m); }

  // By short or full name; nullptr when unknown.
  static const TypeInfo* Find(const std::string& nameOrFullName);
  static std::vector<const TypeInfo*> all();

  template <class T, class Base>
  static const TypeInfo& Register(const char* name, const char* ns);
  static TypeInfo& RegisterRaw(std::unique_ptr<TypeInfo> info);

 private:
  std::map<std::string, MethodInfo> _methods;
};

// Calls the method named `method` on `self` with `args`. Unknown names log an error naming the type
// and the method and return false.
bool CallMethod(Object& self, const std::string& method, std::span<const Value> args = {});

// ---- enums by name -------------------------------------------------------------------------------
struct EnumInfo {
  std::string typeName;
  std::vector<std::pair<std::string, int>> values;
  const std::pair<std::string, int>* ByName(const std::string& n) const {
    for (auto& v : values)
      if (v.first == n) return &v;
    return nullptr;
  }
  const char* NameOf(int v) const {
    for (auto& p : values)
      if (p.second == v) return p.first.c_str();
    return nullptr;
  }
};
// Specialise through ENG_ENUM(Type, ...) to give an enum its names.
template <class E>
struct EnumNames {
  static const EnumInfo* Get() { return nullptr; }
};

// ---- field access interfaces used by visitors ----------------------------------------------------
class EnumAccess {
 public:
  virtual ~EnumAccess() = default;
  virtual int Get() const = 0;
  virtual void Set(int v) = 0;
  virtual const EnumInfo* info() const = 0;  // nullptr: an enum without names (numbers only)
};

// A reference field: to a scene object, a component or an asset.
class RefAccess {
 public:
  virtual ~RefAccess() = default;
  virtual const TypeInfo& target() const = 0;
  virtual Object* Get() const = 0;
  // False when o is not of the target type (the field is then unchanged).
  virtual bool Set(Object* o) = 0;
};

class ListAccess {
 public:
  virtual ~ListAccess() = default;
  virtual size_t size() const = 0;
  virtual void Resize(size_t n) = 0;
  virtual void VisitElement(size_t i, FieldVisitor& v) = 0;  // the element is visited with name ""
};

class RecordAccess {
 public:
  virtual ~RecordAccess() = default;
  virtual const char* typeName() const = 0;
  virtual void VisitFields(FieldVisitor& v) = 0;
};

// What loaders, cloners and validators implement. Each call names a field and lends it for the call.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Bool(const char* name, bool& v) = 0;
  virtual void Int(const char* name, int& v) = 0;
  virtual void Float(const char* name, float& v) = 0;
  virtual void String(const char* name, std::string& v) = 0;
  virtual void Vector2(const char* name, Vec2& v) = 0;
  virtual void Vector3(const char* name, Vec3& v) = 0;
  virtual void Colour(const char* name, Color& v) = 0;
  virtual void RectValue(const char* name, Rect& v) = 0;
  virtual void Enum(const char* name, EnumAccess& v) = 0;
  virtual void Reference(const char* name, RefAccess& v) = 0;
  virtual void List(const char* name, ListAccess& v) = 0;
  virtual void Record(const char* name, RecordAccess& v) = 0;

  // The one entry point declarations use: v("name", member).
  template <class M>
  void operator()(const char* name, M& member);
};

namespace detail {
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
  t.Fields(v);
};
template <class T>
concept Reflected = std::is_base_of_v<Object, T>;

template <class M>
struct FieldDispatch;

template <class E>
class EnumAccessImpl final : public EnumAccess {
 public:
  explicit EnumAccessImpl(E& e) : _e(e) {}
  int Get() const override { return static_cast<int>(_e); }
  void Set(int v) override { _e = static_cast<E>(v); }
  const EnumInfo* info() const override { return EnumNames<E>::Get(); }

 private:
  E& _e;
};

template <class U>
class RefAccessImpl final : public RefAccess {
 public:
  explicit RefAccessImpl(Ref<U>& r) : _r(r) {}
  const TypeInfo& target() const override { return U::StaticType(); }
  Object* Get() const override { return _r.Get(); }
  bool Set(Object* o) override {
    if (!o) {
      _r.Reset();
      return true;
    }
    U* u = dynamic_cast<U*>(o);
    if (!u) return false;
    _r.Reset(u);
    return true;
  }

 private:
  Ref<U>& _r;
};

// Raw pointers are for data assets, which live until the program quits.
template <class U>
class PtrAccessImpl final : public RefAccess {
 public:
  explicit PtrAccessImpl(U*& p) : _p(p) {}
  const TypeInfo& target() const override { return std::remove_const_t<U>::StaticType(); }
  Object* Get() const override { return const_cast<std::remove_const_t<U>*>(_p); }
  bool Set(Object* o) override {
    if (!o) {
      _p = nullptr;
      return true;
    }
    auto* u = dynamic_cast<std::remove_const_t<U>*>(o);
    if (!u) return false;
    _p = u;
    return true;
  }

 private:
  U*& _p;
};

template <class X>
class ListAccessImpl final : public ListAccess {
 public:
  explicit ListAccessImpl(std::vector<X>& v) : _v(v) {}
  size_t size() const override { return _v.size(); }
  void Resize(size_t n) override { _v.resize(n); }
  void VisitElement(size_t i, FieldVisitor& v) override { v("", _v.at(i)); }

 private:
  std::vector<X>& _v;
};

template <class R>
class RecordAccessImpl final : public RecordAccess {
 public:
  explicit RecordAccessImpl(R& r) : _r(r) {}
  const char* typeName() const override { return typeid(R).name(); }
  void VisitFields(FieldVisitor& v) override { _r.Fields(v); }

 private:
  R& _r;
};

template <class M>
struct FieldDispatch {
  static void Visit(FieldVisitor& v, const char* name, M& m) {
    if constexpr (std::is_enum_v<M>) {
      EnumAccessImpl<M> a(m);
      v.Enum(name, a);
    } else if constexpr (std::is_pointer_v<M> &&
                         std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<M>>>) {
      PtrAccessImpl<std::remove_pointer_t<M>> a(m);
      v.Reference(name, a);
    } else if constexpr (HasFields<M> && !std::is_base_of_v<Object, M>) {
      RecordAccessImpl<M> a(m);
      v.Record(name, a);
    } else {
      static_assert(sizeof(M) == 0, "this member type cannot be an authored field");
    }
  }
};
template <>
struct FieldDispatch<bool> {
  static void Visit(FieldVisitor& v, const char* n, bool& m) { v.Bool(n, m); }
};
template <>
struct FieldDispatch<int> {
  static void Visit(FieldVisitor& v, const char* n, int& m) { v.Int(n, m); }
};
template <>
struct FieldDispatch<float> {
  static void Visit(FieldVisitor& v, const char* n, float& m) { v.Float(n, m); }
};
template <>
struct FieldDispatch<std::string> {
  static void Visit(FieldVisitor& v, const char* n, std::string& m) { v.String(n, m); }
};
template <>
struct FieldDispatch<Vec2> {
  static void Visit(FieldVisitor& v, const char* n, Vec2& m) { v.Vector2(n, m); }
};
template <>
struct FieldDispatch<Vec3> {
  static void Visit(FieldVisitor& v, const char* n, Vec3& m) { v.Vector3(n, m); }
};
template <>
struct FieldDispatch<Color> {
  static void Visit(FieldVisitor& v, const char* n, Color& m) { v.Colour(n, m); }
};
template <>
struct FieldDispatch<Rect> {
  static void Visit(FieldVisitor& v, const char* n, Rect& m) { v.RectValue(n, m); }
};
template <class U>
struct FieldDispatch<Ref<U>> {
  static void Visit(FieldVisitor& v, const char* n, Ref<U>& m) {
    RefAccessImpl<U> a(m);
    v.Reference(n, a);
  }
};
template <class X>
struct FieldDispatch<std::vector<X>> {
  static void Visit(FieldVisitor& v, const char* n, std::vector<X>& m) {
    ListAccessImpl<X> a(m);
    v.List(n, a);
  }
};

// Own (not inherited) Fields / Methods members.
template <class T>
concept HasOwnFields = requires {
  static_cast<void (T::*)(FieldVisitor&)>(&T::Fields);
}
&&std::is_same_v<decltype(&T::Fields), void (T::*)(FieldVisitor&)>;

template <class T>
void VisitOwnFields(T& self, FieldVisitor& v) {
  if constexpr (HasOwnFields<T>) self.T::Fields(v);
}

// ---- argument conversion for calls by name ----
template <class P>
bool ConvertArg(const Value& in, P& out) {
  using D = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<D, bool>) {
    if (auto* b = std::get_if<bool>(&in)) return out = *b, true;
    if (auto* i = std::get_if<int>(&in)) return out = *i != 0, true;
  } else if constexpr (std::is_same_v<D, int>) {
    if (auto* i = std::get_if<int>(&in)) return out = *i, true;
    if (auto* b = std::get_if<bool>(&in)) return out = *b ? 1 : 0, true;
  } else if constexpr (std::is_enum_v<D>) {
    if (auto* i = std::get_if<int>(&in)) return out = static_cast<D>(*i), true;
  } else if constexpr (std::is_same_v<D, float>) {
    if (auto* f = std::get_if<float>(&in)) return out = *f, true;
    if (auto* i = std::get_if<int>(&in)) return out = static_cast<float>(*i), true;
  } else if constexpr (std::is_same_v<D, std::string>) {
    if (auto* s = std::get_if<std::string>(&in)) return out = *s, true;
  } else if constexpr (std::is_pointer_v<D>) {
    if (auto* r = std::get_if<Ref<Object>>(&in)) {
      Object* o = r->Get();
      out = o ? dynamic_cast<D>(o) : nullptr;
      return !o || out;
    }
  }
  return false;
}

template <class D>
using ArgStorage = std::conditional_t<std::is_pointer_v<std::remove_cvref_t<D>>, std::remove_cvref_t<D>,
                                      std::remove_cvref_t<D>>;

template <class T, class... P, size_t... I>
bool CallWith(T& self, void (T::*fn)(P...), std::span<const Value> args, const std::string& name,
              std::index_sequence<I...>) {
  std::tuple<ArgStorage<P>...> conv{};
  bool ok = true;
  auto one = [&](auto& slot, size_t i) {
    if (i >= args.size() || std::holds_alternative<std::monostate>(args[i])) return;  // missing: default
    if (!ConvertArg(args[i], slot)) ok = false;
  };
  (one(std::get<I>(conv), I), ...);
  (void)one;
  if (!ok) {
    Debug::LogError("Call by name: arguments of " + name + " do not match its parameters");
    return false;
  }
  (self.*fn)(std::get<I>(conv)...);
  return true;
}
}  // namespace detail

template <class M>
void FieldVisitor::operator()(const char* name, M& member) {
  detail::FieldDispatch<M>::Visit(*this, name, member);
}

template <class T>
class MethodTable {
 public:
  explicit MethodTable(TypeInfo& info) : _info(info) {}
  template <class C, class... P>
  void Add(const std::string& name, void (C::*fn)(P...)) {
    static_assert(std::is_base_of_v<C, T>);
    _info.AddMethod(MethodInfo{
        name, static_cast<int>(sizeof...(P)), [fn, name](Object& self, std::span<const Value> args) {
          return detail::CallWith<C, P...>(static_cast<C&>(static_cast<T&>(self)), fn, args, name,
                                           std::index_sequence_for<P...>{});
        }});
  }

 private:
  TypeInfo& _info;
};

namespace detail {
template <class T>
concept HasOwnMethods = requires {
  static_cast<void (*)(MethodTable<T>&)>(&T::Methods);
}
&&std::is_same_v<decltype(&T::Methods), void (*)(MethodTable<T>&)>;
TypeKind KindOf(const TypeInfo* type);
std::string JoinFullName(const char* ns, const char* name);
}  // namespace detail

template <class T, class Base>
const TypeInfo& TypeInfo::Register(const char* name, const char* ns) {
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->fullName = detail::JoinFullName(ns, name);
  info->base = &Base::StaticType();
  info->kind = detail::KindOf(info.get());
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info->factory = [] { return std::unique_ptr<Object>(new T()); };
  TypeInfo& registered = RegisterRaw(std::move(info));
  if constexpr (detail::HasOwnMethods<T>) {
    MethodTable<T> table(registered);
    T::Methods(table);
  }
  return registered;
}

}  // namespace eng

// Declares a reflected class; use in the class body, public section.
#define ENG_TYPE_NS(T, Base, NS)                                                     \
 public:                                                                             \
  using Super = Base;                                                                \
  static const ::eng::TypeInfo& StaticType() {                                       \
    static const ::eng::TypeInfo& info = ::eng::TypeInfo::Register<T, Base>(#T, NS); \
    return info;                                                                     \
  }                                                                                  \
  const ::eng::TypeInfo& GetType() const override {                                  \
    return StaticType();                                                             \
  }                                                                                  \
  void VisitFields(::eng::FieldVisitor& v) override {                                \
    Base::VisitFields(v);                                                            \
    ::eng::detail::VisitOwnFields<T>(*this, v);                                      \
  }                                                                                  \
                                                                                     \
 private:                                                                            \
  inline static const ::eng::TypeInfo* _engRegistered = &StaticType();               \
                                                                                     \
 public:
#define ENG_TYPE(T, Base) ENG_TYPE_NS(T, Base, "")

// Gives an enum its names for content: ENG_ENUM(Side, {"LEFT", 0}, {"RIGHT", 1})
#define ENG_ENUM(E, ...)                                    \
  template <>                                               \
  struct eng::EnumNames<E> {                                \
    static const ::eng::EnumInfo* Get() {                   \
      static const ::eng::EnumInfo info{#E, {__VA_ARGS__}}; \
      return &info;                                         \
    }                                                       \
  };
