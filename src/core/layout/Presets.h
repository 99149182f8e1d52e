#pragma once

#include "core/layout/LayoutBlock.h"

#include <QString>

#include <vector>

namespace tessera {

// One window of a preset: fractions of the screen.
struct PresetWindow {
    double x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PresetWindow&, const PresetWindow&) = default;
};

inline constexpr int kPresetCount = 36;
// The new-layout dialog's window choice: 1..36 windows, or picture-in-picture.
inline constexpr int kPictureInPictureChoice = 37;

// The windows of preset n (1..36), numbered by their top-left cells; empty for any other n.
std::vector<PresetWindow> presetWindows(int n);

// What the new-layout dialog asks for.
struct NewLayoutChoice {
    QString name;
    int windowChoice = 1;   // 1..36, or kPictureInPictureChoice
    bool fillScreen = true; // false: the arrangement takes the top-left quarter (scale 0.5)
};

// Makes a new layout from a dialog choice: clears all 2600 bytes, stores the name, sets the count and writes the
// preset's records (or the picture-in-picture pair). Returns false, changing nothing, for a choice out of range.
bool fillNewLayout(LayoutBlock& block, const NewLayoutChoice& choice);

// The first layout of a run: one full-screen window written over the block without clearing it first, so every
// byte it does not write (the name among them) keeps its value.
void fillFirstLayout(LayoutBlock& block);

} // namespace tessera
