/*
 * Finds worlds by index or by id; the index wraps around, so counting past the last world starts
 * again at the first.
 */
#include "game/world/segments/WorldCollection.h"

#include "game/world/segments/World.h"

void WorldCollection::Fields(eng::FieldVisitor& v) {
  v("worlds", worlds);
}

void WorldCollection::ValidateContent(eng::ContentIssues& issues) {
  if (worlds.empty()) issues.Report("worlds", "a world collection needs at least one world");
  for (size_t i = 0; i < worlds.size(); ++i)
    if (!worlds[i]) issues.Report("worlds/" + std::to_string(i), "expected a world, found null");
}

World* WorldCollection::GetWorldByIndex(int index) const {
  if (worlds.empty()) return nullptr;
  const long long n = static_cast<long long>(worlds.size());
  // Adding n keeps a negative remainder in range: with 3 worlds, index 4 gives 1 and index -1
  // gives 2. The count is signed because an unsigned one would convert a negative index.
  return worlds[static_cast<size_t>(((index % n) + n) % n)];
}

int WorldCollection::GetWorldIndexById(const std::string& worldId) const {
  for (size_t i = 0; i < worlds.size(); ++i)
    if (worlds[i] && worlds[i]->id == worldId) return static_cast<int>(i);
  // An unknown id gives the same result as the first world, so callers cannot tell the two apart.
  return 0;
}
