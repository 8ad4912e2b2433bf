#pragma once
// The value a timed change found, put back at its end only while the changed value still holds:
// when something else changed the value meanwhile, that later change owns it and is left alone.
// So overlapping changes of one value (a power-up and a poison on the gravity) never restore a
// state that no longer exists.
template <class T>
class FoundValue {
 public:
  // Remembers current and returns applied: `target = found.Apply(target, applied)`.
  T Apply(T current, T applied) {
    _found = current;
    _applied = applied;
    _active = true;
    return applied;
  }
  // What the value should be once the change ends: the found value while current is still the
  // applied one, else current. Only the first call after Apply restores.
  T Restore(T current) {
    const bool mine = _active && current == _applied;
    _active = false;
    return mine ? _found : current;
  }
  bool IsApplied() const { return _active; }

 private:
  T _found{};
  T _applied{};
  bool _active = false;
};
