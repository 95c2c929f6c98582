// Overlay corner placement shared by every renderer that draws overlays: each type against its
// corner, and what is left of an overlay larger than the area it is drawn on.

#include "streaming/video/ffmpeg-renderers/overlaygeometry.h"

#include <QtTest>

// Checks overlay placement and clipping as plain integer arithmetic, without a window. Each row
// gives an overlay size, an area size and the three rectangles expected from them. The test feeds
// the rectangle from the placement step straight into the clipping step, so both are checked on
// the same values. Coordinates count from the top left corner with y growing downwards.
Q_DECLARE_METATYPE(Overlay::OverlayType)

class TestOverlayGeometry : public QObject
{
    Q_OBJECT

private slots:
    void corners_data()
    {
        QTest::addColumn<Overlay::OverlayType>("type");
        QTest::addColumn<QSize>("overlay");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<QRect>("source");      // visible part of the overlay; empty when none
        QTest::addColumn<QRect>("destination"); // where that part lands

        const QSize area(640, 360);
        const QSize small(100, 40);
        QTest::newRow("debug top left") << Overlay::OverlayDebug << small << area << QRect(0, 0, 100, 40)
                                        << QRect(0, 0, 100, 40) << QRect(0, 0, 100, 40);
        QTest::newRow("usage top right") << Overlay::OverlayUsage << small << area << QRect(540, 0, 100, 40)
                                         << QRect(0, 0, 100, 40) << QRect(540, 0, 100, 40);
        QTest::newRow("status bottom left") << Overlay::OverlayStatusUpdate << small << area
                                            << QRect(0, 320, 100, 40) << QRect(0, 0, 100, 40)
                                            << QRect(0, 320, 100, 40);
        // The microphone and camera overlays share this corner, so both are expected at the same
        // place: 640 - 100 = 540 and 360 - 40 = 320.
        QTest::newRow("mic bottom right") << Overlay::OverlayMicMute << small << area << QRect(540, 320, 100, 40)
                                          << QRect(0, 0, 100, 40) << QRect(540, 320, 100, 40);
        QTest::newRow("camera bottom right") << Overlay::OverlayCamera << small << area << QRect(540, 320, 100, 40)
                                             << QRect(0, 0, 100, 40) << QRect(540, 320, 100, 40);
        // The boundary between fitting and overflowing: both offsets come to 0 and nothing may be
        // cut off.
        QTest::newRow("exactly the area") << Overlay::OverlayCamera << area << area << QRect(0, 0, 640, 360)
                                          << QRect(0, 0, 640, 360) << QRect(0, 0, 640, 360);

        // Larger than the area: the overlay keeps its corner and size; what shows is the part
        // next to that corner.
        const QSize huge(700, 400);
        QTest::newRow("huge debug") << Overlay::OverlayDebug << huge << area << QRect(0, 0, 700, 400)
                                    << QRect(0, 0, 640, 360) << QRect(0, 0, 640, 360);
        // The right edges stay together, so x is 640 - 700 = -60. The first 60 columns fall
        // outside, and the visible part starts at 60 in the overlay and at 0 in the area.
        QTest::newRow("huge usage") << Overlay::OverlayUsage << huge << area << QRect(-60, 0, 700, 400)
                                    << QRect(60, 0, 640, 360) << QRect(0, 0, 640, 360);
        // The same vertically for a bottom corner: 360 - 400 = -40, so the top 40 rows are lost.
        QTest::newRow("huge status") << Overlay::OverlayStatusUpdate << huge << area << QRect(0, -40, 700, 400)
                                     << QRect(0, 40, 640, 360) << QRect(0, 0, 640, 360);
        QTest::newRow("huge mic") << Overlay::OverlayMicMute << huge << area << QRect(-60, -40, 700, 400)
                                  << QRect(60, 40, 640, 360) << QRect(0, 0, 640, 360);
        // Too wide but not too high: only the horizontal side is cut, and the height of 40 comes
        // through unchanged.
        QTest::newRow("wider only, usage") << Overlay::OverlayUsage << QSize(700, 40) << area
                                           << QRect(-60, 0, 700, 40) << QRect(60, 0, 640, 40)
                                           << QRect(0, 0, 640, 40);

        // An empty area (a window not yet sized) has no visible part.
        QTest::newRow("empty area") << Overlay::OverlayCamera << small << QSize(0, 0) << QRect(-100, -40, 100, 40)
                                    << QRect() << QRect();
    }

    void corners()
    {
        QFETCH(Overlay::OverlayType, type);
        QFETCH(QSize, overlay);
        QFETCH(QSize, area);
        QFETCH(QRect, placed);
        QFETCH(QRect, source);
        QFETCH(QRect, destination);

        const SDL_Rect rect =
            OverlayGeometry::cornerRect(type, overlay.width(), overlay.height(), area.width(), area.height());
        // Turned into a QRect so that QtTest can print both rectangles when they differ.
        QCOMPARE(QRect(rect.x, rect.y, rect.w, rect.h), placed);

        const auto clip = OverlayGeometry::clipToArea(rect, area.width(), area.height());
        // A default QRect is empty, so rows that expect no visible part also demand an empty
        // optional. With an area of 0x0 the overlay is still placed, at -100, -40, but no pixel of
        // it falls inside.
        QCOMPARE(clip.has_value(), !source.isEmpty());
        // The optional may be read only when it holds a value; for the empty area the check above
        // is the whole test.
        if (clip) {
            QCOMPARE(QRect(clip->source.x, clip->source.y, clip->source.w, clip->source.h), source);
            QCOMPARE(QRect(clip->destination.x, clip->destination.y, clip->destination.w, clip->destination.h),
                     destination);
        }
    }
};

// Needs no application object, since nothing here uses events or a display.
QTEST_APPLESS_MAIN(TestOverlayGeometry)
#include "tst_overlaygeometry.moc"
