#include "game/ui/buttons/scene/ButtonSkipTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/SceneLoader.h"
#include "game/online/AnalyticsManager.h"

void ButtonSkipTutorial::ClickAction() {
  if (AnalyticsManager* analytics = AnalyticsManager::script())
    analytics->TrackEvent("tutorial:" + (_introData ? _introData->id : std::string()) + ":skipped");
  if (SceneLoader* loader = gameObject().GetComponent<SceneLoader>())
    loader->Load();
  else
    eng::Debug::LogError("ButtonSkipTutorial on " + gameObject().name + ": add a SceneLoader to its object");
}
