// Runs a helper program of the desktop found on PATH, without a shell.
#include "desktop/ExternalProgram.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

// Looks a program up on PATH and spawns it directly with an argument vector and this process's
// environment. start() leaves the child running and hands its reaping to a background thread,
// while capture() reads the child's standard output through a pipe and waits for its exit status.
extern char** environ;

namespace tidewick::host {
namespace {

// The vector borrows its pointers from `path` and `args`, so both must stay alive and unchanged
// until the spawn returns. The null pointer at the end marks where the arguments stop.
std::vector<char*> argumentVector(const std::string& path, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& argument : args)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Reaps a started program in the background so that it leaves no zombie behind.
void detachChild(pid_t child) {
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

std::string ExternalProgram::find(const std::string& name) {
    const char* path = std::getenv("PATH");
    // A name with a slash would be a path and bypass the PATH search.
    if (path == nullptr || name.empty() || name.find('/') != std::string::npos) return {};
    std::istringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry in PATH stands for the current folder. The first match wins.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool ExternalProgram::start(const std::string& name, const std::vector<std::string>& arguments) {
    const std::string path = find(name);
    if (path.empty()) return false;
    auto argv = argumentVector(path, arguments);
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    detachChild(child);
    return true;
}

std::optional<std::string> ExternalProgram::capture(const std::string& name,
                                                    const std::vector<std::string>& arguments) {
    const std::string path = find(name);
    int pipeEnds[2];
    // The path is tested first, so no pipe is opened for a program that wasn't found.
    if (path.empty() || pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Runs in the child before the program starts: its standard output becomes the pipe's write
    // end, and the read end stays with the parent.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    auto argv = argumentVector(path, arguments);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or read() below would never see the end of the output.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // Drains the pipe before waiting for the child: a program that prints more than the pipe holds
    // would otherwise block while the parent waits for it.
    for (ssize_t n; spawned == 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    // After a failed spawn `child` is still 0, and waitpid() would take that as any child of the
    // process group, so the spawn result is tested first.
    if (spawned != 0 || waitpid(child, &status, 0) != child) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

}  // namespace tidewick::host
