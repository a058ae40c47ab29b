#pragma once

#include <sstream>

#include "support/test_game.h"

namespace doors {

/// The game on a copy of its assets in which room 17's file has been tampered with.
class EditedRoom : public TestGame {
protected:
    using Edits = std::vector<std::pair<std::string, std::string>>;

    /// Replaces each text, which must be there, and restarts the game.
    void edit(const Edits& edits) {
        namespace fs = std::filesystem;
        const fs::path original = assetsFolder();
        if (fs::is_empty(assets_.path)) fs::copy(original, assets_.path, fs::copy_options::recursive);

        std::ostringstream content;
        content << std::ifstream(original / kFile).rdbuf();
        text = content.str();
        for (const auto& [from, to] : edits) {
            const auto place = text.find(from);
            if (place == std::string::npos) throw std::logic_error("room 17 no longer says: " + from);
            text.replace(place, from.size(), to);
        }
        assets_.write(kFile, text);
        restart({.assets = assets_.path});
    }

    static constexpr const char* kFile = "rooms/17/room.yaml";
    /// The file as edited.
    std::string text;

private:
    TempFolder assets_;
};

}  // namespace doors
