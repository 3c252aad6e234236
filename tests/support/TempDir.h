// A fresh temporary folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace testing_support {

// Ties the folder's lifetime to the object: the constructor makes it under a name with two random
// numbers and the destructor deletes it, so copying, which would give one folder two owners, is
// ruled out.
class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("torqueloop-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error_code remove_all does not throw on a file system error, which would end the
    // program inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
