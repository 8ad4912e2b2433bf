/*
 * Measures a text through the current measurer, maps its alignment to fractions of a box and
 * checks its font name.
 */
#include "engine/ui/Text.h"

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentRoot.h"
#include "engine/ui/TextMeasurer.h"

namespace eng {

Vec2 TextAnchorFraction(TextAnchor a) {
  int i = static_cast<int>(a);
  if (i < 0 || i > 8) i = 0;
  // The enum runs row by row, three to a row: MiddleRight is 5, so column 2 and row 1 give (1,
  // 0.5).
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

void Text::Measure() {
  _preferred = TextMeasurer::Current().Measure(_text, font, fontSize);
}

void Text::Fields(FieldVisitor& v) {
  v("text", _text);
  v("fontSize", fontSize);
  v("alignment", alignment);
  v("font", font);
}

void Text::ValidateContent(ContentIssues& issues) {
  if (font.empty() || font == "default") return;
  ContentRoot::Found found = ContentRoot(issues.database().root()).Find(font);
  // A result marked missing is left unreported here.
  if (!found && !found.missing) issues.Report("font", "the font name \"" + font + "\" " + found.problem);
}

}  // namespace eng
