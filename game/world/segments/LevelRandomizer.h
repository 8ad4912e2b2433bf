#pragma once
// The scene's source of segment descriptions for the segment creator, one per GetNextSegment call.
// The base hands out its test segment when one is set (for trying one segment again and again) and
// none otherwise; the island and versus randomizers draw. It must be ready before the creator
// starts, which asks for two descriptions in its start hook.
//
// The weighted draw (GetRndSegmentByChance): reward descriptions first get a direct chance, in
// collection order, each with its rarity as probability (engine random source); otherwise every
// description weighs GetChance and one value from the shared seeded generator picks among the
// positive weights, the earlier description winning at a shared boundary. Each draw that reaches
// the weighted part advances the seeded generator by exactly one value, also when it finds nothing.
#include "engine/core/Component.h"

class GameData;
class LevelCollection;
class LevelSegmentData;

class LevelRandomizer : public eng::Component {
  ENG_TYPE(LevelRandomizer, eng::Component)

  LevelSegmentData* _testSegment = nullptr;
  // The session counter of the introduction rule; empty: the rule is not applied.
  GameData* gameData = nullptr;

  void Fields(eng::FieldVisitor& v);

  // The next description, or nullptr (none left, or nothing to draw).
  virtual LevelSegmentData* GetNextSegment() { return _testSegment; }
  // One weighted draw from `collection` (see above); the picked description's appearances grow by
  // one. nullptr for no collection or no candidate. `oldSegment` has no effect.
  LevelSegmentData* GetRndSegmentByChance(const LevelCollection* collection,
                                          const LevelSegmentData* oldSegment);
  // The largest appearance count in the collection; 0 for an empty or missing one.
  static int GetMaxAppearances(const LevelCollection* collection);
  // Sets every description's appearances in the collection to 0.
  static void ResetAppearances(const LevelCollection* collection);
};
