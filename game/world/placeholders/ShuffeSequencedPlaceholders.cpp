/*
 * Walks the listed sets once at creation, skipping null entries; a set listed twice is shuffled
 * twice.
 */
#include "game/world/placeholders/ShuffeSequencedPlaceholders.h"

#include "game/world/placeholders/PlaceholderSequencedItemSet.h"

void ShuffeSequencedPlaceholders::Fields(eng::FieldVisitor& v) {
  v("sets", sets);
}

void ShuffeSequencedPlaceholders::OnCreate() {
  for (PlaceholderSequencedItemSet* set : sets)
    if (set) set->Shuffle();
}
