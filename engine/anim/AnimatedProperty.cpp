/*
 * Keeps one table of property entries for the whole program, keyed by type and name; registration
 * writes it and lookup searches it from a type up through its bases.
 */
#include "engine/anim/AnimatedProperty.h"

#include <map>
#include <utility>

namespace eng {

namespace {
using Key = std::pair<const TypeInfo*, std::string>;
std::map<Key, AnimatedProperty::AnyEntry>& Registry() {
  // Built on first use, so static initialisers in other source files can register in any order.
  static std::map<Key, AnimatedProperty::AnyEntry> registry;
  return registry;
}
}  // namespace

void AnimatedProperty::Add(const TypeInfo& type, const std::string& name, AnyEntry entry) {
  Registry().insert_or_assign(Key{&type, name}, std::move(entry));
}

const AnimatedProperty::AnyEntry* AnimatedProperty::FindAny(const TypeInfo& type, const std::string& name) {
  auto& registry = Registry();
  // The nearest type wins, whatever its entry's value type.
  for (const TypeInfo* t = &type; t; t = t->base)
    if (auto it = registry.find(Key{t, name}); it != registry.end()) return &it->second;
  return nullptr;
}

}  // namespace eng
