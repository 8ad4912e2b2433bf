/*
 * Reports the skip to the social events and, when its manager exists, to analytics, then starts
 * the load.
 */
#include "game/ui/buttons/scene/ButtonSkipTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/SceneLoader.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/social/SocialAppEvents.h"

void ButtonSkipTutorial::ClickAction() {
  // Without an intro the id is empty and analytics gets "tutorial::skipped"; the load goes ahead
  // all the same.
  const std::string id = _introData ? _introData->id : std::string();
  SocialAppEvents::TutorialCompleted(id, 0);  // 0: skipped
  if (AnalyticsManager* analytics = AnalyticsManager::script()) analytics->TrackEvent("tutorial:" + id + ":skipped");
  if (SceneLoader* loader = gameObject().GetComponent<SceneLoader>())
    loader->Load();
  else
    eng::Debug::LogError("ButtonSkipTutorial on " + gameObject().name + ": add a SceneLoader to its object");
}
