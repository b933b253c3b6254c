/*
 * These are the test helpers. `run` starts a program with its standard output and standard error
 * sent to files in a private temporary folder, waits for it, and returns its exit status with both
 * streams read back. `TempDir` makes a fresh folder and deletes it, with everything in it, when
 * destroyed. `write_file` and `read_file` move whole files as raw bytes.
 */
#include "support.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Passed to posix_spawn so that the child inherits the test's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace tools_test {

Result run(const std::string& program, const std::vector<std::string>& args) {
    TempDir capture;
    const fs::path out_file = capture.path() / "stdout";
    const fs::path err_file = capture.path() / "stderr";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File descriptors 1 and 2 are opened in the child before it starts. The capture folder is
    // removed once both files have been read back.
    posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // posix_spawn wants non-const char*, and these pointers point into `all`, which outlives the
    // spawn.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    Result result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + program);
    int wstatus = 0;
    // If the child is killed by a signal or waitpid fails, `status` keeps Result's default value.
    if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
    result.output = read_file(out_file);
    result.errors = read_file(err_file);
    return result;
}

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tools_test.XXXXXX").string();
    // mkdtemp replaces the XXXXXX in `pattern` in place and creates the folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing.
    fs::remove_all(path_, ignored);
}

void write_file(const fs::path& path, const std::string& text) {
    // Creates missing parent folders, such as src before its first file.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tools_test
