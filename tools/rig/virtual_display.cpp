/*
 * Starts Xvfb, learns its display number through a pipe, and reads the screen straight from the
 * file that holds the server's pixels. The constructor returns only once the number has arrived,
 * so on() and act() have a display to name. rows() needs no X client.
 */
#include "rig/virtual_display.h"

#include <unistd.h>

#include <fstream>

namespace doors {

VirtualDisplay::VirtualDisplay(PixelSize size, const std::filesystem::path& folder)
    : size_(size), pixelFile_(folder / "Xvfb_screen0") {
    // The server picks a free display, and writes its number to the pipe once it is ready.
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                             screen, "-fbdir", folder, "-nocursor", "-noreset", "-nolisten",
                                             "tcp"});
    // With this copy of the write end still open, the read below would never see the pipe end if
    // the server died early.
    close(ends[1]);
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name_ += digit;
    close(ends[0]);
    if (name_.empty()) throw std::runtime_error("Xvfb did not start");
}

std::vector<std::string> VirtualDisplay::on(const std::vector<std::string>& command) const {
    std::vector<std::string> full{"env", "--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER",
                                  "DISPLAY=:" + name_, "SDL_AUDIODRIVER=dummy"};
    full.insert(full.end(), command.begin(), command.end());
    return full;
}

void VirtualDisplay::act(std::vector<std::string> words) const {
    words.insert(words.begin(), {"timeout", "60", "xdotool"});
    // The three words put in front make words[3] the caller's first, such as search, so there must
    // be at least one.
    if (Process(on(words)).wait() != 0) throw std::runtime_error("xdotool " + words[3] + " failed");
}

Image VirtualDisplay::rows(int top, int count) const {
    // After a header, the file holds the rows just as an Image does.
    const std::streamoff rowBytes = size_.width * sizeof(std::uint32_t);
    Image image({size_.width, count});
    std::ifstream file(pixelFile_, std::ios::binary);
    // Counting from the end skips the header whatever its length: of 720 rows, row 700 starts 20
    // rows before the end.
    file.seekg((top - size_.height) * rowBytes, std::ios::end);
    file.read(reinterpret_cast<char*>(image.pixels.data()), count * rowBytes);
    return image;
}

}  // namespace doors
