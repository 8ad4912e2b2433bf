#pragma once
// Dates kept as text in the preferences. They are written in one invariant form, the local date and
// time as ISO-8601 without a zone ("2026-12-27T14:05:09"), so that a change of the system's language
// or locale never makes a saved date unreadable. Nothing here consults the C or C++ locale.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class DateText {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // The local date and time of time, truncated to the whole second before it. Empty, with a logged
  // error, only when the system cannot convert the time to local time.
  static std::string Format(TimePoint time);

  // Reads, with optional surrounding blanks:
  // - the invariant form written by Format;
  // - the legacy general form "12/27/2026 2:05:09 PM": month/day/year, 12-hour time with AM or PM
  //   (either case), or 24-hour time when the designator is absent;
  // - the legacy day-first dotted form "27.12.2026 14:05:09" (24-hour).
  // Fields are range-checked (no 31st of April, no hour 13 with PM). Anything else is absent, never a
  // guess, and so is a date the clock cannot hold (with 64-bit nanoseconds: outside 1678 to 2261).
  // Times are local; a local time that occurs twice at a daylight-saving change takes the
  // system's choice.
  static std::optional<TimePoint> Parse(std::string_view text);
};

}  // namespace eng
