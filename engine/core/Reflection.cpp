/*
 * Holds the process-wide table of types and the lookups that walk it, along with Object's own
 * basics. Registration adds each TypeInfo to an owning list and two name maps; a call by name then
 * goes from an object's type up its base chain to a method and runs it with the given arguments.
 */
#include "engine/core/Reflection.h"

#include <unordered_map>

namespace eng {
namespace {
struct Registry {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::unordered_map<std::string, TypeInfo*> byName;
  std::unordered_map<std::string, TypeInfo*> byFullName;
};
// Built on first use, because ENG_TYPE registers classes during static initialisation, before any
// fixed order could be relied on.
Registry& Reg() {
  static Registry r;
  return r;
}
}  // namespace

// The list owns each TypeInfo through its own pointer, so the addresses in the maps and in base
// links survive the list's growth.
TypeInfo& TypeInfo::RegisterRaw(std::unique_ptr<TypeInfo> info) {
  auto& r = Reg();
  TypeInfo* raw = info.get();
  // Two classes with one short name (in different namespaces) stay reachable by full name; the
  // short name keeps the first registered.
  r.byName.emplace(raw->name, raw);
  r.byFullName[raw->fullName] = raw;
  r.types.push_back(std::move(info));
  return *raw;
}

const TypeInfo* TypeInfo::Find(const std::string& n) {
  auto& r = Reg();
  if (auto it = r.byFullName.find(n); it != r.byFullName.end()) return it->second;
  if (auto it = r.byName.find(n); it != r.byName.end()) return it->second;
  return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::all() {
  std::vector<const TypeInfo*> out;
  for (auto& t : Reg().types) out.push_back(t.get());
  return out;
}

// The nearest class wins, so a derived method hides a base's method of the same name.
const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (auto it = t->_methods.find(method); it != t->_methods.end()) return &it->second;
  return nullptr;
}

bool CallMethod(Object& self, const std::string& method, std::span<const Value> args) {
  const MethodInfo* m = self.GetType().FindMethod(method);
  if (!m) {
    Debug::LogError(self.GetType().fullName + " has no method " + method + " to call by name (on " +
                    self.GetName() + ")");
    return false;
  }
  return m->call(self, args);
}

namespace detail {
// Needs fullName and base set beforehand, as Register does. A class called Component inside a
// namespace doesn't match, as its full name has a prefix.
TypeKind KindOf(const TypeInfo* type) {
  for (const TypeInfo* t = type; t; t = t->base) {
    if (t->fullName == "Component") return TypeKind::Component;
    if (t->fullName == "Asset") return TypeKind::Asset;
    if (t->fullName == "GameObject") return TypeKind::GameObject;
  }
  return TypeKind::Plain;
}
std::string JoinFullName(const char* ns, const char* name) {
  std::string n = ns ? ns : "";
  return n.empty() ? std::string(name) : n + "." + name;
}
}  // namespace detail

// ---- Object ----
namespace {
// Starts at 1, so 0 is never an object's id.
uint64_t NextInstanceId() {
  static uint64_t next = 0;
  return ++next;
}
}  // namespace

Object::Object() : _life(std::make_shared<ObjectLife>()), _instanceId(NextInstanceId()) {}
// Handles share the life block, which outlives the object and lets them test empty afterwards.
Object::~Object() {
  _life->alive = false;
}

// The root of every base chain: base stays null, which ends the walks.
const TypeInfo& Object::StaticType() {
  static TypeInfo& info = []() -> TypeInfo& {
    auto t = std::make_unique<TypeInfo>();
    t->name = "Object";
    t->fullName = "Object";
    return TypeInfo::RegisterRaw(std::move(t));
  }();
  return info;
}
const TypeInfo& Object::GetType() const {
  return StaticType();
}
const std::string& Object::GetName() const {
  static const std::string empty;
  return empty;
}

}  // namespace eng
