#pragma once
// A content rule: no two records may keep their values under the same local preference key. Timer
// ids, one-time purchase ids and skin ids are stored under the bare id, so a pack timer named like a
// skin would overwrite the skin's flag; such content is rejected by `brumlo --check-content` rather
// than renamed (stored data relies on the keys). A one-time purchase and the sync value that holds
// its bought flag share their key by design. Counted objects with the same saveId share one amount
// in the encrypted store by design and are not reported.
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/core/Asset.h"

class StorageKeyCheck {
 public:
  struct Claim {
    std::string key;
    std::string field;          // the field the key comes from, for the error's JSON path
    bool purchaseFlag = false;  // the key of a one-time purchase's flag
    bool syncValue = false;     // a sync value's own key
  };
  // The local preference keys the asset writes to.
  static std::vector<Claim> ClaimsOf(const eng::Asset& asset);
  // One error per asset whose key an earlier asset (in the given order) already claims.
  static void Run(const std::vector<const eng::Asset*>& assets, std::vector<eng::ContentError>& errors);
};
