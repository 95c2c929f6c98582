/*
 * Loads a recorded video file and cuts it into frames, with a key flag for each at the same index.
 * open reads the whole file, checks that the container suits the codec and hands the bytes to
 * splitIvf or splitAnnexB. Both append to the shared lists, which open empties at the start and
 * again when the split fails.
 */
#include "videoreplay.h"

#include <cstdio>

namespace tstream {

namespace {

struct Nal
{
    size_t start;    // its start code
    size_t payload;  // the byte after the start code
};

std::vector<Nal> findNals(const Bytes& d)
{
    std::vector<Nal> out;
    for (size_t i = 0; i + 3 <= d.size(); i++) {
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1) {
            // A zero before the three-byte code belongs to it: for 00 00 00 01 the start is 0 and
            // the payload 4. Without this the zero would end up in the unit before.
            const size_t start = (i > 0 && d[i - 1] == 0) ? i - 1 : i;
            out.push_back({ start, i + 3 });
            i += 2;
        }
    }
    return out;
}

} // namespace

bool VideoReplay::open(const std::string& path, int codec, std::string* error)
{
    m_Frames.clear();
    m_Key.clear();
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) {
        *error = "cannot read the video source " + path;
        return false;
    }
    Bytes data;
    uint8_t chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof(chunk), f)) > 0) data.insert(data.end(), chunk, chunk + n);
    fclose(f);

    const bool ivf = data.size() >= 4 && memcmp(data.data(), "DKIF", 4) == 0;
    if (ivf != (codec == 2)) {
        *error = "the video source " + path + (ivf ? " is IVF but the stream is not AV1" : " is not IVF but the stream is AV1");
        return false;
    }
    const bool ok = ivf ? splitIvf(data) : splitAnnexB(data, codec == 1);
    // The empty test must come before front(), which needs an element.
    if (!ok || m_Frames.empty() || !m_Key.front()) {
        *error = "the video source " + path + " holds no frames or does not start with a key frame";
        m_Frames.clear();
        m_Key.clear();
        return false;
    }
    return true;
}

bool VideoReplay::splitAnnexB(const Bytes& d, bool hevc)
{
    // A picture's first slice, or a parameter set, SEI or delimiter after a picture, begins the
    // next access unit.
    const std::vector<Nal> nals = findNals(d);
    // Starts at 0, so parameter sets ahead of the first picture go into its unit.
    size_t auStart = 0;
    bool hasPicture = false, key = false;
    auto finish = [&](size_t end) {
        if (end > auStart) {
            m_Frames.emplace_back(d.begin() + long(auStart), d.begin() + long(end));
            m_Key.push_back(key);
        }
        auStart = end;
        hasPicture = key = false;
    };
    for (const Nal& nal : nals) {
        // The tests below read up to two bytes past the first payload byte.
        if (nal.payload + 2 >= d.size()) break;
        const uint8_t b0 = d[nal.payload];
        // H.264 0x65 gives type 5, an IDR slice; HEVC 0x26 gives 19, also IDR.
        const int type = hevc ? (b0 >> 1) & 0x3F : b0 & 0x1F;
        const bool vcl = hevc ? type < 32 : (type >= 1 && type <= 5);
        // The top bit after the NAL header: HEVC's first-slice flag, or in H.264 a first
        // macroblock number of 0, which Exp-Golomb codes as a single 1 bit.
        const bool firstSlice = vcl && (hevc ? (d[nal.payload + 2] & 0x80) != 0 : (d[nal.payload + 1] & 0x80) != 0);
        const bool prefix = hevc ? (type >= 32 && type <= 35) || type == 39 : (type >= 6 && type <= 9);
        if (hasPicture && (firstSlice || prefix)) finish(nal.start);
        if (vcl) {
            hasPicture = true;
            key = key || (hevc ? type >= 16 && type <= 21 : type == 5);
        }
    }
    if (hasPicture) finish(d.size());
    return true;
}

bool VideoReplay::splitIvf(const Bytes& d)
{
    if (d.size() < 32) return false;
    // The file states its own header length, and frames begin after it.
    size_t pos = getLe16(d.data() + 6);
    while (pos + 12 <= d.size()) {
        const size_t size = getLe32(d.data() + pos);
        pos += 12;
        // A frame cut short fails the whole file, while fewer than 12 bytes left at the end are
        // ignored.
        if (pos + size > d.size()) return false;
        m_Frames.emplace_back(d.begin() + long(pos), d.begin() + long(pos + size));
        // Recorded with one key frame at the start.
        m_Key.push_back(m_Frames.size() == 1);
        pos += size;
    }
    return true;
}

} // namespace tstream
