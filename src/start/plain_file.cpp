/*
 * Reads and replaces whole files through POSIX calls, with a guard that closes the descriptor on
 * every way out. Reading checks type and size before it allocates; writing fills a temporary file,
 * then renames it over the target.
 */
#include "start/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace doors {
namespace {

/// Closes a file when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace

std::optional<std::string> readPlainFile(const std::filesystem::path& file, std::uintmax_t largest) {
    // Opening a pipe without O_NONBLOCK would wait for a writer.
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    // Asking the open descriptor, not the path, keeps the answer true for the file being read,
    // even if the path is replaced meanwhile.
    if (opened.get() < 0 || fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > largest)
        return std::nullopt;
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t got = read(opened.get(), content.data() + done, content.size() - done);
        // A file that shrank since fstat gives 0 here and counts as unreadable.
        if (got <= 0) return std::nullopt;
        done += static_cast<std::size_t>(got);
    }
    return content;
}

bool replaceFile(const std::filesystem::path& file, std::string_view content) {
    // mkostemp fills in the six X. Staying in the same folder lets rename work, as it cannot cross
    // file systems.
    std::string written = file.string() + ".XXXXXX";
    const Descriptor opened(mkostemp(written.data(), O_CLOEXEC));
    if (opened.get() < 0) return false;
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = write(opened.get(), content.data() + done, content.size() - done);
        if (put <= 0) break;
        done += static_cast<std::size_t>(put);
    }
    if (done == content.size() && std::rename(written.c_str(), file.c_str()) == 0) return true;
    std::remove(written.c_str());
    return false;
}

}  // namespace doors
