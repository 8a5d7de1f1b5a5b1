// Synthesises the program's seven sounds and its default sound as 16-bit mono WAV files.
// Usage: make_sounds <program folder> <folder of the default sound>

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

struct Note
{
    double freq;    // Hz; 0 is a rest
    double seconds;
    double glideTo = 0; // end frequency for a sliding note, 0 for a steady one
};

void appendNote(std::vector<int16_t>& out, const Note& n, double volume)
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

std::vector<int16_t> render(const std::vector<Note>& notes, double volume = 0.6)
{
    std::vector<int16_t> samples;
    for (const Note& n : notes)
        appendNote(samples, n, volume);
    // the player drops the last moment of a clip, so each ends in silence
    samples.insert(samples.end(), std::size_t(0.3 * kRate), 0);
    return samples;
}

void put32(std::ofstream& f, uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); }
void put16(std::ofstream& f, uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); }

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
    f.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(dataBytes));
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
    struct Sound
    {
        std::string file;
        std::vector<Note> notes;
    };
    const std::vector<Sound> sounds = {
        // a bright rising welcome
        {"BACK.WAV", {{523.25, 0.12}, {659.25, 0.12}, {783.99, 0.12}, {1046.5, 0.35}}},
        // a firm click for the big menu buttons
        {"MAINCLICK.WAV", {{880, 0.05}, {1318.5, 0.09}}},
        // a bubble pop for the lesson
        {"POP.WAV", {{400, 0.08, 1200}}},
        // a question appears: two soft rising notes
        {"OPEN.WAV", {{659.25, 0.1}, {987.77, 0.18}}},
        // one counter placed
        {"ADD1.WAV", {{1174.7, 0.07}}},
        // a level chosen
        {"SKILLSELECT.WAV", {{784, 0.08}, {1046.5, 0.14}}},
        // the whole class plays: a little fanfare
        {"CLASSSELECT.WAV", {{523.25, 0.09}, {659.25, 0.09}, {783.99, 0.09}, {659.25, 0.09}, {1046.5, 0.25}}},
    };
    for (const Sound& s : sounds) {
        if (!writeWav(dir + "/" + s.file, render(s.notes))) {
            std::fprintf(stderr, "make_sounds: cannot write %s/%s\n", dir.c_str(), s.file.c_str());
            return 1;
        }
    }
    // played in place of a sound file that is missing or unreadable
    if (!writeWav(defaultDir + "/DEFAULT.WAV", render({{440, 0.15}}, 0.4))) {
        std::fprintf(stderr, "make_sounds: cannot write %s/DEFAULT.WAV\n", defaultDir.c_str());
        return 1;
    }
    return 0;
}
