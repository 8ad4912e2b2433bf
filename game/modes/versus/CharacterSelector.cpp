/*
 * Decides which seats of the join screen take part in a match. The seats' Down and Up events keep
 * `activeItems` current, and each change calls EvaluateCountdown, which restarts or rewinds the
 * fill of the progress image. When the fill completes, CountdownEnd closes the list to further
 * changes and starts a routine that sorts it, hands out the screen areas and raises CountdownDone
 * and then SideAnimationDone.
 */
#include "game/modes/versus/CharacterSelector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/modes/versus/CharacterSelectorItem.h"

void CharacterSelector::Fields(eng::FieldVisitor& v) {
  v("progressImage", progressImage);
  v("dividerVertical", dividerVertical);
  v("dividerHorizontal", dividerHorizontal);
  v("dividerColor1", dividerColor1);
  v("dividerColor2", dividerColor2);
  v("dividerColorInactive", dividerColorInactive);
  v("items", items);
}

void CharacterSelector::OnStart() {
  for (auto& item : items) {
    if (!item) continue;
    item->Down.Add(this, &CharacterSelector::OnItemDown);
    item->Up.Add(this, &CharacterSelector::OnItemUp);
  }
  if (items.size() < 2 || !items[0] || !items[1]) {
    eng::Debug::LogError("CharacterSelector on " + gameObject().name + " needs at least two seats in items");
    return;
  }
  items[0]->SetCorner(CornerTouch::Type::Left, false);
  items[1]->SetCorner(CornerTouch::Type::Right, false);
  itemsSidePriority = {items[0], items[1]};
  if (dividerVertical) dividerVertical->SetColor(dividerColor1);
  if (dividerHorizontal) dividerHorizontal->SetColor(dividerColor1);
}

void CharacterSelector::OnDestroy() { Unsubscribe(); }

void CharacterSelector::Unsubscribe() {
  for (auto& item : items) {
    if (!item) continue;
    item->Down.Remove(this, &CharacterSelector::OnItemDown);
    item->Up.Remove(this, &CharacterSelector::OnItemUp);
  }
}

std::vector<CharacterSelectorItem*> CharacterSelector::GetCharacterSelectorItems() const {
  std::vector<CharacterSelectorItem*> out;
  for (auto& item : activeItems)
    if (item) out.push_back(item.Get());
  return out;
}

// Duplicates aren't filtered, so the count relies on a seat raising Up before its next Down.
void CharacterSelector::OnItemDown(CharacterSelectorItem* item) {
  activeItems.emplace_back(item);
  EvaluateCountdown();
  Used();
}

// Drops empty refs as well, so a seat that is gone stops counting.
void CharacterSelector::OnItemUp(CharacterSelectorItem* item) {
  activeItems.erase(std::remove_if(activeItems.begin(), activeItems.end(),
                                   [item](const auto& r) { return !r || r.Get() == item; }),
                    activeItems.end());
  EvaluateCountdown();
}

void CharacterSelector::EvaluateCountdown() {
  eng::Image* image = progressImage.Get();
  // Without an image there is nothing to fill, so the second held seat ends the countdown at once.
  if (!image) {
    if (activeItems.size() >= 2) CountdownEnd();
    return;
  }
  // Stops the earlier tween, so its OnComplete can't end a countdown that was broken off. If a
  // count starts at 0 s and a third finger comes down at 0.6 s, the new count completes at 1.6 s.
  // SetTarget below lets this call find the tweens.
  eng::Tweens::KillTarget(*image);
  eng::Tweens::KillTarget(image->gameObject());
  // The tween callbacks hold refs and test them, as the image or this selector may be gone before
  // the tween ends.
  eng::Ref<eng::Image> ref(image);
  auto get = [ref] { return ref ? ref->fillAmount() : 0.0f; };
  auto set = [ref](float f) {
    if (ref) ref->SetFillAmount(f);
  };
  if (activeItems.size() < 2) {
    eng::Tweens::To(get, set, 0, 0.3f).SetEase(eng::Ease::OutExpo).SetTarget(image);
    return;
  }
  image->SetFillAmount(0);
  eng::Ref<CharacterSelector> self(this);
  eng::Tweens::To(get, set, 1, 1)
      .SetEase(eng::Ease::Linear)
      .SetTarget(image)
      .OnComplete([self] {
        if (self) self->CountdownEnd();
      });
}

void CharacterSelector::CountdownEnd() {
  if (_countdownDone) return;
  _countdownDone = true;
  // Fixes the list before the routine sorts it: later presses and releases no longer change it.
  Unsubscribe();
  StartRoutine(CountdownEndRoutine());
}

eng::Routine CharacterSelector::CountdownEndRoutine() {
  // Seats other than items[0] and items[1] get -1 and sort first, in the order they were pressed.
  // If items[1] and items[2] are held, items[2] comes first and takes the left half, items[1] the
  // right.
  auto priority = [this](const eng::Ref<CharacterSelectorItem>& item) {
    for (size_t i = 0; i < itemsSidePriority.size(); ++i)
      if (itemsSidePriority[i].Get() == item.Get()) return static_cast<int>(i);
    return -1;
  };
  std::stable_sort(activeItems.begin(), activeItems.end(),
                   [&](const auto& a, const auto& b) { return priority(a) < priority(b); });
  eng::Color horizontalTarget = dividerColor2;
  if (activeItems.size() == 2 && activeItems[0] && activeItems[1]) {
    activeItems[0]->SetCorner(CornerTouch::Type::Left, true);
    activeItems[1]->SetCorner(CornerTouch::Type::Right, true);
    horizontalTarget = dividerColorInactive;
  } else {
    // Three or four players: every one keeps a quarter of its own. A first or second seat laid out
    // as a half would otherwise claim the fingers of the quarter seat above it.
    for (auto& item : activeItems) {
      if (!item) continue;
      const CornerTouch::Type c = item->corner;
      if (c == CornerTouch::Type::Left || c == CornerTouch::Type::Right)
        item->SetCorner(item->GetAuthoredCorner(), true);
    }
  }
  if (dividerHorizontal)
    eng::Tweens::Colour(*dividerHorizontal, horizontalTarget, 1).SetEase(eng::Ease::OutSine);
  if (dividerVertical) eng::Tweens::Colour(*dividerVertical, dividerColor2, 1).SetEase(eng::Ease::OutSine);
  for (auto& item : items) {
    if (!item) continue;
    const bool joined = std::any_of(activeItems.begin(), activeItems.end(),
                                    [&](const auto& a) { return a.Get() == item.Get(); });
    if (joined)
      item->Use();
    else
      item->DontUse();
  }
  // Raised after the sort and the corner changes, so a listener that asks for the seats gets them
  // in their final order.
  CountdownDone();
  if (eng::Image* image = progressImage.Get()) {
    if (eng::Transform* parent = image->transform().parent()) {
      eng::GameObject& frame = parent->gameObject();
      eng::Tweens::KillTarget(frame);
      eng::Tweens::Scale(frame, 0, 0.4f).SetEase(eng::Ease::InBack);
    }
  }
  // The wait outlasts the 0.4 s shrink but not the 1 s colour change of the dividers.
  co_await eng::WaitSeconds(0.75f);
  SideAnimationDone();
}
