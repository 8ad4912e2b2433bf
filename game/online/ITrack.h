#pragma once
// Components that send analytics events name them here (templates write variable parts in square
// brackets, such as "[SCENE_NAME]"), so the event list can be read off the content.
#include <string>
#include <vector>

class ITrack {
 public:
  virtual ~ITrack() = default;
  virtual std::vector<std::string> GetTrackingId() = 0;
};
