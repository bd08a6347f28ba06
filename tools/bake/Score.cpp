/*
 * Reads a score line by line and carries out each command at once. One Reader holds the state
 * between lines: layers go to the instrument named last, bars to the phrase named last, and tempo
 * and swing affect only the `play` and `loop` lines after them. Instruments and phrases must
 * therefore stand above the lines that play them. Phrases keep their steps as text, and only
 * `play` turns them into notes with times in seconds. The finished score is checked as a whole at
 * the end.
 */
#include "tools/bake/Score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <span>
#include <sstream>
#include <utility>

namespace scrapline::bake {
namespace {

using Words = std::span<const std::string>;

// With two steps to a beat, a bar has four beats. At tempo 120 a step lasts a quarter of a second.
constexpr int stepsPerBar = 8;
constexpr double stepsPerBeat = 2;
constexpr double concertPitch = 440;
constexpr double softHitGain = 0.45;

const std::map<std::string, Wave> waves{{"sine", Wave::Sine}, {"saw", Wave::Saw}, {"noise", Wave::Noise}};

// Maps the word before "=" to the field it sets, so a new setting needs only a field and an entry
// here.
const std::map<std::string, double Layer::*> layerSettings{{"gain", &Layer::gain},
                                                           {"pan", &Layer::pan},
                                                           {"reverb", &Layer::reverb},
                                                           {"hz", &Layer::hz},
                                                           {"ratio", &Layer::ratio},
                                                           {"bend", &Layer::bend},
                                                           {"bendTime", &Layer::bendTime},
                                                           {"vibrato", &Layer::vibrato},
                                                           {"fm", &Layer::fm},
                                                           {"fmDepth", &Layer::fmDepth},
                                                           {"fmDecay", &Layer::fmDecay},
                                                           {"delay", &Layer::delay},
                                                           {"attack", &Layer::attack},
                                                           {"decay", &Layer::decay},
                                                           {"release", &Layer::release},
                                                           {"crackle", &Layer::crackle},
                                                           {"lowpass", &Layer::lowpass},
                                                           {"highpass", &Layer::highpass}};

// Returns a reference into the table, through which the caller may write. Unlike `[]` on a map, it
// never adds an entry for an unknown name.
template <class Table>
auto& lookUp(Table& table, const std::string& name, const char* kind) {
    const auto found = table.find(name);
    if (found == table.end())
        throw BakeError(fmt::format("there is no {} \"{}\"", kind, name));
    return found->second;
}

const std::string& word(Words words, size_t index) {
    if (index >= words.size())
        throw BakeError("the line ends too early");
    return words[index];
}

// The whole text must be a number: "3x" and an empty text are errors.
double number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end())
        throw BakeError(fmt::format("\"{}\" is not a number", text));
    return value;
}

/// The frequency of a note name such as "A4" or "Bb2".
double pitch(std::string_view name) {
    // A letter's position in this string is its distance from C in semitones: C is 0, E is 4, F is
    // 5, A is 9. The blanks stand for the black keys.
    constexpr std::string_view scale = "C D EF G A B";
    if (name.size() < 2 || scale.find(name[0]) == std::string_view::npos)
        throw BakeError(fmt::format("\"{}\" is not a note", name));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const double octave = number(name.substr(accidental == 0 ? 1 : 2));
    const double semitones = double(scale.find(name[0])) - double(scale.find('A')) + accidental;
    // Counts from A4. For "Bb2" the semitones are 11 - 9 - 1 = 1 and the octave is two below,
    // which gives 440 * 2^(-2 + 1/12), about 116.5 Hz.
    return concertPitch * std::exp2(octave - 4 + semitones / 12);
}

class Reader {
public:
    Score score;

    // Calls itself through `use`, with the same state but its own line count. An error in a used
    // file collects a file and line for each level, the outermost first.
    void readLines(const fs::path& file) {
        std::istringstream lines(readFile(file));
        int lineNumber = 0;
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            // Cuts off a comment. A line left without words does nothing but still counts, so that
            // the reported numbers match the file.
            std::istringstream stream(line.substr(0, line.find("//")));
            const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
            try {
                if (!words.empty())
                    obey(words[0], Words(words).subspan(1), file.parent_path());
            } catch (const BakeError& error) {
                throw BakeError(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
            }
        }
    }

private:
    // Naming an instrument or phrase again continues the existing one, since `[]` creates an entry
    // only when there is none. The path after `use` is relative to the folder of the file that
    // contains it.
    void obey(const std::string& command, Words words, const fs::path& folder) {
        // Commands that merely set a number. They are tried last, so a word that is no command at
        // all ends in the error of this lookup.
        const std::map<std::string, double*> numbers{{"seconds", &score.seconds},
                                                     {"peak", &score.peak},
                                                     {"pace", &score.pace},
                                                     {"tempo", &_tempo},
                                                     {"swing", &_swing}};
        if (waves.contains(command))
            addLayer(waves.at(command), words);
        else if (command == "use")
            readLines(folder / word(words, 0));
        else if (command == "instrument")
            _instrument = &score.instruments[word(words, 0)];
        else if (command == "hit")
            addHit(words);
        else if (command == "phrase")
            _phrase = &_phrases[word(words, 0)];
        else if (command == "|")
            addBars(words);
        else if (command == "play")
            play(words);
        else if (command == "loop")
            loop(number(word(words, 0)));
        else
            *lookUp(numbers, command, "command") = number(word(words, 0));
    }

    void addLayer(Wave wave, Words settings) {
        if (!_instrument)
            throw BakeError("a layer must follow an instrument");
        Layer layer{wave};
        for (const std::string& setting : settings) {
            // In "gain=0.5" the name ends at the sign. Without one, the whole word serves as both
            // name and number, which cannot succeed as both and so ends in an error.
            const size_t equals = setting.find('=');
            layer.*lookUp(layerSettings, setting.substr(0, equals), "setting") = number(setting.substr(equals + 1));
        }
        _instrument->push_back(layer);
    }

    void addHit(Words words) {
        // Looked up only for the error, so that each note names an instrument that exists. The
        // words that follow are pitch, start and length, the last two in seconds, untouched by
        // tempo.
        lookUp(score.instruments, word(words, 0), "instrument");
        score.notes.push_back({words[0], number(word(words, 2)), number(word(words, 3)), pitch(word(words, 1))});
    }

    // The bar line that opens the text line was the command itself, so each further one closes a
    // bar. Steps are appended, so a phrase may run over several lines.
    void addBars(Words words) {
        if (!_phrase)
            throw BakeError("bars must follow a phrase");
        int steps = 0;
        for (const std::string& step : words) {
            if (step != "|") {
                _phrase->push_back(step);
                // `exchange` also resets the count for the next bar.
                ++steps;
            } else if (std::exchange(steps, 0) != stepsPerBar) {
                throw BakeError(fmt::format("a bar must have {} steps", stepsPerBar));
            }
        }
        if (steps != 0)
            throw BakeError("the last bar is not closed with |");
    }

    void play(Words words) {
        lookUp(score.instruments, word(words, 0), "instrument");
        // Bars count from 1, so bar 3 starts at step 16. The phrases named after it follow one
        // another without a gap.
        int first = (int(number(word(words, 1))) - 1) * stepsPerBar;
        for (const std::string& name : words.subspan(2)) {
            const std::vector<std::string>& steps = lookUp(_phrases, name, "phrase");
            // Takes a step together with the "-" steps that hold it: "A4 - - ." is one note of
            // three steps and a rest. A hold cannot reach back into the phrase before, so a phrase
            // that begins with "-" fails as an unknown note.
            for (int step = 0, end = 0; step < std::ssize(steps); step = end) {
                for (end = step + 1; end < std::ssize(steps) && steps[end] == "-";)
                    ++end;
                addStep(words[0], steps[step], timeOf(first + step), timeOf(first + end));
            }
            first += int(steps.size());
        }
    }

    // "x" is a full hit and "o" a soft one, both at concert pitch; "." is silent. Anything else is
    // a chord such as "C4+E4+G4", whose notes share start and length.
    void addStep(const std::string& instrument, const std::string& step, double start, double end) {
        if (step == "x" || step == "o") {
            score.notes.push_back({instrument, start, end - start, concertPitch, step == "x" ? 1 : softHitGain});
        } else if (step != ".") {
            std::istringstream chord(step);
            for (std::string name; std::getline(chord, name, '+');)
                score.notes.push_back({instrument, start, end - start, pitch(name)});
        }
    }

    void loop(double bars) {
        score.loops = true;
        // Four bars at tempo 120 are 32 steps, or 8 seconds. The tempo must be set before this
        // line.
        score.seconds = timeOf(int(bars) * stepsPerBar);
    }

    // Swing delays the odd steps by that share of a step and leaves the beats in place. At tempo
    // 120 with a swing of 0.2, step 3 starts at 3.2 / 2 * 0.5 = 0.8 seconds instead of 0.75.
    double timeOf(int step) const { return (step + step % 2 * _swing) / stepsPerBeat * 60 / _tempo; }

    double _tempo = 120;
    double _swing = 0;
    std::map<std::string, std::vector<std::string>> _phrases;
    // Both pointers lead into maps, whose entries stay where they are when others are added.
    std::vector<std::string>* _phrase = nullptr;
    std::vector<Layer>* _instrument = nullptr;
};

} // namespace

Score Score::read(const fs::path& file) {
    Reader reader;
    reader.readLines(file);
    // Checked only now because the commands may come in many orders. The synthesiser divides by
    // the pace, and a peak above 0 would exceed the range of the samples.
    const Score& score = reader.score;
    if (score.notes.empty() || score.seconds <= 0 || score.pace <= 0 || score.peak > 0)
        throw BakeError(file.string() + ": a score needs notes, a length, a pace above 0 and a peak of 0 or less");
    return score;
}

} // namespace scrapline::bake
