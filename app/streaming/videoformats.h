#pragma once

#include <QList>

// The video formats a stream may use, most preferred first: each element is one VIDEO_FORMAT_*
// bit. The union of the elements serves as a mask (the list "has AV1" when the union has a bit
// of VIDEO_FORMAT_GROUP_AV1).
class SupportedVideoFormatList : public QList<int>
{
public:
    using QList<int>::QList;
    SupportedVideoFormatList() = default;
    SupportedVideoFormatList(const QList<int>& formats) : QList<int>(formats) {}

    // The union of every element.
    int mask() const;

    // Removes every element with any bit of mask; the others keep their order.
    void removeByMask(int mask);

    // Moves every element with any bit of mask behind the rest, in their previous order.
    void deprioritizeByMask(int mask);

    // The formats the host can encode (SERVER_CODEC_MODE_* bits) that are also in the list.
    int maskByServerCodecModes(int serverCodecModes) const;

    // The video format bits a set of host codec mode bits stands for.
    static int formatsForServerCodecModes(int serverCodecModes);
};
