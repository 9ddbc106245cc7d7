// Helpers of the table tests: a temporary folder removed at the end, whole-file reads and
// writes, and the fixture tables of tests/fixtures/tablas built into a database.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/platform/db/CsvTables.h"

namespace dbtest {

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("talvo-db-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline std::string FixtureTables() { return std::string(TALVO_SOURCE_DIR) + "/tests/fixtures/tablas"; }

// The fixture tables built into `folder`/talvo.sqlite; returns the path.
inline std::string BuildFixtureDatabase(const TempFolder& folder) {
  const std::string path = folder / "talvo.sqlite";
  BuildDatabaseFromCsv(FixtureTables(), path);
  return path;
}

}  // namespace dbtest
