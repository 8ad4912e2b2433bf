/*
 * Enabling or disabling an instance enters it in or takes it off a shared list, and both end in
 * UpdateVisibility, which prunes, sorts and switches all listed instances again. Changing a
 * canvas's sorting order triggers nothing by itself: it counts from the next UpdateVisibility.
 */
#include "game/ui/overlays/FullScreenUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/RunScoped.h"

namespace {
std::vector<eng::Ref<FullScreenUI>>& List() {
  static RunScoped<std::vector<eng::Ref<FullScreenUI>>> list;
  return list.Get();
}
}  // namespace

void FullScreenUI::OnEnable() {
  Add(this);
}

void FullScreenUI::OnDisable() {
  Remove(this);
}

void FullScreenUI::Add(FullScreenUI* target) {
  List().emplace_back(target);
  UpdateVisibility();
}

void FullScreenUI::Remove(FullScreenUI* target) {
  auto& list = List();
  // Compared through raw(), so the entry can be found even if its Ref already reads as empty.
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const eng::Ref<FullScreenUI>& f) { return f.raw() == target; });
  if (it != list.end()) list.erase(it);
  UpdateVisibility();
}

long long FullScreenUI::GetSortingIndex(const eng::Canvas* target) {
  if (!target) return 0;
  // Widened before multiplying, so large values do not overflow an int. Layer value 2 with order 5
  // gives 10.
  return static_cast<long long>(target->sortingLayerValue()) * target->sortingOrder;
}

std::vector<FullScreenUI*> FullScreenUI::Instances() {
  std::vector<FullScreenUI*> live;
  for (const auto& f : List())
    if (f) live.push_back(f.Get());
  return live;
}

void FullScreenUI::UpdateVisibility() {
  auto& list = List();
  // Dead entries must go before the sort, because its comparison dereferences both sides
  // unchecked.
  std::erase_if(list, [](const eng::Ref<FullScreenUI>& f) { return !f; });
  std::stable_sort(list.begin(), list.end(),
                   [](const eng::Ref<FullScreenUI>& a, const eng::Ref<FullScreenUI>& b) {
                     // Descending, so the topmost instance lands at index 0, the one switched on
                     // below.
                     return GetSortingIndex(a->GetCanvas()) > GetSortingIndex(b->GetCanvas());
                   });
  // A copy: switching objects runs their hooks, which may change the list.
  const std::vector<eng::Ref<FullScreenUI>> ordered = list;
  // Each entry is checked again here, since a hook run for an earlier one may have destroyed it.
  for (size_t i = 0; i < ordered.size(); ++i)
    if (FullScreenUI* f = ordered[i].Get()) f->ToogleCanvasAndSubCanvases(f->GetCanvas(), i == 0);
}

void FullScreenUI::ToogleCanvasAndSubCanvases(eng::Canvas* target, bool show) {
  if (_canvas) _canvas->SetEnabled(show);
  if (target)
    for (eng::Canvas* canvas : target->gameObject().GetComponentsInChildren<eng::Canvas>(true))
      canvas->SetEnabled(show);
  for (const eng::Ref<eng::GameObject>& object : otherThingsToDisable) {
    if (object)
      object->SetActive(show);
    else
      eng::Debug::LogWarning(gameObject().name + " otherThingsToDisable had null");
  }
}

void FullScreenUI::AddOtherThingsToDisbale(eng::GameObject* object) {
  otherThingsToDisable.emplace_back(object);
  // An object added between two visibility passes takes the current state at once instead of
  // waiting for the next pass; without a canvas it goes inactive.
  if (object) object->SetActive(_canvas && _canvas->enabled());
}

void FullScreenUI::RemoveOtherThingsToDisbale(eng::GameObject* object) {
  auto it = std::find(otherThingsToDisable.begin(), otherThingsToDisable.end(), object);
  // Removes one entry only and leaves the object as active or inactive as it was.
  if (it != otherThingsToDisable.end()) otherThingsToDisable.erase(it);
}
