#include "content/sound/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/math/Transcendental.h"

namespace content {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

enum class Wave { Sine, Triangle, SoftSquare, Noise };

// Mixes notes into a buffer of float samples.
class Mixer {
public:
    Mixer(int sampleRate, float seconds)
        : rate_(static_cast<float>(sampleRate)),
          samples_(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate)))) {}

    // One note from `start` for `duration` seconds: the pitch glides from `from` to `to` Hz,
    // the level rises over `attack` seconds and falls exponentially with time constant `decay`,
    // and the last 5 ms fade to silence so that no note ends in a click.
    void Note(float start, float duration, float from, float to, Wave wave, float level, float attack, float decay) {
        const auto first = static_cast<std::size_t>(std::max(0.0f, start * rate_));
        const auto count = static_cast<std::size_t>(duration * rate_);
        const float fade = 0.005f;
        double phase = 0.0;
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const float t = static_cast<float>(i) / rate_;
            const float freq = from + (to - from) * (t / duration);
            phase += static_cast<double>(freq / rate_);
            float env = level * std::min(1.0f, t / attack) * engine::Exp(-t / decay);
            env *= std::clamp((duration - t) / fade, 0.0f, 1.0f);
            samples_[first + i] += env * Oscillate(wave, static_cast<float>(phase - std::floor(phase)));
        }
    }

    // Scales to a peak of `peak` (of full scale) and converts.
    void Write(std::vector<std::int16_t>& out, float peak) const {
        float max = 1e-6f;
        for (float s : samples_) max = std::max(max, std::fabs(s));
        const float gain = peak * 32767.0f / max;
        out.resize(samples_.size());
        for (std::size_t i = 0; i < samples_.size(); ++i)
            out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples_[i] * gain, -32767.0f, 32767.0f)));
    }

private:
    float Oscillate(Wave wave, float phase) {
        switch (wave) {
            case Wave::Sine: return engine::Sin(kTwoPi * phase);
            case Wave::Triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
            case Wave::SoftSquare: return engine::Tanh(3.0f * engine::Sin(kTwoPi * phase)) * 0.8f;
            case Wave::Noise: break;
        }
        // A fixed linear congruential sequence: the same noise on every run.
        noise_ = noise_ * 1664525u + 1013904223u;
        return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

    float rate_;
    std::vector<float> samples_;
    std::uint32_t noise_ = 22222u;
};

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float Pitch(int midi) { return 440.0f * engine::Exp2(static_cast<float>(midi - 69) / 12.0f); }

void Jump(Mixer& m) {
    m.Note(0.0f, SoundSynth::kJumpSeconds, 380.0f, 900.0f, Wave::SoftSquare, 0.8f, 0.003f, 0.06f);
    m.Note(0.0f, SoundSynth::kJumpSeconds, 760.0f, 1800.0f, Wave::Sine, 0.25f, 0.003f, 0.04f);
}

void Coin(Mixer& m) {
    const float b5 = Pitch(83);
    const float e6 = Pitch(88);
    m.Note(0.0f, 0.08f, b5, b5, Wave::SoftSquare, 0.6f, 0.002f, 0.08f);
    m.Note(0.07f, SoundSynth::kCoinSeconds - 0.07f, e6, e6, Wave::SoftSquare, 0.6f, 0.002f, 0.09f);
    m.Note(0.07f, SoundSynth::kCoinSeconds - 0.07f, 2.0f * e6, 2.0f * e6, Wave::Sine, 0.2f, 0.002f, 0.05f);
}

void GameOver(Mixer& m) {
    // Three falling notes, then a sagging low one with a wobble.
    const int notes[] = {67, 64, 60};
    for (int i = 0; i < 3; ++i) {
        const float f = Pitch(notes[i]);
        m.Note(0.18f * static_cast<float>(i), 0.2f, f, f, Wave::Triangle, 0.7f, 0.005f, 0.25f);
        m.Note(0.18f * static_cast<float>(i), 0.2f, f * 2.0f, f * 2.0f, Wave::Sine, 0.15f, 0.005f, 0.1f);
    }
    const float start = 0.54f;
    const float length = SoundSynth::kGameOverSeconds - start;
    for (int k = 0; k < 6; ++k) {
        // The wobble: six short glides alternating around a falling line.
        const float t0 = length * static_cast<float>(k) / 6.0f;
        const float t1 = length * static_cast<float>(k + 1) / 6.0f;
        const float base0 = Pitch(59) * (1.0f - 0.25f * t0 / length);
        const float base1 = Pitch(59) * (1.0f - 0.25f * t1 / length);
        const float wob = k % 2 == 0 ? 1.03f : 0.97f;
        m.Note(start + t0, t1 - t0, base0, base1 * wob, Wave::Triangle, 0.7f * engine::Exp(-t0 / 0.6f), 0.004f, 10.0f);
    }
}

void MusicGame(Mixer& m) {
    // C, A minor, F, G: one chord a beat pair; bass on every beat, a sixteenth-note arpeggio,
    // a kick on beats one and three, a hat on the off-beats.
    constexpr float kBeat = 0.5f;
    const int roots[] = {48, 45, 41, 43};
    const int chords[4][4] = {{60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}};
    for (int beat = 0; beat < 8; ++beat) {
        const float t = kBeat * static_cast<float>(beat);
        const int chord = beat / 2;
        const float bass = Pitch(roots[chord]);
        m.Note(t, 0.42f, bass, bass, Wave::Triangle, 0.55f, 0.004f, 0.3f);
        if (beat % 2 == 0) m.Note(t, 0.22f, 130.0f, 45.0f, Wave::Sine, 0.9f, 0.002f, 0.12f);
        m.Note(t + kBeat * 0.5f, 0.05f, 0.0f, 0.0f, Wave::Noise, 0.12f, 0.001f, 0.015f);
        for (int s = 0; s < 4; ++s) {
            const int step = (beat % 2) * 4 + s;
            const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
            const float f = Pitch(chords[chord][order[step]]);
            m.Note(t + kBeat * 0.25f * static_cast<float>(s), 0.11f, f, f, Wave::SoftSquare, 0.16f, 0.003f, 0.07f);
        }
    }
}

}  // namespace

bool SoundSynth::Synthesize(const engine::AudioClip& clip, int sampleRate, std::vector<std::int16_t>& out) const {
    if (sampleRate <= 0) return false;
    struct Recipe {
        std::string_view name;
        float seconds;
        void (*make)(Mixer&);
        float peak;  // of full scale
    };
    static constexpr Recipe kRecipes[] = {
        {"jump", kJumpSeconds, &Jump, 0.6f},
        {"coin", kCoinSeconds, &Coin, 0.6f},
        {"game_over", kGameOverSeconds, &GameOver, 0.7f},
        {"music_game", kMusicSeconds, &MusicGame, 0.5f},
    };
    for (const Recipe& r : kRecipes) {
        if (clip.name != r.name) continue;
        Mixer mixer(sampleRate, r.seconds);
        r.make(mixer);
        mixer.Write(out, r.peak);
        return true;
    }
    return false;
}

}  // namespace content
