/*
 * Runs the game with a chosen line and condenses what happens into LineFigures. measureLine stores
 * a game that equipLine has changed in a temporary folder, opens it again as a Playtest and passes
 * that to watchLine. This advances the game in looks of a few frames and keeps the highest value
 * seen of most measures, while Trips remembers the products between looks. The game is reached
 * through global instances and tables, so a Playtest must be running while they are read.
 */
#include "tools/line/LineWatch.h"

#include "data/GameDataUtils.h"
#include "framework/TimeHelper.h"
#include "simulation/GameController.h"
#include "simulation/LineState.h"
#include "simulation/MapRoot.h"
#include "simulation/ProductsBall.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Shortcuts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

namespace scrapline {

namespace {

constexpr int framesPerLook = 5, smallPiecesPerCar = 9;
constexpr double secondsPerLook = static_cast<double>(framesPerLook) / TimeHelper::GameIndex;
// Sales and lulls in this first stretch are left out, as an empty line has nothing to sell yet.
constexpr double secondsToFill = 40;
/// The limits of a sound line. A car may wait for minutes in the full hopper of a slow one.
constexpr int productLimit = 400;
constexpr double stayLimit = 240, lullLimit = 30;

/// A new folder for a save, removed with this object.
class SaveFolder {
public:
    SaveFolder() {
        // mkdtemp puts the folder's real name over the X's in _path itself.
        if (!mkdtemp(_path.data()))
            throw std::runtime_error("cannot make a folder for the save");
    }
    ~SaveFolder() {
        // With an error code a failed removal does not throw out of the destructor; the folder
        // then stays behind.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "line_report.XXXXXX";
};

void keepDriving(MapRoot& map, Drive drive) {
    if (drive == Drive::SpeedTaps) {
        // Called before the frames of each look, so the taps go on for the whole run.
        map.AddSpeedBtnClick(false, false);
    } else if (drive == Drive::Firepower && GameDataUtils::_AllBuffsList[BuffSlot::Special].duration < 3) {
        map.AddDefineBuff(SpecialBuff::Firepower);
        map.DispatchBuff();
    }
}

/// Follows each product from one look to the next.
class Trips {
public:
    /// For how long it has been out, and for how long at about its present height.
    struct Ages {
        double trip, stay;
    };

    // A product object can start another trip, so its address is not enough: a changed trip number
    // restarts both clocks. Height is compared with where the stay began, not with the last look,
    // so slow drift ends a stay too. If a stay begins at height 1.0 at 10 s, a height of 1.2 at 15
    // s gives a stay of 5 s, and 1.4 at 20 s starts a new one.
    Ages look(const ProductsBall* product, double now) {
        const float height = product->object()->position().y;
        auto [entry, isNew] = _trips.try_emplace(product);
        Trip& trip = entry->second;
        // A new entry is all zeros and would match a trip numbered 0, hence the check of isNew.
        if (isNew || trip.number != product->trip())
            trip = {product->trip(), now, now, height};
        else if (std::abs(height - trip.stayHeight) > sameHeight)
            trip = {trip.number, trip.start, now, height};
        return {now - trip.start, now - trip.stayStart};
    }

private:
    static constexpr float sameHeight = 0.3f;

    struct Trip {
        unsigned number;
        double start, stayStart;
        float stayHeight;
    };
    std::unordered_map<const ProductsBall*, Trip> _trips;
};

template <class T>
void keepHighest(T& record, T value) {
    record = std::max(record, value);
}

} // namespace

bool LineFigures::isSound() const {
    // A figure at its limit fails already: 399 products pass, 400 do not. Trips and jams are
    // reported but not judged.
    return fallen == 0 && mostProducts < productLimit && longestStay < stayLimit && longestLull < lullLimit;
}

std::string LineFigures::summary() const {
    return fmt::format(
        "{:.2f} cars/s sold, {} spawned, {} fallen, at most {} out; longest trips {:.0f}/{:.0f}/{:.0f} s, "
        "stay {:.0f} s, jams {:.0f}/{:.0f} s, lull {:.0f} s; scheduled {} then {}; "
        "a frame: solver {:.3f} ms, the rest {:.3f} ms",
        soldPerSecond, spawned, fallen, mostProducts, longestTrip[0], longestTrip[1], longestTrip[2], longestStay,
        longestJam[0], longestJam[1], longestLull, mostScheduled[0], mostScheduled[1], solverMs, overheadMs);
}

void equipLine(const LineSetup& setup) {
    ownVehicles(std::min(setup.outputs, static_cast<int>(GameDataUtils::_ballOptionData.size())));
    for (int row = 0; row < std::ssize(GameDataUtils::_PartsOptionData); ++row) {
        const int level = setup.partLevels.contains(row) ? setup.partLevels.at(row) : setup.level;
        // Half is rounded down, so a last level of 25 gives 12.
        raisePart(row, level == LineSetup::half ? GameDataUtils::_worldPartsDatas[row].LvMax / 2 : level);
    }
}

std::vector<MachinePart> machineParts() {
    // Declared before the game and so destroyed after it, which leaves the game its folder to the
    // end.
    const SaveFolder folder;
    Playtest game({.dataFolder = folder.path()});
    game.waitForMainScreen();
    std::vector<MachinePart> parts;
    for (size_t row = 0; row < GameDataUtils::_PartsOptionData.size(); ++row)
        parts.push_back({GameDataUtils::_currentPartDatas[row]._StrID, GameDataUtils::_worldPartsDatas[row].LvMax});
    return parts;
}

// `seconds` must cover at least one look, since the figures are divided by the number of looks.
LineFigures watchLine(Playtest& game, Drive drive, double seconds) {
    MapRoot& map = *GameController::_instance->_mapRoot;
    const PoolManager& pool = *PoolManager::_ins;
    const Json before = game.state();
    const PoolManager::Tally tallyBefore = pool.tally;
    const int looks = static_cast<int>(seconds / secondsPerLook);
    // Never more than half the run: of 60 s, 30 go to filling instead of 40.
    const int looksToFill = std::min(static_cast<int>(secondsToFill / secondsPerLook), looks / 2);

    LineFigures figures;
    Trips trips;
    std::array<double, 2> jammedFor{};
    std::int64_t soldWhenFull = 0;
    double lull = 0;
    for (int look = 0; look < looks; ++look) {
        // Read before this look's frames, so the sales counted later belong to exactly the looks -
        // looksToFill looks of the divisor below.
        if (look == looksToFill)
            soldWhenFull = pool.tally.sold;
        keepDriving(map, drive);
        const std::int64_t soldBefore = pool.tally.sold;
        game.frames(framesPerLook);
        lull = look < looksToFill || pool.tally.sold > soldBefore ? 0 : lull + secondsPerLook;
        keepHighest(figures.longestLull, lull);

        int out = 0;
        const auto lists = pool.allInWorld();
        for (size_t size = 0; size < lists.size(); ++size) {
            out += static_cast<int>(lists[size]->size());
            for (const ProductsBall* product : *lists[size]) {
                // This is the time at the look's start though its frames have run; ages are
                // differences, so the offset cancels out.
                const Trips::Ages ages = trips.look(product, look * secondsPerLook);
                keepHighest(figures.longestTrip[size], ages.trip);
                keepHighest(figures.longestStay, ages.stay);
            }
        }
        keepHighest(figures.mostProducts, out);

        const std::array flows{map.MfactoryFlowStateUp(), map.MfactoryFlowState()};
        for (size_t side = 0; side < flows.size(); ++side) {
            jammedFor[side] = flows[side] == FactoryFlowState::NormalFlow ? 0 : jammedFor[side] + secondsPerLook;
            keepHighest(figures.longestJam[side], jammedFor[side]);
        }
        // A list that grows without end shows as a second figure above the first.
        keepHighest(figures.mostScheduled[look < looks / 2 ? 0 : 1],
                    GameController::_instance->mLogicScheduler.placeCount());
    }

    figures.spawned = pool.tally.spawned - tallyBefore.spawned;
    figures.fallen = pool.tally.fallen - tallyBefore.fallen;
    // For example, 900 small pieces in 100 s are 100 cars, or 1 car a second.
    figures.soldPerSecond = static_cast<double>(pool.tally.sold - soldWhenFull) / smallPiecesPerCar /
                            ((looks - looksToFill) * secondsPerLook);
    const Json after = game.state();
    const auto perFrame = [&](const char* total) {
        return (after[total].asDouble() - before[total].asDouble()) / (looks * framesPerLook);
    };
    figures.solverMs = perFrame("solverMs");
    figures.overheadMs = perFrame("frameMs") - figures.solverMs;
    return figures;
}

LineFigures measureLine(const LineSetup& setup, std::uint64_t seed, double seconds, const std::string& shot) {
    const SaveFolder folder;
    Playtest::Options options{.dataFolder = folder.path(), .seed = seed};
    // The changed game is stored first and then loaded like any other save, going on from the
    // clock that storeGame returns.
    options.clock = storeGame(options, [&] { equipLine(setup); });
    Playtest game(options);
    game.waitForMainScreen();
    const LineFigures figures = watchLine(game, setup.drive, seconds);
    if (!shot.empty())
        game.shot(shot);
    return figures;
}

} // namespace scrapline
