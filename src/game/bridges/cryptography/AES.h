#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quobblix::Cryptography {

// Text encryption for the store that the maker's apps on one device share: AES-256 in CBC mode, its key stretched
// from a password by PBKDF2 (HMAC-SHA-1, 1,000 rounds), Base64 outside. The password, salt and vector are the
// game's settings; an empty argument below means the configured one. A vector that is not 16 bytes, text that is not
// Base64 and a cipher text that does not decrypt throw.
class AES {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // The configured password (50 characters), salt (50) and vector (16), read from the settings when asked.
  static const std::string& PASSWORD();
  static const std::string& SALT();
  static const std::string& INITVECTOR();
  // The UTF-8 bytes of the salt and the vector.
  static Bytes saltBytes();
  static Bytes initVectorBytes();

  static std::string Encrypt(std::string_view plainText);
  static Bytes EncryptToBytes(const Bytes& plain, std::string_view password = {}, std::string_view salt = {},
                              std::string_view vector = {});
  static Bytes EncryptToBytes(std::string_view plainText, std::string_view password = {}, std::string_view salt = {},
                              std::string_view vector = {});

  // Spaces count as plus signs: Base64 that passed through URL decoding.
  static std::string Decrypt(std::string_view base64);
  static std::string Decrypt(const Bytes& cipher, std::string_view password = {}, std::string_view salt = {},
                             std::string_view vector = {});
};

}  // namespace Quobblix::Cryptography
