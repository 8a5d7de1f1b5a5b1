// Synthesises the program's seven sounds and its default sound as 16-bit mono WAV files.
// Usage: make_sounds <program folder> <folder of the default sound>

#include "assets/SoundFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

void appendNote(std::vector<int16_t>& out, const SoundNote& n, double volume)
{
    const int count = int(n.seconds * kRate);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / count;
        const double f = n.glideTo > 0 ? n.freq + (n.glideTo - n.freq) * t : n.freq;
        phase += 2 * kPi * f / kRate;
        // a short attack and an exponential fade keep the notes free of clicks
        const double attack = std::min(1.0, i / (0.005 * kRate));
        const double envelope = attack * std::exp(-3.0 * t);
        const double tone = n.freq > 0 ? std::sin(phase) + 0.3 * std::sin(2 * phase) : 0.0;
        out.push_back(int16_t(std::lround(32767 * volume * envelope * tone / 1.3)));
    }
}

std::vector<int16_t> render(const SoundRecipe& sound)
{
    std::vector<int16_t> samples;
    for (const SoundNote& n : sound.notes)
        appendNote(samples, n, sound.volume);
    // the player drops the last moment of a clip, so each ends in silence
    samples.insert(samples.end(), std::size_t(0.3 * kRate), 0);
    return samples;
}

// WAV files are little-endian, whatever the byte order of the machine that builds them.
void putLittleEndian(std::ofstream& f, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        f.put(char((v >> (8 * i)) & 0xff));
}
void put32(std::ofstream& f, uint32_t v) { putLittleEndian(f, v, 4); }
void put16(std::ofstream& f, uint16_t v) { putLittleEndian(f, v, 2); }

bool writeWav(const std::string& path, const std::vector<int16_t>& samples)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f)
        return false;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, dataBytes);
    for (const int16_t sample : samples)
        put16(f, uint16_t(sample));
    return bool(f);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sounds <program folder> <default sound folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string defaultDir = argv[2];
    for (const SoundRecipe& s : kSounds) {
        const std::string file(s.file);
        if (!writeWav(dir + "/" + file, render(s))) {
            std::fprintf(stderr, "make_sounds: cannot write %s/%s\n", dir.c_str(), file.c_str());
            return 1;
        }
    }
    if (!writeWav(defaultDir + "/DEFAULT.WAV", render(kDefaultSoundRecipe))) {
        std::fprintf(stderr, "make_sounds: cannot write %s/DEFAULT.WAV\n", defaultDir.c_str());
        return 1;
    }
    return 0;
}
