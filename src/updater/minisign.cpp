/*
 * Checks a file against a minisign signature and reads the public key needed for that. Key and
 * signature arrive as base64 of a whole minisign text file, whose lines hold base64 again, so both
 * are decoded twice. Verification goes from cheap to costly: format, key id, the file's signature,
 * then the signature over the trusted comment. It succeeds only when all of them pass. libsodium
 * does the cryptography and has to be started through ready() first.
 */
#include "updater/minisign.h"

#include <sodium.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "paths/small_files.h"

namespace sevanto::updater {
namespace {

constexpr std::size_t kSignatureBytes = 64;
constexpr std::string_view kTrustedCommentPrefix = "trusted comment: ";

// The output buffer starts as long as the input, which is enough because decoding shrinks the
// text; it is then cut to the decoded length. Because `end` is requested, libsodium stops at a
// foreign character without failing, so comparing `end` with the end of the text is what rejects
// trailing garbage.
Result<std::string> decode_base64(std::string_view text, std::string_view what) {
  std::string out(text.size(), '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                        " \t\r\n", &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return fail(ErrorKind::kIntegrity, std::string(what) + " is not valid base64.");
  }
  out.resize(length);
  return out;
}

// The views point into `text`, so its owner must outlive them. Blank lines are kept, which keeps
// the positions fixed, but a final newline adds no empty line: "a\r\nb\n" gives "a" and "b".
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool ready() {
  // Runs once, on first use. sodium_init gives 0 on success, 1 when it was already started and -1
  // on failure.
  static const bool initialised = sodium_init() >= 0;
  return initialised;
}

// Hashes the file in pieces of 64 KiB, so memory use does not grow with its size.
Result<void> hash_file(const std::filesystem::path& file, unsigned char (&digest)[crypto_generichash_BYTES_MAX]) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail(ErrorKind::kDisk, "Unable to read " + file.filename().string() + ".");
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, sizeof digest);
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last read is usually short, so gcount counts, not the buffer size: a file of 70,000
    // bytes gives 65,536 and then 4,464.
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(buffer.data()),
                              static_cast<unsigned long long>(in.gcount()));
  }
  // Reaching the end of the file also ends the loop, but only a real read error sets bad().
  if (in.bad()) return fail(ErrorKind::kDisk, "Unable to read " + file.filename().string() + ".");
  crypto_generichash_final(&state, digest, sizeof digest);
  return {};
}

}  // namespace

Result<MinisignPublicKey> parse_minisign_public_key(std::string_view file_base64) {
  const Error invalid = fail(ErrorKind::kIntegrity, "the update signing key is not a minisign public key.");
  Result<std::string> file = decode_base64(file_base64, "the update signing key");
  if (!file) return invalid;
  const std::vector<std::string_view> lines = lines_of(file.value());
  if (lines.size() < 2) return invalid;
  Result<std::string> key_line = decode_base64(lines[1], "the update signing key");
  // The decoded key line is 42 bytes: a 2-byte algorithm mark, an 8-byte key id and the 32-byte
  // key, which therefore starts at offset 10.
  if (!key_line || key_line.value().size() != 2 + 8 + 32 || !key_line.value().starts_with("Ed")) return invalid;
  if (!ready()) return fail(ErrorKind::kOther, "the signature library could not start.");
  MinisignPublicKey key;
  std::memcpy(key.key_id.data(), key_line.value().data() + 2, 8);
  std::memcpy(key.key.data(), key_line.value().data() + 10, 32);
  return key;
}

// `max_file_bytes` limits only the form that signs the file's own bytes, since that one loads the
// whole file into memory.
Result<void> verify_minisign_file(const std::filesystem::path& file, std::string_view signature_base64,
                                  const MinisignPublicKey& key, std::size_t max_file_bytes) {
  if (!ready()) return fail(ErrorKind::kOther, "the signature library could not start.");
  const std::string name = file.filename().string();
  Result<std::string> signature_file = decode_base64(signature_base64, "the signature of " + name);
  if (!signature_file) return signature_file.failure();
  const std::vector<std::string_view> lines = lines_of(signature_file.value());
  const Error malformed = fail(ErrorKind::kIntegrity, "the signature of " + name + " is not a minisign signature.");
  // The four lines are an untrusted comment, the signature, the trusted comment and the global
  // signature.
  if (lines.size() < 4 || !lines[2].starts_with(kTrustedCommentPrefix)) return malformed;
  Result<std::string> signature = decode_base64(lines[1], "the signature of " + name);
  if (!signature) return signature.failure();
  Result<std::string> global_signature = decode_base64(lines[3], "the signature of " + name);
  if (!global_signature) return global_signature.failure();
  const std::string& sig = signature.value();
  // The signature line must decode to 2 + 8 + 64 = 74 bytes. Checking this first keeps the fixed
  // offsets below within range.
  if (sig.size() != 2 + 8 + kSignatureBytes || global_signature.value().size() != kSignatureBytes) return malformed;
  // "ED" means the signature covers the file's hash, "Ed" the file itself.
  const bool prehashed = sig.starts_with("ED");
  if (!prehashed && !sig.starts_with("Ed")) return malformed;
  // The id only picks out a wrong key early, with a clearer message; the signature checks below
  // decide.
  if (std::memcmp(sig.data() + 2, key.key_id.data(), 8) != 0) {
    return fail(ErrorKind::kIntegrity, name + " was signed with another key.");
  }
  const auto* signature_bytes = reinterpret_cast<const unsigned char*>(sig.data() + 10);

  bool matches = false;
  if (prehashed) {
    unsigned char digest[crypto_generichash_BYTES_MAX];
    if (Result<void> hashed = hash_file(file, digest); !hashed) return hashed;
    matches = crypto_sign_verify_detached(signature_bytes, digest, sizeof digest, key.key.data()) == 0;
  } else {
    Result<std::string> bytes = paths::read_whole_file(file, max_file_bytes);
    if (!bytes) return bytes.failure();
    matches = crypto_sign_verify_detached(signature_bytes, reinterpret_cast<const unsigned char*>(bytes.value().data()),
                                          bytes.value().size(), key.key.data()) == 0;
  }
  if (!matches) return fail(ErrorKind::kIntegrity, "the signature of " + name + " does not match it.");

  // The trusted comment is signed together with the file's signature, so it
  // cannot be swapped onto another signature or edited.
  std::string global_message(reinterpret_cast<const char*>(signature_bytes), kSignatureBytes);
  // The signed message is the 64 raw signature bytes followed by the comment without its prefix,
  // so "trusted comment: abc" adds just "abc".
  global_message += lines[2].substr(kTrustedCommentPrefix.size());
  if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(global_signature.value().data()),
                                  reinterpret_cast<const unsigned char*>(global_message.data()),
                                  global_message.size(), key.key.data()) != 0) {
    return fail(ErrorKind::kIntegrity, "the trusted comment of the signature of " + name + " does not match it.");
  }
  return {};
}

}  // namespace sevanto::updater
