/*
 * Builds and animates the overlay that lists a level's criteria. OnStart clones the template once
 * per criterion and keeps the lines in items; Show flies the overlay in and walks items to tick
 * what is fulfilled, and Hide flies it out. The segment must be assigned before OnStart, since the
 * lines are built only there.
 */
#include "game/modes/criteria/ConditionsOverlay.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/modes/criteria/ConditionUIItem.h"
#include "game/modes/criteria/Criteria.h"
#include "game/modes/criteria/Criterias.h"
#include "game/world/segments/LevelSegmentAssasin.h"

void ConditionsOverlay::Fields(eng::FieldVisitor& v) {
  v("animation", animation);
  v("flyAnimation", flyAnimation);
  v("conditionItemTemplate", conditionItemTemplate);
  v("levelSegment", levelSegment);
}

void ConditionsOverlay::OnStart() {
  StateControllerConnection::OnStart();
  CreateLines();
}

void ConditionsOverlay::CreateLines() {
  items.clear();
  ConditionUIItem* lineTemplate = conditionItemTemplate.Get();
  const LevelSegmentAssasin* segment = levelSegment.Get();
  const Criterias* criterias = segment ? segment->GetCriterias() : nullptr;
  if (!lineTemplate) return;
  eng::Transform* parent = lineTemplate->transform().parent();
  if (criterias)
    for (const eng::Ref<Criteria>& ref : criterias->GetList()) {
      Criteria* criteria = ref.Get();
      if (!criteria) continue;
      eng::GameObject* copy = eng::Instantiate(lineTemplate->gameObject(), parent, false);
      auto* line = copy->GetComponent<ConditionUIItem>();
      if (!line) continue;
      // Set right after the copy is made, because the line's own OnStart writes textString into
      // its text.
      line->textString = criteria->GetDescription();
      // The link lets MarkFulfilled ask this criterion for its verdict later.
      line->criteria.Reset(criteria);
      copy->transform().SetLocalScale({1, 1});
      copy->transform().SetLocalPosition(eng::Vec2{0, 0});
      // The copy is activated explicitly, so the template may be kept inactive in the scene.
      copy->SetActive(true);
      items.emplace_back(line);
    }
  // The template goes even when there are no criteria, so no sample line is left on display.
  eng::Destroy(&lineTemplate->gameObject());
  conditionItemTemplate.Reset();
}

void ConditionsOverlay::Show() {
  StateControllerConnection::Show();
  if (eng::Animation* a = animation.Get()) a->Play("OverlayFlyIn");
  if (eng::Animation* a = flyAnimation.Get()) a->Play();
  // Verdicts are read only here: a criterion fulfilled while the overlay is open gets its tick at
  // the next Show.
  MarkFulfilled();
}

void ConditionsOverlay::Hide() {
  StateControllerConnection::Hide();
  if (eng::Animation* a = animation.Get()) a->Play("OverlayFlyOut");
}

void ConditionsOverlay::MarkFulfilled() {
  for (const eng::Ref<ConditionUIItem>& ref : items)
    if (ConditionUIItem* line = ref.Get())
      if (const Criteria* criteria = line->criteria.Get(); criteria && criteria->IsFulfilled()) line->Mark();
}
