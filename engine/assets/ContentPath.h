#pragma once
// Content paths: relative to the content root, '/'-separated, ending in ".json" for loadable files
// ("data/coins.json", "templates/Segments/Bridge.json"). Paths come from content and from code, so
// they are checked before they touch the file system: nothing may leave the root.
#include <string>
#include <string_view>

namespace eng {

enum class ContentKind { DataAsset, Template, Scene };

struct ContentPath {
  // True for a relative path of non-empty segments, none "." or "..", without '\\' or NUL, ending in
  // ".json".
  static bool IsValid(std::string_view path);
  // By the top folder: "templates/" and "scenes/"; every other file is a data asset.
  static ContentKind KindOf(std::string_view path);
  // The file name without folders and extension: "data/coins.json" -> "coins".
  static std::string Stem(std::string_view path);
  // One JSON pointer segment for a member name ('~' and '/' escaped as "~0" and "~1").
  static std::string PointerSegment(std::string_view name);
};

}  // namespace eng
