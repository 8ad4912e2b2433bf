/*
 * The click hands over to VindleUtils, while GetText is a separate static helper that the click
 * does not use.
 */
#include "game/online/social/ButtonBetaFeedback.h"

#include "engine/platform/Platform.h"
#include "game/framework/utils/StringUtils.h"
#include "game/publisher/VindleUtils.h"

void ButtonBetaFeedback::ClickAction() {
  VindleUtils::OpenReviewURL();
}

std::string ButtonBetaFeedback::GetText(std::string raw) {
  using Tarnwick::Utils::StringUtils;
  // The inner call runs first, so "[SYSTEM]" is searched for in text that already holds the
  // version.
  return StringUtils::ReplaceAll(StringUtils::ReplaceAll(std::move(raw), "[VERSION]", eng::Platform::appVersion()),
                                 "[SYSTEM]", eng::Platform::operatingSystem());
}
