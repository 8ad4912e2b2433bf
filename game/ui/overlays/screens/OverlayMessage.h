#pragma once
// The generic message screen (ad results, help, failures): an optional picture, a header and a
// body. Its closed callback runs once, when a dismissal actually closes the screen; a dismissal
// refused by minDismissTime runs nothing.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/overlays/OverlayAnimated.h"

class OverlayMessage : public OverlayAnimated {
  ENG_TYPE(OverlayMessage, OverlayAnimated)

  eng::Ref<eng::Image> image;
  eng::Ref<eng::Text> header;
  eng::Ref<eng::Text> body;
  std::function<void()> MessageClosed = [] {};

  void Fields(eng::FieldVisitor& v);

  // With a sprite the picture shows it at its native size with its pivot at spriteOffset; without,
  // the picture is hidden.
  void SetContent(const std::string& sprite, const std::string& headerText, const std::string& bodyText,
                  eng::Vec2 spriteOffset = {0.5f, 0.5f});
  void SetMessageClosed(std::function<void()> action) { MessageClosed = std::move(action); }

  void Dismiss() override;
};
