#pragma once

// Normaliser of H.264 and HEVC camera access units for the wire: every buffer, Annex-B or
// length-prefixed, becomes one Annex-B access unit with 4-byte start codes, and every key frame
// carries the cached parameter sets in front, so that the host can start decoding at any key
// frame. Anything malformed is refused. Each producer owns its instance; not thread-safe.

#include "camera_wire.h"

#include <QByteArray>
#include <QList>

#include <map>

class CameraBitstream
{
public:
    struct Unit
    {
        QByteArray bytes;               // the access unit; empty on failure and for configuration
        bool keyframe = false;          // holds an IDR picture
        bool configurationOnly = false; // held only parameter sets or other non-picture units
    };

    static constexpr int k_MaxParameterSet = 16384;
    static constexpr int k_MaxConfiguration = 65536;
    static constexpr int k_MaxAccessUnit = 4194288; // camera payload less the video header
    static constexpr int k_MaxUnits = 256;
    static constexpr int k_MaxListUnits = 64;

    explicit CameraBitstream(kvt_camera::codec kind);

    // 3 for 00 00 01, 4 for 00 00 00 01 at the offset, else 0.
    static int prefix(const QByteArray& data, int offset);
    // The NAL units of an Annex-B buffer without start codes; empty on any failure.
    static QList<QByteArray> split(const QByteArray& data);
    // Appends a 4-byte start code and the unit.
    static void append(QByteArray& output, const QByteArray& unit);

    // NAL unit type, -1 for an invalid unit header.
    int type(const QByteArray& unit) const;
    // Whether the type is a parameter set of this codec.
    bool parameter(int type) const;
    // Caches the parameter sets among the units; false on an invalid or oversized unit.
    bool remember(const QList<QByteArray>& units);
    // Learns the length size and parameter sets from an encoder's configuration data.
    bool configuration(const QByteArray& data);
    // Normalises one buffer.
    Unit accessUnit(const QByteArray& data);

    kvt_camera::codec kind() const { return m_Kind; }
    int lengthSize() const { return m_LengthSize; }

private:
    bool picture(int type) const;
    bool key(int type) const;
    bool h264Record(const QByteArray& data);
    bool hevcRecord(const QByteArray& data);
    // Reads count length-prefixed units (2-byte lengths) of the given type at offset.
    bool recordUnits(const QByteArray& data, int& offset, int count, int unitType);

    kvt_camera::codec m_Kind;
    int m_LengthSize = 0;
    std::map<int, QByteArray> m_Headers; // latest parameter set of each type
};
