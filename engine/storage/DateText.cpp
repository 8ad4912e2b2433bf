/*
 * Converts between clock times and local date text. Parse trims the text and tries three fixed
 * layouts in turn, each read by a fresh Reader into Fields; the first layout that matches in full
 * is then range-checked by Valid and turned into a time by mktime. Format goes the other way and
 * writes just the ISO layout.
 */
#include "engine/storage/DateText.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Reads fixed-shape text left to right; every read either consumes and succeeds or fails.
class Reader {
 public:
  explicit Reader(std::string_view text) : _text(text) {}

  // Takes up to maxDigits digits and fails when another digit follows, so Number(1, 2) rejects
  // "123" rather than reading 12. The callers ask for at most four digits, so value cannot
  // overflow. out is written even on failure.
  bool Number(int minDigits, int maxDigits, int& out) {
    int digits = 0;
    int value = 0;
    while (digits < maxDigits && _pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9') {
      value = value * 10 + (_text[_pos] - '0');
      ++_pos;
      ++digits;
    }
    out = value;
    return digits >= minDigits && !NextIsDigit();
  }
  bool Char(char c) {
    if (_pos >= _text.size() || _text[_pos] != c) return false;
    ++_pos;
    return true;
  }
  // upper must be given in capitals. On a mismatch nothing is consumed, so AM can still be tried
  // after PM has failed.
  bool Word(std::string_view upper) {  // ASCII, either case
    if (_text.size() - _pos < upper.size()) return false;
    for (size_t i = 0; i < upper.size(); ++i) {
      char c = _text[_pos + i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (c != upper[i]) return false;
    }
    _pos += upper.size();
    return true;
  }
  bool AtEnd() const { return _pos == _text.size(); }

 private:
  bool NextIsDigit() const { return _pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9'; }
  std::string_view _text;
  size_t _pos = 0;
};

struct Fields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

bool ReadTime(Reader& r, Fields& f) {
  return r.Number(1, 2, f.hour) && r.Char(':') && r.Number(2, 2, f.minute) && r.Char(':') &&
         r.Number(2, 2, f.second);
}

bool ReadIso(std::string_view text, Fields& f) {
  Reader r(text);
  return r.Number(4, 4, f.year) && r.Char('-') && r.Number(2, 2, f.month) && r.Char('-') &&
         r.Number(2, 2, f.day) && r.Char('T') && r.Number(2, 2, f.hour) && r.Char(':') &&
         r.Number(2, 2, f.minute) && r.Char(':') && r.Number(2, 2, f.second) && r.AtEnd();
}

bool ReadMonthFirst(std::string_view text, Fields& f) {
  Reader r(text);
  if (!(r.Number(1, 2, f.month) && r.Char('/') && r.Number(1, 2, f.day) && r.Char('/') &&
        r.Number(4, 4, f.year) && r.Char(' ') && ReadTime(r, f)))
    return false;
  if (r.AtEnd()) return true;
  if (!r.Char(' ')) return false;
  bool pm = r.Word("PM");
  if (!pm && !r.Word("AM")) return false;
  if (!r.AtEnd() || f.hour < 1 || f.hour > 12) return false;
  // Hour 12 wraps to 0 before the afternoon is added: 12 AM is 0, 12 PM is 12 and 2 PM is 14.
  f.hour = f.hour % 12 + (pm ? 12 : 0);
  return true;
}

bool ReadDayFirstDotted(std::string_view text, Fields& f) {
  Reader r(text);
  return r.Number(1, 2, f.day) && r.Char('.') && r.Number(1, 2, f.month) && r.Char('.') &&
         r.Number(4, 4, f.year) && r.Char(' ') && ReadTime(r, f) && r.AtEnd();
}

// The time fields need no lower bounds because Number never yields a negative.
bool Valid(const Fields& f) {
  static constexpr int DAYS_IN_MONTH[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1) return false;
  bool leap = (f.year % 4 == 0 && f.year % 100 != 0) || f.year % 400 == 0;
  int days = DAYS_IN_MONTH[f.month - 1] + (f.month == 2 && leap ? 1 : 0);
  return f.day <= days && f.hour <= 23 && f.minute <= 59 && f.second <= 59;
}

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string DateText::Format(TimePoint time) {
  // floor rounds towards the past, so half a second before 1970 becomes -1 and not 0, as
  // truncation would give.
  std::time_t seconds =
      static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
  std::tm local{};
  if (!localtime_r(&seconds, &local)) {
    Debug::LogError("DateText: the time " + std::to_string(seconds) + " has no local date");
    return {};
  }
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::optional<DateText::TimePoint> DateText::Parse(std::string_view text) {
  text = Trim(text);
  Fields f;
  bool read = false;
  for (auto form : {ReadIso, ReadMonthFirst, ReadDayFirstDotted}) {
    // A layout that failed part-way may have left numbers behind.
    f = Fields{};
    if ((read = form(text, f))) break;
  }
  // mktime would quietly turn 31 April into 1 May, so the ranges are checked before it is called.
  if (!read || !Valid(f)) return std::nullopt;
  std::tm local{};
  local.tm_year = f.year - 1900;
  local.tm_mon = f.month - 1;
  local.tm_mday = f.day;
  local.tm_hour = f.hour;
  local.tm_min = f.minute;
  local.tm_sec = f.second;
  // A negative value makes mktime work out for itself whether daylight saving applies.
  local.tm_isdst = -1;
  std::time_t seconds = std::mktime(&local);
  // The clock counts in units finer than seconds and spans only some centuries around 1970.
  constexpr auto LIMIT = std::chrono::duration_cast<std::chrono::seconds>(TimePoint::duration::max()).count();
  // mktime reports failure as -1. The bounds keep the conversion to the clock's finer unit from
  // overflowing: with nanoseconds in 64 bits, LIMIT is 9223372036 seconds.
  if (seconds == static_cast<std::time_t>(-1) || seconds >= LIMIT || seconds <= -LIMIT) return std::nullopt;
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::seconds(seconds)));
}

}  // namespace eng
