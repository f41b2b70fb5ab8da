/*
 * Wraps OpenSSL's AES in CBC mode, SHA-512 and PBKDF2, and adds a Base64 coder of its own.
 * Encryption and decryption share Run, which has CipherFor check the sizes of key and vector
 * before anything starts. Failures reported by OpenSSL and malformed Base64 both surface as
 * CryptoError. Nothing is kept between calls.
 */
#include "engine/platform/crypto/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

namespace Crypto {

namespace {

// OpenSSL gets key and vector as bare pointers and reads as many bytes as the cipher calls for, so
// their sizes must be checked first.
const EVP_CIPHER* CipherFor(const Bytes& key, const Bytes& vector) {
  if (vector.size() != 16) throw CryptoError(fmt::format("an AES vector is 16 bytes, not {}", vector.size()));
  switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
  }
  throw CryptoError(fmt::format("an AES key is 16, 24 or 32 bytes, not {}", key.size()));
}

Bytes Run(bool encrypt, const Bytes& key, const Bytes& vector, const Bytes& input) {
  const EVP_CIPHER* cipher = CipherFor(key, vector);
  // The context is freed on every way out, also when a throw below leaves the function.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), vector.data(), encrypt ? 1 : 0) != 1)
    throw CryptoError("the cipher could not start");
  // Padding adds 1 to 16 bytes, so one spare block is enough: 15 bytes encrypt to 16, and 16 bytes
  // to 32.
  Bytes output(input.size() + 16);
  int written = 0, last = 0;
  // The final call writes behind what the update wrote. When decrypting, it also checks the
  // padding, which is where a wrong key usually shows.
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
    throw CryptoError(encrypt ? "the cipher failed" : "the cipher text is damaged or was made with another key");
  output.resize(static_cast<size_t>(written + last));
  return output;
}

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c) {
  const size_t at = ALPHABET.find(c);
  // '=' is not in the alphabet either, so padding in a wrong place gives -1 and is refused by
  // Base64Decode.
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string Sha512Hex(std::string_view bytes) {
  // Has room for the largest digest OpenSSL makes. `length` then says how much is filled: 64 bytes
  // here, so 128 hex digits.
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha512(), nullptr) != 1)
    throw CryptoError("the digest could not be made");
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

Bytes Pbkdf2Sha1(std::string_view password, const Bytes& salt, int iterations, size_t length) {
  Bytes key(length);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha1(), static_cast<int>(length), key.data()) != 1)
    throw CryptoError("the key could not be derived");
  return key;
}

Bytes AesCbcEncrypt(const Bytes& key, const Bytes& vector, const Bytes& plain) { return Run(true, key, vector, plain); }
Bytes AesCbcDecrypt(const Bytes& key, const Bytes& vector, const Bytes& cipher) {
  return Run(false, key, vector, cipher);
}

std::string Base64Encode(const Bytes& bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    // Packs up to three bytes into 24 bits, with zeros for those that are lacking. "M" alone gives
    // 0x4D0000, whose first two sextets, 19 and 16, are written "TQ" and followed by "==".
    const unsigned group = bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
    text += ALPHABET[group >> 18 & 63];
    text += ALPHABET[group >> 12 & 63];
    text += left > 1 ? ALPHABET[group >> 6 & 63] : '=';
    text += left > 2 ? ALPHABET[group & 63] : '=';
  }
  return text;
}

Bytes Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) throw CryptoError("Base64 text comes in groups of four characters");
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Only the last group may be padded, by one or two characters.
    const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
    // A single '=' must be the fourth character; "TQ=x" has it third.
    if (padding == 1 && text[i + 2] == '=') throw CryptoError("Base64 padding stands only at the end");
    std::array<int, 4> sextets{};
    for (int k = 0; k < 4 - padding; ++k) {
      sextets[k] = Sextet(text[i + k]);
      if (sextets[k] < 0) throw CryptoError("Base64 text holds a character outside its alphabet");
    }
    // Padded places stay 0, so "TQ==" gives 0x4D0000 again, and only its top byte is kept.
    const unsigned group = sextets[0] << 18 | sextets[1] << 12 | sextets[2] << 6 | sextets[3];
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}

}  // namespace Crypto
