// Text files and paths as the program's users see them.
//
// - Text files are read as lines: a line ends at LF, a CR before it is dropped (files written
//   by the program and by earlier releases end their lines with CR LF; files edited elsewhere may have LF
//   only). The bytes are decoded once for the whole file (FileTextToUtf8, Cp1252.h): Windows-1252,
//   or UTF-8 when another editor saved the file so; the lines come back as UTF-8.
// - Only a regular file is read, and only one of at most kMaxTextFileBytes: a folder, a named pipe,
//   a device (a link to /dev/zero) or a file larger than any project (a video renamed ".txt") is
//   refused at once, with the reason, before any byte of it is read. The file is opened without
//   waiting (a named pipe with no writer would wait for ever) and looked at once open, so that
//   nothing put in its place between the look and the open is read either.
// - A file the program writes for a user is written whole or not at all: AtomicTextFile writes
//   into a temporary file beside it, syncs it to the disk, and only then renames it over the file.
//   A writer destroyed before that removes its temporary file and leaves the old file as it was.
//   Sync() and Replace() split the commit, so that the files of one save are all on the disk before
//   the first of them replaces its old one.
// - The file written keeps what the user set on the file it replaces: its mode (a private 0600
//   stays 0600, the group's rights of 0640 or 0664 stay), its group where the user may give it (as
//   the administrator its owner too) and its access list (the POSIX ACL). When the group cannot be
//   kept, the group the file gets has no more rights than the old file gave everybody else. The
//   temporary file has them from before its first byte is written, so the content is never open to
//   more users than the file it replaces. A new file (nothing at the name yet) gets what any new
//   file there gets: the user's umask and the folder's default ACL.
// - Only a regular file is replaced, and only one the user may replace: a folder, a named pipe, a
//   device or a socket (named directly or through a link: a link to /dev/null), a file the user may
//   not write (made read-only: no write right for the user, or no write bit at all, which keeps
//   out the administrator too; another user's file is said to be that user's, whose rights this
//   user cannot change), and another user's file in a folder with the sticky bit (where
//   each user may replace only their own files, as in /tmp) are refused by Open, with the reason,
//   before anything is created; the file at the name stays as it was.
// - A name that is a symbolic link is written through: the file written is the one the link leads
//   to (FileBehindLinks), its temporary file beside that file and renamed there; the link stays a
//   link. A link to a file in a synced or shared folder keeps that file the project's.
// - The temporary file of a write is hidden and carries the program's mark: "." + the target's
//   own name + ".talvo-" + six letters or digits (".casa.txt.talvo-a1B2c3"), a name no person
//   gives a copy. When that name would be longer than the folder takes (a target of more than 241
//   bytes), it is "." + the name's first bytes + "." + 16 hexadecimal digits of the whole name's
//   hash + ".talvo~" + six letters or digits: as long as the folder takes, still the target's alone.
// - The writer holds a lock on its temporary file from the moment it creates it (the lock is
//   taken at once and the name checked to still be that file) to its rename. A write cut short
//   (the program killed, the machine off) leaves it unlocked, and RemoveStaleTemporaries removes
//   such files of one target, each only while it holds the file's lock itself and after checking
//   that the name still is that file and that it begins as the caller's writes begin (a project
//   file, an hourly file): never one that a live writer (of this or another program) holds, nor
//   anything without the mark: a certifier's "casa.txt.tmp-backup" stays, and so do folders,
//   links, other users' files, and files of other content named like a temporary.
// - A group of files written together (a project and its improved building) is kept from other
//   programs with FolderLock: a save holds the folders of its files from its first rename to its
//   last, an open holds them shared while it reads them, so no two saves' renames interleave and
//   no open reads half of each.
// - Paths the program forms as folder + "\bmp\X.bmp" name files whose case differs from one
//   caller to the next ("\Bmp\", ".BMP"); NativePath turns "\" into "/" and finds each part of
//   the path without regard to case.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The largest file read as text: 32 MB. The largest project the reader takes (200 zones, 1,000
// opening groups, 100,000 openings) takes about 7 MB; a real one, well under 100 KB.
constexpr std::uintmax_t kMaxTextFileBytes = std::uintmax_t{32} << 20;

// Reads the bytes of the regular file at `path` (a symbolic link is followed) of at most `limit`
// bytes. Returns false, with a message that names the file in `error`, when it cannot be read or is
// refused (see above).
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error = nullptr,
                   std::uintmax_t limit = kMaxTextFileBytes);
// Up to `count` first bytes of the regular file at `path`, which must not be a symbolic link; false
// when there is no such file or it cannot be read. Never waits and never reads more than `count`.
bool ReadFileStart(const std::string& path, size_t count, std::string& bytes);
// Reads the whole file as lines of UTF-8 text, with ReadFileBytes. Returns false, with a message
// in `error`, when the file cannot be read.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string* error = nullptr);
// The same for bytes already in memory.
std::vector<std::string> SplitTextLines(const std::string& bytes);

// Where `path` leads: `path` itself, or, when its last part is a symbolic link, the file that the
// link (and any link it leads to) names, as a path (the folders on the way are left to the
// system). A link that leads to nothing gives the path it names. False (and the errno value in
// `error`) when a link cannot be read or the links go round in a loop.
bool FileBehindLinks(const std::string& path, std::string& target, int* error = nullptr);
// The same, `path` itself when a link cannot be followed.
std::string FileBehindLinks(const std::string& path);
// The path as a message names it: `path` itself, or, when it is a link, `path` followed by
// " (enlace a <the file it leads to>)", that file's path written plainly (no "..").
std::string NamedWithLink(const std::string& path);

// Why a file at a name is not replaced (see above).
// ReadOnly: a file of the user's own (or any, for the administrator) with no write bit or none for
// the user, whose protection the user may remove; OthersFile: another user's file this user may
// not write, whose rights only that user changes; OthersFileInSharedFolder: another user's file in
// a folder with the sticky bit, which only that user replaces or removes.
enum class Refusal { None, NotAFile, ReadOnly, OthersFile, OthersFileInSharedFolder };
// Why the file `path` leads to may not be replaced or removed by this user (its reason in
// `reason`, as the user reads it: "es de solo lectura", "es de otro usuario (pepe), y usted no
// tiene permiso para escribir en él"); Refusal::None when it may, or when there is nothing at the
// name yet.
Refusal RefusalToReplace(const std::string& path, std::string& reason);

class AtomicTextFile {
 public:
  AtomicTextFile() = default;
  ~AtomicTextFile();
  AtomicTextFile(const AtomicTextFile&) = delete;
  AtomicTextFile& operator=(const AtomicTextFile&) = delete;

  // Creates the temporary file beside the file `path` leads to, with what the user set on that
  // file, and holds it. False (and a message in Error()) when the folder cannot be written, the
  // name is too long for the folder, a link cannot be followed, or the file at the name is not
  // replaced (Refused() says why).
  // When there is no file at `path` yet and `rightsOf` names a regular file, the new file gets what
  // the user set on that one (mode, group, access list) as if it replaced it: the second file of a
  // project kept private is as private as the first.
  bool Open(const std::string& path, const std::string& rightsOf = "");
  // Writes the UTF-8 text as Windows-1252 followed by CR LF.
  void WriteLine(const std::string& text);
  // Writes the bytes as they are.
  void WriteRaw(const std::string& bytes);
  // Flushes the temporary file and syncs it to the disk: afterwards the whole new content is on
  // the disk and only the rename is left. False (and Error()) when a write or the sync failed; the
  // temporary file is then dropped.
  bool Sync();
  // Renames the synced temporary file over the file (syncing it first when Sync() was not called)
  // and only then lets it go. False (and Error()) when it fails; the old file is then as it was.
  bool Replace();
  // The whole write: Sync(), Replace(), and a sync of the folder so that the rename lasts.
  bool Commit();
  // Drops the temporary file.
  void Abandon();
  const std::string& Error() const { return error_; }
  // The reason alone, as the user reads it ("el disco o la carpeta es de solo lectura"): for a
  // message that names the file its own way.
  const std::string& Reason() const { return reason_; }
  bool Failed() const { return failed_; }
  // Why the last Open refused the file at the name, Refusal::None when it did not.
  Refusal Refused() const { return refused_; }
  // The file written: the path given, or the file its link leads to.
  const std::string& Target() const { return target_; }

 private:
  bool Fail(const char* what, int number);
  bool Fail(const char* what, const std::string& reason);
  std::string Named() const;

  std::string path_;
  std::string target_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  bool synced_ = false;
  bool failed_ = false;
  Refusal refused_ = Refusal::None;
  std::string error_;
  std::string reason_;
};

// Whether the first bytes of a file (at most kTemporaryStartBytes; fewer when the file is shorter)
// are a beginning of what the caller's writes write: whole, or cut short (empty included).
using TemporaryContent = std::function<bool(std::string_view start)>;
inline constexpr size_t kTemporaryStartBytes = 256;
// Whether `start` is a beginning of `signature` (a write cut short before its end) or begins with it.
inline bool BeginsAs(std::string_view start, std::string_view signature) {
  return start.size() <= signature.size() ? signature.starts_with(start) : start.starts_with(signature);
}
// Whether a temporary file, by its whole bytes, holds what no other file holds and must stay.
using KeepTemporary = std::function<bool(const std::string& bytes)>;
// Removes the temporary files left beside the file `path` leads to (and beside `path` itself when
// that is a link) by writes of it that were cut short (see above): only regular files with the
// program's mark, owned by the user, held by no writer and beginning as `ours` says the writes of
// that file begin, and none whose whole bytes (read while it is held) `keep` accepts; returns how
// many were removed.
int RemoveStaleTemporaries(const std::string& path, const TemporaryContent& ours,
                           const KeepTemporary& keep = nullptr);

// Whether any file with the mark of a temporary file of `path` is beside the file `path` leads to
// (or beside `path` itself when that is a link), whatever it holds: a look that opens nothing.
bool HasTemporaries(const std::string& path);

// Finishes a write of `path` that was cut short after its temporary file was whole: renames over
// the file `into` leads to (`path` when empty: a write finished in its place; another name when
// the files were renamed by hand since the cut) the first temporary file of `path` beside the file
// `path` leads to (of the user, held by no writer, as RemoveStaleTemporaries takes them) whose
// bytes `whole` accepts, syncs it and the folder. The temporary file is held while it is read,
// checked and renamed, so no writer can take it on the way. True, with the temporary file's name
// in `finished`, when one was renamed; false when none was: with the reason in `error` and the
// temporary file, left as it was, in `finished` when its rename failed.
bool FinishCutWrite(const std::string& path, const std::function<bool(const std::string& bytes)>& whole,
                    std::string& finished, std::string& error, const std::string& into = "");
// The temporary file of `path` that FinishCutWrite would take, without renaming it; empty when none.
std::string FindCutWrite(const std::string& path, const std::function<bool(const std::string& bytes)>& whole);
// Puts the first temporary file of `path` that `whole` accepts (taken as FinishCutWrite takes it)
// beside it under a name of its own that the user sees: the first of aside(1, nameMax),
// aside(2, nameMax), ... that nothing holds, in the folder of the temporary file, whose names take
// at most `nameMax` bytes; `aside` gives an empty name when it has no more. Nothing at any of those
// names is ever replaced, not even when it appears while the names are tried. True, with the
// temporary file's name in `finished` and the file it now is in `moved`, when it was moved; false
// when it was not: with the reason in `error` and the temporary file, left as it was, in
// `finished` when there was one.
bool MoveCutWriteAside(const std::string& path, const std::function<bool(const std::string& bytes)>& whole,
                       const std::function<std::string(int n, size_t nameMax)>& aside, std::string& finished,
                       std::string& moved, std::string& error);

// Holds the folders of a group of files (the folders of the files their names lead to) against
// other holders: shared by those that read the group, exclusive by one that replaces files of it.
// The lock is the system's lock on the folder itself, opened for reading: it needs no right to
// write in the folder, leaves no file behind, and goes when the process ends however it ends.
// Folders are taken in a fixed order, so two holders never wait on each other. A file system
// that has no such locks (some network shares) holds nothing and reports no failure: the holders
// then work as they would alone. A holder that waits for another shows that it waits (WaitNotice,
// Dialogs.h).
class FolderLock {
 public:
  enum class Mode { Shared, Exclusive };
  FolderLock() = default;
  ~FolderLock() { Unlock(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False, with the reason in `error`, when another holder keeps a folder longer than `waitMs`
  // milliseconds; nothing is held then.
  bool Lock(const std::vector<std::string>& files, Mode mode, std::string& error, int waitMs = 30000);
  void Unlock();
  // Whether the last Lock holds every folder: false after a failed Lock, and when a folder could
  // not be opened (one the user may write in but not list, mode 0300) or takes no lock.
  bool Whole() const { return whole_; }

 private:
  std::vector<int> folders_;
  bool whole_ = false;
};

// Syncs the folders of the files their names lead to, so that renames in them last; errors are
// ignored (some file systems cannot sync a folder, and the files themselves are already synced).
void SyncFolders(const std::vector<std::string>& files);

// For tests: each step of every AtomicTextFile (creating its temporary file, writing into it,
// syncing it, renaming it), each removal of DeleteFile, each rename of FinishCutWrite and each
// folder synced by SyncFolders first calls the hook with the step and the file written, removed or
// synced (Target(), the path removed, the folder); a value other than 0 makes the step fail with
// that errno value, as the system would (a folder's sync fails unreported, as it does). A test that
// ends a child process in the hook sees what a write cut short right before that step leaves.
enum class WriteStep { Create, Write, Sync, Rename, Remove, SyncFolder };
using WriteStepHook = int (*)(WriteStep step, const std::string& target);
void SetWriteStepHook(WriteStepHook hook);

// A fingerprint of the file's bytes (their length and a 64-bit hash), to tell whether a file
// changed; empty when the file cannot be read (ReadFileBytes).
std::string FileFingerprint(const std::string& path);
std::string BytesFingerprint(const std::string& bytes);

// folder + a path written with "\" or "/" separators, each part found without regard to case
// when the exact name does not exist (the first existing match wins). Parts that are found
// nowhere are kept as written.
std::string NativePath(const std::string& folder, const std::string& relative);
// Whether a regular file exists at the path.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool ForceDirectories(const std::string& path);
// Removes a file; true when it is gone afterwards.
bool DeleteFile(const std::string& path);
// When the file the path leads to was last written, in nanoseconds since 1970 (UTC); 0 when there
// is no such file.
std::int64_t FileModifiedNs(const std::string& path);
