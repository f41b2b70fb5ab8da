#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Bytes that cannot be what they claim: a key or vector of the wrong length, a cipher text whose padding does not
// check out, text that is not Base64.
struct CryptoError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace Crypto {

Bytes ToBytes(std::string_view text);
std::string ToText(const Bytes& bytes);

// SHA-512 of the bytes, written as 128 lowercase hexadecimal digits.
std::string Sha512Hex(std::string_view bytes);

// A key stretched from a password by PBKDF2 with HMAC-SHA-1.
Bytes Pbkdf2Sha1(std::string_view password, const Bytes& salt, int iterations, size_t length);

// AES in CBC mode with PKCS #7 padding. The key is 16, 24 or 32 bytes long, the vector 16.
Bytes AesCbcEncrypt(const Bytes& key, const Bytes& vector, const Bytes& plain);
Bytes AesCbcDecrypt(const Bytes& key, const Bytes& vector, const Bytes& cipher);

// The standard alphabet, with padding. Decoding takes nothing but whole groups of four.
std::string Base64Encode(const Bytes& bytes);
Bytes Base64Decode(std::string_view text);

}  // namespace Crypto
