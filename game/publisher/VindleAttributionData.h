#pragma once
// The install's attribution as handed to the publisher SDK: seven texts, any of which may be empty,
// serialised to a JSON object with the field names as keys.
#include <string>

#include "sdk/AttributionService.h"

struct VindleAttributionData {
  std::string trackerToken;
  std::string adgroup;
  std::string creative;
  std::string adid;
  std::string clickLabel;
  std::string network;
  std::string trackerName;

  static VindleAttributionData From(const sdk::AttributionInfo& attribution);
  std::string ToJson() const;
  // The same JSON with the advertising id replaced by "[redacted]" (when there is one): the form
  // that may be written to a log.
  std::string ToRedactedJson() const;
};
