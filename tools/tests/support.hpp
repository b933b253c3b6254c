// Helpers shared by the tool tests: running a tool as a child process, a throw-away
// folder, and small file utilities.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools_test {

struct Result {
    int status = -1;     // exit status, or -1 if the tool did not exit normally
    std::string output;  // what it wrote to stdout
    std::string errors;  // what it wrote to stderr
};

// Runs program with args and waits for it.
Result run(const std::string& program, const std::vector<std::string>& args);

// A fresh folder under the system's temporary folder, removed again with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

void write_file(const std::filesystem::path& path, const std::string& text);
std::string read_file(const std::filesystem::path& path);

}  // namespace tools_test
