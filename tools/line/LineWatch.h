#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace scrapline {

class Playtest;

/// What drives the line besides its parts.
enum class Drive { None, SpeedTaps, Firepower };

struct LineSetup {
    /// As levels: the part's last, and half of that.
    static constexpr int cap = std::numeric_limits<int>::max(), half = -1;

    int outputs = 1;
    /// The level of every part but those in `partLevels`.
    int level = 0;
    /// By row of the parts list.
    std::map<int, int> partLevels;
    Drive drive = Drive::None;
};

/// What a watched line did. Times are seconds.
struct LineFigures {
    std::int64_t spawned = 0, fallen = 0;
    /// In cars, of nine small pieces each, after the line has filled.
    double soldPerSecond = 0;
    int mostProducts = 0;
    /// The longest that a car, a piece and a small piece was out.
    std::array<double, 3> longestTrip{};
    /// The longest that any product stayed at one height: lying somewhere, or riding to and fro on a jaw.
    double longestStay = 0;
    /// The longest without a break, of the cars and of the pieces.
    std::array<double, 2> longestJam{};
    /// The longest without a sale, after the line has filled.
    double longestLull = 0;
    /// The most places in the scheduler's list, in the first and in the second half of the run.
    std::array<int, 2> mostScheduled{};
    /// Per frame: the physics library's step, and everything else.
    double solverMs = 0, overheadMs = 0;

    /// Nothing fell out, stayed stuck or piled up without bound, and the sales never stopped for long.
    bool isSound() const;
    std::string summary() const;
};

struct MachinePart {
    std::string name;
    int cap;
};

/// By row of the parts list. It starts a game to read them, so none may be running.
std::vector<MachinePart> machineParts();

/// Gives the running game the outputs and part levels of the set-up, as if they had been bought.
void equipLine(const LineSetup& setup);
/// Runs the game for that long, keeping `drive` going.
LineFigures watchLine(Playtest& game, Drive drive, double seconds);
/// Stores a new game with that set-up in a folder that it removes again, and watches it. Unless `shot` is empty, the
/// last frame is written to that file.
LineFigures measureLine(const LineSetup& setup, std::uint64_t seed, double seconds, const std::string& shot = {});

} // namespace scrapline
