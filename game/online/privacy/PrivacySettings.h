#pragma once
// The privacy step's content: the policy's web address, the overlay's text, and the scenes of the
// step. Consent is kept in the preference "privacy_accepted" (1 = accepted).
#include <string>

#include "engine/core/Asset.h"
#include "game/framework/LevelInfo.h"

class PrivacySettings : public eng::Asset {
  ENG_TYPE_NS(PrivacySettings, eng::Asset, "Tarnwick.Privacy")

  static constexpr const char* SAVE_PREFIX = "privacy_";
  static constexpr const char* ACCEPTED_KEY = "privacy_accepted";

  std::string url;
  std::string message = "You have to accept this";
  LevelInfo privacyScene;
  LevelInfo afterPrivacyScene;
  bool _forceOpen = true;  // authored, not consulted: the step never forces its overlay open

  void Fields(eng::FieldVisitor& v) {
    v("url", url);
    v("message", message);
    v("privacyScene", privacyScene);
    v("afterPrivacyScene", afterPrivacyScene);
    v("_forceOpen", _forceOpen);
  }

  static bool HasAccepted();
  static void SetHasAccepted(bool accepted);
  bool ShouleForceOpen() const { return false; }
};
