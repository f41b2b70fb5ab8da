/*
 * Checks the encryption of stored texts and the Base64 that carries it. The tests encrypt and
 * decrypt with the game's own settings, compare key and cipher text with the openssl tool, and
 * then try vectors, passwords and texts that must be refused. The comparison guards the format: a
 * change to the key derivation, the padding or the encoding would make existing data unreadable
 * even if reading back still worked.
 */
#include "game/bridges/cryptography/AES.h"

#include "engine/base/documents/Node.h"
#include "engine/platform/crypto/Crypto.h"
#include "game/config/GameSettings.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace {

using Quobblix::Cryptography::AES;
using AESTest = EngineTest;

std::string Hex(const Bytes& bytes) {
  std::string text;
  // Two digits for each byte, so 10 gives "0a". Without the leading zero the key passed to openssl
  // would be too short.
  for (const auto byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

TEST_F(AESTest, TextComesBackAsItWent) {
  // The third text fills one 16-byte block exactly, so padding adds a whole second block. The
  // fourth has characters of several bytes.
  const std::string texts[] = {"", "a", "exactly sixteen.", "Grüße, 猫 und 🐱!", std::string(1000, 'x')};
  for (const std::string& text : texts) {
    const std::string cipher = AES::Encrypt(text);
    EXPECT_NE(cipher, text);
    EXPECT_EQ(AES::Decrypt(cipher), text) << text;
  }
}

TEST_F(AESTest, SpacesReadAsThePlusSignsThatAWebAddressTurnedThemInto) {
  std::string cipher;
  // Tries texts until a cipher text contains a plus sign, since otherwise the replacement below
  // would change nothing and the test would prove nothing.
  for (int i = 0; cipher.find('+') == std::string::npos; ++i) cipher = AES::Encrypt("key " + std::to_string(i));
  const std::string plain = AES::Decrypt(cipher);
  std::replace(cipher.begin(), cipher.end(), '+', ' ');
  EXPECT_EQ(AES::Decrypt(cipher), plain);
}

// The maker's other apps read what this stores, so it must be the standard cipher, byte for byte.
TEST_F(AESTest, MatchesTheCommandLineTool) {
  const GameSettings& settings = GameSettings::Current();
  Process kdf({"openssl", "kdf", "-keylen", "32", "-kdfopt", "digest:SHA1", "-kdfopt", "pass:" + settings.aesPassword,
               "-kdfopt", "salt:" + settings.aesSalt, "-kdfopt", "iter:1000", "PBKDF2"});
  // A missing or older tool skips the test, as it says nothing about the game's cipher.
  if (kdf.Wait() != 0) GTEST_SKIP() << "no openssl here: " << kdf.Output();
  std::string key = kdf.Output();
  // The tool prints pairs of capital digits with colons between them, so "0A:FF" becomes "0aff",
  // the form that Hex gives.
  std::erase_if(key, [](char c) { return c == ':' || c == '\n'; });
  std::transform(key.begin(), key.end(), key.begin(), [](char c) { return std::tolower(c); });
  EXPECT_EQ(key, Hex(Crypto::Pbkdf2Sha1(settings.aesPassword, Crypto::ToBytes(settings.aesSalt), 1000, 32)));

  const auto plainFile = dataFolder.Path() / "plain";
  FileSystem().Write(plainFile, "Derivozo remembers 42 coins");
  // -K passes the derived key itself, so openssl adds no salt header to its output, and -A keeps
  // the Base64 on one line.
  Process cipher({"openssl", "enc", "-aes-256-cbc", "-base64", "-A", "-K", key, "-iv",
                  Hex(Crypto::ToBytes(settings.aesVector)), "-in", plainFile.string()});
  ASSERT_EQ(cipher.Wait(), 0) << cipher.Output();
  std::string printed = cipher.Output();
  if (printed.ends_with('\n')) printed.pop_back();
  EXPECT_EQ(printed, AES::Encrypt("Derivozo remembers 42 coins"));
}

TEST_F(AESTest, RefusesWhatItCannotUseRatherThanReadingPastIt) {
  // A vector must be exactly one block of 16 bytes. This one is too short, and the one below has
  // 17.
  EXPECT_THROW(AES::EncryptToBytes("text", "", "", "short"), CryptoError);
  EXPECT_THROW(AES::Decrypt(AES::EncryptToBytes("text"), "", "", "seventeen bytes!!"), CryptoError);
  EXPECT_THROW(AES::Decrypt(AES::EncryptToBytes("text"), "another password"), CryptoError);
  // In turn: a length that is no multiple of four, padding in the middle, too much padding,
  // characters outside the alphabet, and more text after the padding.
  for (const char* bad : {"abc", "ab=c", "a===", "@@@@", "YQ==YQ=="})
    EXPECT_THROW(AES::Decrypt(bad), CryptoError) << bad;
  // Another app's password, salt and vector: readable with the same three, and only with them.
  const auto cipher = AES::EncryptToBytes("shared", "their password", "their salt", "their vector 16b");
  EXPECT_EQ(AES::Decrypt(cipher, "their password", "their salt", "their vector 16b"), "shared");

  GameSettings settings;
  settings.aesPassword = settings.aesSalt = "set";
  settings.aesVector = "sixteen bytes!!!";
  EXPECT_NO_THROW(settings.OnLoaded());
  // One byte short: a vector of the wrong length is refused as soon as the settings load, before
  // anything is encrypted.
  settings.aesVector = "fifteen bytes!!";
  EXPECT_THROW(settings.OnLoaded(), BadContent);
}

TEST(Base64Test, KnownTexts) {
  // One, two and three bytes cover both paddings and none. The last pair needs the slash, which
  // plain letters seldom produce.
  const std::pair<const char*, const char*> cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                                                       {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe", "//4="}};
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(Crypto::Base64Encode(Crypto::ToBytes(plain)), text);
    EXPECT_EQ(Crypto::ToText(Crypto::Base64Decode(text)), plain);
  }
}

}  // namespace
