/*
 * Turns decoded frames whose buffers are Linux DMA-BUFs into EGL images, so that the GPU can
 * sample them without a copy. An export flattens an FFmpeg DRM or VA-API descriptor into one
 * Import per image, and buildAttributes turns each Import into the attribute list that createImage
 * hands to EGL. The colour hints come from the renderer given at construction. initializeEGL has
 * to succeed before an export, because it resolves the EGL entry points and decides whether format
 * modifiers are passed. The caller holds the resulting images and gives them back through
 * freeEGLImages.
 */
#include "eglimagefactory.h"

#include <SDL.h>

#include <drm_fourcc.h>

namespace {

// Room for the fourcc, size, preserved flag, four planes with modifiers, the colour hints and
// the terminator.
constexpr size_t k_MaxAttributes = 66;

// The EGL attribute names for one plane. buildAttributes picks the row by plane index, since the
// EGL constants are not evenly spaced from plane to plane and cannot be computed from the first.
struct PlaneAttributes
{
    EGLAttrib fd, offset, pitch, modifierLo, modifierHi;
};

const PlaneAttributes k_PlaneAttributes[EGL_MAX_PLANES] = {
    { EGL_DMA_BUF_PLANE0_FD_EXT, EGL_DMA_BUF_PLANE0_OFFSET_EXT, EGL_DMA_BUF_PLANE0_PITCH_EXT,
      EGL_DMA_BUF_PLANE0_MODIFIER_LO_EXT, EGL_DMA_BUF_PLANE0_MODIFIER_HI_EXT },
    { EGL_DMA_BUF_PLANE1_FD_EXT, EGL_DMA_BUF_PLANE1_OFFSET_EXT, EGL_DMA_BUF_PLANE1_PITCH_EXT,
      EGL_DMA_BUF_PLANE1_MODIFIER_LO_EXT, EGL_DMA_BUF_PLANE1_MODIFIER_HI_EXT },
    { EGL_DMA_BUF_PLANE2_FD_EXT, EGL_DMA_BUF_PLANE2_OFFSET_EXT, EGL_DMA_BUF_PLANE2_PITCH_EXT,
      EGL_DMA_BUF_PLANE2_MODIFIER_LO_EXT, EGL_DMA_BUF_PLANE2_MODIFIER_HI_EXT },
    { EGL_DMA_BUF_PLANE3_FD_EXT, EGL_DMA_BUF_PLANE3_OFFSET_EXT, EGL_DMA_BUF_PLANE3_PITCH_EXT,
      EGL_DMA_BUF_PLANE3_MODIFIER_LO_EXT, EGL_DMA_BUF_PLANE3_MODIFIER_HI_EXT },
};

} // namespace

// When the query fails the list stays empty, so isSupported answers false for every extension and
// initializeEGL then refuses the display.
EGLExtensions::EGLExtensions(EGLDisplay display)
{
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (extensions == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Unable to get EGL extensions: %d", eglGetError());
        return;
    }
    // Splitting into whole names matters because one extension name can be the start of another:
    // EGL_EXT_image_dma_buf_import is a prefix of EGL_EXT_image_dma_buf_import_modifiers, so a
    // substring search would find the first where only the second is listed.
    m_Extensions = QString::fromLatin1(extensions).split(QLatin1Char(' '));
}

bool EGLExtensions::isSupported(const QString& name) const
{
    return m_Extensions.contains(name);
}

EglImageFactory::EglImageFactory(IFFmpegRenderer* renderer)
    : m_Renderer(renderer)
{
}

bool EglImageFactory::initializeEGL(EGLDisplay, const EGLExtensions& extensions)
{
    if (!extensions.isSupported(QStringLiteral("EGL_EXT_image_dma_buf_import"))) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "DRM-EGL: DMABUF unsupported");
        return false;
    }
    // Despite its general name, this flag records only the modifiers extension; basic DMA-BUF
    // import was already required above. The exports pass it on as passModifiers, because modifier
    // attributes are not valid without the extension.
    m_EGLExtDmaBuf = extensions.isSupported(QStringLiteral("EGL_EXT_image_dma_buf_import_modifiers"));
    if (m_EGLExtDmaBuf) {
        m_eglQueryDmaBufFormatsEXT =
            reinterpret_cast<PFNEGLQUERYDMABUFFORMATSEXTPROC>(eglGetProcAddress("eglQueryDmaBufFormatsEXT"));
        m_eglQueryDmaBufModifiersEXT =
            reinterpret_cast<PFNEGLQUERYDMABUFMODIFIERSEXTPROC>(eglGetProcAddress("eglQueryDmaBufModifiersEXT"));
    }
    // Both the core EGL 1.5 functions and their KHR counterparts are looked up, and one complete
    // create and destroy pair is enough to go on.
    m_eglCreateImage = reinterpret_cast<PFNEGLCREATEIMAGEPROC>(eglGetProcAddress("eglCreateImage"));
    m_eglCreateImageKHR = reinterpret_cast<PFNEGLCREATEIMAGEKHRPROC>(eglGetProcAddress("eglCreateImageKHR"));
    m_eglDestroyImage = reinterpret_cast<PFNEGLDESTROYIMAGEPROC>(eglGetProcAddress("eglDestroyImage"));
    m_eglDestroyImageKHR = reinterpret_cast<PFNEGLDESTROYIMAGEKHRPROC>(eglGetProcAddress("eglDestroyImageKHR"));
    if ((m_eglCreateImage != nullptr && m_eglDestroyImage != nullptr) ||
        (m_eglCreateImageKHR != nullptr && m_eglDestroyImageKHR != nullptr)) {
        return true;
    }
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Missing eglCreateImage()/eglDestroyImage() in EGL driver");
    return false;
}

// Produces the name and value list that EGL reads up to EGL_NONE. Values are EGLAttrib, the type
// the core call takes; createImage narrows them for the KHR call.
std::vector<EGLAttrib> EglImageFactory::buildAttributes(const Import& import)
{
    std::vector<EGLAttrib> attribs;
    attribs.reserve(k_MaxAttributes);
    attribs.insert(attribs.end(), { EGL_LINUX_DRM_FOURCC_EXT, EGLAttrib(import.fourcc), EGL_WIDTH,
                                    EGLAttrib(import.width), EGL_HEIGHT, EGLAttrib(import.height),
                                    EGL_IMAGE_PRESERVED_KHR, EGL_TRUE });
    for (size_t i = 0; i < import.planes.size() && i < EGL_MAX_PLANES; i++) {
        const ImportPlane& plane = import.planes[i];
        const PlaneAttributes& names = k_PlaneAttributes[i];
        attribs.insert(attribs.end(), { names.fd, EGLAttrib(plane.fd), names.offset, EGLAttrib(plane.offset),
                                        names.pitch, EGLAttrib(plane.pitch) });
        // EGL takes the 64-bit modifier as two 32-bit halves: 0x0100000000000002 is sent as low
        // 0x00000002 and high 0x01000000. With no modifier set, both attributes are left out and
        // the driver works out the layout itself.
        if (plane.modifier) {
            attribs.insert(attribs.end(), { names.modifierLo, EGLAttrib(*plane.modifier & 0xFFFFFFFF), names.modifierHi,
                                            EGLAttrib(*plane.modifier >> 32) });
        }
    }
    if (import.color) {
        const ImportColor& color = *import.color;
        // BT.601 is the fallback for any colour space other than BT.709 and BT.2020.
        EGLAttrib space = EGL_ITU_REC601_EXT;
        if (color.colorSpace == STREAM_COLOR_SPACE_BT709) {
            space = EGL_ITU_REC709_EXT;
        } else if (color.colorSpace == STREAM_COLOR_SPACE_BT2020) {
            space = EGL_ITU_REC2020_EXT;
        }
        attribs.insert(attribs.end(), { EGL_YUV_COLOR_SPACE_HINT_EXT, space, EGL_SAMPLE_RANGE_HINT_EXT,
                                        color.fullRange ? EGL_YUV_FULL_RANGE_EXT : EGL_YUV_NARROW_RANGE_EXT });
        // Horizontal siting first, then vertical, as fractions of a chroma sample. Left-sited
        // chroma, for example, is 0 across and 0.5 down. Unspecified and bottom locations leave
        // this empty, so no siting hint is sent and the driver's default applies.
        std::optional<std::pair<EGLAttrib, EGLAttrib>> siting;
        switch (color.chromaLocation) {
        case AVCHROMA_LOC_LEFT:
            siting = { EGL_YUV_CHROMA_SITING_0_EXT, EGL_YUV_CHROMA_SITING_0_5_EXT };
            break;
        case AVCHROMA_LOC_CENTER:
            siting = { EGL_YUV_CHROMA_SITING_0_5_EXT, EGL_YUV_CHROMA_SITING_0_5_EXT };
            break;
        case AVCHROMA_LOC_TOPLEFT:
            siting = { EGL_YUV_CHROMA_SITING_0_EXT, EGL_YUV_CHROMA_SITING_0_EXT };
            break;
        case AVCHROMA_LOC_TOP:
            siting = { EGL_YUV_CHROMA_SITING_0_5_EXT, EGL_YUV_CHROMA_SITING_0_EXT };
            break;
        default:
            break;
        }
        if (siting) {
            attribs.insert(attribs.end(), { EGL_YUV_CHROMA_HORIZONTAL_SITING_HINT_EXT, siting->first,
                                            EGL_YUV_CHROMA_VERTICAL_SITING_HINT_EXT, siting->second });
        }
    }
    attribs.push_back(EGL_NONE);
    return attribs;
}

// Describes the whole frame as a single image with the fourcc of layer 0, leaving any YUV
// conversion to the driver. The file descriptors are only borrowed from the descriptor, which must
// stay valid until the image has been created.
EglImageFactory::Import EglImageFactory::describeDrmFrame(int width, int height, const AVDRMFrameDescriptor& descriptor,
                                                          bool passModifiers, const ImportColor& color)
{
    Import import;
    const AVDRMLayerDescriptor& layer = descriptor.layers[0];
    import.fourcc = layer.format;
    import.width = width;
    import.height = height;
    for (int i = 0; i < layer.nb_planes && i < EGL_MAX_PLANES; i++) {
        const AVDRMPlaneDescriptor& plane = layer.planes[i];
        // Planes refer to their memory object by index, and several may share one. An NV12 frame
        // held in one buffer gives two planes with the same fd, told apart by their offsets.
        const AVDRMObjectDescriptor& object = descriptor.objects[plane.object_index];
        ImportPlane importPlane;
        importPlane.fd = object.fd;
        importPlane.offset = uint32_t(plane.offset);
        importPlane.pitch = uint32_t(plane.pitch);
        // DRM_FORMAT_MOD_INVALID means that the layout is not stated explicitly, so it is left out
        // instead of being sent as if it were a real modifier.
        if (passModifiers && object.format_modifier != DRM_FORMAT_MOD_INVALID) {
            importPlane.modifier = object.format_modifier;
        }
        import.planes.push_back(importPlane);
    }
    import.color = color;
    return import;
}

// Gives one Import per exported layer, at most EGL_MAX_PLANES. A 1920x1080 NV12 surface exported
// as separate layers becomes a 1920x1080 luma import and a 960x540 chroma import; exported as one
// layer, it becomes a single full-size import with two planes.
std::vector<EglImageFactory::Import> EglImageFactory::describeVaExport(int width, int height,
                                                                       const VADRMPRIMESurfaceDescriptor& descriptor,
                                                                       bool passModifiers, const ImportColor& color)
{
    std::vector<Import> imports;
    for (uint32_t i = 0; i < descriptor.num_layers && i < EGL_MAX_PLANES; i++) {
        const auto& layer = descriptor.layers[i];
        Import import;
        import.fourcc = layer.drm_format;
        // Later layers of a separate-layer export are the subsampled chroma plane.
        import.width = i == 0 ? width : width / 2;
        import.height = i == 0 ? height : height / 2;
        for (uint32_t j = 0; j < layer.num_planes && j < EGL_MAX_PLANES; j++) {
            const auto& object = descriptor.objects[layer.object_index[j]];
            ImportPlane plane;
            plane.fd = object.fd;
            plane.offset = layer.offset[j];
            plane.pitch = layer.pitch[j];
            if (passModifiers) {
                plane.modifier = object.drm_format_modifier;
            }
            import.planes.push_back(plane);
        }
        // The hints describe a YUV image, so they only make sense when one layer carries the whole
        // frame. Separate layers are imported as plain single-plane images, and the YUV conversion
        // is left to whoever samples them.
        if (descriptor.num_layers == 1) {
            import.color = color;
        }
        imports.push_back(import);
    }
    return imports;
}

// Asks the renderer on every export, so a stream that changes colour space or range midway gets
// matching hints. The renderer must therefore outlive its use by this factory.
EglImageFactory::ImportColor EglImageFactory::frameColor(const AVFrame* frame)
{
    ImportColor color;
    color.colorSpace = m_Renderer->getFrameColorspace(frame);
    color.fullRange = m_Renderer->isFrameFullRange(frame);
    color.chromaLocation = frame->chroma_location;
    return color;
}

// Returns EGL_NO_IMAGE on failure after logging the EGL error; callers check for that value. The
// file descriptors stay the caller's, as EGL does not take ownership of them on import.
EGLImage EglImageFactory::createImage(EGLDisplay display, const Import& import)
{
    const std::vector<EGLAttrib> attribs = buildAttributes(import);
    EGLImage image;
    if (m_eglCreateImage != nullptr) {
        image = m_eglCreateImage(display, EGL_NO_CONTEXT, EGL_LINUX_DMA_BUF_EXT, nullptr, attribs.data());
        if (image == EGL_NO_IMAGE) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "eglCreateImage() Failed: %d", eglGetError());
        }
        return image;
    }
    // The KHR entry point takes 32-bit EGLint attributes. This narrowing is why modifiers travel
    // as halves: each value in the list fits in 32 bits.
    const std::vector<EGLint> intAttribs(attribs.begin(), attribs.end());
    image = m_eglCreateImageKHR(display, EGL_NO_CONTEXT, EGL_LINUX_DMA_BUF_EXT, nullptr, intAttribs.data());
    if (image == EGL_NO_IMAGE) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "eglCreateImageKHR() Failed: %d", eglGetError());
    }
    return image;
}

// Returns the number of images, which is 1 here, or -1 on failure. The unused slots hold
// EGL_NO_IMAGE, so the array can go to freeEGLImages either way.
ssize_t EglImageFactory::exportDRMImages(AVFrame* frame, AVDRMFrameDescriptor* drmFrame, EGLDisplay display,
                                         EGLImage images[EGL_MAX_PLANES])
{
    std::fill(images, images + EGL_MAX_PLANES, EGL_NO_IMAGE);
    images[0] = createImage(display,
                            describeDrmFrame(frame->width, frame->height, *drmFrame, m_EGLExtDmaBuf, frameColor(frame)));
    return images[0] == EGL_NO_IMAGE ? -1 : 1;
}

ssize_t EglImageFactory::exportVAImages(AVFrame* frame, VADRMPRIMESurfaceDescriptor* vaFrame, EGLDisplay display,
                                        EGLImage images[EGL_MAX_PLANES])
{
    // Clearing the array first lets the failure path below free it as a whole: only slots filled
    // in this call hold an image.
    std::fill(images, images + EGL_MAX_PLANES, EGL_NO_IMAGE);
    const std::vector<Import> imports =
        describeVaExport(frame->width, frame->height, *vaFrame, m_EGLExtDmaBuf, frameColor(frame));
    for (size_t i = 0; i < imports.size(); i++) {
        images[i] = createImage(display, imports[i]);
        if (images[i] == EGL_NO_IMAGE) {
            // A frame is exported completely or not at all. If the chroma image fails, the luma
            // image already made is destroyed before returning -1.
            freeEGLImages(display, images);
            return -1;
        }
    }
    return ssize_t(imports.size());
}

// Asks the driver in two steps, first for the number of formats and then for the list. Failed
// queries and empty lists count as unsupported.
bool EglImageFactory::supportsImportingFormat(EGLDisplay display, EGLint format)
{
    if (m_eglQueryDmaBufFormatsEXT == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Assuming R8 and GR88 format support because eglQueryDmaBufFormatsEXT() is not supported");
        // Without the query function only the one- and two-channel 8-bit formats are assumed to
        // work, so other formats, such as 10-bit ones, are refused.
        return format == DRM_FORMAT_R8 || format == DRM_FORMAT_GR88;
    }
    EGLint count = 0;
    if (!m_eglQueryDmaBufFormatsEXT(display, 0, nullptr, &count)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "eglQueryDmaBufFormatsEXT() #1 failed: %d", eglGetError());
        return false;
    }
    if (count == 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "eglQueryDmaBufFormatsEXT() returned no supported formats!");
        return false;
    }
    std::vector<EGLint> formats(static_cast<size_t>(count));
    if (!m_eglQueryDmaBufFormatsEXT(display, count, formats.data(), &count)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "eglQueryDmaBufFormatsEXT() #2 failed: %d", eglGetError());
        return false;
    }
    // The second call writes back how many entries it filled, so the list is cut to that length
    // and leftover zeros are not searched.
    formats.resize(size_t(count));
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

bool EglImageFactory::supportsImportingModifier(EGLDisplay display, EGLint format, EGLuint64KHR modifier)
{
    // Linear buffers and buffers without an explicit modifier are accepted without asking the
    // driver. This comes before the null check, so both still pass when modifiers cannot be
    // queried, while any tiled layout is then refused.
    if (modifier == DRM_FORMAT_MOD_LINEAR || modifier == DRM_FORMAT_MOD_INVALID) {
        return true;
    }
    if (m_eglQueryDmaBufModifiersEXT == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Assuming linear modifier support because eglQueryDmaBufModifiersEXT() is not supported");
        return false;
    }
    EGLint count = 0;
    if (!m_eglQueryDmaBufModifiersEXT(display, format, 0, nullptr, nullptr, &count)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "eglQueryDmaBufModifiersEXT() #1 failed: %d", eglGetError());
        return false;
    }
    if (count == 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "eglQueryDmaBufModifiersEXT() returned no supported modifiers!");
        return false;
    }
    std::vector<EGLuint64KHR> modifiers(static_cast<size_t>(count));
    // The null argument skips the driver's external-only flags, so a match does not tell whether
    // the modifier is limited to external textures.
    if (!m_eglQueryDmaBufModifiersEXT(display, format, count, modifiers.data(), nullptr, &count)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "eglQueryDmaBufModifiersEXT() #2 failed: %d", eglGetError());
        return false;
    }
    modifiers.resize(size_t(count));
    return std::find(modifiers.begin(), modifiers.end(), modifier) != modifiers.end();
}

// Slots are reset after destruction, so a second call on the same array does nothing. The array
// must have been filled by an export or cleared beforehand, since every slot other than
// EGL_NO_IMAGE is destroyed.
void EglImageFactory::freeEGLImages(EGLDisplay display, EGLImage images[EGL_MAX_PLANES])
{
    for (int i = 0; i < EGL_MAX_PLANES; i++) {
        if (images[i] != EGL_NO_IMAGE) {
            if (m_eglDestroyImage != nullptr) {
                m_eglDestroyImage(display, images[i]);
            } else {
                m_eglDestroyImageKHR(display, images[i]);
            }
        }
        images[i] = EGL_NO_IMAGE;
    }
}
