#pragma once

#include "tools/bake/Support.h"

#include <map>

namespace scrapline::bake {

enum class Wave { Sine, Saw, Noise };

/// One oscillator of an instrument, with its envelope and filters. Times are seconds, frequencies hertz.
struct Layer {
    Wave wave = Wave::Sine;
    double gain = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
    /// The share sent to the room.
    double reverb = 0;

    /// The pitch: `hz` if given, otherwise the note times `ratio`.
    double hz = 0;
    double ratio = 1;
    /// The pitch starts at `bend` times its value and settles with the time constant `bendTime`.
    double bend = 1;
    double bendTime = 0.05;
    double vibrato = 0;
    /// Phase modulation by a sine of `fm` times the pitch; `fmDepth` radians at first, fading with `fmDecay`.
    double fm = 1;
    double fmDepth = 0;
    double fmDecay = 1;

    double delay = 0;
    double attack = 0.002;
    /// The time in which the level falls to 1/e, while the note is held and after it.
    double decay = 1;
    double release = 0.05;
    /// Chops the layer into this many random bursts a second, as crumpling metal does.
    double crackle = 0;

    /// 0 leaves a filter out.
    double lowpass = 0;
    double highpass = 0;
};

struct Note {
    std::string instrument;
    double start = 0;
    double length = 0;
    double hz = 0;
    double gain = 1;
};

/// A sound recipe, read from a .score file (docs/art.md describes the format).
struct Score {
    std::map<std::string, std::vector<Layer>> instruments;
    std::vector<Note> notes;
    double seconds = 0;
    /// The level of the loudest sample, in decibels below full scale.
    double peak = -3;
    /// Plays everything this many times faster, at the same pitch.
    double pace = 1;
    /// Whether what rings on past the end is heard at the start.
    bool loops = false;

    /// An error names the file and the line.
    static Score read(const fs::path& file);
};

} // namespace scrapline::bake
