/*
 * Converts between stereo float buffers and the bytes of a WAV file. Writing builds the header and
 * the dithered samples in one string and saves it in a single call. Reading loads the whole input,
 * then walks its chunks until it meets the sample data, which it decodes with the format noted on
 * the way. Numbers are put together byte by byte, low byte first, so the host's byte order does
 * not matter. Failures surface as exceptions.
 */
#include "audio.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "random.hpp"

namespace synth {
namespace {

void put16(std::string& s, unsigned v) {
    s.push_back(char(v & 0xff));
    s.push_back(char((v >> 8) & 0xff));
}

// The low half goes first: 44100, or 0xAC44, becomes the bytes 44 AC 00 00.
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}

std::uint32_t get32(const unsigned char* p) {
    // The top byte is widened before its shift, because a value of 128 or more moved up 24 places
    // does not fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
unsigned get16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}

std::string slurp(const std::string& path) {
    if (path == "-") {
        return std::string(std::istreambuf_iterator<char>(std::cin), {});
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        throw std::runtime_error("cannot open " + path);
    }
    std::string data;
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        data.append(buf, n);
    }
    std::fclose(f);
    return data;
}

}  // namespace

void writeWav(const std::string& path, const Stereo& audio, unsigned seed) {
    const std::uint32_t frames = std::uint32_t(audio.frames());
    std::string out;
    out.reserve(44 + frames * 4);
    out += "RIFF";
    // This size leaves out the 8 bytes up to and including itself: 100 frames give 436 in a file
    // of 444 bytes.
    put32(out, 36 + frames * 4);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 2);
    put32(out, kRate);
    put32(out, kRate * 4);
    put16(out, 4);
    put16(out, 16);
    out += "data";
    put32(out, frames * 4);
    // A seeded source makes the same audio and seed give the same bytes.
    Random dither(seed ^ 0x5eed);
    for (std::uint32_t i = 0; i < frames; ++i) {
        for (float x : {audio.l[i], audio.r[i]}) {
            // Triangular dither of one step keeps quiet tails from turning into buzz.
            double v = double(x) * 32767.0 + dither.uniform() - dither.uniform();
            // The clamp must follow the dither, which can lift a full-scale sample past 32767,
            // where the 16-bit conversion would no longer hold it.
            v = std::clamp(std::round(v), -32768.0, 32767.0);
            put16(out, unsigned(std::int16_t(v)) & 0xffff);
        }
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

Stereo readWav(const std::string& path, int& rate) {
    const std::string data = slurp(path);
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    // The length test comes first so that the two comparisons stay inside the data.
    if (data.size() < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
        throw std::runtime_error(path + ": not a WAV file");
    }
    unsigned format = 0, channels = 0, bits = 0;
    std::size_t pos = 12;
    while (pos + 8 <= data.size()) {
        const std::string id(data, pos, 4);
        std::size_t size = get32(p + pos + 4);
        const std::size_t body = pos + 8;
        if (id == "fmt " && body + 16 <= data.size()) {
            format = get16(p + body);
            channels = get16(p + body + 2);
            rate = int(get32(p + body + 4));
            bits = get16(p + body + 14);
            if (format == 0xfffe && size >= 26) {
                format = get16(p + body + 24);  // the sub-format of an extensible header
            }
        } else if (id == "data") {
            // A streamed file (from a pipe) may carry a size of 0 or of "unknown": take what is there.
            if (size == 0 || size == 0xffffffffu || body + size > data.size()) {
                size = data.size() - body;
            }
            // The channel count is still 0 if no format chunk came before the data, so that order
            // is refused here too.
            if (channels < 1 || channels > 2 || (format != 1 && format != 3)) {
                throw std::runtime_error(path + ": unsupported WAV format");
            }
            const unsigned bytes = bits / 8;
            const std::size_t frames = size / (bytes * channels);
            Stereo audio(frames);
            const unsigned char* s = p + body;
            for (std::size_t i = 0; i < frames; ++i) {
                float v[2] = {0, 0};
                for (unsigned c = 0; c < channels; ++c, s += bytes) {
                    if (format == 3 && bits == 32) {
                        std::uint32_t u = get32(s);
                        std::memcpy(&v[c], &u, 4);
                    } else if (bits == 16) {
                        // Going through a signed 16-bit type restores the sign: 0x8000 becomes -1.
                        // The writer scales by 32767, so 1.0 comes back as about 0.99997.
                        v[c] = float(std::int16_t(get16(s))) / 32768.f;
                    } else if (bits == 24) {
                        // The three bytes sit at the top of the word so that the shift back down
                        // copies the sign: FF FF FF becomes -1, not 16777215.
                        std::int32_t x = std::int32_t((s[0] << 8) | (s[1] << 16) | (std::uint32_t(s[2]) << 24)) >> 8;
                        v[c] = float(x) / 8388608.f;
                    } else if (bits == 32) {
                        v[c] = float(double(std::int32_t(get32(s))) / 2147483648.0);
                    } else if (bits == 8) {
                        // 8-bit samples are unsigned with silence at 128, so 0 maps to -1 and 128
                        // to 0.
                        v[c] = (float(s[0]) - 128.f) / 128.f;
                    } else {
                        throw std::runtime_error(path + ": unsupported sample size");
                    }
                }
                audio.l[i] = v[0];
                audio.r[i] = channels == 2 ? v[1] : v[0];
            }
            return audio;
        }
        // Chunks are padded to an even length that their size does not count: a size of 5 moves on
        // by 6.
        pos = body + size + (size & 1);
    }
    throw std::runtime_error(path + ": no audio data");
}

}  // namespace synth
