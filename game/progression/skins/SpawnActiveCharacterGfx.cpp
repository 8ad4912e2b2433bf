/*
 * Keeps one menu figure in step with the active skin. Enabling spawns a figure directly and then
 * listens to the collection's Change, which runs the same Spawn again on each write; disabling or
 * destroying stops the listening but leaves the figure in place. Spawn builds, equips and places
 * the new figure completely before it gives up the old one, whose reference in _oldInstance is the
 * only link between two runs.
 */
#include "game/progression/skins/SpawnActiveCharacterGfx.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fighters/body/Equipment.h"
#include "game/fighters/body/EquipmentItem.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/ui/UIVectorImage.h"

void SpawnActiveCharacterGfx::OnEnable() {
  if (_firstRun) {
    // The name is saved before the rename because Spawn hands it to the figure: an object "Hero"
    // becomes "Hero_Spawner" and its figure "Hero". Repeating this on a later enable would add the
    // suffix again.
    if (isPlaceholder) {
      _originalName = gameObject().name;
      gameObject().name = _originalName + "_Spawner";
    }
    // Must come before the first Spawn: without isPlaceholder the figure becomes a child of this
    // object, and its own pictures would be switched off too.
    for (eng::Image* image : gameObject().GetComponentsInChildren<eng::Image>(true)) image->SetEnabled(false);
    for (UIVectorImage* image : gameObject().GetComponentsInChildren<UIVectorImage>(true)) image->SetEnabled(false);
  }
  Spawn();
  _firstRun = false;
  if (_collection) {
    Unsubscribe();  // never twice
    _collection->Change.Add(this, &SpawnActiveCharacterGfx::Spawn);
  }
}

void SpawnActiveCharacterGfx::OnDisable() {
  Unsubscribe();
}

void SpawnActiveCharacterGfx::OnDestroy() {
  Unsubscribe();
}

void SpawnActiveCharacterGfx::Unsubscribe() {
  if (_collection) _collection->Change.Remove(this, &SpawnActiveCharacterGfx::Spawn);
}

void SpawnActiveCharacterGfx::Spawn() {
  // A skin that is not a BrumloSkin casts to nullptr and ends like a missing one, before
  // _oldInstance is touched.
  auto* skin = _collection ? dynamic_cast<BrumloSkin*>(_collection->ActiveSkin()) : nullptr;
  if (!skin || !skin->characterAnimatedForUI) {
    eng::Debug::LogWarning("SpawnActiveCharacterGfx on " + gameObject().name +
                           ": the active skin has no menu figure (characterAnimatedForUI)");
    return;
  }
  eng::GameObject* figure = eng::Instantiate(*skin->characterAnimatedForUI);
  if (!figure) return;
  if (!_equipmentItems.empty()) {
    Equipment* equipment = figure->GetComponentInChildren<Equipment>(true);
    if (!equipment)
      eng::Debug::LogWarning("SpawnActiveCharacterGfx on " + gameObject().name + ": the figure " + figure->name +
                             " has no Equipment to wear the equipment items");
    for (auto& item : _equipmentItems)
      if (EquipmentItem* wearable = item.Get(); wearable && equipment) equipment->Equip(*wearable);
  }
  eng::Transform& own = gameObject().transform();
  if (isPlaceholder) {
    figure->transform().SetParent(own.parent(), false);
    figure->transform().SetLocalScale(own.localScale());
    figure->transform().SetLocalPosition(own.localPosition());
    // A UI placeholder's place is its rectangle's: the figure takes the same anchors, pivot and
    // anchored position, so that it stands where the placeholder stood whatever its own anchors.
    auto* placeRect = gameObject().GetComponent<eng::RectTransform>();
    auto* figureRect = figure->GetComponent<eng::RectTransform>();
    if (placeRect && figureRect) {
      figureRect->SetAnchors(placeRect->anchorMin(), placeRect->anchorMax());
      figureRect->SetPivot(placeRect->pivot());
      figureRect->SetAnchoredPosition(placeRect->anchoredPosition());
    }
    figure->name = _originalName;
  } else {
    figure->transform().SetParent(&own, false);
    figure->transform().SetLocalScale(_scale);
  }
  // _oldInstance still names the previous figure here; resetting it first would lose that figure
  // and leave two on screen.
  if (auto* old = _oldInstance.Get()) eng::Destroy(old);
  _oldInstance.Reset(figure);
}
