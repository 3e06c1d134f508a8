/*
 * Writes a byte buffer either to the path picked in a zenity child process or, when no dialog
 * gives an answer, under a new name in the pictures folder. saveFileAs checks the name, gets the
 * folder from picturesFolder and passes both to runZenity, whose outcome decides the rest: a
 * chosen path is written, a cancel writes nothing, and a failure falls through to the folder. The
 * folder is looked up in the environment, then in user-dirs.dirs, then in the store, and is worked
 * out again on each call.
 */
#include "runtime/system/SaveDialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/store/Store.h"
#include "runtime/system/FileOut.h"
#include "runtime/system/Modal.h"

extern char** environ;

namespace rt {

namespace {

namespace fs = std::filesystem;

// Unset, empty and relative values all give nullopt, so a result never depends on the working
// directory.
std::optional<fs::path> absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// XDG_PICTURES_DIR="$HOME/Pictures" (or an absolute path) from user-dirs.dirs.
std::optional<fs::path> picturesFromUserDirs(const std::optional<fs::path>& home) {
    std::optional<fs::path> config = absoluteFromEnv("XDG_CONFIG_HOME");
    if (!config && home) config = *home / ".config";
    if (!config) return std::nullopt;
    // A missing file leaves the stream failed, so the loop ends at once and the result is nullopt.
    std::ifstream in(*config / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        const auto start = line.find_first_not_of(" \t");
        // The key includes the opening quote and must be the first non-blank text, so a line
        // commented out with # does not match. The first matching line decides, even if its value
        // is unusable.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        const auto end = line.find('"', start + key.size());
        if (end == std::string::npos) return std::nullopt;
        const std::string value = line.substr(start + key.size(), end - start - key.size());
        if (value.rfind("$HOME", 0) == 0) {
            if (!home) return std::nullopt;
            const std::string rest = value.substr(5);
            // Refuses a longer variable name such as "$HOMEWORK/x", where the rest is "WORK/x".
            if (!rest.empty() && rest.front() != '/') return std::nullopt;
            // relative_path drops the leading slash of "/Pictures"; joining an absolute path would
            // replace the home folder instead of extending it.
            return *home / fs::path(rest).relative_path();
        }
        if (fs::path(value).is_absolute()) return fs::path(value);
        return std::nullopt;
    }
    return std::nullopt;
}

// Appending "" gives both sides a trailing slash, so "/home/a" and "/home/a/" are equal. The
// comparison is on text only; symbolic links are not resolved.
bool sameFolder(const fs::path& a, const fs::path& b) { return a.lexically_normal() / "" == b.lexically_normal() / ""; }

struct DialogRun {
    enum class Outcome { Chosen, Cancelled, Failed } outcome = Outcome::Failed;
    fs::path file;
};

// zenity's save dialog, waited for; Failed when it is not installed or cannot show.
DialogRun runZenity(const fs::path& proposed) {
    int out[2];
    // O_CLOEXEC keeps both pipe ends out of the child; the copy made by dup2 on its standard
    // output does not inherit the flag.
    if (::pipe2(out, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string filename = "--filename=" + proposed.string();
    std::string title = "--title=Save the picture";
    char zenity[] = "zenity";
    char selection[] = "--file-selection";
    char save[] = "--save";
    char confirm[] = "--confirm-overwrite";
    char* argv[] = {zenity, selection, save, confirm, title.data(), filename.data(), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, "zenity", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        if (spawned != ENOENT) log(std::string("cannot start zenity: ") + std::strerror(spawned));
        return {};
    }
    std::string answer;
    char buffer[4096];
    // Reads to end of file before waiting, since a child blocked on a full pipe would never exit.
    // End of file only comes because the parent has closed its own write end.
    for (;;) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status)) return {};
    const int code = WEXITSTATUS(status);
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
    // Exit status 1 is zenity's cancel; success without a path is treated the same, so neither
    // falls back to the pictures folder.
    if (code == 1 || (code == 0 && answer.empty())) return {DialogRun::Outcome::Cancelled, {}};
    if (code != 0 || !fs::path(answer).is_absolute()) {
        // 127 is the usual status when the program could not be executed, so it stays as quiet as
        // ENOENT above.
        if (code != 0 && code != 127) log("the save dialog ended with status " + std::to_string(code));
        return {};
    }
    return {DialogRun::Outcome::Chosen, fs::path(answer)};
}

}  // namespace

fs::path picturesFolder() {
    const std::optional<fs::path> home = absoluteFromEnv("HOME");
    std::optional<fs::path> pictures = absoluteFromEnv("XDG_PICTURES_DIR");
    if (!pictures) pictures = picturesFromUserDirs(home);
    if (pictures && !(home && sameFolder(*pictures, *home))) return *pictures;
    return Store::instance().dataDirectory() / "pictures";
}

std::optional<fs::path> saveFileAs(const std::vector<std::uint8_t>& bytes, const std::string& proposedName) {
    if (!isPlainFileName(proposedName)) throw ArgumentError("not a file name: \"" + proposedName + "\"");
    const fs::path folder = picturesFolder();
    if (modalDialogsShown()) {
        DialogRun run;
        {
            const ModalScope open;
            // The scope ends with this block, so the modal state is over before the file is
            // written.
            run = runZenity(folder / proposedName);
        }
        if (run.outcome == DialogRun::Outcome::Cancelled) return std::nullopt;
        if (run.outcome == DialogRun::Outcome::Chosen) {
            writeFileAt(run.file, bytes);
            return run.file;
        }
    }
    const fs::path name(proposedName);
    // Split so that a number can go before the extension: "cat.png" is passed as "cat" and ".png".
    return writeNewFile(folder, name.stem().string(), name.extension().string(), bytes);
}

}  // namespace rt
