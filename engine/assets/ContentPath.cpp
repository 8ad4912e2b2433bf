/*
 * Checks and takes apart content paths purely as text, without touching the file system, so a
 * valid path may still name a missing file or a link.
 */
#include "engine/assets/ContentPath.h"

namespace eng {

bool ContentPath::IsValid(std::string_view path) {
  constexpr std::string_view EXT = ".json";
  if (path.size() <= EXT.size() || path.substr(path.size() - EXT.size()) != EXT) return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // A leading or doubled '/' gives an empty segment and fails; after the last segment start is
  // size + 1, which ends the loop.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

ContentKind ContentPath::KindOf(std::string_view path) {
  if (path.starts_with("templates/")) return ContentKind::Template;
  if (path.starts_with("scenes/")) return ContentKind::Scene;
  return ContentKind::DataAsset;
}

std::string ContentPath::Stem(std::string_view path) {
  size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Only the last dot counts: "a/b.c.json" gives "b.c".
  size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string ContentPath::PointerSegment(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    // '~' is escaped too because it opens both escapes: "a~/b" becomes "a~0~1b".
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

}  // namespace eng
