/*
 * Writes encoded frames to a file one after another, with an IVF file header and frame headers
 * when the codec is AV1 and as bare bytes otherwise. open must succeed before write has an effect;
 * without a file write does nothing.
 */
#include "videodump.h"

namespace tstream {

namespace {

constexpr size_t kIvfHeaderSize = 32;
constexpr size_t kIvfFrameHeaderSize = 12;

} // namespace

VideoDump::~VideoDump()
{
    close();
}

bool VideoDump::open(const std::string& path, int codec, int width, int height, int fps)
{
    // Ends a dump still open, so that its handle is not lost.
    close();
    m_File = fopen(path.c_str(), "wb");
    if (m_File == nullptr) return false;
    m_Ivf = codec == 2;
    m_Frames = 0;
    if (m_Ivf) {
        // "DKIF", version 0, header size, fourcc, size, time base 1/fps, frame count (unknown).
        uint8_t header[kIvfHeaderSize] = { 'D', 'K', 'I', 'F' };
        putLe16(header + 4, 0);
        putLe16(header + 6, uint16_t(kIvfHeaderSize));
        memcpy(header + 8, "AV01", 4);
        putLe16(header + 12, uint16_t(width));
        putLe16(header + 14, uint16_t(height));
        putLe32(header + 16, uint32_t(fps));
        putLe32(header + 20, 1);
        fwrite(header, 1, sizeof(header), m_File);
    }
    fflush(m_File);
    return true;
}

void VideoDump::write(const Bytes& frame)
{
    if (m_File == nullptr) return;
    if (m_Ivf) {
        uint8_t header[kIvfFrameHeaderSize];
        putLe32(header, uint32_t(frame.size()));
        // The frame number serves as timestamp in units of 1/fps: at 30 fps frame 30 stands at one
        // second.
        putLe64(header + 4, m_Frames);
        fwrite(header, 1, sizeof(header), m_File);
    }
    fwrite(frame.data(), 1, frame.size(), m_File);
    fflush(m_File);
    m_Frames++;
}

void VideoDump::close()
{
    if (m_File != nullptr) fclose(m_File);
    // Cleared so that the destructor after an explicit close does not close twice.
    m_File = nullptr;
}

} // namespace tstream
