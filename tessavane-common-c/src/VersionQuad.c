// The host version quad and the protocol variants it selects.
#include "SkarvaInternal.h"

// Turns the host's version string into four integers and answers which protocol variant that
// version calls for. Parsing fills the quad; the other functions only read it, so it must be
// extracted before they are asked. Most feature checks rest on one ordered comparison of major,
// minor and build, while the fourth number serves only to recognise Sunshine by its sign.
void extractVersionQuadFromString(const char* string, int* quad)
{
    const char* pos = string;

    for (int i = 0; i < 4; i++) {
        // Only a null string gets here, and it yields 0.0.0.0.
        if (pos == NULL) {
            quad[i] = 0;
            continue;
        }

        // strtol reads nothing (and leaves pos) when no digits follow: the number is then 0.
        char* end;
        long value = strtol(pos, &end, 10);
        // long can be wider than int: without the clamp, 4294967303 would be cast to 7.
        if (value > INT32_MAX) {
            value = INT32_MAX;
        }
        else if (value < INT32_MIN) {
            value = INT32_MIN;
        }
        quad[i] = (int)value;

        pos = end;
        // Steps over one separator but never past the terminator, so "7.1" gives 7, 1, 0, 0. A
        // minus sign is read as part of the number: "7.1.431.-1" ends in -1.
        if (*pos != '\0') {
            pos++;
        }
    }
}

bool SkVersionIsSunshine(const int* quad)
{
    return quad[VERSION_QUAD_FOURTH] < 0;
}

// The first differing part decides: 7.2.0 is at least 7.1.431 although its build is lower. The
// fourth number is ignored.
bool SkVersionIsAtLeast(const int* quad, int major, int minor, int build)
{
    if (quad[VERSION_QUAD_MAJOR] != major) {
        return quad[VERSION_QUAD_MAJOR] > major;
    }
    if (quad[VERSION_QUAD_MINOR] != minor) {
        return quad[VERSION_QUAD_MINOR] > minor;
    }
    return quad[VERSION_QUAD_BUILD] >= build;
}

int SkVersionRtspClientVersion(const int* quad)
{
    switch (quad[VERSION_QUAD_MAJOR]) {
    case 3:
        return 10;
    case 4:
        return 11;
    case 5:
        return 12;
    case 6:
        return 13;
    // Takes major 7 and up, and also majors below 3, such as the 0 of an unparsed version.
    default:
        return 14;
    }
}

int SkVersionControlGeneration(const int* quad)
{
    switch (quad[VERSION_QUAD_MAJOR]) {
    case 3:
        return CONTROL_GENERATION_3;
    case 4:
        return CONTROL_GENERATION_4;
    case 5:
        return CONTROL_GENERATION_5;
    default:
        // Major 6 lands here too and gets the unencrypted variant, being below 7.1.431; major 8
        // gets the encrypted one.
        return SkVersionUsesEncryptedControl(quad) ? CONTROL_GENERATION_7_ENCRYPTED : CONTROL_GENERATION_7;
    }
}

bool SkVersionUsesTcpControl(const int* quad)
{
    return quad[VERSION_QUAD_MAJOR] == 3 || quad[VERSION_QUAD_MAJOR] == 4;
}

bool SkVersionUsesTcpInput(const int* quad)
{
    return quad[VERSION_QUAD_MAJOR] == 3 || quad[VERSION_QUAD_MAJOR] == 4;
}

bool SkVersionUsesReliableUdpRtsp(const int* quad)
{
    // The build is compared without the minor: 7.1.403 qualifies, 7.1.404 does not.
    return quad[VERSION_QUAD_MAJOR] >= 5 && quad[VERSION_QUAD_MAJOR] <= 7 && quad[VERSION_QUAD_BUILD] < 404;
}

bool SkVersionUsesClientPortTransport(const int* quad)
{
    return quad[VERSION_QUAD_MAJOR] >= 6;
}

bool SkVersionDisablesRfiAt4k(const int* quad)
{
    return !SkVersionIsSunshine(quad);
}

bool SkVersionKeepsHevcSplitEncode(const int* quad)
{
    return SkVersionIsAtLeast(quad, 7, 1, 408);
}

bool SkVersionUsesPeriodicPing(const int* quad)
{
    return SkVersionIsAtLeast(quad, 7, 1, 415);
}

bool SkVersionUsesEncryptedControl(const int* quad)
{
    return SkVersionIsAtLeast(quad, 7, 1, 431);
}

bool SkVersionAllowsSmallResolutionDrc(const int* quad)
{
    return SkVersionIsAtLeast(quad, 7, 1, 446);
}
