#pragma once
// The selectable control schemes, in the order of the settings switch's states. The choice is the
// local preference "controls_" + id holding the chosen type's id; nothing stored, or an id that
// matches no type, selects the first type.
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "game/fighters/controls/ControlType.h"

class ControlsCollection : public eng::Asset {
  ENG_TYPE(ControlsCollection, eng::Asset)

  static constexpr const char* SAVE_PREFIX = "controls_";

  std::string id = "unqiue_id";
  std::vector<ControlType*> _types;

  void Fields(eng::FieldVisitor& v) {
    v("id", id);
    v("_types", _types);
  }

  // The first type whose id is the stored one, else the first type; nullptr for an empty list.
  ControlType* GetActiveControlType() const;
  void SetActiveControlType(const ControlType* type);
  // The first type with that id, or nullptr.
  ControlType* GetControlTypeById(const std::string& typeId) const;
  // nullptr outside the list.
  ControlType* GetControlTypeByIndex(int index) const;
  // -1 when absent.
  int GetIndexOfControlType(const ControlType* type) const;
  int GetIndexOfActiceControls() const { return GetIndexOfControlType(GetActiveControlType()); }

  std::string SaveKey() const { return SAVE_PREFIX + id; }
};
