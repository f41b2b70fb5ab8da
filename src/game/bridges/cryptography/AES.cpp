/*
 * Encrypts and decrypts text with a key derived anew on each call. Both directions get key and
 * vector from SecretsFor, so the same password, salt and vector must be given to each. The short
 * Encrypt and Decrypt use the configured values and add Base64 around the byte versions.
 */
#include "game/bridges/cryptography/AES.h"

#include <algorithm>

#include "engine/platform/crypto/Crypto.h"
#include "game/config/GameSettings.h"

namespace Quobblix::Cryptography {

namespace {

// Goes into the derived key: text stored under one count does not decrypt under another.
constexpr int ROUNDS = 1000;
// 32 bytes are 256 bits, the key length of AES-256.
constexpr size_t KEY_BYTES = 32;

struct Secrets {
  Bytes key;
  Bytes vector;
};

Secrets SecretsFor(std::string_view password, std::string_view salt, std::string_view vector) {
  // Each argument falls back on its own, so a caller may pass a password and keep the configured
  // salt and vector. The view stays valid because PASSWORD returns a reference, not a temporary
  // string.
  if (password.empty()) password = AES::PASSWORD();
  const Bytes saltData = salt.empty() ? AES::saltBytes() : Crypto::ToBytes(salt);
  const Bytes vectorData = vector.empty() ? AES::initVectorBytes() : Crypto::ToBytes(vector);
  return {Crypto::Pbkdf2Sha1(password, saltData, ROUNDS, KEY_BYTES), vectorData};
}

}  // namespace

const std::string& AES::PASSWORD() { return GameSettings::Current().aesPassword; }
const std::string& AES::SALT() { return GameSettings::Current().aesSalt; }
const std::string& AES::INITVECTOR() { return GameSettings::Current().aesVector; }
AES::Bytes AES::saltBytes() { return Crypto::ToBytes(SALT()); }
AES::Bytes AES::initVectorBytes() { return Crypto::ToBytes(INITVECTOR()); }

AES::Bytes AES::EncryptToBytes(const Bytes& plain, std::string_view password, std::string_view salt,
                               std::string_view vector) {
  const Secrets secrets = SecretsFor(password, salt, vector);
  return Crypto::AesCbcEncrypt(secrets.key, secrets.vector, plain);
}

AES::Bytes AES::EncryptToBytes(std::string_view plainText, std::string_view password, std::string_view salt,
                               std::string_view vector) {
  return EncryptToBytes(Crypto::ToBytes(plainText), password, salt, vector);
}

std::string AES::Encrypt(std::string_view plainText) { return Crypto::Base64Encode(EncryptToBytes(plainText)); }

std::string AES::Decrypt(const Bytes& cipher, std::string_view password, std::string_view salt,
                         std::string_view vector) {
  const Secrets secrets = SecretsFor(password, salt, vector);
  // Zero bytes at the end are dropped below, so plain text that ends in them does not come back
  // whole; those inside the text stay.
  std::string plain = Crypto::ToText(Crypto::AesCbcDecrypt(secrets.key, secrets.vector, cipher));
  while (!plain.empty() && plain.back() == '\0') plain.pop_back();
  return plain;
}

std::string AES::Decrypt(std::string_view base64) {
  std::string text(base64);
  // Must come before decoding, as a space is not a Base64 digit: "ab c" is read as "ab+c".
  std::replace(text.begin(), text.end(), ' ', '+');
  return Decrypt(Crypto::Base64Decode(text));
}

}  // namespace Quobblix::Cryptography
