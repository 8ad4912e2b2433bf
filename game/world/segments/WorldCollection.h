#pragma once
// The worlds of the island run in world order. Any index wraps onto the list.
#include <string>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"

class World;

class WorldCollection : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(WorldCollection, eng::Asset)

  std::vector<World*> worlds;
  void Fields(eng::FieldVisitor& v);
  void ValidateContent(eng::ContentIssues& issues) override;

  const std::vector<World*>& GetWorlds() const { return worlds; }
  // worlds[((index mod n) + n) mod n]; nullptr for an empty collection.
  World* GetWorldByIndex(int index) const;
  // The index of the first world with that id; 0 when none has it.
  int GetWorldIndexById(const std::string& worldId) const;
};
