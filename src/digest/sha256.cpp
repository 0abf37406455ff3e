/*
 * Keeps a libcrypto digest context behind a pointer: update() feeds it, and finish_hex() reads the
 * digest out and starts the context again. Copying duplicates the running state, while moving
 * hands the pointer over and leaves the source empty until update() or finish_hex() gives it a new
 * context.
 */
#include "digest/sha256.h"

#include <openssl/evp.h>

#include <new>

namespace sevanto::digest {

struct Sha256::Context {
  Context() : ctx(EVP_MD_CTX_new()) {
    if (ctx == nullptr || EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) != 1) {
      // The destructor does not run when a constructor throws, so the context is freed here;
      // EVP_MD_CTX_free accepts null.
      EVP_MD_CTX_free(ctx);
      throw std::bad_alloc();
    }
  }
  Context(const Context& other) : ctx(EVP_MD_CTX_new()) {
    if (ctx == nullptr || EVP_MD_CTX_copy_ex(ctx, other.ctx) != 1) {
      EVP_MD_CTX_free(ctx);
      throw std::bad_alloc();
    }
  }
  Context& operator=(const Context&) = delete;
  ~Context() { EVP_MD_CTX_free(ctx); }

  EVP_MD_CTX* ctx;
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {}
Sha256::~Sha256() = default;
Sha256::Sha256(const Sha256& other) : context_(std::make_unique<Context>(*other.context_)) {}
Sha256& Sha256::operator=(const Sha256& other) {
  // The copy is complete before the old context is released, so a throw leaves this hasher as it
  // was.
  if (this != &other) context_ = std::make_unique<Context>(*other.context_);
  return *this;
}
Sha256::Sha256(Sha256&& other) noexcept = default;
Sha256& Sha256::operator=(Sha256&& other) noexcept = default;

void Sha256::update(std::string_view bytes) {
  // A moved-from hasher is given a fresh state rather than crashing.
  if (!context_) context_ = std::make_unique<Context>();
  // Only a broken libcrypto fails here; the digest then mismatches.
  EVP_DigestUpdate(context_->ctx, bytes.data(), bytes.size());
}

std::string Sha256::finish_hex() {
  if (!context_) context_ = std::make_unique<Context>();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context_->ctx, digest, &length);
  // A finalized context takes no more data until it is initialized again.
  EVP_DigestInit_ex(context_->ctx, EVP_sha256(), nullptr);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0xA7 gives "a" (10), then "7".
    text.push_back(kDigits[digest[i] >> 4]);
    text.push_back(kDigits[digest[i] & 0x0F]);
  }
  return text;
}

std::string Sha256::hex_of(std::string_view bytes) {
  Sha256 hasher;
  hasher.update(bytes);
  return hasher.finish_hex();
}

}  // namespace sevanto::digest
