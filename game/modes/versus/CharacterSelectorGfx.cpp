/*
 * Hangs the skin's menu figure under this object when it is created, and at start scales this
 * object rather than the figure, which follows through its parent.
 */
#include "game/modes/versus/CharacterSelectorGfx.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/skins/BrumloSkin.h"

void CharacterSelectorGfx::Fields(eng::FieldVisitor& v) {
  v("skin", skin);
  v("scaleToTarget", scaleToTarget);
}

void CharacterSelectorGfx::OnCreate() {
  if (!skin || !skin->characterAnimatedForUI) return;
  if (eng::GameObject* figure = eng::Instantiate(*skin->characterAnimatedForUI))
    figure->transform().SetParent(&transform(), false);
}

void CharacterSelectorGfx::OnStart() {
  if (!scaleToTarget) return;
  // A target 500 units wide gives 500 * 0.0014 = 0.7 on both axes.
  const float w = scaleToTarget->rect().width * scaleRatio;
  transform().SetLocalScale({w, w});
}
