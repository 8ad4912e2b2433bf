/*
 * Stores integers and strings encrypted by passing the static SecurePrefs calls to one shared
 * SealedStore. BeforeOpen must obtain the key first, either by loading the key file or by setting
 * old files aside and creating a new one. Encode then seals each value into a blob bound to its
 * key name, and Decode opens it again or reports the value as absent. The key stays in the store
 * object until AfterClose or the destructor wipes it.
 */
#include "engine/storage/SecurePrefs.h"

#include <sodium.h>

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/storage/KeyFile.h"
#include "engine/storage/PrefStore.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// Sealed form: nonce, then the ciphertext of one type byte and the payload (an integer as four
// little-endian bytes, a string as its bytes), then the authentication tag.
constexpr unsigned char INT_TAG = 'i';
// The type byte is encrypted and authenticated with the payload, so a sealed string cannot be
// passed off as an integer.
constexpr unsigned char STRING_TAG = 's';
// The nonce takes 24 bytes and the tag 16, so an integer with its 5 plain bytes seals to 45. A
// nonce this long can be drawn at random without a counter to prevent repeats.
constexpr std::size_t NONCE_SIZE = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t MAC_SIZE = crypto_aead_xchacha20poly1305_ietf_ABYTES;

class SealedStore final : public PrefStore {
 public:
  SealedStore() : PrefStore("Encrypted preferences", SecurePrefs::FILE_NAME) {}
  // The key is wiped here as well because the base destructor can no longer reach this class's
  // AfterClose. Unlike a plain memset, sodium_memzero is not optimized away.
  ~SealedStore() override { sodium_memzero(_key.data(), _key.size()); }

 protected:
  bool BeforeOpen(const fs::path& dir) override;
  void AfterClose() override { sodium_memzero(_key.data(), _key.size()); }

  std::optional<PrefCell> Encode(const std::string& key, const PrefValue& value) override {
    std::vector<unsigned char> plain;
    if (auto* i = std::get_if<int>(&value)) {
      // Shifting the unsigned form is well defined for negative numbers too: -2 becomes 0xFFFFFFFE
      // and is written as FE FF FF FF.
      auto bits = static_cast<std::uint32_t>(*i);
      plain = {INT_TAG, static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
               static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    } else if (auto* s = std::get_if<std::string>(&value)) {
      plain.reserve(s->size() + 1);
      plain.push_back(STRING_TAG);
      plain.insert(plain.end(), s->begin(), s->end());
    } else {
      // A float lands here; the empty result means there is no cell to store.
      Debug::LogError("Encrypted preferences keep only integers and strings; \"" + key + "\" was not stored");
      return std::nullopt;
    }
    std::vector<unsigned char> sealed(NONCE_SIZE + plain.size() + MAC_SIZE);
    // The nonce must be in place before the encryption, which reads it from the front of the same
    // buffer and writes ciphertext and tag behind it.
    randombytes_buf(sealed.data(), NONCE_SIZE);
    unsigned long long sealedSize = 0;
    // The key name goes in as associated data: it is not part of the blob, but opening fails under
    // any other name.
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        sealed.data() + NONCE_SIZE, &sealedSize, plain.data(), plain.size(),
        reinterpret_cast<const unsigned char*>(key.data()), key.size(), nullptr, sealed.data(), _key.data());
    sodium_memzero(plain.data(), plain.size());
    return PrefCell{std::move(sealed)};
  }

  std::optional<PrefValue> Decode(const std::string& key, const PrefCell& cell) override {
    auto* sealed = std::get_if<std::vector<unsigned char>>(&cell);
    std::optional<PrefValue> value;
    // Strictly greater, so at least the type byte remains after removing nonce and tag, and
    // plain[0] exists. A cell that is not a blob is skipped too.
    if (sealed && sealed->size() > NONCE_SIZE + MAC_SIZE) {
      std::vector<unsigned char> plain(sealed->size() - NONCE_SIZE - MAC_SIZE);
      unsigned long long plainSize = 0;
      if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainSize, nullptr,
                                                     sealed->data() + NONCE_SIZE, sealed->size() - NONCE_SIZE,
                                                     reinterpret_cast<const unsigned char*>(key.data()),
                                                     key.size(), sealed->data(), _key.data()) == 0) {
        // The length check comes before plain[1] to plain[4] are read. The bytes FE FF FF FF give
        // 0xFFFFFFFE, which is -2 again.
        if (plain[0] == INT_TAG && plain.size() == 5) {
          std::uint32_t bits = plain[1] | (std::uint32_t{plain[2]} << 8) | (std::uint32_t{plain[3]} << 16) |
                               (std::uint32_t{plain[4]} << 24);
          value = static_cast<int>(bits);  // two's complement, defined since C++20
        } else if (plain[0] == STRING_TAG) {
          // A lone type byte yields an empty string, which is a present value.
          value = std::string(plain.begin() + 1, plain.end());
        }
      }
      sodium_memzero(plain.data(), plain.size());
    }
    if (!value)
      Debug::LogWarning(
          "Encrypted preferences: the value of \"" + key +
          "\" does not open under this install's key (altered, moved from another key, or sealed "
          "with another key); it reads as absent");
    return value;
  }

 private:
  KeyFile::Key _key{};
};

// Returns true only once a key has been loaded or created. The order matters: the old store leaves
// its name before a new key is made, so the new key never meets rows sealed with another one.
bool SealedStore::BeforeOpen(const fs::path& dir) {
  // sodium_init returns 1 when it has already run, so reopening is fine and only a negative result
  // is a failure.
  if (sodium_init() < 0) {
    Debug::LogError("Encrypted preferences: libsodium could not start");
    return false;
  }
  fs::path keyFile = dir / SecurePrefs::KEY_FILE_NAME;
  fs::path storeFile = dir / SecurePrefs::FILE_NAME;
  KeyFile::ReadResult read = KeyFile::Read(keyFile, _key);
  if (read.status == KeyFile::Status::Loaded) return true;
  if (read.status == KeyFile::Status::Denied) {
    // Moving it aside would throw away a key that is most likely intact.
    Debug::LogError("Encrypted preferences key " + keyFile.string() + " is " + read.problem +
                    "; it was left as it is and the store is not opened");
    return false;
  }
  std::error_code ec;
  // If the check itself fails, the store is taken to exist. The move is then attempted, and if it
  // fails no new key is made.
  bool storeExists = fs::exists(storeFile, ec) || ec;
  if (storeExists) {
    // The store is useless without its key, but the key may yet be restored by hand: keep both.
    auto movedStore = PrefTable::MoveAside(storeFile, "nokey");
    if (!movedStore) return false;
    std::string keptKey;
    // With any other remaining status there is no key file to keep, only the store.
    if (read.status == KeyFile::Status::Unreadable) {
      auto movedKey = PrefTable::MoveAside(keyFile, "unreadable");
      if (!movedKey) return false;
      keptKey = " and the key file as " + movedKey->string();
    }
    Debug::LogError("Encrypted preferences key " + keyFile.string() + " is " + read.problem +
                    "; kept the store it sealed as " + movedStore->string() + keptKey +
                    " and started a new store");
  } else if (read.status == KeyFile::Status::Unreadable) {
    auto movedKey = PrefTable::MoveAside(keyFile, "unreadable");
    if (!movedKey) return false;
    Debug::LogError("Encrypted preferences key " + keyFile.string() + " is " + read.problem +
                    "; kept it as " + movedKey->string() + " and made a new key");
  }
  return KeyFile::Create(keyFile, _key);
}

SealedStore& Store() {
  // Destroyed at program exit, which wipes the key even if Close was never called.
  static SealedStore store;
  return store;
}

}  // namespace

bool SecurePrefs::Open(const fs::path& dir) {
  return Store().Open(dir);
}
void SecurePrefs::Close() {
  Store().Close();
}
bool SecurePrefs::isOpen() {
  return Store().isOpen();
}

int SecurePrefs::GetInt(const std::string& key, int def) {
  return Store().Get(key, def);
}
std::string SecurePrefs::GetString(const std::string& key, const std::string& def) {
  return Store().Get(key, def);
}
bool SecurePrefs::HasKey(const std::string& key) {
  return Store().Has(key);
}

bool SecurePrefs::SetInt(const std::string& key, int value) {
  return Store().Set(key, value);
}
bool SecurePrefs::SetString(const std::string& key, const std::string& value) {
  return Store().Set(key, value);
}
bool SecurePrefs::DeleteKey(const std::string& key) {
  return Store().Delete(key);
}
bool SecurePrefs::DeleteAll() {
  return Store().DeleteAll();
}

}  // namespace eng
