/*
 * Runs the authored link through the URL opener's own test, so a bad address is reported when
 * content is read.
 */
#include "game/online/social/SocialLinks.h"

#include "engine/platform/UrlOpener.h"

void SocialLinks::ValidateContent(eng::ContentIssues& issues) {
  if (!eng::UrlOpener::IsOpenable(link))
    issues.Report("link", "expected an http, https or mailto address without spaces; \"" + link +
                              "\" would be refused when a player taps it");
}
