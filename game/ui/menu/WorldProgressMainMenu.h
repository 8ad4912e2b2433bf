#pragma once
// The main menu's island label: the name of the world the saved run is in ("General/GettingStarted"
// before the first world is left, or when the saved world no longer exists), and the current and
// next world's numbers. The label is written again when the language changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/framework/ICustomLocalization.h"

class VenueProgressData;
class World;
class WorldCollection;

class WorldProgressMainMenu : public eng::Component, public ICustomLocalization {
  ENG_TYPE(WorldProgressMainMenu, eng::Component)

  VenueProgressData* _progressData = nullptr;
  WorldCollection* _worlds = nullptr;
  eng::Ref<eng::Text> _textWorldName;
  eng::Ref<eng::Text> _textWorldCount;
  eng::Ref<eng::Text> _textWorldCountNext;
  void Fields(eng::FieldVisitor& v) {
    v("_progressData", _progressData);
    v("_worlds", _worlds);
    v("_textWorldName", _textWorldName);
    v("_textWorldCount", _textWorldCount);
    v("_textWorldCountNext", _textWorldCountNext);
  }

  void OnCreate() override;
  void OnStart() override { SetProgress(); }
  void OnDestroy() override;
  void Translate() override { SetProgress(); }
  void SetProgress();
  // The first world of the collection with that id; null when none has it.
  World* GetWorldById(const std::string& id) const;
};
