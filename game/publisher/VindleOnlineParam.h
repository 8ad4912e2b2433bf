#pragma once
// A value the publisher can change without an update: its key in the online source and the text
// used whenever the source has no usable value.
#include <string>
#include <utility>

struct VindleOnlineParam {
  VindleOnlineParam(std::string key, std::string defaultValue)
      : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}

  std::string Key;
  std::string DefaultValue;
};
