/*
 * Detaches the canvas from its fighter and lets an anchor left in the old place carry the
 * position. Only position is copied each frame, so the fighter's rotation does not reach the
 * canvas. The creature's WasDestroyed event ends the canvas, which no longer has a parent to be
 * destroyed with.
 */
#include "game/fighters/effects/CreatureCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/fighters/body/Creature.h"

void CreatureCanvas::OnStart() {
  Pauseable::OnStart();
  _creature.Reset(gameObject().GetComponentInParent<Creature>(true));
  if (Creature* c = _creature.Get()) c->WasDestroyed.Add(this, &CreatureCanvas::OnCreatureDestroyed);
  eng::Engine* engine = eng::Engine::TryCurrent();
  if (!engine) return;
  eng::GameObject* anchor = engine->CreateObject(ANCHOR_NAME, gameObject().scene());
  anchor->transform().SetPosition(transform().position());
  // The canvas's parent must be read before the canvas is detached below, or the anchor would land
  // at the scene root and stop following the fighter.
  anchor->transform().SetParent(transform().parent(), true);
  _anchor.Reset(anchor);
  transform().SetParent(nullptr, true);
}

void CreatureCanvas::UpdateWithPause() {
  if (eng::GameObject* anchor = _anchor.Get()) transform().SetPosition(anchor->transform().position());
}

void CreatureCanvas::OnCreatureDestroyed(Creature*) {
  if (Creature* c = _creature.Get()) c->WasDestroyed.Remove(this, &CreatureCanvas::OnCreatureDestroyed);
  // Cleared so that OnDestroy does not unsubscribe a second time.
  _creature.Reset();
  eng::Destroy(&gameObject());
}

void CreatureCanvas::OnDestroy() {
  Pauseable::OnDestroy();
  if (Creature* c = _creature.Get()) c->WasDestroyed.Remove(this, &CreatureCanvas::OnCreatureDestroyed);
  _creature.Reset();
}
