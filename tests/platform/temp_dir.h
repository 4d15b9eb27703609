// A fresh directory per test, removed with everything in it afterwards.
#pragma once

#include <string>

namespace platform::testing {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string readWhole(const std::string& path);
void writeWhole(const std::string& path, const std::string& data);
bool exists(const std::string& path);

}  // namespace platform::testing
