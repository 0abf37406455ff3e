// What the engine's tests share: model files of any size without writing
// their bytes (sparse), a small catalogue whose digests match files the
// tests write, and an in-memory SystemProbe.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "quorvel/file_digest.h"
#include "quorvel/model_catalogue.h"
#include "quorvel/system_probe.h"

namespace sevanto::quorvel::testing {

// A sparse file of `size` bytes beginning with `magic` (the ggml magic by
// default); the folders are created.
inline void write_model_file(const std::filesystem::path& path, std::uint64_t size, std::string magic = "lmgg") {
  std::filesystem::create_directories(path.parent_path());
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << magic.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(size, magic.size())));
  }
  if (::truncate(path.c_str(), static_cast<off_t>(size)) != 0) throw std::runtime_error("truncate " + path.string());
}

inline void write_text(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// The bytes of a small real model file: the magic, then `size` - 4 bytes of
// a pattern seeded by `seed`, so two seeds give two digests.
inline std::string model_bytes(std::size_t size, char seed) {
  std::string bytes = "lmgg";
  for (std::size_t i = 4; i < size; ++i) bytes += static_cast<char>(seed + static_cast<char>(i % 61));
  return bytes;
}

constexpr std::uint64_t kTestModelSize = 64 * 1024;

// Three models of 64 KiB nominal size whose digests are those of
// model_bytes(kTestModelSize, 'a' / 'b' / 'c').
inline ModelCatalogue test_catalogue() {
  const auto spec = [](const char* id, const char* label, char seed) {
    ModelSpec model;
    model.id = id;
    model.label = label;
    model.use_case = std::string(label) + " use";
    model.speed = "Fast";
    model.quality = "Good";
    model.size_label = "~64 KB";
    model.size_bytes = kTestModelSize;
    model.notes = std::string(label) + " notes";
    model.sha256 = sha256_hex(model_bytes(kTestModelSize, seed));
    model.exact_size_bytes = kTestModelSize;
    return model;
  };
  return ModelCatalogue({spec("tiny", "Tiny", 'a'), spec("base", "Base", 'b'), spec("small", "Small", 'c')});
}

// A SystemProbe answering what the test set, counting the adapter probes.
class FakeSystemProbe final : public SystemProbe {
 public:
  std::string cpu_brand() override {
    std::lock_guard lock(mutex_);
    return brand;
  }
  std::optional<std::uint64_t> total_memory_bytes() override {
    std::lock_guard lock(mutex_);
    return memory;
  }
  std::vector<GpuInfo> graphics_adapters(const CancellationToken&) override {
    std::lock_guard lock(mutex_);
    ++adapter_probes_;
    return adapters_;
  }
  std::string system_build() override {
    std::lock_guard lock(mutex_);
    return build;
  }
  std::optional<unsigned> logical_processors() override {
    std::lock_guard lock(mutex_);
    return cores;
  }

  void set_adapters(std::vector<GpuInfo> list) {
    std::lock_guard lock(mutex_);
    adapters_ = std::move(list);
  }
  int probes() {
    std::lock_guard lock(mutex_);
    return adapter_probes_;
  }

  std::string brand = "Test CPU";
  std::optional<std::uint64_t> memory = std::uint64_t{16} << 30;
  std::string build = "debian 12 6.1.0";
  std::optional<unsigned> cores = 8u;

 private:
  std::mutex mutex_;
  std::vector<GpuInfo> adapters_;
  int adapter_probes_ = 0;
};

}  // namespace sevanto::quorvel::testing
