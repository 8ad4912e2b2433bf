/*
 * Counts each request, even without a clip service, then starts the service's preview.
 */
#include "game/online/social/ClipPreview.h"

#include "sdk/ClipShareService.h"
#include "sdk/Services.h"

void ClipPreview::Play() {
  ++_plays;
  if (sdk::ClipShareService* clips = sdk::Services::ClipShare()) clips->StartPreview();
}
