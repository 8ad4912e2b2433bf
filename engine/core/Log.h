#pragma once
// The debug log: information, warning and error lines go to every registered sink. The console sink
// is on by default; tests add a LogCapture to assert exact lines.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);
  // The console sink writes to stderr; headless benchmarks and noisy tests may turn it off.
  static void SetConsoleEnabled(bool enabled);
  static bool consoleEnabled();
  // The whole log's switch (on by default): while off, no line reaches the console or any sink.
  static void SetEnabled(bool enabled);
  static bool enabled();
  // The information lines' switch (on by default): while off, only warnings and errors are written,
  // so a quiet build still reports its failures.
  static void SetInfoEnabled(bool enabled);
  static bool infoEnabled();
};

// Records every line while alive. Lines are kept as written, without a level prefix.
class LogCapture : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  explicit LogCapture(bool silenceConsole = true);
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(LogLevel level, std::string_view text) override;

  const std::vector<Line>& lines() const { return _lines; }
  bool Contains(std::string_view text) const;      // a line equal to text
  bool ContainsPart(std::string_view part) const;  // a line containing part
  int Count(LogLevel level) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<Line> _lines;
  bool _restoreConsole;
};

}  // namespace eng
