#include "game/bridges/cryptography/AES.h"

#include <algorithm>

#include "engine/platform/crypto/Crypto.h"
#include "game/config/GameSettings.h"

namespace Quobblix::Cryptography {

namespace {

constexpr int ROUNDS = 1000;
constexpr size_t KEY_BYTES = 32;

struct Secrets {
  Bytes key;
  Bytes vector;
};

Secrets SecretsFor(std::string_view password, std::string_view salt, std::string_view vector) {
  const GameSettings& settings = GameSettings::Current();
  if (password.empty()) password = settings.aesPassword;
  if (salt.empty()) salt = settings.aesSalt;
  if (vector.empty()) vector = settings.aesVector;
  return {Crypto::Pbkdf2Sha1(password, Crypto::ToBytes(salt), ROUNDS, KEY_BYTES), Crypto::ToBytes(vector)};
}

}  // namespace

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
  std::string plain = Crypto::ToText(Crypto::AesCbcDecrypt(secrets.key, secrets.vector, cipher));
  while (!plain.empty() && plain.back() == '\0') plain.pop_back();
  return plain;
}

std::string AES::Decrypt(std::string_view base64) {
  std::string text(base64);
  std::replace(text.begin(), text.end(), ' ', '+');
  return Decrypt(Crypto::Base64Decode(text));
}

}  // namespace Quobblix::Cryptography
