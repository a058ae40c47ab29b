/*
 * Edits a text's mesh letter by letter: one effect cuts off the letters beyond a count, the other
 * sets one letter's opacity. The setters only store values and mark the mesh dirty; modifyMesh
 * applies them.
 */
#include "shell/effects/letter_effects.h"

namespace doors {
namespace {

constexpr int kVerticesPerLetter = 4;

int letterCount(const Mesh& mesh) {
    return static_cast<int>(mesh.size()) / kVerticesPerLetter;
}

}  // namespace

void CharLimiter::setNumberOfLetters(int count) {
    if (count == numberOfLetters_) return;
    numberOfLetters_ = count;
    markMeshDirty();
}

void CharLimiter::modifyMesh(Mesh& mesh) {
    if (numberOfLetters_ == -1) return;
    // Clamping keeps to the letters there are: of 5 letters, a count of 3 keeps 12 vertices and a
    // count of 9 keeps all 20.
    mesh.resize(std::clamp(numberOfLetters_, 0, letterCount(mesh)) * kVerticesPerLetter);
}

void CharFader::SetCharAlpha(int charIndex, std::uint8_t alpha) {
    charIndex_ = charIndex;
    alpha_ = alpha;
    markMeshDirty();
}

void CharFader::modifyMesh(Mesh& mesh) {
    if (charIndex_ < 0 || charIndex_ >= letterCount(mesh)) return;
    for (int corner = 0; corner < kVerticesPerLetter; ++corner) {
        mesh[charIndex_ * kVerticesPerLetter + corner].color.a = alpha_;
    }
}

}  // namespace doors
