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
//   into a temporary file in the same folder, and only Commit() flushes it to the disk and
//   renames it over the target. A writer destroyed without Commit() removes its temporary file
//   and leaves the old file as it was.
// - The temporary file of a write is hidden and carries the program's mark: "." + the target's
//   own name + ".talvo-" + six letters or digits (".casa.txt.talvo-a1B2c3"), a name no person
//   gives a copy. The writer holds a lock on it while it lives; a write that was cut short (the
//   program killed, the machine off) leaves it unlocked, and RemoveStaleTemporaries removes such
//   files of one target, never one that a live writer (of this or another program) holds, nor
//   anything without that mark: a certifier's "casa.txt.tmp-backup" stays.
// - Paths the program forms as folder + "\bmp\X.bmp" name files whose case differs from one
//   caller to the next ("\Bmp\", ".BMP"); NativePath turns "\" into "/" and finds each part of
//   the path without regard to case.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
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

class AtomicTextFile {
 public:
  AtomicTextFile() = default;
  ~AtomicTextFile();
  AtomicTextFile(const AtomicTextFile&) = delete;
  AtomicTextFile& operator=(const AtomicTextFile&) = delete;

  // Creates the temporary file beside `path`. False (and a message in Error()) when the folder
  // cannot be written.
  bool Open(const std::string& path);
  // Writes the UTF-8 text as Windows-1252 followed by CR LF.
  void WriteLine(const std::string& text);
  // Writes the bytes as they are.
  void WriteRaw(const std::string& bytes);
  // Flushes, syncs and renames over the target; false (and Error()) when any write failed.
  bool Commit();
  // Drops the temporary file.
  void Abandon();
  const std::string& Error() const { return error_; }
  bool Failed() const { return failed_; }

 private:
  std::string path_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::string error_;
};

// Removes the temporary files left beside `path` by writes of it that were cut short (see
// above): only regular files with the program's mark, owned by the user and held by no writer;
// returns how many were removed.
int RemoveStaleTemporaries(const std::string& path);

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
