/*
 * Turns a score into two channels of samples. Each layer of each note is played alone in mono,
 * then panned into the mix, while its reverb share is added to a separate signal. That signal
 * passes through the room once it is complete, and the result joins the mix. Scaling to the peak
 * comes last, because the room and the fade both change the loudest sample.
 */
#include "tools/bake/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace scrapline::bake {
namespace {

constexpr double turn = 2 * std::numbers::pi;
// As a level, 80 decibels below full scale.
constexpr double inaudible = 1e-4;
constexpr double vibratoHz = 5.2;
constexpr double vibratoOnset = 0.35;
constexpr double fadeOutSeconds = 0.03;

/// A two-pole state-variable filter without resonance.
class Filter {
public:
    // The tangent puts the cutoff at the right frequency despite the sampling; it must stay below
    // half the sample rate. A cutoff of 0 is accepted here, but such a filter is never run.
    explicit Filter(double cutoff) : _gain(std::tan(std::numbers::pi * cutoff / sampleRate)) {}

    double lowpass(double input) {
        // Solves for this sample's high part with its own feedback included, rather than using
        // feedback one sample late. Each call advances the state, so a filter takes each sample
        // once.
        const double high =
            (input - (std::numbers::sqrt2 + _gain) * _band - _low) / (1 + std::numbers::sqrt2 * _gain + _gain * _gain);
        const double band = _gain * high + _band;
        const double low = _gain * band + _low;
        _band = _gain * high + band;
        _low = _gain * band + low;
        _high = high;
        return low;
    }

    double highpass(double input) {
        lowpass(input);
        return _high;
    }

private:
    double _gain;
    double _low = 0, _band = 0, _high = 0;
};

/// Parallel damped echoes followed by diffusers: a workshop-sized room.
class Room {
public:
    /// Each channel's delays are a little different, which makes the room wide.
    explicit Room(int channel) {
        // Lengths in samples. They differ so that the echoes do not fall together into one audible
        // beat.
        for (int length : {1201, 1327, 1459, 1597, 1733, 1871})
            _echoes.push_back({std::vector<float>(length + channel * 31)});
        for (int length : {587, 421, 239})
            _diffusers.push_back({std::vector<float>(length + channel * 13)});
    }

    float next(float input) {
        constexpr float feedback = 0.8f, brightness = 0.55f, diffusion = 0.6f;
        float output = 0;
        for (Delay& echo : _echoes) {
            // The slot holds what was stored one full delay ago, so it must be read before it is
            // overwritten.
            float& slot = echo.advance();
            output += slot / float(_echoes.size());
            // A simple lowpass in the feedback path: high frequencies fade faster with each round.
            // The feedback below 1 lets the echoes die away.
            echo.damped += (slot - echo.damped) * brightness;
            slot = input + echo.damped * feedback;
        }
        // Each diffuser is an allpass: it smears the echoes in time without favouring any
        // frequency.
        for (Delay& diffuser : _diffusers) {
            float& slot = diffuser.advance();
            const float stored = output + slot * diffusion;
            output = slot - stored * diffusion;
            slot = stored;
        }
        return output;
    }

private:
    struct Delay {
        std::vector<float> samples;
        size_t position = 0;
        float damped = 0;

        float& advance() { return samples[position++ % samples.size()]; }
    };

    std::vector<Delay> _echoes;
    std::vector<Delay> _diffusers;
};

/// A sawtooth whose jump is rounded over one sample each way, so that it does not alias.
double sawtooth(double phase, double step) {
    // `phase` runs from 0 to 1 and `step` is its advance per sample. The corrections act only
    // within one step of the jump: with a step of 0.01, a phase of 0.005 gives -0.99 + 0.25 =
    // -0.74, and a phase of 0 gives 0, the middle of the jump.
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

/// One layer of one note, until it has died away or `limit` samples are made.
std::vector<float> playLayer(const Layer& layer, const Note& note, double pace, size_t limit,
                             std::minstd_rand& random) {
    const auto noise = [&] { return 2.0 * double(random()) / std::minstd_rand::max() - 1; };
    Filter lowpass(layer.lowpass), highpass(layer.highpass);
    // A layer with its own `hz` ignores the note's pitch.
    const double pitch = layer.hz > 0 ? layer.hz : note.hz * layer.ratio;
    double cycles = 0, burst = 1;
    std::vector<float> samples;
    while (samples.size() < limit) {
        // Time in the score's seconds. The pace speeds up the envelopes, while the oscillator's
        // step below leaves it out and so keeps the pitch.
        const double time = double(samples.size()) / sampleRate * pace;
        // Decay acts throughout, and release joins it once the note's length is over. With a decay
        // of 1 a held note ends after about 9.2 seconds. The attack is left out here, or its
        // silent first sample would end the layer at once.
        const double level = std::exp(-time / layer.decay - std::max(0.0, time - note.length) / layer.release);
        if (level < inaudible)
            break;
        const double wobble = layer.vibrato * std::min(1.0, time / vibratoOnset) * std::sin(turn * vibratoHz * time);
        // A bend of 2 starts an octave above the pitch and settles down to it.
        const double step = pitch * (1 + (layer.bend - 1) * std::exp(-time / layer.bendTime) + wobble) / sampleRate;
        // Summing the steps keeps the wave continuous while the pitch moves.
        cycles += step;

        double value = 0;
        switch (layer.wave) {
        case Wave::Sine:
            value = std::sin(turn * cycles +
                             layer.fmDepth * std::exp(-time / layer.fmDecay) * std::sin(turn * cycles * layer.fm));
            break;
        case Wave::Saw: value = sawtooth(cycles - std::floor(cycles), step); break;
        case Wave::Noise: value = noise(); break;
        }
        if (layer.crackle > 0) {
            const double chance = layer.crackle / sampleRate;
            // The absolute noise is spread evenly from 0 to 1, so a burst starts about `crackle`
            // times a second, at a random strength from 0.4 to 1. Over the average gap it fades to
            // about e^-2, or 0.14.
            burst = std::abs(noise()) < chance ? 0.4 + 0.6 * std::abs(noise()) : burst * (1 - 2 * chance);
            value *= burst;
        }
        if (layer.lowpass > 0)
            value = lowpass.lowpass(value);
        if (layer.highpass > 0)
            value = highpass.highpass(value);
        samples.push_back(float(value * level * std::min(1.0, time / layer.attack) * layer.gain * note.gain));
    }
    return samples;
}

void addRoom(Stereo& mix, const std::vector<float>& sent, bool loops) {
    for (int channel = 0; channel < 2; ++channel) {
        Room room(channel);
        // A loop starts with the room still ringing from its end.
        if (loops)
            for (const float sample : sent)
                room.next(sample);
        for (size_t index = 0; index < sent.size(); ++index)
            mix[channel][index] += room.next(sent[index]);
    }
}

// Without the fade, notes cut off at the end would click. The last sample becomes exactly 0, and a
// sound shorter than the fade is faded over its whole length.
void fadeOut(Stereo& mix) {
    for (std::vector<float>& channel : mix) {
        const size_t length = std::min(channel.size(), size_t(fadeOutSeconds * sampleRate));
        for (size_t fromEnd = 0; fromEnd < length; ++fromEnd)
            channel[channel.size() - 1 - fromEnd] *= float(fromEnd) / float(length);
    }
}

void normalise(Stereo& mix, double peakDecibels) {
    // Starting above 0 avoids a division by zero when the mix is silent.
    double loudest = inaudible;
    for (const std::vector<float>& channel : mix)
        for (const float sample : channel)
            loudest = std::max<double>(loudest, std::abs(sample));
    // A peak of -3 decibels is a level of about 0.71. One gain for both channels preserves the
    // panning.
    const float gain = float(std::pow(10, peakDecibels / 20) / loudest);
    for (std::vector<float>& channel : mix)
        for (float& sample : channel)
            sample *= gain;
}

} // namespace

Stereo synthesise(const Score& score) {
    const auto samplesIn = [&](double seconds) { return size_t(std::max(0.0, seconds) / score.pace * sampleRate); };
    const size_t length = samplesIn(score.seconds);
    std::vector<float> sent(length);
    Stereo mix{sent, sent};
    // Starts from the same default seed each time, so a score gives the same noise in each bake.
    // All layers draw from it in turn.
    std::minstd_rand random;
    for (const Note& note : score.notes) {
        for (const Layer& layer : score.instruments.at(note.instrument)) {
            size_t at = samplesIn(note.start + layer.delay);
            // In a loop, a layer may ring for one whole length and wraps round to the start.
            // Otherwise it stops at the end, and one that starts later gets no samples. A length
            // of 0 gives a limit of 0, so the remainder below never divides by it.
            const size_t limit = score.loops ? length : length - std::min(at, length);
            // Pan covers a quarter turn, so the power stays equal: -1 is left alone, and 0 gives
            // both sides about 0.71.
            const double angle = (layer.pan + 1) * turn / 8;
            const float left = float(std::cos(angle)), right = float(std::sin(angle));
            for (const float sample : playLayer(layer, note, score.pace, limit, random)) {
                const size_t index = at++ % length;
                mix[0][index] += sample * left;
                mix[1][index] += sample * right;
                sent[index] += sample * float(layer.reverb);
            }
        }
    }
    addRoom(mix, sent, score.loops);
    // A loop is not faded, since its end must run on into its start.
    if (!score.loops)
        fadeOut(mix);
    normalise(mix, score.peak);
    return mix;
}

} // namespace scrapline::bake
