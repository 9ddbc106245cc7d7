// Text files and paths; see Files.h.
#include "core/platform/text/Files.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "core/platform/Dialogs.h"
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/ErroresSistema.h"
#include "core/platform/text/Fnv.h"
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

bool FileBehindLinks(const std::string& path, std::string& target, int* error) {
  // As many links as the system itself follows in one path.
  constexpr int kMaxLinks = 40;
  target = path;
  for (int followed = 0; followed <= kMaxLinks; ++followed) {
    struct stat datos {};
    if (::lstat(target.c_str(), &datos) != 0 || !S_ISLNK(datos.st_mode)) return true;
    std::error_code ec;
    fs::path next = fs::read_symlink(target, ec);
    if (ec) {
      if (error != nullptr) *error = ec.value();
      return false;
    }
    if (next.is_relative()) next = fs::path(target).parent_path() / next;
    target = next.string();
  }
  if (error != nullptr) *error = ELOOP;
  return false;
}

std::string FileBehindLinks(const std::string& path) {
  std::string target;
  return FileBehindLinks(path, target) ? target : path;
}

namespace {

// A path reached through links as a message shows it: without the "folder/.." a relative link
// leaves in it.
std::string Plainly(const std::string& path) {
  std::error_code ec;
  const fs::path plain = fs::weakly_canonical(path, ec);
  return ec ? path : plain.string();
}

// The file `path` names as a message shows it: `target` (the file behind `path`'s links), written
// plainly, or `path` alone when it is no link.
std::string Shown(const std::string& path, const std::string& target) {
  if (target.empty() || target == path) return path;
  return path + " (enlace a " + Plainly(target) + ")";
}

}  // namespace

std::string NamedWithLink(const std::string& path) { return Shown(path, FileBehindLinks(path)); }

namespace {

WriteStepHook g_writeStepHook = nullptr;

// The errno value a test's hook gives the step, 0 for none.
int StepFault(WriteStep step, const std::string& target) {
  return g_writeStepHook == nullptr ? 0 : g_writeStepHook(step, target);
}

// The mark of the program's temporary files: "." + the target's own name + ".talvo-" + six
// letters or digits (the "XXXXXX" of mkstemp). The leading dot hides the file from listings and
// open dialogs; the whole name is one no person gives a copy, so a clean-up that goes by it never
// takes a certifier's "casa.txt.tmp-backup" or "casa.txt.bak". A name too long for that gets the
// short form: "." + its first bytes + "." + 16 hexadecimal digits of its hash + ".talvo~" + six
// letters or digits, whose "~" keeps it apart from the long form of any other name.
constexpr std::string_view kTemporaryMark = ".talvo-";
constexpr std::string_view kShortTemporaryMark = ".talvo~";
constexpr size_t kTemporaryLetters = 6;
constexpr size_t kHashDigits = 16;

fs::path FolderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The longest name the folder takes (255 bytes on the usual file systems).
size_t NameMax(const fs::path& folder) {
  const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return most > 0 ? static_cast<size_t>(most) : 255;
}

// The name of a temporary file of `name` up to its six letters.
std::string TemporaryStem(const std::string& name, size_t nameMax) {
  if (1 + name.size() + kTemporaryMark.size() + kTemporaryLetters <= nameMax)
    return "." + name + std::string(kTemporaryMark);
  const size_t fixed = 2 + kHashDigits + kShortTemporaryMark.size() + kTemporaryLetters;
  size_t kept = nameMax > fixed ? std::min(name.size(), nameMax - fixed) : 0;
  // Not in the middle of a UTF-8 letter: the hidden name stays readable text.
  while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
  return "." + name.substr(0, kept) + "." + HexDigits(Fnv1a(name)) + std::string(kShortTemporaryMark);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `path` still names the file open as `fd`.
bool StillNames(int fd, const std::string& path) {
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(open, named);
}

// Whether the process holds the capability (as the administrator usually does).
bool HasCapability(int capability) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return ::geteuid() == 0;
  return (data[capability / 32].effective & (1u << (capability % 32))) != 0;
}

// The name the system gives the user `uid`, or "número <uid>" when it gives none.
std::string UserName(uid_t uid) {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr && found->pw_name[0] != '\0')
    return LenientUtf8(found->pw_name);
  return "número " + std::to_string(uid);
}

// Why the file at `target` (a path that is not a link) is not replaced: see Files.h.
Refusal RefusalAt(const std::string& target, std::string& reason) {
  struct stat file {};
  // Nothing there yet: a new file. Any other failure to look is the creation's to report.
  if (::lstat(target.c_str(), &file) != 0) return Refusal::None;
  if (!S_ISREG(file.st_mode)) {
    reason = QueNoEsFichero(file.st_mode);
    return Refusal::NotAFile;
  }
  const uid_t user = ::geteuid();
  // No write bit at all keeps out even the administrator, whom the system lets write anything.
  if ((file.st_mode & 0222) == 0 ||
      (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)) {
    // Another user's file: its rights are that user's to change (or the administrator's), not this
    // user's, who is told whose it is rather than to remove a protection they cannot remove.
    if (file.st_uid != user && !HasCapability(CAP_FOWNER)) {
      reason =
          "es de otro usuario (" + UserName(file.st_uid) + "), y usted no tiene permiso para escribir en él";
      return Refusal::OthersFile;
    }
    reason = "es de solo lectura";
    return Refusal::ReadOnly;
  }
  // In a folder with the sticky bit only the file's owner, the folder's and the administrator may
  // replace or remove it: the rename would fail once other files of the group were replaced.
  struct stat folder {};
  if (::stat(FolderOf(target).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
      file.st_uid != user && folder.st_uid != user && !HasCapability(CAP_FOWNER)) {
    reason =
        "es de otro usuario, y en esta carpeta cada usuario solo puede reemplazar o borrar sus propios "
        "ficheros";
    return Refusal::OthersFileInSharedFolder;
  }
  return Refusal::None;
}

// The access list of a file, as the system stores it in its extended attribute: a version and
// entries of a tag, the rights and a user or group number, all little-endian.
constexpr const char* kAclAttribute = "system.posix_acl_access";
constexpr size_t kAclHeader = 4;
constexpr size_t kAclEntry = 8;
enum AclTag : unsigned { kAclUserObj = 0x01, kAclGroupObj = 0x04, kAclMask = 0x10, kAclOther = 0x20 };

unsigned AclField(const std::string& acl, size_t at) {
  return static_cast<unsigned char>(acl[at]) | (static_cast<unsigned char>(acl[at + 1]) << 8);
}

// The rights of the entry with `tag` (the first one), -1 when there is none.
int AclRights(const std::string& acl, unsigned tag) {
  for (size_t at = kAclHeader; at + kAclEntry <= acl.size(); at += kAclEntry)
    if (AclField(acl, at) == tag) return static_cast<int>(AclField(acl, at + 2) & 07);
  return -1;
}

void SetAclRights(std::string& acl, unsigned tag, int rights) {
  for (size_t at = kAclHeader; at + kAclEntry <= acl.size(); at += kAclEntry)
    if (AclField(acl, at) == tag) acl[at + 2] = static_cast<char>(rights & 07);
}

bool AclWellFormed(const std::string& acl) {
  return acl.size() >= kAclHeader && (acl.size() - kAclHeader) % kAclEntry == 0 && AclField(acl, 0) == 2 &&
         AclField(acl, 2) == 0 && AclRights(acl, kAclUserObj) >= 0 && AclRights(acl, kAclGroupObj) >= 0 &&
         AclRights(acl, kAclOther) >= 0;
}

// What the user set on a file: its owner, group and mode, and its access list ("" for none).
struct Permissions {
  struct stat Stat {};
  std::string Acl;
};

Permissions PermissionsOf(const std::string& target, const struct stat& file) {
  Permissions p;
  p.Stat = file;
  for (int attempt = 0; attempt < 3; ++attempt) {  // the list may change between the two looks
    const ssize_t size = ::lgetxattr(target.c_str(), kAclAttribute, nullptr, 0);
    if (size <= 0) break;
    std::string acl(static_cast<size_t>(size), '\0');
    const ssize_t read = ::lgetxattr(target.c_str(), kAclAttribute, acl.data(), acl.size());
    if (read < 0 && errno == ERANGE) continue;
    if (read > 0) {
      acl.resize(static_cast<size_t>(read));
      p.Acl = std::move(acl);
    }
    break;
  }
  return p;
}

// Gives the new, still empty file `fd` what the user set on the file it will replace. The owner
// and the group are given first, while the file is open to its owner alone; then the mode, then
// the access list. What cannot be given is given closed rather than open: a group the user may not
// give leaves the file with the user's group, which gets no more than the old file's others; an
// access list that cannot be given leaves the group the rights its entry and mask let it have; a
// file system that takes no mode (some shares and memory sticks) leaves the file as closed as it
// was created.
void GivePermissions(int fd, const Permissions& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return;
  const bool administrator = HasCapability(CAP_CHOWN);
  if ((administrator && now.st_uid != old.Stat.st_uid) || now.st_gid != old.Stat.st_gid) {
    if (::fchown(fd, administrator ? old.Stat.st_uid : static_cast<uid_t>(-1), old.Stat.st_gid) != 0 &&
        administrator)
      ::fchown(fd, static_cast<uid_t>(-1), old.Stat.st_gid);
    if (::fstat(fd, &now) != 0) return;
  }
  const bool groupKept = now.st_gid == old.Stat.st_gid;
  mode_t mode = old.Stat.st_mode & 07777;
  if (now.st_uid != old.Stat.st_uid) mode &= ~S_ISUID;
  if (!groupKept) mode = (mode & ~(S_ISGID | S_IRWXG)) | (mode & S_IRWXG & ((mode & S_IRWXO) << 3));
  std::string acl = AclWellFormed(old.Acl) ? old.Acl : "";
  if (acl.empty()) {
    // The folder's default access list may have given the new file entries the old one did not have.
    ::fremovexattr(fd, kAclAttribute);
    ::fchmod(fd, mode);
    return;
  }
  if (!groupKept) SetAclRights(acl, kAclGroupObj, AclRights(acl, kAclGroupObj) & AclRights(acl, kAclOther));
  // Until the list is there, the group has what its own entry and the mask give it together.
  const int mask = AclRights(acl, kAclMask);
  const int group = AclRights(acl, kAclGroupObj) & (mask < 0 ? 07 : mask);
  if (::fchmod(fd, (mode & ~S_IRWXG) | static_cast<mode_t>(group << 3)) != 0) return;
  if (::fsetxattr(fd, kAclAttribute, acl.data(), acl.size(), 0) != 0) ::fremovexattr(fd, kAclAttribute);
}

// Six random letters or digits, the end of a temporary file's name.
std::string RandomLetters() {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[kTemporaryLetters];
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    std::uint64_t value =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(::getpid()) << 40);
    for (unsigned char& b : bytes) {
      value = value * 6364136223846793005ull + 1442695040888963407ull;
      b = static_cast<unsigned char>(value >> 56);
    }
  }
  std::string letters;
  for (const unsigned char b : bytes) letters.push_back(kLetters[b % (sizeof kLetters - 1)]);
  return letters;
}

}  // namespace

Refusal RefusalToReplace(const std::string& path, std::string& reason) {
  std::string target;
  // Links that cannot be followed are the write's to report, with their own reason.
  if (!FileBehindLinks(path, target)) return Refusal::None;
  return RefusalAt(target, reason);
}

AtomicTextFile::~AtomicTextFile() { Abandon(); }

std::string AtomicTextFile::Named() const { return Shown(path_, target_); }

bool AtomicTextFile::Fail(const char* what, int number) { return Fail(what, TextoErrorSistema(number)); }

bool AtomicTextFile::Fail(const char* what, const std::string& reason) {
  failed_ = true;
  reason_ = reason;
  error_ = std::string("No se pudo ") + what + " el fichero " + Named() + ": " + reason_;
  Abandon();
  return false;
}

bool AtomicTextFile::Open(const std::string& path, const std::string& rightsOf) {
  Abandon();
  path_ = path;
  target_.clear();
  failed_ = false;
  synced_ = false;
  refused_ = Refusal::None;
  error_.clear();
  reason_.clear();
  int error = 0;
  if (!FileBehindLinks(path, target_, &error)) return Fail("crear", error);
  const fs::path target(target_);
  const fs::path folder = FolderOf(target);
  const std::string name = target.filename().string();
  // What cannot take the new file's place is said now, before anything of a group is replaced.
  struct stat datos {};
  const bool replaces = ::lstat(target_.c_str(), &datos) == 0;
  if (replaces && S_ISDIR(datos.st_mode)) return Fail("crear", EISDIR);
  if (name.size() > NameMax(folder)) return Fail("crear", ENAMETOOLONG);
  std::string refusal;
  refused_ = RefusalAt(target_, refusal);
  if (refused_ != Refusal::None) return Fail("guardar", refusal);
  if (const int fault = StepFault(WriteStep::Create, target_); fault != 0) return Fail("crear", fault);
  std::optional<Permissions> kept;
  if (replaces) {
    kept = PermissionsOf(target_, datos);
  } else if (!rightsOf.empty()) {
    // A new file that belongs with another (the second file of a project) is kept as that one is.
    const std::string other = FileBehindLinks(rightsOf);
    struct stat otro {};
    if (::lstat(other.c_str(), &otro) == 0 && S_ISREG(otro.st_mode)) kept = PermissionsOf(other, otro);
  }

  const std::string stem = (folder / TemporaryStem(name, NameMax(folder))).string();
  // A clean-up of another program may take a temporary file between its creation and its lock;
  // it then removes that file, and the write takes another name, as it does when the name is taken.
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string created = stem + RandomLetters();
    // A new file is created as any other, so that the user's umask and the folder's default access
    // list apply; one that replaces a file is closed to all but its owner until it has that file's
    // rights (GivePermissions), before anything is written into it.
    const int fd = ::open(created.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                          kept ? 0600 : 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return Fail("crear", errno);
    // Held from here to its rename. A file system without locks lets nobody take it either.
    int locked = 0;
    do {
      locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if ((locked != 0 && errno == EWOULDBLOCK) || !StillNames(fd, created)) {
      ::close(fd);  // a clean-up holds it or has removed it: it is that clean-up's to remove
      continue;
    }
    temporary_ = created;
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
      const int number = errno;
      ::close(fd);
      return Fail("crear", number);
    }
    if (kept) GivePermissions(fd, *kept);
    return true;
  }
  return Fail("crear", EEXIST);
}

void AtomicTextFile::WriteRaw(const std::string& bytes) {
  if (file_ == nullptr || failed_) {
    failed_ = true;
    return;
  }
  if (const int fault = StepFault(WriteStep::Write, target_); fault != 0) {
    Fail("escribir", fault);
    return;
  }
  synced_ = false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail("escribir", errno);
}

void AtomicTextFile::WriteLine(const std::string& text) { WriteRaw(Utf8ToCp1252(text) + "\r\n"); }

bool AtomicTextFile::Sync() {
  if (file_ == nullptr || failed_) {
    if (error_.empty()) {
      reason_ = TextoErrorSistema(EBADF);
      error_ = "No se pudo escribir el fichero " + Named() + ": " + reason_;
    }
    failed_ = true;
    Abandon();
    return false;
  }
  if (synced_) return true;
  if (const int fault = StepFault(WriteStep::Sync, target_); fault != 0) return Fail("escribir", fault);
  if (std::fflush(file_) != 0 || ::fsync(fileno(file_)) != 0) return Fail("escribir", errno);
  synced_ = true;
  return true;
}

bool AtomicTextFile::Replace() {
  if (!Sync()) return false;
  if (const int fault = StepFault(WriteStep::Rename, target_); fault != 0) return Fail("guardar", fault);
  // Renamed while still held: no clean-up can take it on the way.
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    // The file at the name changed since Open looked at it: the reason as Open would have given it.
    const int number = errno;
    std::string refusal;
    if ((number == EPERM || number == EACCES) && RefusalAt(target_, refusal) != Refusal::None)
      return Fail("guardar", refusal);
    return Fail("guardar", number);
  }
  temporary_.clear();
  std::fclose(file_);  // its content is on the disk already
  file_ = nullptr;
  return true;
}

bool AtomicTextFile::Commit() {
  if (!Replace()) return false;
  SyncFolders({target_});
  return true;
}

void AtomicTextFile::Abandon() {
  // Removed while still held, so the name goes before any other program could take the file.
  if (!temporary_.empty()) {
    std::remove(temporary_.c_str());
    temporary_.clear();
  }
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

void SetWriteStepHook(WriteStepHook hook) { g_writeStepHook = hook; }

namespace {

// Whether `name` is the mark of a temporary file of `target` in a folder that takes names of
// `nameMax` bytes (see TemporaryStem).
bool IsTemporaryOf(const std::string& name, const std::string& target, size_t nameMax) {
  const std::string stem = TemporaryStem(target, nameMax);
  if (name.size() != stem.size() + kTemporaryLetters || !name.starts_with(stem)) return false;
  for (size_t i = stem.size(); i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (!std::isalnum(c)) return false;
  }
  return true;
}

// Removes the file when it is a leftover of this user's writes: a regular file (not a link) that
// the user owns, that no writer holds, and whose first bytes `ours` takes for the beginning of
// what the writes write. It is removed only while this holds its lock, and only when the name
// still is the file it looked at: a write that created the name since then, or holds it, keeps it.
// A file the caller keeps by its whole bytes stays too.
bool RemoveIfStale(const std::string& path, const TemporaryContent& ours, const KeepTemporary& keep) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  const Descriptor held(fd);
  struct stat datos {};
  if (::fstat(fd, &datos) != 0 || !S_ISREG(datos.st_mode) || datos.st_uid != ::geteuid()) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
  if (!StillNames(fd, path)) return false;
  char start[kTemporaryStartBytes];
  const ssize_t read = ::pread(fd, start, sizeof start, 0);
  if (read < 0 || !ours(std::string_view(start, static_cast<size_t>(read)))) return false;
  if (keep) {
    // A file too large to be read whole holds nothing a caller keeps.
    std::string bytes;
    if (!ReadUpTo(fd, kMaxTextFileBytes, bytes)) return false;
    if (bytes.size() <= kMaxTextFileBytes && keep(bytes)) return false;
  }
  return ::unlink(path.c_str()) == 0;  // the lock goes when `held` closes
}

// The names in the folder of `target` that carry the mark of its temporary files, sorted.
std::vector<std::string> TemporariesBeside(const fs::path& target) {
  const std::string name = target.filename().string();
  if (name.empty() || name == "." || name == "..") return {};
  const fs::path folder = FolderOf(target);
  const size_t nameMax = NameMax(folder);
  std::error_code ec;
  std::vector<std::string> candidates;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string candidate = it->path().filename().string();
    if (IsTemporaryOf(candidate, name, nameMax)) candidates.push_back(it->path().string());
  }
  std::sort(candidates.begin(), candidates.end());
  return candidates;
}

int RemoveStaleTemporariesBeside(const fs::path& target, const TemporaryContent& ours,
                                 const KeepTemporary& keep) {
  int removed = 0;
  for (const std::string& file : TemporariesBeside(target))
    if (RemoveIfStale(file, ours, keep)) ++removed;
  return removed;
}

// The first temporary file of `path` that a write cut short left whole, as `whole` says, taken as
// RemoveIfStale takes a leftover: a regular file of the user that no writer holds, still at its
// name once held. `take` gets it while it is held, with its descriptor and the file `path` leads
// to; false when there is none.
bool TakeCutWrite(
    const std::string& path, const std::function<bool(const std::string& bytes)>& whole,
    const std::function<void(int fd, const std::string& candidate, const std::string& target)>& take) {
  std::string target;
  int number = 0;
  if (!FileBehindLinks(path, target, &number)) return false;
  for (const std::string& candidate : TemporariesBeside(fs::path(target))) {
    const int fd = ::open(candidate.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    const Descriptor held(fd);
    struct stat datos {};
    if (::fstat(fd, &datos) != 0 || !S_ISREG(datos.st_mode) || datos.st_uid != ::geteuid()) continue;
    if (static_cast<std::uintmax_t>(datos.st_size) > kMaxTextFileBytes) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !StillNames(fd, candidate)) continue;
    std::string bytes;
    if (!ReadUpTo(fd, kMaxTextFileBytes, bytes) || !whole(bytes)) continue;
    take(fd, candidate, target);
    return true;  // the lock goes when `held` closes
  }
  return false;
}

}  // namespace

int RemoveStaleTemporaries(const std::string& path, const TemporaryContent& ours, const KeepTemporary& keep) {
  const std::string target = FileBehindLinks(path);
  int removed = RemoveStaleTemporariesBeside(target, ours, keep);
  // Releases before this one replaced a link with the file, writing their temporary file beside it.
  if (target != path) removed += RemoveStaleTemporariesBeside(path, ours, keep);
  return removed;
}

bool HasTemporaries(const std::string& path) {
  const std::string target = FileBehindLinks(path);
  return !TemporariesBeside(target).empty() || (target != path && !TemporariesBeside(path).empty());
}

bool FinishCutWrite(const std::string& path, const std::function<bool(const std::string& bytes)>& whole,
                    std::string& finished, std::string& error, const std::string& into) {
  finished.clear();
  error.clear();
  bool renamed = false;
  TakeCutWrite(path, whole, [&](int fd, const std::string& candidate, const std::string& target) {
    const std::string destination = into.empty() ? target : FileBehindLinks(into);
    finished = candidate;
    if (const int fault = StepFault(WriteStep::Rename, destination); fault != 0) {
      error = "No se pudo guardar el fichero " + destination + ": " + TextoErrorSistema(fault);
      return;
    }
    if (::fsync(fd) != 0 || ::rename(candidate.c_str(), destination.c_str()) != 0) {
      error = "No se pudo guardar el fichero " + destination + ": " + TextoErrorSistema(errno);
      return;
    }
    SyncFolders({destination});
    renamed = true;
  });
  return renamed;
}

std::string FindCutWrite(const std::string& path,
                         const std::function<bool(const std::string& bytes)>& whole) {
  std::string found;
  TakeCutWrite(path, whole,
               [&found](int, const std::string& candidate, const std::string&) { found = candidate; });
  return found;
}

namespace {

// Renames `from` to `to` unless something is at `to` already (EEXIST then): never replaces.
// Returns 0 or the errno value.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that rename: a hard link is refused at a taken name as well.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
  // Nor hard links (a FAT memory stick): the name is looked at right before the rename.
  struct stat datos {};
  if (::lstat(to.c_str(), &datos) == 0) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

bool MoveCutWriteAside(const std::string& path, const std::function<bool(const std::string& bytes)>& whole,
                       const std::function<std::string(int n, size_t nameMax)>& aside, std::string& finished,
                       std::string& moved, std::string& error) {
  finished.clear();
  moved.clear();
  error.clear();
  constexpr int kNames = 1000;  // names tried before giving up: taken ones are skipped
  TakeCutWrite(path, whole, [&](int fd, const std::string& candidate, const std::string&) {
    finished = candidate;
    const fs::path folder = FolderOf(fs::path(candidate));
    const size_t nameMax = NameMax(folder);
    int fault = ::fsync(fd) == 0 ? 0 : errno;
    std::string destination;
    for (int n = 1; fault == 0 && n <= kNames; ++n) {
      const std::string name = aside(n, nameMax);
      if (name.empty()) {
        fault = n == 1 ? ENAMETOOLONG : EEXIST;  // no name fits, or every one is taken
        break;
      }
      destination = (folder / name).string();
      fault = StepFault(WriteStep::Rename, destination);
      if (fault == 0) fault = RenameNoReplace(candidate, destination);
      if (fault == 0) {
        moved = destination;
        SyncFolders({destination});
        return;
      }
      if (fault == EEXIST) fault = 0;  // taken: the next name
    }
    error = "No se pudo guardar el fichero " + Plainly(destination.empty() ? candidate : destination) + ": " +
            TextoErrorSistema(fault != 0 ? fault : EEXIST);  // after the last name tried, taken
  });
  return !moved.empty();
}

namespace {

// A folder open for its lock, and its path for the messages.
struct OpenFolder {
  int Fd;
  std::string Path;
};

// The folders of the files the names lead to, each once, in the order of their device and inode.
// `all` turns false when a folder that exists cannot be opened (one the user may not list).
std::vector<OpenFolder> OpenFolders(const std::vector<std::string>& files, bool* all = nullptr) {
  std::vector<std::pair<std::pair<dev_t, ino_t>, OpenFolder>> open;
  for (const std::string& file : files) {
    const fs::path folder = FolderOf(fs::path(FileBehindLinks(file)));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {  // no folder: nothing in it to keep
      if (errno != ENOENT && all != nullptr) *all = false;
      continue;
    }
    struct stat datos {};
    const bool known = ::fstat(fd, &datos) == 0;
    const auto key = std::make_pair(datos.st_dev, datos.st_ino);
    if (!known || std::any_of(open.begin(), open.end(), [&](const auto& o) { return o.first == key; })) {
      ::close(fd);
      continue;
    }
    open.push_back({key, {fd, Plainly(folder.string())}});
  }
  std::sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<OpenFolder> folders;
  for (auto& o : open) folders.push_back(std::move(o.second));
  return folders;
}

}  // namespace

bool FolderLock::Lock(const std::vector<std::string>& files, Mode mode, std::string& error, int waitMs) {
  Unlock();
  const int operation = (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  bool whole = true;
  std::vector<OpenFolder> folders = OpenFolders(files, &whole);
  // Shown to the user once the wait lasts (the window would look frozen otherwise).
  std::optional<WaitNotice> notice;
  for (size_t i = 0; i < folders.size(); ++i) {
    const int fd = folders[i].Fd;
    for (;;) {
      if (::flock(fd, operation) == 0) {
        folders_.push_back(fd);
        break;
      }
      if (errno != EWOULDBLOCK && errno != EINTR) {
        ::close(fd);  // a folder that cannot be locked (a network share) keeps nobody out
        whole = false;
        break;
      }
      if (!notice)
        notice.emplace(
            "Esperando a que otro programa (quizá otra ventana de TALVO) termine de guardar o abrir "
            "el proyecto en la carpeta " +
            folders[i].Path + "...");
      notice->Waiting();
      if (std::chrono::steady_clock::now() >= until) {
        error = "La carpeta " + folders[i].Path +
                " la tiene ocupada otro programa (quizá otra ventana de TALVO) que guarda o abre un proyecto "
                "en ella, desde hace más de " +
                std::to_string(waitMs / 1000) + " segundos.";
        for (size_t j = i; j < folders.size(); ++j) ::close(folders[j].Fd);
        Unlock();
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  whole_ = whole;
  return true;
}

void FolderLock::Unlock() {
  for (const int fd : folders_) ::close(fd);
  folders_.clear();
  whole_ = false;
}

void SyncFolders(const std::vector<std::string>& files) {
  for (const OpenFolder& folder : OpenFolders(files)) {
    if (StepFault(WriteStep::SyncFolder, folder.Path) == 0) ::fsync(folder.Fd);
    ::close(folder.Fd);
  }
}

std::string BytesFingerprint(const std::string& bytes) {
  return std::to_string(bytes.size()) + ":" + std::to_string(Fnv1a(bytes));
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
  if (StepFault(WriteStep::Remove, path) == 0) fs::remove(path, ec);
  return !fs::exists(path, ec);
}

std::int64_t FileModifiedNs(const std::string& path) {
  struct stat datos {};
  if (::stat(path.c_str(), &datos) != 0) return 0;
  return static_cast<std::int64_t>(datos.st_mtim.tv_sec) * 1000000000 + datos.st_mtim.tv_nsec;
}
