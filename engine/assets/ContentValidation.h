#pragma once
// Content rules that field types cannot say: an entry of a list that must be set, a list that must
// not be empty, a name that must exist in another asset. A component or data asset with such rules
// also derives from ContentValidated; the content database asks it once its fields (and the references
// in them) are read, in load and check modes alike, and every issue becomes a content error at the
// object's place in its file, so `brumlo --check-content` lists it and a load refuses the file.
//
// The code that uses such objects still guards against the same gaps (logs and skips): content built
// in code, or changed at run time, never passes through this check.
#include <string>

namespace eng {

class ContentDatabase;

class ContentIssues {
 public:
  virtual ~ContentIssues() = default;
  // `field` is the JSON path below the object's fields ("_sounds/1"), empty for the object itself.
  virtual void Report(const std::string& field, const std::string& message) = 0;
  // The database doing the reading: rules that look at other content (a mixer on a manager's
  // template) load it from here.
  virtual ContentDatabase& database() = 0;
};

class ContentValidated {
 public:
  virtual ~ContentValidated() = default;
  // Reports every issue found; must not change the object.
  virtual void ValidateContent(ContentIssues& issues) = 0;
};

}  // namespace eng
