#pragma once
// Shows the active skin's menu figure and swaps it whenever the collection's active skin is written
// (also with the same skin). While enabled there is exactly one figure; each enable spawns a new
// one and destroys the one before.
//
// As a placeholder (isPlaceholder) the figure takes this object's place in its parent, with its
// name, local position and scale, and this object is renamed once to its name + "_Spawner".
// Otherwise the figure becomes this object's child at `_scale`. The first enable also disables
// every UI image (pictures and vector pictures) of this object and below, so the placeholder's own pictures disappear.
//
// The `_equipmentItems` (items already in the screen, such as the belt display) are equipped on
// each new figure before the old one is destroyed, so they survive every swap.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class EquipmentItem;
class SkinCollection;

class SpawnActiveCharacterGfx : public eng::Component {
  ENG_TYPE(SpawnActiveCharacterGfx, eng::Component)

  SkinCollection* _collection = nullptr;
  eng::Vec2 _scale{1, 1};
  std::vector<eng::Ref<EquipmentItem>> _equipmentItems;
  bool isPlaceholder = false;
  void Fields(eng::FieldVisitor& v) {
    v("_collection", _collection);
    v("_scale", _scale);
    v("_equipmentItems", _equipmentItems);
    v("isPlaceholder", isPlaceholder);
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The figure shown now, or nullptr.
  eng::GameObject* CurrentFigure() const { return _oldInstance.Get(); }

 private:
  // A skin without a figure template (or no fighter skin) is logged and keeps the old figure.
  void Spawn();
  void Unsubscribe();

  bool _firstRun = true;
  std::string _originalName;
  eng::Ref<eng::GameObject> _oldInstance;
};
