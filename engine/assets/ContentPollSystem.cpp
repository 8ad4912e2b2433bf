/*
 * Registers with the engine for its own lifetime, so the engine must outlive it.
 */
#include "engine/assets/ContentPollSystem.h"

namespace eng {

ContentPollSystem::ContentPollSystem(Engine& engine, ContentDatabase& db) : _engine(engine), _db(db) {
  _engine.AddSystem(this);
}

ContentPollSystem::~ContentPollSystem() {
  _engine.RemoveSystem(this);
}

}  // namespace eng
