/*
 * Finds content records that would write to the same local preference key. ClaimsOf turns one
 * asset into the keys it stores under; Run files each claim under its key in a map and compares it
 * with the claims of earlier assets. Run is handed to the content check during static
 * initialisation, so no other code here has to call it.
 */
#include "game/framework/StorageKeyCheck.h"

#include <map>

#include "engine/assets/ContentCheck.h"
#include "game/economy/ProductPack.h"
#include "game/economy/SinglePurchaseInfo.h"
#include "game/sync/SyncValue.h"
#include "game/framework/utils/TextCulture.h"
#include "game/modes/GameData.h"
#include "game/modes/Stat.h"
#include "game/progression/skins/Skin.h"
#include "game/progression/upgrades/UpgradeTemplate.h"

namespace {
// The initialiser matters for its side effect, the registration; the variable is not read, hence
// maybe_unused.
[[maybe_unused]] const bool registered = eng::ContentCheck::AddCrossFileCheck(&StorageKeyCheck::Run);
}  // namespace

std::vector<StorageKeyCheck::Claim> StorageKeyCheck::ClaimsOf(const eng::Asset& asset) {
  std::vector<Claim> claims;
  // The type tests are independent, not a chain of alternatives: an asset that matches several
  // types collects the claims of each.
  if (auto* pack = dynamic_cast<const ProductPack*>(&asset)) claims.push_back({pack->id, "id"});
  if (auto* value = dynamic_cast<const Tarnwick::CloudPlayerPrefs::SyncValue*>(&asset))
    claims.push_back({value->id, "id", false, true});
  if (auto* single = dynamic_cast<const SinglePurchaseInfo*>(&asset))
    claims.push_back({single->_purchaseId, "_purchaseId", true, false});
  if (auto* skin = dynamic_cast<const Skin*>(&asset)) {
    // A skin with the id "red" claims "red", "red_new" and "red_shown", so another record with the
    // id "red_new" clashes with it as well.
    for (const char* suffix : {"", "_new", "_shown"}) claims.push_back({skin->_id + suffix, "_id"});
  }
  if (dynamic_cast<const UpgradeTemplate*>(&asset)) {
    // The key comes from the asset's name in lower case: an upgrade named "Speed" claims "speed"
    // and "speed_available". The claims carry an empty field, since no field supplies the key, and
    // the error then has an empty JSON path.
    const std::string location = TextCulture::ToLower(asset.name);
    claims.push_back({location, ""});
    claims.push_back({location + "_available", ""});
  }
  // A stat that is not persistent claims no key, so it may share its name with another record.
  if (auto* stat = dynamic_cast<const Stat*>(&asset); stat && stat->persistent)
    claims.push_back({stat->GetSaveKey(), "id"});
  if (auto* data = dynamic_cast<const GameData*>(&asset)) claims.push_back({data->GetSaveKey(), "id"});
  return claims;
}

void StorageKeyCheck::Run(const std::vector<const eng::Asset*>& assets,
                          std::vector<eng::ContentError>& errors) {
  struct Owner {
    const eng::Asset* asset;
    Claim claim;
  };
  std::map<std::string, std::vector<Owner>> byKey;
  for (const eng::Asset* asset : assets) {
    if (!asset) continue;
    for (const Claim& claim : ClaimsOf(*asset)) {
      std::vector<Owner>& owners = byKey[claim.key];
      // Points into owners, so it has to be used before the push_back below, which may move the
      // elements.
      const Owner* clash = nullptr;
      for (const Owner& owner : owners) {
        if (owner.asset == asset) continue;  // an asset's own keys never clash with each other
        // A purchase flag lives in its sync value: one of each may share the key.
        const bool flagPair =
            (owner.claim.purchaseFlag && claim.syncValue) || (owner.claim.syncValue && claim.purchaseFlag);
        if (flagPair) continue;
        clash = &owner;
        // The first clash ends the search: three packs with one id give two errors, both naming
        // the first pack.
        break;
      }
      if (clash) {
        errors.push_back({asset->path, claim.field.empty() ? "" : "/fields/" + claim.field,
                          "stores under the local preference key '" + claim.key + "', which " +
                              clash->asset->path + " also uses; give one of them another id"});
      }
      // Added even after a clash, so later assets meet every claim on the key. With a purchase and
      // its sync value stored, a second purchase passes the sync value but clashes with the first
      // purchase.
      owners.push_back({asset, claim});
    }
  }
}
