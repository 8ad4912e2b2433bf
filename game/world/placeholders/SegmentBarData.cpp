/*
 * Formats a share as a percentage: 0.25 becomes "(25%)".
 */
#include "game/world/placeholders/SegmentBarData.h"

#include "game/framework/utils/TextCulture.h"

std::string SegmentBarData::GetPercentageString() const {
  return "(" + TextCulture::FormatGeneral(amount * 100) + "%)";
}
