/*
 * Fills the parts of the message and runs the closing callback from Dismiss, just before the base
 * dismissal.
 */
#include "game/ui/overlays/screens/OverlayMessage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIVectorImage.h"

void OverlayMessage::Fields(eng::FieldVisitor& v) {
  v("image", image);
  v("header", header);
  v("body", body);
}

void OverlayMessage::SetContent(const std::string& sprite, const std::string& headerText,
                                const std::string& bodyText, eng::Vec2 spriteOffset) {
  if (image) {
    image->gameObject().SetActive(!sprite.empty());
    if (!sprite.empty()) {
      ShowPicture(*image, sprite);  // a picture of vector shapes keeps the authored rectangle
      if (auto* rect = image->GetComponent<eng::RectTransform>()) rect->SetPivot(spriteOffset);
    }
  }
  if (header) header->SetText(headerText);
  if (body) body->SetText(bodyText);
}

void OverlayMessage::Dismiss() {
  // With minDismissTime at 2, a dismissal at 1.5 is refused and one at exactly 2 passes.
  if (!IsOpen() || minDismissTime > GetPassedTime()) return;
  // Moved out and replaced before it runs, so a Dismiss made inside the callback cannot run it
  // again.
  std::function<void()> closed = std::move(MessageClosed);
  MessageClosed = [] {};
  if (closed) closed();
  OverlayAnimated::Dismiss();
}
