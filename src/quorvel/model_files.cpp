/*
 * Builds the names under which model files are stored, searches the engine data roots for them and
 * decides whether a file is usable. The lookups are layered: raw_model_paths_for_id probes two
 * folders in each root, and model_paths_for_id passes the hits through validate_model_file, which
 * looks at metadata before check_magic opens the file. The name, stem and extension helpers work
 * on the path's text alone, and model_id_from_file_stem undoes the naming. No state is kept
 * between calls.
 */
#include "quorvel/model_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "paths/text.h"
#include "quorvel/engine_roots.h"
#include "quorvel/size_text.h"

namespace sevanto::quorvel {
namespace {

constexpr unsigned char kGgmlMagic[4] = {'l', 'm', 'g', 'g'};

bool path_exists(const std::filesystem::path& path) {
  struct stat metadata {};
  // stat follows links, so a dangling link counts as absent, and so does a path whose metadata
  // cannot be read.
  return ::stat(path.c_str(), &metadata) == 0;
}

// Reads the first four bytes; the file is closed on every path.
Result<void> check_magic(const std::filesystem::path& path) {
  // O_NONBLOCK keeps the open from hanging if a named pipe has taken the file's place since the
  // caller's stat.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno_error("Unable to inspect downloaded model", errno);
  unsigned char header[4];
  std::size_t got = 0;
  // A read may return fewer bytes than asked for, so the loop gathers them until all four are
  // there; a read interrupted by a signal is simply repeated.
  while (got < sizeof header) {
    const ssize_t n = ::read(fd, header + got, sizeof header - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // close may overwrite errno, so the read's error is saved first.
      const int error = errno;
      ::close(fd);
      return errno_error("Unable to read model header", error);
    }
    if (n == 0) {
      ::close(fd);
      return fail(ErrorKind::kIntegrity, "Unable to read model header: the file ends before its first 4 bytes.");
    }
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  for (std::size_t i = 0; i < sizeof header; ++i) {
    if (header[i] != kGgmlMagic[i]) {
      return fail(ErrorKind::kIntegrity, paths::path_to_text(path) + " is not a recognized Sevanto local model file.");
    }
  }
  return {};
}

}  // namespace

std::string model_file_name(std::string_view id) { return "ggml-" + std::string(id) + ".bin"; }

std::vector<std::filesystem::path> raw_model_paths_for_id(std::string_view id) {
  const std::string name = model_file_name(id);
  std::vector<std::filesystem::path> found;
  for (const std::filesystem::path& root : quorvel_roots()) {
    for (const std::filesystem::path& candidate : {root / "models" / name, root / "whisper.cpp" / "models" / name}) {
      if (path_exists(candidate)) found.push_back(candidate);
    }
  }
  return found;
}

std::vector<std::filesystem::path> model_paths_for_id(const ModelCatalogue& catalogue, std::string_view id) {
  std::vector<std::filesystem::path> valid;
  // An unknown id ends here, before any root is searched.
  if (catalogue.model_spec(id) == nullptr) return valid;
  for (std::filesystem::path& path : raw_model_paths_for_id(id)) {
    if (validate_model_file(catalogue, id, path)) valid.push_back(std::move(path));
  }
  return valid;
}

Result<void> validate_model_file(const ModelCatalogue& catalogue, std::string_view id,
                                 const std::filesystem::path& path) {
  const ModelSpec* spec = catalogue.model_spec(id);
  if (spec == nullptr) return unsupported_model(id);
  struct stat metadata {};
  if (::stat(path.c_str(), &metadata) != 0) return errno_error("Unable to inspect downloaded model", errno);
  if (!S_ISREG(metadata.st_mode)) {
    return fail(ErrorKind::kInvalidArgument, "Quorvel model path must point to a .bin file.");
  }
  const std::uint64_t size = static_cast<std::uint64_t>(metadata.st_size);
  const std::uint64_t minimum = minimum_model_size(*spec);
  if (size < minimum) {
    return fail(ErrorKind::kIntegrity, spec->label + " model file looks incomplete. Expected at least " +
                                           size_text(minimum) + ", got " + size_text(size) + ".");
  }
  return check_magic(path);
}

std::optional<std::string> file_name_of(const std::filesystem::path& path) {
  // The view borrows the path's own storage and is copied only on return. For "models/a.bin//" the
  // loop drops both end slashes and "a.bin" remains; "/" keeps its single slash, which leaves an
  // empty name and so no result.
  std::string_view text = path.native();
  while (text.size() > 1 && text.back() == '/') text.remove_suffix(1);
  const std::size_t slash = text.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? text : text.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  return std::string(name);
}

std::optional<std::string> file_stem_of(const std::filesystem::path& path) {
  std::optional<std::string> name = file_name_of(path);
  if (!name) return std::nullopt;
  const std::size_t dot = name->rfind('.');
  // Only the last dot splits the name: "ggml-small.en.bin" gives "ggml-small.en".
  if (dot == std::string::npos || dot == 0) return name;
  return name->substr(0, dot);
}

std::optional<std::string> file_extension_of(const std::filesystem::path& path) {
  std::optional<std::string> name = file_name_of(path);
  if (!name) return std::nullopt;
  const std::size_t dot = name->rfind('.');
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  // For "a." the dot is at 1 and substr(2) starts exactly at the end, which is allowed and gives
  // an empty extension rather than none.
  return name->substr(dot + 1);
}

std::string model_id_from_file_stem(std::string_view stem) {
  std::string text = paths::path_to_text(std::filesystem::path(std::string(stem)));
  if (text.size() > 4 && text.starts_with("ggml-")) text.erase(0, 5);
  return text;
}

}  // namespace sevanto::quorvel
