#pragma once

#include "engine/widgets/text.h"

namespace doors {

/// Draws only the first letters of a text.
class CharLimiter : public MeshEffect {
public:
    /// -1 draws them all.
    void setNumberOfLetters(int count);
    void modifyMesh(Mesh& mesh) override;

private:
    int numberOfLetters_ = -1;
};

/// Gives one letter of a text its own alpha.
class CharFader : public MeshEffect {
public:
    /// An index of -1 changes no letter.
    void SetCharAlpha(int charIndex, std::uint8_t alpha);
    void modifyMesh(Mesh& mesh) override;

private:
    int charIndex_ = -1;
    std::uint8_t alpha_ = 0;
};

}  // namespace doors
