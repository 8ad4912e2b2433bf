#include "game/world/placeholders/PlaceholderPositioningGrid.h"

void PlaceholderPositioningGrid::ValidateContent(eng::ContentIssues& issues) {
  if (slotsW < 2) issues.Report("slotsW", "a grid needs at least 2 slots per side");
  if (slotsH < 2) issues.Report("slotsH", "a grid needs at least 2 slots per side");
}

int PlaceholderPositioningGrid::GetMaxAmount() const {
  const long long slots = static_cast<long long>(slotsW) * slotsH;
  return slots > 2147483647LL ? 2147483647 : static_cast<int>(slots < 0 ? 0 : slots);
}

bool PlaceholderPositioningGrid::IsSpawnRangeAboveMaxAmount(int minAmount, int maxAmount) const {
  const int slots = GetMaxAmount();
  return slots < maxAmount || slots < minAmount;
}

eng::Vec3 PlaceholderPositioningGrid::GetPosition(int index, int) {
  const int slots = GetMaxAmount();
  float x = 0, y = 0;
  if (slots > 0 && slotsW > 0) {
    // Floor division, so a negative index wraps the same way as one past the end.
    int i = index % slots;
    if (i < 0) i += slots;
    const int row = i / slotsW;
    const int column = i - row * slotsW;
    // A single slot side would divide by zero: it stands on the centre line instead.
    x = slotsW > 1 ? width / static_cast<float>(slotsW - 1) * static_cast<float>(column) - width / 2 : 0;
    y = slotsH > 1 ? height / static_cast<float>(slotsH - 1) * static_cast<float>(row) - height / 2 : 0;
  }
  return eng::Vec3{x, y, 0} + RandomInsideUnitSphere() * randomOffset;
}
