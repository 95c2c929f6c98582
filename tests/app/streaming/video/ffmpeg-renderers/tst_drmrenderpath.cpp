// The DRM renderer's render path on a card double: this program defines the libdrm calls the
// renderer makes (and SDL's window information, which names the card as SDL's KMSDRM
// descriptor), so the renderer sets up its plane, maps software frames into dumb buffers of a
// file that stands for the card's memory, and puts framebuffers on the plane.

#include "streaming/video/ffmpeg-renderers/drmrenderer.h"
#include "videotestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <SDL_syswm.h>

#include <drm_fourcc.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/dma-buf.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <vector>

namespace {

// The card has one object of each kind. The ids differ between kinds, so a call that passes a CRTC
// where a plane belongs shows up in the recorded values.
constexpr uint32_t k_Connector = 10;
constexpr uint32_t k_Encoder = 20;
constexpr uint32_t k_Crtc = 30;
constexpr uint32_t k_Plane = 40;
constexpr uint32_t k_TypeProp = 100;
constexpr uint32_t k_EncodingProp = 101;
constexpr uint32_t k_RangeProp = 102;
// Coarser than a 1280-byte row needs: the row grows to 1536 bytes. A renderer that took the width
// for the pitch, and ignored what the card returned, would fail the pitch and content checks.
constexpr uint32_t k_PitchAlign = 512;

// The arguments of one drmModeAddFB2WithModifiers call, kept under the framebuffer's id until
// drmModeRmFB takes it away.
struct Framebuffer
{
    uint32_t width, height, format, flags;
    uint32_t handles[4], pitches[4], offsets[4];
    uint64_t modifiers[4];
};

// One accepted plane update. The target rectangle is in whole CRTC pixels, while the source size
// is in 16.16 fixed point, as the kernel interface has it.
struct PlaneSet
{
    uint32_t plane, crtc, fb;
    int x, y;
    uint32_t w, h, srcW, srcH;
};

struct DumbBuffer
{
    uint32_t pitch;
    uint64_t size;
    uint64_t offset; // in the card file
};

// The card double's state.
struct Card
{
    // A negative value means that there is no card: isCard then refuses all descriptors and
    // SDL_GetWindowWMInfo passes through to SDL.
    int fd = -1;
    // Grows with each new dumb buffer and does not shrink when one is destroyed, so two buffers of
    // the same card do not share a range of the file.
    uint64_t fileSize = 0;
    // Handles start at 1 because zero marks an unused plane in the framebuffer arguments.
    uint32_t nextHandle = 1;
    uint32_t nextFb = 500;
    std::map<uint32_t, DumbBuffer> dumbs;
    // Entries stay after a descriptor is closed. The test needs them at the end to check that the
    // exported descriptors were closed.
    std::map<int, uint32_t> primeFds; // DMA-BUF descriptor to handle
    std::map<uint32_t, Framebuffer> framebuffers;
    std::vector<uint32_t> removedFbs;
    std::vector<PlaneSet> planeSets;
    // Property id and value in the order of the calls, repeated ones included, so the test can
    // tell a property that was set again from one that was left alone.
    std::vector<std::pair<uint32_t, uint64_t>> propertySets;
    // While this is set, drmModeSetPlane fails and leaves its record untouched.
    bool failSetPlane = false;
};
// Global because the libdrm functions below have fixed signatures, with no room for a context
// pointer. A test starts by assigning a fresh Card.
Card g_Card;

bool isCard(int fd)
{
    // The first condition matters: without it a descriptor of -1 would equal the -1 of an absent
    // card.
    return g_Card.fd >= 0 && fd == g_Card.fd;
}

// Uses calloc because the matching free functions below call free(). The zeroed memory also gives
// counts and pointers that are not filled in a harmless value of zero or null.
template <typename T>
T* allocate(size_t count = 1)
{
    return static_cast<T*>(calloc(count, sizeof(T)));
}

// A list of one object id, as libdrm allocates lists.
uint32_t* oneId(uint32_t id)
{
    auto* ids = allocate<uint32_t>();
    *ids = id;
    return ids;
}

} // namespace

extern "C" {

// SDL's window information: the stream window's card is SDL's descriptor, as on a console.
SDL_bool SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info)
{
    // Before a test opens the card, and after it has closed it, the call goes on to SDL. This
    // definition hides SDL's own, so the real function has to be fetched as the next one in the
    // lookup order; calling it by name would recurse.
    if (g_Card.fd < 0) {
        using Next = SDL_bool (*)(SDL_Window*, SDL_SysWMinfo*);
        return reinterpret_cast<Next>(dlsym(RTLD_NEXT, "SDL_GetWindowWMInfo"))(window, info);
    }
    // The subsystem tells the caller which member of the info union to read, so it must go
    // together with the kmsdrm fields below.
    info->subsystem = SDL_SYSWM_KMSDRM;
    info->info.kmsdrm.dev_index = 0;
    // The descriptor is lent, not given away: the test that opened it also closes it.
    info->info.kmsdrm.drm_fd = g_Card.fd;
    info->info.kmsdrm.gbm_dev = nullptr;
    return SDL_TRUE;
}

// Answers for the card's descriptor alone. The name is a separate allocation, which drmFreeVersion
// releases before the structure.
drmVersionPtr drmGetVersion(int fd)
{
    if (!isCard(fd)) {
        return nullptr;
    }
    auto* version = allocate<drmVersion>();
    version->name = strdup("fakedrm");
    version->name_len = 7;
    return version;
}

void drmFreeVersion(drmVersionPtr version)
{
    if (version != nullptr) {
        free(version->name);
        free(version);
    }
}

// The single CRTC is at index 0 of its list. That position, not the id 30, is what the CRTC mask
// of a plane refers to.
drmModeResPtr drmModeGetResources(int fd)
{
    auto* resources = allocate<drmModeRes>();
    resources->count_connectors = 1;
    resources->connectors = oneId(k_Connector);
    resources->count_encoders = 1;
    resources->encoders = oneId(k_Encoder);
    resources->count_crtcs = 1;
    resources->crtcs = oneId(k_Crtc);
    return resources;
}

void drmModeFreeResources(drmModeResPtr resources)
{
    free(resources->connectors);
    free(resources->encoders);
    free(resources->crtcs);
    free(resources);
}

// Together with drmModeGetEncoder this forms the chain from output to CRTC: connector 10 names
// encoder 20, which names CRTC 30. Connected state and one mode make it look like a display in
// use.
drmModeConnectorPtr drmModeGetConnector(int fd, uint32_t id)
{
    if (id != k_Connector) {
        return nullptr;
    }
    auto* connector = allocate<drmModeConnector>();
    connector->connector_id = id;
    connector->encoder_id = k_Encoder;
    connector->connection = DRM_MODE_CONNECTED;
    connector->count_modes = 1;
    connector->modes = allocate<drmModeModeInfo>();
    return connector;
}

void drmModeFreeConnector(drmModeConnectorPtr connector)
{
    free(connector->modes);
    free(connector);
}

drmModeEncoderPtr drmModeGetEncoder(int fd, uint32_t id)
{
    auto* encoder = allocate<drmModeEncoder>();
    encoder->encoder_id = id;
    encoder->crtc_id = k_Crtc;
    return encoder;
}

void drmModeFreeEncoder(drmModeEncoderPtr encoder)
{
    free(encoder);
}

// Accepts any capability without recording it, so a caller that asks for the full plane list is
// not turned away.
int drmSetClientCap(int, uint64_t, uint64_t)
{
    return 0;
}

drmModePlaneResPtr drmModeGetPlaneResources(int fd)
{
    auto* resources = allocate<drmModePlaneRes>();
    resources->count_planes = 1;
    resources->planes = oneId(k_Plane);
    return resources;
}

void drmModeFreePlaneResources(drmModePlaneResPtr resources)
{
    free(resources->planes);
    free(resources);
}

drmModePlanePtr drmModeGetPlane(int fd, uint32_t id)
{
    auto* plane = allocate<drmModePlane>();
    plane->plane_id = id;
    // Bit 0 stands for the first CRTC in the list from drmModeGetResources, so the plane can be
    // used with the card's one CRTC.
    plane->possible_crtcs = 1;
    plane->count_formats = 2;
    plane->formats = allocate<uint32_t>(2);
    // An RGB format comes first, so the renderer has to search the list for NV12. No 10-bit format
    // is offered, which is why the test expects P010 to be refused.
    plane->formats[0] = DRM_FORMAT_XRGB8888;
    plane->formats[1] = DRM_FORMAT_NV12;
    return plane;
}

void drmModeFreePlane(drmModePlanePtr plane)
{
    free(plane->formats);
    free(plane);
}

drmModeObjectPropertiesPtr drmModeObjectGetProperties(int fd, uint32_t id, uint32_t type)
{
    auto* properties = allocate<drmModeObjectProperties>();
    // Other objects get a valid but empty property list: the count is zero and both arrays are
    // null.
    if (type == DRM_MODE_OBJECT_PLANE && id == k_Plane) {
        properties->count_props = 3;
        properties->props = allocate<uint32_t>(3);
        properties->prop_values = allocate<uint64_t>(3);
        properties->props[0] = k_TypeProp;
        properties->prop_values[0] = DRM_PLANE_TYPE_OVERLAY;
        // The values of this property and the next stay at zero from the allocation, which is the
        // first name in their lists: BT.601 and limited range.
        properties->props[1] = k_EncodingProp;
        properties->props[2] = k_RangeProp;
    }
    return properties;
}

void drmModeFreeObjectProperties(drmModeObjectPropertiesPtr properties)
{
    if (properties != nullptr) {
        free(properties->props);
        free(properties->prop_values);
        free(properties);
    }
}

// Describes a property by id, whether or not an object carries it. An id outside the three known
// ones gets the name "unknown" instead of a null result.
drmModePropertyPtr drmModeGetProperty(int fd, uint32_t id)
{
    auto* property = allocate<drmModePropertyRes>();
    property->prop_id = id;
    // A name's value is its position in the list. BT.709 is therefore 1, limited range 0 and full
    // range 1, which are the numbers the test expects in propertySets.
    auto setEnums = [property](std::initializer_list<const char*> names) {
        property->flags = DRM_MODE_PROP_ENUM;
        property->count_enums = int(names.size());
        property->enums = allocate<drm_mode_property_enum>(names.size());
        int value = 0;
        for (const char* name : names) {
            property->enums[value].value = uint64_t(value);
            // At most DRM_PROP_NAME_LEN - 1 characters are copied; the last byte is still zero
            // from the allocation and ends the name.
            std::strncpy(property->enums[value].name, name, DRM_PROP_NAME_LEN - 1);
            value++;
        }
    };
    switch (id) {
    case k_TypeProp:
        std::strcpy(property->name, "type");
        break;
    case k_EncodingProp:
        std::strcpy(property->name, "COLOR_ENCODING");
        setEnums({ "ITU-R BT.601 YCbCr", "ITU-R BT.709 YCbCr", "ITU-R BT.2020 YCbCr" });
        break;
    case k_RangeProp:
        std::strcpy(property->name, "COLOR_RANGE");
        setEnums({ "YCbCr limited range", "YCbCr full range" });
        break;
    default:
        std::strcpy(property->name, "unknown");
        break;
    }
    return property;
}

void drmModeFreeProperty(drmModePropertyPtr property)
{
    if (property != nullptr) {
        free(property->enums);
        free(property);
    }
}

// Records the call without changing what drmModeObjectGetProperties reports. The object id is not
// kept, so the record shows which property was set but not on what.
int drmModeObjectSetProperty(int, uint32_t objectId, uint32_t, uint32_t propertyId, uint64_t value)
{
    g_Card.propertySets.emplace_back(propertyId, value);
    return 0;
}

int drmSetMaster(int)
{
    return 0;
}

int drmDropMaster(int)
{
    return 0;
}

drmModeCrtcPtr drmModeGetCrtc(int fd, uint32_t id)
{
    if (!isCard(fd) || id != k_Crtc) {
        return nullptr;
    }
    auto* crtc = allocate<drmModeCrtc>();
    crtc->crtc_id = id;
    // Larger than the 1280x720 frames of the test, so the target rectangle on the plane differs
    // from the source size and the two cannot be mistaken for each other.
    crtc->width = 1920;
    crtc->height = 1080;
    return crtc;
}

void drmModeFreeCrtc(drmModeCrtcPtr crtc)
{
    free(crtc);
}

// Requests take one of three ways: DMA-BUF synchronisation is answered from the table of exported
// descriptors, requests on foreign descriptors go to the kernel, and requests on the card are
// acted out here.
int drmIoctl(int fd, unsigned long request, void* arg)
{
    // Has to come before the card check: this request arrives on an exported descriptor, which is
    // not the card's own and would otherwise be sent to the kernel.
    if (request == DMA_BUF_IOCTL_SYNC) {
        return g_Card.primeFds.count(fd) != 0 ? 0 : -1;
    }
    if (!isCard(fd)) {
        return ioctl(fd, request, arg);
    }
    switch (request) {
    case DRM_IOCTL_MODE_CREATE_DUMB: {
        auto* create = static_cast<drm_mode_create_dumb*>(arg);
        DumbBuffer buffer {};
        // Rounds the row up to the alignment: 1280 pixels at 8 bits are 1280 bytes, (1280 + 511) /
        // 512 is 3, and 3 * 512 gives 1536.
        buffer.pitch = (create->width * create->bpp / 8 + k_PitchAlign - 1) / k_PitchAlign * k_PitchAlign;
        buffer.size = uint64_t(buffer.pitch) * create->height;
        // The buffer is placed at the current end of the file, and the end then moves up to a full
        // 4096-byte page, because mmap takes page-aligned offsets only. A buffer of 1536 * 1440
        // bytes is exactly 540 pages.
        buffer.offset = g_Card.fileSize;
        g_Card.fileSize += (buffer.size + 4095) / 4096 * 4096;
        // The file must really have the new size, since touching a mapping beyond its end raises
        // SIGBUS. The added range reads as zeros.
        if (ftruncate(g_Card.fd, off_t(g_Card.fileSize)) != 0) {
            return -1;
        }
        create->handle = g_Card.nextHandle++;
        create->pitch = buffer.pitch;
        create->size = buffer.size;
        g_Card.dumbs[create->handle] = buffer;
        return 0;
    }
    case DRM_IOCTL_MODE_MAP_DUMB: {
        auto* map = static_cast<drm_mode_map_dumb*>(arg);
        const auto found = g_Card.dumbs.find(map->handle);
        if (found == g_Card.dumbs.end()) {
            errno = ENOENT;
            return -1;
        }
        // The offset is a true position in the card file, so mapping the card's descriptor there
        // reaches the bytes that checkFramebufferContents reads later.
        map->offset = found->second.offset;
        return 0;
    }
    case DRM_IOCTL_MODE_DESTROY_DUMB:
        // Forgets the buffer but leaves its bytes in the file. An unknown handle is accepted as
        // well.
        g_Card.dumbs.erase(static_cast<drm_mode_destroy_dumb*>(arg)->handle);
        return 0;
    default:
        errno = ENOTTY;
        return -1;
    }
}

int drmPrimeHandleToFD(int fd, uint32_t handle, uint32_t, int* primeFd)
{
    if (!isCard(fd) || g_Card.dumbs.count(handle) == 0) {
        errno = ENOENT;
        return -1;
    }
    *primeFd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    // The exported descriptor is a real duplicate of the card file's, so it can be closed and
    // checked with fcntl; this entry remembers which buffer it stands for.
    g_Card.primeFds[*primeFd] = handle;
    return 0;
}

// Importing gives back the handle that was exported, not a new one. The handles of a framebuffer
// can therefore be looked up directly in the table of dumb buffers.
int drmPrimeFDToHandle(int fd, int primeFd, uint32_t* handle)
{
    const auto found = g_Card.primeFds.find(primeFd);
    if (!isCard(fd) || found == g_Card.primeFds.end()) {
        errno = EBADF;
        return -1;
    }
    *handle = found->second;
    return 0;
}

int drmModeAddFB2WithModifiers(int fd, uint32_t width, uint32_t height, uint32_t format, const uint32_t handles[4],
                               const uint32_t pitches[4], const uint32_t offsets[4], const uint64_t modifiers[4],
                               uint32_t* fbId, uint32_t flags)
{
    Framebuffer fb { width, height, format, flags, {}, {}, {}, {} };
    for (int i = 0; i < 4; i++) {
        fb.handles[i] = handles[i];
        fb.pitches[i] = pitches[i];
        fb.offsets[i] = offsets[i];
        // A call without modifiers is stored as DRM_FORMAT_MOD_INVALID, so it stays
        // distinguishable from one that asks for the linear layout explicitly.
        fb.modifiers[i] = modifiers != nullptr ? modifiers[i] : DRM_FORMAT_MOD_INVALID;
    }
    *fbId = g_Card.nextFb++;
    // Ids count up and are not used again on the same card, so a different id proves that a new
    // framebuffer was made.
    g_Card.framebuffers[*fbId] = fb;
    return 0;
}

int drmModeRmFB(int, uint32_t fbId)
{
    // The attempt is recorded before the id is looked up. Removing an id twice therefore appears
    // twice in the list, and the second call reports -ENOENT.
    g_Card.removedFbs.push_back(fbId);
    return g_Card.framebuffers.erase(fbId) == 1 ? 0 : -ENOENT;
}

int drmModeSetPlane(int, uint32_t planeId, uint32_t crtcId, uint32_t fbId, uint32_t, int32_t x, int32_t y, uint32_t w,
                    uint32_t h, uint32_t, uint32_t, uint32_t srcW, uint32_t srcH)
{
    // Fails before anything is recorded, so planeSets holds accepted updates only. The error is
    // given both as a negative result and in errno, to suit either way of reading it.
    if (g_Card.failSetPlane) {
        errno = EINVAL;
        return -EINVAL;
    }
    g_Card.planeSets.push_back(PlaneSet { planeId, crtcId, fbId, x, y, w, h, srcW, srcH });
    return 0;
}

int drmModeCreatePropertyBlob(int, const void*, size_t, uint32_t* id)
{
    *id = 900;
    return 0;
}

int drmModeDestroyPropertyBlob(int, uint32_t)
{
    return 0;
}

} // extern "C"

class TestDrmRenderPath : public QObject
{
    Q_OBJECT

private:
    // The window exists just to be passed in the decoder parameters. The temporary directory holds
    // the card file and removes it at the end.
    XvfbSdlWindow m_Display;
    QTemporaryDir m_Dir;

    // Fills an NV12 frame with bytes that depend on seed, column, row and plane, modulo 256: with
    // seed 10, column 2 of row 1 in the chroma plane is 10 + 6 + 7 + 50 = 73. Neighbouring rows
    // differ by 7, so a row copied to the wrong place is noticed.
    static FramePtr patternFrame(int width, int height, uint8_t seed)
    {
        FramePtr frame = allocateFrame(AV_PIX_FMT_NV12, width, height);
        for (int plane = 0; plane < 2; plane++) {
            // The chroma plane has half the rows, but its rows are as many bytes wide as the luma
            // rows because U and V alternate.
            const int rows = plane == 0 ? height : height / 2;
            for (int y = 0; y < rows; y++) {
                for (int x = 0; x < width; x++) {
                    frame->data[plane][y * frame->linesize[plane] + x] = uint8_t(seed + x * 3 + y * 7 + plane * 50);
                }
            }
        }
        // These two settings lead to the property values the test expects: BT.709 is 1 in the
        // encoding list and limited range is 0 in the range list.
        frame->colorspace = AVCOL_SPC_BT709;
        frame->color_range = AVCOL_RANGE_MPEG;
        return frame;
    }

    // The frame's planes are where the framebuffer says, in the card's memory.
    static QString checkFramebufferContents(const Framebuffer& fb, const AVFrame* frame)
    {
        // Both planes are read from the buffer of the first handle, which the test backs up by
        // comparing the two handles. The lookup throws if the buffer has been destroyed already.
        const DumbBuffer& buffer = g_Card.dumbs.at(fb.handles[0]);
        std::vector<uint8_t> memory(buffer.size);
        // Reads the buffer through the file, independently of any mapping the renderer holds.
        if (pread(g_Card.fd, memory.data(), memory.size(), off_t(buffer.offset)) != ssize_t(memory.size())) {
            return QStringLiteral("card memory unreadable");
        }
        for (int plane = 0; plane < 2; plane++) {
            const int rows = plane == 0 ? frame->height : frame->height / 2;
            for (int y = 0; y < rows; y++) {
                // Finds the row by the framebuffer's own offsets and pitches: chroma row 0 of a
                // 1280x720 frame is at 1536 * 720 = 1105920.
                const uint8_t* row = memory.data() + fb.offsets[plane] + size_t(y) * fb.pitches[plane];
                // Compares the visible width and not the pitch, since the frame has no data for
                // the 256 padding bytes at the end of a 1536-byte row.
                if (std::memcmp(row, frame->data[plane] + y * frame->linesize[plane], size_t(frame->width)) != 0) {
                    return QStringLiteral("plane %1 row %2 differs").arg(plane).arg(y);
                }
            }
        }
        // An empty text means that all rows agree; otherwise the text names the first row that
        // differs.
        return QString();
    }

private slots:
    void initTestCase()
    {
        QString error;
        // The window is opened while the card's descriptor is still -1, so window queries made
        // during this step are answered by SDL.
        QVERIFY2(m_Display.open("DRM render path test", 640, 360, &error), qPrintable(error));
        QVERIFY(m_Dir.isValid());
    }

    void cleanupTestCase() { m_Display.close(); }

    void softwareFramesOnThePlane()
    {
        // Starts from an empty card. Opening the file below switches the doubles on, and this has
        // to happen before the renderer is initialised.
        g_Card = Card {};
        g_Card.fd = open(QFile::encodeName(m_Dir.filePath(QStringLiteral("card0"))).constData(),
                         O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        QVERIFY(g_Card.fd >= 0);

        SdlLogCapture log;
        {
            // The renderer lives in an inner scope, so its destructor has run by the time the
            // checks after the block look at what is left on the card.
            DrmRenderer renderer(AV_HWDEVICE_TYPE_NONE, nullptr);
            DECODER_PARAMETERS params {};
            params.window = m_Display.window();
            params.videoFormat = VIDEO_FORMAT_H264_8BIT_420;
            params.width = 1280;
            params.height = 720;
            QVERIFY(renderer.initialize(&params));
            QVERIFY(log.contains("Sharing DRM FD with SDL"));
            QVERIFY(log.contains("GPU driver: fakedrm"));
            QVERIFY(renderer.isDirectRenderingSupported());
            QVERIFY(renderer.isPixelFormatSupported(VIDEO_FORMAT_H264_8BIT_420, AV_PIX_FMT_NV12));
            QVERIFY(!renderer.isPixelFormatSupported(VIDEO_FORMAT_H264_8BIT_420, AV_PIX_FMT_P010LE));
            // Comes before the first frame. The CRTC size reported here is the area that the later
            // plane updates are expected to cover.
            renderer.prepareToRender();
            QVERIFY(log.contains("CRTC size after modesetting: 1920x1080"));

            // A test frame builds a framebuffer of a plane format and removes it again.
            const FramePtr test = patternFrame(1280, 720, 1);
            QVERIFY(renderer.testRenderFrame(test.get()));
            // The hexadecimal number is the NV12 code with its first character in the lowest byte:
            // 4e is N, 56 is V, 31 is 1 and 32 is 2.
            QVERIFY(log.contains("Selected DRM plane supports chosen decoding format: 3231564e"));
            QVERIFY(g_Card.framebuffers.empty());
            // A test frame must not reach the screen, so no plane update may have been recorded.
            QVERIFY(g_Card.planeSets.empty());
            // Forgets the removal of the test framebuffer, so that the later checks count only
            // what rendering removes.
            g_Card.removedFbs.clear();

            // First frame: a 1280x720 NV12 frame in a dumb buffer of 1280x1440 at 8 bits,
            // chroma right after the luma rows; on the plane over the whole CRTC; the plane's
            // colours set once; no earlier framebuffer to remove.
            const FramePtr first = patternFrame(1280, 720, 10);
            // Drops whatever was set during the preparation, so the list starts with the first
            // rendered frame.
            g_Card.propertySets.clear();
            renderer.renderFrame(first.get());
            QCOMPARE(int(g_Card.planeSets.size()), 1);
            const PlaneSet set = g_Card.planeSets.back();
            QCOMPARE(set.plane, k_Plane);
            QCOMPARE(set.crtc, k_Crtc);
            // Source and CRTC are both 16:9, so the scaled picture covers the whole area without
            // borders.
            QCOMPARE(QRect(set.x, set.y, int(set.w), int(set.h)), QRect(0, 0, 1920, 1080));
            // The shift turns whole pixels into 16.16 fixed point.
            QCOMPARE(set.srcW, 1280u << 16);
            QCOMPARE(set.srcH, 720u << 16);
            QVERIFY(g_Card.removedFbs.empty());
            const Framebuffer& fb = g_Card.framebuffers.at(set.fb);
            QCOMPARE(fb.format, uint32_t(DRM_FORMAT_NV12));
            QCOMPARE(QSize(int(fb.width), int(fb.height)), QSize(1280, 720));
            const uint32_t pitch = 1536; // 1280 rounded up to the card's 512
            QCOMPARE(fb.pitches[0], pitch);
            QCOMPARE(fb.pitches[1], pitch);
            QCOMPARE(fb.offsets[0], 0u);
            QCOMPARE(fb.offsets[1], pitch * 720);
            QCOMPARE(fb.handles[1], fb.handles[0]);
            QCOMPARE(fb.flags, uint32_t(DRM_MODE_FB_MODIFIERS));
            QCOMPARE(fb.modifiers[0], uint64_t(DRM_FORMAT_MOD_LINEAR));
            // The buffer has 720 luma rows and 2 * 360 further rows, each of the padded pitch:
            // 1536 * 1440 = 2211840 bytes.
            QCOMPARE(g_Card.dumbs.at(fb.handles[0]).size, uint64_t(pitch) * 1440);
            QString mismatch = checkFramebufferContents(fb, first.get());
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
            // The comparison covers the order too: the range is set first, then the encoding. The
            // values are positions in the lists that drmModeGetProperty offers.
            const std::vector<std::pair<uint32_t, uint64_t>> colours { { k_RangeProp, 0 }, { k_EncodingProp, 1 } };
            QVERIFY(g_Card.propertySets == colours);
            QVERIFY(log.contains("COLOR_ENCODING: ITU-R BT.709 YCbCr"));

            // Second frame: the other dumb buffer, and the first framebuffer goes.
            const uint32_t firstFb = set.fb;
            // Another seed gives other bytes, so the content check below cannot pass on the
            // picture left from the first frame.
            const FramePtr second = patternFrame(1280, 720, 99);
            renderer.renderFrame(second.get());
            QCOMPARE(int(g_Card.planeSets.size()), 2);
            const uint32_t secondFb = g_Card.planeSets.back().fb;
            QVERIFY(secondFb != firstFb);
            QVERIFY(g_Card.framebuffers.at(secondFb).handles[0] != fb.handles[0]);
            QVERIFY(g_Card.removedFbs == std::vector<uint32_t> { firstFb });
            mismatch = checkFramebufferContents(g_Card.framebuffers.at(secondFb), second.get());
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
            QCOMPARE(int(g_Card.propertySets.size()), 2); // same colours: not set again

            // A full-range frame sets the range again, but not the encoding.
            FramePtr full = patternFrame(1280, 720, 5);
            // In FFmpeg's naming this is full range, the second name in the card's list, hence the
            // value 1. One more entry on top of the two from the first frame makes three.
            full->color_range = AVCOL_RANGE_JPEG;
            renderer.renderFrame(full.get());
            QCOMPARE(g_Card.propertySets.back(), (std::pair<uint32_t, uint64_t>(k_RangeProp, 1)));
            QCOMPARE(int(g_Card.propertySets.size()), 3);
            // This framebuffer is the one on the plane when the next update is refused, so it is
            // the one that has to survive.
            const uint32_t thirdFb = g_Card.planeSets.back().fb;

            // A refused plane update keeps the picture on screen: the new framebuffer goes, the
            // current one stays.
            g_Card.failSetPlane = true;
            renderer.renderFrame(first.get());
            QVERIFY(log.contains("drmModeSetPlane() failed: "));
            // Exactly one framebuffer left means that the one made for the refused frame was
            // removed and did not leak.
            QCOMPARE(int(g_Card.framebuffers.size()), 1);
            QVERIFY(g_Card.framebuffers.count(thirdFb) == 1);
            // Cleared while the renderer still exists, so that its teardown runs against a card
            // that accepts plane updates.
            g_Card.failSetPlane = false;
        }
        // The renderer shared SDL's descriptor: it removes its framebuffer and buffers and
        // leaves the descriptor open.
        QVERIFY(g_Card.framebuffers.empty());
        QVERIFY(g_Card.dumbs.empty());
        // F_GETFD fails on a closed descriptor, so any other result shows that the card file is
        // still open.
        QVERIFY(fcntl(g_Card.fd, F_GETFD) != -1);
        // The table still lists the descriptors exported during the test. Each of them must be
        // closed by now, or the renderer has leaked it.
        for (const auto& prime : g_Card.primeFds) {
            QCOMPARE(fcntl(prime.first, F_GETFD), -1);
        }
        close(g_Card.fd);
        // Marks the card as absent again, so that SDL_GetWindowWMInfo goes back to SDL before
        // cleanupTestCase closes the window.
        g_Card.fd = -1;
    }
};

QTEST_GUILESS_MAIN(TestDrmRenderPath)
#include "tst_drmrenderpath.moc"
