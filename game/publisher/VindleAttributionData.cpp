/*
 * Copies the attribution service's record and writes it as JSON, with one helper for the full and
 * the redacted form so that they differ only in adid.
 */
#include "game/publisher/VindleAttributionData.h"

#include <nlohmann/json.hpp>

namespace {
std::string Dump(const VindleAttributionData& d, const std::string& adid) {
  nlohmann::json j = {
      {"trackerToken", d.trackerToken}, {"adgroup", d.adgroup}, {"creative", d.creative},      {"adid", adid},
      {"clickLabel", d.clickLabel},     {"network", d.network}, {"trackerName", d.trackerName}};
  // Invalid UTF-8 is replaced; the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

VindleAttributionData VindleAttributionData::From(const sdk::AttributionInfo& a) {
  // Filled by position: the order must match the struct's fields, all of them strings.
  return {a.trackerToken, a.adgroup, a.creative, a.adid, a.clickLabel, a.network, a.trackerName};
}

std::string VindleAttributionData::ToJson() const {
  return Dump(*this, adid);
}

std::string VindleAttributionData::ToRedactedJson() const {
  return Dump(*this, adid.empty() ? std::string() : std::string("[redacted]"));
}
