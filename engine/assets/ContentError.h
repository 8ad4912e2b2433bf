#pragma once
// A fault found in content: the file (a path under the content root), the JSON pointer of the value
// at fault ("/components/2/fields/speed"; empty for the whole file) and what was expected.
#include <string>

namespace eng {

struct ContentError {
  std::string file;
  std::string path;
  std::string message;

  // One line: "file: /json/path: message" (or "file: message" for the whole file).
  std::string ToString() const;
};

// Where readers send the faults they find. The sink decides whether they are logged or listed.
class ContentErrorSink {
 public:
  virtual ~ContentErrorSink() = default;
  virtual void Report(ContentError error) = 0;
};

}  // namespace eng
