/*
 * Checks the conversion between time points and date text. Writing gives one fixed ISO form in
 * local time; reading takes that form and two older layouts, and text that fits none of them gives
 * no value. Expected instants are built from calendar fields through mktime, so both sides of a
 * comparison use the same time zone. The locale tests change state of the whole process (the C
 * locale, the C++ global locale and LOCPATH), which their fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <locale>
#include <stdexcept>

#include "engine/storage/DateText.h"
#include "engine/storage/StorageTestSupport.h"

using eng::DateText;
using std::chrono::system_clock;

#if defined(__SANITIZE_ADDRESS__)
// The C library keeps, and never frees, the path list it builds from $LOCPATH, which the locale test
// sets to use locales compiled for it.
extern "C" const char* __lsan_default_suppressions() {
  // The leak checker matches this pattern against the call stack of each leak's allocation, so
  // leaks from other functions are still reported.
  return "leak:__argz_add_sep\n";
}
#endif

namespace {

// mktime normalises fields that are out of range, so an impossible date passed here becomes
// another date rather than an error.
system_clock::time_point Local(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  // struct tm counts years from 1900 and months from 0: December 2026 is stored as 126 and 11.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // A negative value makes mktime work out whether daylight saving time applies; the zero from the
  // initialiser would claim standard time for summer dates too.
  t.tm_isdst = -1;
  return system_clock::from_time_t(std::mktime(&t));
}

TEST(DateText, FormatsLocalTimeAsIsoToTheWholeSecond) {
  // The fraction is cut, not rounded: 999 ms past second 9 still prints 09.
  auto time = Local(2026, 12, 27, 14, 5, 9) + std::chrono::milliseconds(999);
  EXPECT_EQ(DateText::Format(time), "2026-12-27T14:05:09");
  EXPECT_EQ(DateText::Format(Local(2026, 1, 2, 3, 4, 5)), "2026-01-02T03:04:05");
  auto now = system_clock::now();
  EXPECT_EQ(DateText::Parse(DateText::Format(now)), std::chrono::floor<std::chrono::seconds>(now));
}

TEST(DateText, ReadsTheInvariantAndTheLegacyForms) {
  struct Case {
    const char* text;
    system_clock::time_point want;
  };
  // The slash form is month first and the dotted form day first, so 2.1.2026 is 2 January. On the
  // 12-hour clock 12 AM is hour 0, 12 PM is hour 12 and 2 PM is hour 14.
  const Case cases[] = {
      {"2026-12-27T14:05:09", Local(2026, 12, 27, 14, 5, 9)},
      {" 2026-12-27T14:05:09\n", Local(2026, 12, 27, 14, 5, 9)},
      {"2024-02-29T23:59:59", Local(2024, 2, 29, 23, 59, 59)},
      {"12/27/2026 2:05:09 PM", Local(2026, 12, 27, 14, 5, 9)},
      {"12/27/2026 12:05:09 AM", Local(2026, 12, 27, 0, 5, 9)},
      {"12/27/2026 12:05:09 PM", Local(2026, 12, 27, 12, 5, 9)},
      {"1/2/2026 11:00:00 pm", Local(2026, 1, 2, 23, 0, 0)},
      {"12/27/2026 14:05:09", Local(2026, 12, 27, 14, 5, 9)},
      {"27.12.2026 14:05:09", Local(2026, 12, 27, 14, 5, 9)},
      {"2.1.2026 0:00:00", Local(2026, 1, 2, 0, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(DateText::Parse(c.text), c.want) << c.text;
}

TEST(DateText, UnparsableTextIsAbsent) {
  // Most of these miss an accepted form by one detail: 2026 is no leap year, hours 0 and 13 do not
  // exist beside AM or PM, and 27 cannot be a month. The years 0001, 0987 and 9999 are expected to
  // be absent although their layout is an accepted one.
  for (const char* text : {"",
                           "   ",
                           "garbage",
                           "2026-12-27",
                           "2026-12-27 14:05:09",
                           "2026-12-27T14:05:09Z",
                           "2026-12-27T14:05",
                           "2026-2-27T14:05:09",
                           "2026-12-27T14:05:09.5",
                           "2026-13-01T00:00:00",
                           "2026-02-29T00:00:00",
                           "2026-04-31T00:00:00",
                           "2026-12-27T24:00:00",
                           "2026-12-27T23:60:00",
                           "12/27/2026 13:05:09 PM",
                           "12/27/2026 0:05:09 AM",
                           "12/27/2026 2:05 PM",
                           "12/27/26 2:05:09 PM",
                           "27/12/2026 14:05:09",
                           "27.12.2026 2:05:09 PM",
                           "27.12.26 14:05:09",
                           "12/27/2026 2:05:09 PMX",
                           "+2026-12-27T14:05:09",
                           "2026-12-27T14:05:09 2026",
                           "0987-01-02T03:04:05",
                           "9999-12-31T23:59:59",
                           "1/1/0001 12:00:00 AM"})
    EXPECT_EQ(DateText::Parse(text), std::nullopt) << '"' << text << '"';
}

// A numeric facet that groups digits and uses other signs, as several locales do.
struct OddNumbers : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Group sizes are character values, not digits: the byte 1 separates after each digit, so 2026
  // streamed as a number becomes 2.0.2.6.
  std::string do_grouping() const override { return "\1"; }
};

class DateTextLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // A null locale only queries the name. It is copied because a later setlocale call may
    // overwrite the returned text.
    _cLocale = std::setlocale(LC_ALL, nullptr);
    const char* path = std::getenv("LOCPATH");
    // Left empty when the variable is not set, so that TearDown can tell unset from set to an
    // empty text.
    if (path) _locPath = path;
  }
  void TearDown() override {
    // The C++ locale goes first: installing a named one also calls setlocale, which would undo the
    // C locale restored on the next line.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, _cLocale.c_str());
    if (_locPath)
      setenv("LOCPATH", _locPath->c_str(), 1);
    else
      unsetenv("LOCPATH");
  }
  // Makes name (such as "de_DE.UTF-8") the C and C++ global locale. A locale the system lacks is
  // compiled into the test's own directory when the locale sources are there; false when neither.
  bool Use(const std::string& name) {
    if (TryUse(name)) return true;
    // de_DE.UTF-8 gives de_DE; a name without a dot is kept whole.
    const std::string source = name.substr(0, name.find('.'));
    if (!std::filesystem::exists("/usr/share/i18n/locales/" + source)) return false;
    // Each locale in a directory of its own: the C library remembers a failed look-up per path list.
    const std::filesystem::path dir = _built.Path() / source;
    std::filesystem::create_directories(dir);
    const std::string command =
        "localedef -i " + source + " -f UTF-8 " + (dir / name).string() + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    const char* path = std::getenv("LOCPATH");
    // The new directory goes in front of the earlier list, so a locale compiled by a previous call
    // can still be found.
    setenv("LOCPATH", (dir.string() + (path && *path ? ":" + std::string(path) : "")).c_str(), 1);
    return TryUse(name);
  }
  static bool TryUse(const std::string& name) {
    try {
      // An unknown name throws in the constructor, before global() runs, so the locale in use
      // stays as it was.
      std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
      return false;
    }
    return std::setlocale(LC_ALL, name.c_str()) != nullptr;
  }
  std::string _cLocale;
  std::optional<std::string> _locPath;
  storagetest::TempDir _built;
};

TEST_F(DateTextLocale, InvariantFormIgnoresTheGlobalLocale) {
  const auto time = Local(2026, 12, 27, 14, 5, 9);
  // The locale owns the facet and deletes it when the last locale that uses it goes.
  std::locale::global(std::locale(std::locale::classic(), new OddNumbers));
  EXPECT_EQ(DateText::Format(time), "2026-12-27T14:05:09");
  EXPECT_EQ(DateText::Parse("2026-12-27T14:05:09"), time);
}

TEST_F(DateTextLocale, DateWrittenUnderOneLocaleReadsUnderAnother) {
  const auto time = Local(2026, 12, 27, 14, 5, 9);
  if (!Use("de_DE.UTF-8")) GTEST_SKIP() << "locale de_DE.UTF-8 is not available";
  char localized[64];
  std::tm parts{};
  std::time_t seconds = system_clock::to_time_t(time);
  localtime_r(&seconds, &parts);
  // This text only proves that German is active: December is shortened to Dez there.
  std::strftime(localized, sizeof localized, "%c", &parts);
  const std::string written = DateText::Format(time);
  if (!Use("en_US.UTF-8")) GTEST_SKIP() << "locale en_US.UTF-8 is not available";
  EXPECT_NE(std::string(localized).find("Dez"), std::string::npos)
      << localized << ": the German locale is not in use";
  EXPECT_EQ(written, "2026-12-27T14:05:09");
  EXPECT_EQ(DateText::Parse(written), time);
  EXPECT_EQ(DateText::Parse("27.12.2026 14:05:09"), time);  // the old German general form
}

}  // namespace
