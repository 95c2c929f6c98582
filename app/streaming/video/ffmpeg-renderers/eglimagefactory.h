#pragma once

#include "ffmpegrenderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <QStringList>

#include <optional>
#include <vector>

#include <va/va_drmcommon.h>

extern "C" {
#include <libavutil/hwcontext_drm.h>
#include <libavutil/pixfmt.h>
}

// The extension names of one EGL display.
class EGLExtensions
{
public:
    // Queries EGL_EXTENSIONS of the display; a failed query logs and leaves the list empty.
    explicit EGLExtensions(EGLDisplay display);
    // Exact, case-sensitive membership.
    bool isSupported(const QString& name) const;

private:
    QStringList m_Extensions;
};

// Turns DMA-BUF buffers into EGL images through the Linux DMA-BUF import extension: FFmpeg DRM
// PRIME frame descriptors (DRM renderer) and VA-API DRM PRIME exports (VA-API renderer). Owned
// by one backend, whose colour-space and range answers become the import's colour hints. Keeps
// no mutable state after initializeEGL; runs on the render thread with the display current.
class EglImageFactory
{
public:
    explicit EglImageFactory(IFFmpegRenderer* renderer);

    bool initializeEGL(EGLDisplay display, const EGLExtensions& extensions);
    // One image of the descriptor's first layer; 1, or -1.
    ssize_t exportDRMImages(AVFrame* frame, AVDRMFrameDescriptor* drmFrame, EGLDisplay display,
                            EGLImage images[EGL_MAX_PLANES]);
    // One image per layer of the export; the layer count (0 without layers), or -1 with every
    // image made so far destroyed.
    ssize_t exportVAImages(AVFrame* frame, VADRMPRIMESurfaceDescriptor* vaFrame, EGLDisplay display,
                           EGLImage images[EGL_MAX_PLANES]);
    bool supportsImportingFormat(EGLDisplay display, EGLint format);
    bool supportsImportingModifier(EGLDisplay display, EGLint format, EGLuint64KHR modifier);
    void freeEGLImages(EGLDisplay display, EGLImage images[EGL_MAX_PLANES]);

    // What one import is made of; the pure part, public for tests.
    struct ImportPlane
    {
        int fd = -1;
        uint32_t offset = 0;
        uint32_t pitch = 0;
        std::optional<uint64_t> modifier; // passed only when present
    };
    struct ImportColor
    {
        int colorSpace = STREAM_COLOR_SPACE_BT601; // STREAM_COLOR_SPACE_*
        bool fullRange = false;
        enum AVChromaLocation chromaLocation = AVCHROMA_LOC_UNSPECIFIED;
    };
    struct Import
    {
        uint32_t fourcc = 0;
        int width = 0;
        int height = 0;
        std::vector<ImportPlane> planes; // at most four
        std::optional<ImportColor> color;
    };
    // The EGL attribute list of one import, EGL_NONE-terminated.
    static std::vector<EGLAttrib> buildAttributes(const Import& import);
    // The imports of a DRM PRIME descriptor's first layer (one) and of a VA export (one per
    // layer; colour hints only for a single composed layer).
    static Import describeDrmFrame(int width, int height, const AVDRMFrameDescriptor& descriptor,
                                   bool passModifiers, const ImportColor& color);
    static std::vector<Import> describeVaExport(int width, int height, const VADRMPRIMESurfaceDescriptor& descriptor,
                                                bool passModifiers, const ImportColor& color);

private:
    ImportColor frameColor(const AVFrame* frame);
    // Creates one image with the core entry point when there is one, else the KHR one; null
    // (logged) on failure.
    EGLImage createImage(EGLDisplay display, const Import& import);

    IFFmpegRenderer* m_Renderer;
    bool m_EGLExtDmaBuf = false;
    PFNEGLCREATEIMAGEPROC m_eglCreateImage = nullptr;
    PFNEGLDESTROYIMAGEPROC m_eglDestroyImage = nullptr;
    PFNEGLCREATEIMAGEKHRPROC m_eglCreateImageKHR = nullptr;
    PFNEGLDESTROYIMAGEKHRPROC m_eglDestroyImageKHR = nullptr;
    PFNEGLQUERYDMABUFFORMATSEXTPROC m_eglQueryDmaBufFormatsEXT = nullptr;
    PFNEGLQUERYDMABUFMODIFIERSEXTPROC m_eglQueryDmaBufModifiersEXT = nullptr;
};
