/*
 * Puts a byte buffer on disk, either under a name not yet in use or over the file at a given path.
 * Both routes open a descriptor and pass it to one helper, which writes until nothing is left and
 * closes it. The first route checks the name, makes the folder, then tries numbered names until
 * one can be created. A failed write ends in an exception.
 */
#include "runtime/system/FileOut.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/core/Error.h"

namespace rt {

namespace {

constexpr int kMaxSuffix = 10000;

// Writes everything to an open descriptor and closes it; false on any failure.
bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write() may take only part: if it accepts 4096 of 10000 bytes, the next round asks for
        // the other 5904.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // Some file systems report a write error only at close, so its result counts too.
    return ::close(fd) == 0;
}

[[noreturn]] void cannotWrite(const std::filesystem::path& file, int error) {
    throw Error("cannot write the file \"" + file.string() + "\": " + std::strerror(error));
}

}  // namespace

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.front() == '.') return false;
    for (const char c : name) {
        // Without the cast, a UTF-8 byte such as 0xC3 could be negative and count as a control
        // character.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::filesystem::path writeNewFile(const std::filesystem::path& folder, const std::string& stem,
                                   const std::string& extension, const std::vector<std::uint8_t>& bytes) {
    if (!isPlainFileName(stem + extension)) throw ArgumentError("not a file name: \"" + stem + extension + "\"");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) throw Error("cannot make the folder \"" + folder.string() + "\"");
    for (int n = 0; n < kMaxSuffix; ++n) {
        const std::string name = n == 0 ? stem + extension : stem + " (" + std::to_string(n) + ")" + extension;
        const std::filesystem::path file = folder / name;
        // O_EXCL: made here and now, never an existing file (nor one made meanwhile).
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Only a taken name is worth another try; other errors end the search at once.
            if (errno == EEXIST) continue;
            cannotWrite(file, errno);
        }
        if (!writeAll(fd, bytes)) {
            // unlink() may change errno, so the value is copied first.
            const int error = errno;
            ::unlink(file.c_str());
            cannotWrite(file, error);
        }
        return file;
    }
    throw Error("cannot write \"" + stem + extension + "\" in \"" + folder.string() + "\": every name is taken");
}

void writeFileAt(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // O_TRUNC empties an existing file at open, before the first byte is written.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) cannotWrite(file, errno);
    if (!writeAll(fd, bytes)) cannotWrite(file, errno);
}

}  // namespace rt
