// Real minisign keys and signatures for the updater's tests, made by the
// `minisign` program at test time.
#pragma once

#include <sodium.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sevanto::updater::testing {

inline std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline std::string base64(const std::string& bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating zero
  return out;
}

struct SigningKey {
  std::filesystem::path secret_key;
  std::string public_key_base64;  // base64 of the whole public-key file, as the configuration holds it
};

// A new key pair without a password in `folder`/<name>.{key,pub}.
inline SigningKey make_signing_key(const std::filesystem::path& folder, const std::string& name) {
  const auto secret = folder / (name + ".key");
  const auto public_file = folder / (name + ".pub");
  const std::string command = "minisign -G -W -f -p '" + public_file.string() + "' -s '" + secret.string() +
                              "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  return {secret, base64(read_bytes(public_file))};
}

// The base64 text of the signature file of `file`, prehashed ("ED") unless
// `legacy` ("Ed").
inline std::string sign_file(const SigningKey& key, const std::filesystem::path& file, bool legacy,
                             const std::string& trusted_comment = "timestamp:1 file:update") {
  const auto signature = std::filesystem::path(file.string() + ".minisig");
  const std::string command = "minisign -S " + std::string(legacy ? "-l " : "") + "-s '" + key.secret_key.string() +
                              "' -t '" + trusted_comment + "' -x '" + signature.string() + "' -m '" + file.string() +
                              "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  return base64(read_bytes(signature));
}

}  // namespace sevanto::updater::testing
