/*
 * Sends each message to stderr and to the registered sinks, subject to switches held in one
 * process-wide state. LogCapture is a sink that stores the lines it receives for later queries,
 * registered from its construction to its destruction. Sinks are held as raw pointers, so each has
 * to be removed before it dies.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {
namespace {
struct LogState {
  std::vector<LogSink*> sinks;
  bool console = true;
  bool enabled = true;
  bool info = true;
};
LogState& State() {
  // Built on first use, so logging also works during static initialization in other files.
  static LogState state;
  return state;
}
}  // namespace

void Debug::Log(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Debug::LogWarning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
  Write(LogLevel::Error, text);
}

void Debug::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  // The main switch silences console and sinks alike; the info switch drops only plain messages.
  if (!s.enabled || (level == LogLevel::Info && !s.info)) return;
  if (s.console) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  }
  // A sink may remove itself while writing: walk a copy.
  auto sinks = s.sinks;
  for (auto* sink : sinks) sink->Write(level, text);
}

void Debug::AddSink(LogSink* sink) {
  State().sinks.push_back(sink);
}
void Debug::RemoveSink(LogSink* sink) {
  auto& v = State().sinks;
  // Drops every entry of the sink, even if it was added more than once.
  v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}
void Debug::SetConsoleEnabled(bool enabled) {
  State().console = enabled;
}
bool Debug::consoleEnabled() {
  return State().console;
}
void Debug::SetEnabled(bool enabled) {
  State().enabled = enabled;
}
bool Debug::enabled() {
  return State().enabled;
}
void Debug::SetInfoEnabled(bool enabled) {
  State().info = enabled;
}
bool Debug::infoEnabled() {
  return State().info;
}

// The console setting is saved before it is silenced. Nested captures must end in reverse order:
// the inner one restores off, the outer one on.
LogCapture::LogCapture(bool silenceConsole) : _restoreConsole(Debug::consoleEnabled()) {
  if (silenceConsole) Debug::SetConsoleEnabled(false);
  Debug::AddSink(this);
}
LogCapture::~LogCapture() {
  Debug::RemoveSink(this);
  Debug::SetConsoleEnabled(_restoreConsole);
}
void LogCapture::Write(LogLevel level, std::string_view text) {
  // Copies the text, as the view may not outlive the call.
  _lines.push_back({level, std::string(text)});
}
bool LogCapture::Contains(std::string_view text) const {
  // Matches a whole message, without the console's prefix.
  return std::any_of(_lines.begin(), _lines.end(), [&](const Line& l) { return l.text == text; });
}
bool LogCapture::ContainsPart(std::string_view part) const {
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const Line& l) { return l.text.find(part) != std::string::npos; });
}
int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(_lines.begin(), _lines.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace eng
