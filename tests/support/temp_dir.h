#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.

#include <filesystem>
#include <string>

namespace test {

class TempDir final {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes a file below the folder, bytes as given, and returns its path.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) const;
  // The bytes of a file below the folder (empty when it does not exist).
  std::string Read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace test
