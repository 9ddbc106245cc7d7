// Text files and paths; see Files.h.
#include "core/platform/text/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/platform/text/Cp1252.h"
#include "core/platform/text/ErroresSistema.h"
#include "core/platform/text/SysUtils.h"

namespace fs = std::filesystem;

std::vector<std::string> SplitTextLines(const std::string& bytes) {
  const std::string text = FileTextToUtf8(bytes);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.push_back(text.substr(start, stop - start));
    start = next;
  }
  return lines;
}

namespace {

// What a path names when it is not a regular file, as the refusal says it.
std::string QueNoEsFichero(mode_t mode) {
  if (S_ISDIR(mode)) return "es una carpeta, no un fichero";
  if (S_ISFIFO(mode)) return "es una tubería con nombre (FIFO), no un fichero";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "es un dispositivo, no un fichero";
  if (S_ISSOCK(mode)) return "es un socket, no un fichero";
  return "no es un fichero normal";
}

std::string MegasDe(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMega = std::uintmax_t{1} << 20;
  return std::to_string((bytes + kMega - 1) / kMega) + " MB";
}

// Closes the descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads up to `limit` bytes and one more, to tell a file that goes past the limit; false on a
// read error (errno set).
bool ReadUpTo(int fd, std::uintmax_t limit, std::string& bytes) {
  char buffer[1 << 16];
  while (bytes.size() <= limit) {
    const std::uintmax_t wanted = std::min<std::uintmax_t>(sizeof buffer, limit + 1 - bytes.size());
    const ssize_t n = ::read(fd, buffer, static_cast<size_t>(wanted));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error, std::uintmax_t limit) {
  bytes.clear();
  const auto falla = [&](const std::string& motivo) {
    if (error != nullptr) *error = "No se pudo abrir el fichero " + path + ": " + motivo;
    bytes.clear();
    return false;
  };
  // A look before the open: a folder, a pipe or a device is not even opened.
  struct stat antes {};
  if (::stat(path.c_str(), &antes) != 0) return falla(TextoErrorSistema(errno));
  if (!S_ISREG(antes.st_mode)) return falla(QueNoEsFichero(antes.st_mode));
  // Without waiting: whatever was put at the path since the look is looked at again once open.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return falla(TextoErrorSistema(errno));
  struct stat abierto {};
  if (::fstat(fd.get(), &abierto) != 0) return falla(TextoErrorSistema(errno));
  if (!S_ISREG(abierto.st_mode)) return falla(QueNoEsFichero(abierto.st_mode));
  const std::uintmax_t tamano = static_cast<std::uintmax_t>(abierto.st_size);
  const std::string demasiado = ", más de los " + MegasDe(limit) + " que puede ocupar un proyecto";
  if (tamano > limit) return falla("ocupa " + MegasDe(tamano) + demasiado);
  bytes.reserve(static_cast<size_t>(tamano));
  errno = 0;
  if (!ReadUpTo(fd.get(), limit, bytes)) {
    const int numero = errno;
    bytes.clear();
    if (error != nullptr) *error = "No se pudo leer el fichero " + path + ": " + TextoErrorSistema(numero);
    return false;
  }
  // A file still growing (one being copied) is read no further than the limit.
  if (bytes.size() > limit) return falla("ha crecido mientras se leía" + demasiado);
  return true;
}

bool ReadFileStart(const std::string& path, size_t count, std::string& bytes) {
  bytes.clear();
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
  struct stat datos {};
  if (fd.get() < 0 || ::fstat(fd.get(), &datos) != 0 || !S_ISREG(datos.st_mode)) return false;
  if (count == 0) return true;
  if (!ReadUpTo(fd.get(), count - 1, bytes)) {
    bytes.clear();
    return false;
  }
  return true;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string* error) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  lines = SplitTextLines(bytes);
  return true;
}

namespace {

// The mark of the program's temporary files: "." + the target's own name + ".talvo-" + six
// letters or digits (the "XXXXXX" of mkstemp). The leading dot hides the file from listings and
// open dialogs; the whole name is one no person gives a copy, so a clean-up that goes by it never
// takes a certifier's "casa.txt.tmp-backup" or "casa.txt.bak".
constexpr std::string_view kTemporaryMark = ".talvo-";
constexpr size_t kTemporaryLetters = 6;

std::string TemporaryPattern(const std::string& path) {
  const fs::path target(path);
  const std::string name = "." + target.filename().string() + std::string(kTemporaryMark) + "XXXXXX";
  return target.has_parent_path() ? (target.parent_path() / name).string() : name;
}

}  // namespace

AtomicTextFile::~AtomicTextFile() { Abandon(); }

bool AtomicTextFile::Open(const std::string& path) {
  Abandon();
  path_ = path;
  failed_ = false;
  error_.clear();
  std::string pattern = TemporaryPattern(path);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    failed_ = true;
    error_ = "No se pudo crear el fichero " + path + ": " + TextoErrorSistema(errno);
    return false;
  }
  fchmod(fd, 0644);
  // Marks the file as a live write's (the lock goes with the process), so that a clean-up of
  // stale temporary files leaves it alone.
  flock(fd, LOCK_EX | LOCK_NB);
  temporary_ = name.data();
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    ::close(fd);
    failed_ = true;
    error_ = "No se pudo crear el fichero " + path;
    Abandon();
    return false;
  }
  return true;
}

void AtomicTextFile::WriteRaw(const std::string& bytes) {
  if (file_ == nullptr || failed_) {
    failed_ = true;
    return;
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    failed_ = true;
    error_ = "No se pudo escribir el fichero " + path_ + ": " + TextoErrorSistema(errno);
  }
}

void AtomicTextFile::WriteLine(const std::string& text) { WriteRaw(Utf8ToCp1252(text) + "\r\n"); }

bool AtomicTextFile::Commit() {
  if (file_ == nullptr) {
    if (error_.empty()) error_ = "No se pudo escribir el fichero " + path_;
    return false;
  }
  if (!failed_ && (std::fflush(file_) != 0 || fsync(fileno(file_)) != 0)) {
    failed_ = true;
    error_ = "No se pudo escribir el fichero " + path_ + ": " + TextoErrorSistema(errno);
  }
  const int closed = std::fclose(file_);
  file_ = nullptr;
  if (closed != 0 && !failed_) {
    failed_ = true;
    error_ = "No se pudo escribir el fichero " + path_ + ": " + TextoErrorSistema(errno);
  }
  if (failed_) {
    Abandon();
    return false;
  }
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    failed_ = true;
    error_ = "No se pudo guardar el fichero " + path_ + ": " + TextoErrorSistema(errno);
    Abandon();
    return false;
  }
  temporary_.clear();
  return true;
}

void AtomicTextFile::Abandon() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty()) {
    std::remove(temporary_.c_str());
    temporary_.clear();
  }
}

namespace {

// Whether `name` is the mark of a temporary file of `target` (see TemporaryPattern).
bool IsTemporaryOf(const std::string& name, const std::string& target) {
  if (name.size() != 1 + target.size() + kTemporaryMark.size() + kTemporaryLetters) return false;
  if (name[0] != '.' || name.compare(1, target.size(), target) != 0 ||
      name.compare(1 + target.size(), kTemporaryMark.size(), kTemporaryMark) != 0)
    return false;
  for (size_t i = name.size() - kTemporaryLetters; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (!std::isalnum(c)) return false;
  }
  return true;
}

// Whether the file is a leftover of this user's writes: a regular file (not a link) that the
// user owns and that no writer holds (its lock can be taken).
bool IsStaleTemporary(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat datos {};
  if (::fstat(fd, &datos) != 0 || !S_ISREG(datos.st_mode) || datos.st_uid != ::geteuid()) {
    ::close(fd);
    return false;
  }
  const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);  // releases the lock taken here
  return free;
}

}  // namespace

int RemoveStaleTemporaries(const std::string& path) {
  const fs::path target(path);
  const std::string name = target.filename().string();
  if (name.empty()) return 0;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  std::vector<std::string> stale;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string candidate = it->path().filename().string();
    if (!IsTemporaryOf(candidate, name) || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    if (IsStaleTemporary(it->path().string())) stale.push_back(it->path().string());
  }
  int removed = 0;
  for (const std::string& file : stale)
    if (fs::remove(file, ec)) ++removed;
  return removed;
}

std::string BytesFingerprint(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return std::to_string(bytes.size()) + ":" + std::to_string(hash);
}

std::string FileFingerprint(const std::string& path) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return "";
  return BytesFingerprint(bytes);
}

namespace {

std::string FindPart(const fs::path& folder, const std::string& part) {
  std::error_code ec;
  if (fs::exists(folder / part, ec)) return part;
  const std::string wanted = UpperCase(part);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (UpperCase(name) == wanted) return name;
  }
  return part;
}

}  // namespace

std::string NativePath(const std::string& folder, const std::string& relative) {
  fs::path result = folder.empty() ? fs::path(".") : fs::path(folder);
  std::string part;
  auto flush = [&]() {
    if (part.empty() || part == ".") {
      part.clear();
      return;
    }
    result /= FindPart(result, part);
    part.clear();
  };
  for (char c : relative) {
    if (c == '\\' || c == '/') {
      flush();
    } else {
      part.push_back(c);
    }
  }
  flush();
  return result.string();
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool ForceDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

bool DeleteFile(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  return !fs::exists(path, ec);
}
