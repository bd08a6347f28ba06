/*
 * Gives the bake its file access, fingerprints, parallel jobs and child processes. The functions
 * keep nothing between calls, since jobs on several threads use them at once.
 */
#include "tools/bake/Support.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace scrapline::bake {

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw BakeError("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

void writeFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    // The thread's id keeps two jobs from sharing a draft. It lies in the same folder because a
    // rename cannot cross file systems.
    const fs::path draft = fmt::format("{}.{}", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    // Closing writes out what is still buffered, so the check must come after it.
    stream.close();
    if (!stream)
        throw BakeError("cannot write " + file.string());
    fs::rename(draft, file);
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    // The file system lists entries in no particular order.
    std::ranges::sort(files);
    return files;
}

std::string fingerprint(std::string_view content) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(content));
}

void inParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::mutex failuresMutex;
    // A set, so that equal messages appear once and their order does not depend on the threads.
    std::set<std::string> failures;
    const auto work = [&] {
        // Each index goes to exactly one worker, and a failed job does not stop the others.
        for (size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(failuresMutex);
                failures.insert(error.what());
            }
        }
    };
    // The processor count may be reported as 0.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::jthread(work);
    // Destroying the threads joins them; only then may the failures be read without the lock.
    workers.clear();
    if (!failures.empty())
        throw BakeError(fmt::format("{}", fmt::join(failures, "\n")));
}

void runProgram(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int channel[2];
    // Without O_CLOEXEC, a program started by another thread could inherit the writing end and
    // keep the read loop below waiting.
    if (pipe2(channel, O_CLOEXEC) != 0)
        throw BakeError(fmt::format("cannot run {}: {}", command[0], std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDERR_FILENO);
    pid_t child = 0;
    const int refusal = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The loop ends only when no writing end is open, this process's own included.
    close(channel[1]);

    std::string printed;
    char buffer[512];
    // Read before waiting, because a child that fills the pipe would block forever.
    for (ssize_t size; (size = read(channel[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, size);
    close(channel[0]);
    if (refusal != 0)
        throw BakeError(fmt::format("cannot run {}: {}", command[0], std::strerror(refusal)));

    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) {
        // If nothing but line breaks was printed, the search yields `npos`, and adding 1 makes it
        // 0, so all is erased.
        printed.erase(printed.find_last_not_of('\n') + 1);
        throw BakeError(printed.empty() ? command[0] + " failed" : printed);
    }
}

} // namespace scrapline::bake
