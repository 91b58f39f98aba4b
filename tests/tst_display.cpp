// The windows on the screen they open on. CTest runs this program on several offscreen screens
// (tests/screens/): one as large as the desktop test's, a small one of 640 × 480, and display
// scales of 1.25, 1.5 and 2. Each rule below holds on every one of them.

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "runtime/runtime.h"
#include "tests/support.h"
#include "viewer/forms.h"

namespace {

// Where one edge of a window belongs: at its stored place if the window fits there, else just
// inside the area, and at the area's start when the window is larger than the area.
int expectedStart(int stored, int length, int areaStart, int areaLength)
{
    if (length > areaLength || stored < areaStart)
        return areaStart;
    if (stored + length > areaStart + areaLength)
        return areaStart + areaLength - length;
    return stored;
}

QWidget* openWindow(const QByteArray& window)
{
    testing::startMainWindow();
    if (window != "Form1")
        testing::clickButton(testing::buttonOpening(window));
    const rt::FormRef form = testing::form(window);
    return form->isVisible() ? form->window() : nullptr;
}

} // namespace

class DisplayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::initProgram(); }

    void windowStaysOnTheScreen_data() { everyWindow(); }

    // On a screen large enough a window opens at its stored place; where that place would put
    // part of the window, frame and all, outside the screen's available area, it moves just enough
    // to lie inside; a window larger than the area goes to its top-left corner.
    void windowStaysOnTheScreen()
    {
        QFETCH(QByteArray, window);
        testing::Fresh fresh;
        QWidget* shown = openWindow(window);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QRect area = shown->screen()->availableGeometry();
        const QRect stored = testing::toRect(rt::clientArea(testing::form(window)->design()));
        const QMargins frame(shown->geometry().left() - shown->frameGeometry().left(),
                             shown->geometry().top() - shown->frameGeometry().top(),
                             shown->frameGeometry().right() - shown->geometry().right(),
                             shown->frameGeometry().bottom() - shown->geometry().bottom());
        const QRect storedWithFrame = stored.marginsAdded(frame);
        const QPoint expected(expectedStart(storedWithFrame.left(), storedWithFrame.width(),
                                            area.left(), area.width()),
                              expectedStart(storedWithFrame.top(), storedWithFrame.height(),
                                            area.top(), area.height()));
        QTRY_COMPARE(shown->frameGeometry().topLeft(), expected);
        QCOMPARE(shown->geometry().size(), stored.size());
        if (area.contains(storedWithFrame))
            QCOMPARE(shown->geometry(), stored);
        QVERIFY(fresh.errors().empty());
    }

    void pictureAtThisScale_data() { everyWindow(); }

    // Around its controls a window shows its picture: at a whole display scale every picture pixel
    // as a block of whole device pixels, exactly; at a fractional scale smoothed, without the
    // blocks of repeated pixels that drawing it pixel for pixel would leave.
    void pictureAtThisScale()
    {
        QFETCH(QByteArray, window);
        testing::Fresh fresh;
        QWidget* shown = openWindow(window);
        QVERIFY(shown);
        const rt::FormRef form = testing::form(window);
        const QImage drawn = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal scale = drawn.devicePixelRatio();
        QCOMPARE(scale, shown->screen()->devicePixelRatio());
        const QImage picture = QImage(QString::fromLatin1(form->design().picture))
                                   .convertToFormat(QImage::Format_RGB32);

        // The device pixels that lie, with a neighbour on each side, on bare background.
        QRegion boxes;
        for (const rt::ControlDesign& control : form->design().controls) {
            if (form->control(control.name)->widget()->isVisibleTo(shown))
                boxes += testing::toRect(rt::pixelBox(control)).adjusted(-1, -1, 1, 1);
        }
        std::vector<QPoint> background;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x + 1 < drawn.width(); ++x) {
                if (!boxes.contains(QPoint(int(x / scale), int(y / scale))))
                    background.emplace_back(x, y);
            }
        }
        QVERIFY(background.size() > std::size_t(drawn.width() * drawn.height() / 4));

        if (scale == std::floor(scale)) {
            const int whole = int(scale);
            const auto differing =
                std::count_if(background.begin(), background.end(), [&](const QPoint& at) {
                    return drawn.pixel(at) != picture.pixel(at.x() / whole, at.y() / whole);
                });
            QCOMPARE(differing, 0);
            return;
        }
        // Drawn pixel for pixel, every device pixel would be a copy of one of the four picture
        // pixels around it. Smoothed, those that lie between pixels of different colours are
        // mixtures: even in the darkest, flattest picture about a third of them, so at most nine
        // in ten may be copies.
        int copies = 0;
        for (const QPoint& at : background) {
            const QPointF centre((at.x() + 0.5) / scale - 0.5, (at.y() + 0.5) / scale - 0.5);
            const int left = std::clamp(int(std::floor(centre.x())), 0, picture.width() - 2);
            const int top = std::clamp(int(std::floor(centre.y())), 0, picture.height() - 2);
            const QRgb pixel = drawn.pixel(at);
            copies += pixel == picture.pixel(left, top) || pixel == picture.pixel(left + 1, top) ||
                      pixel == picture.pixel(left, top + 1) ||
                      pixel == picture.pixel(left + 1, top + 1);
        }
        const double share = double(copies) / double(background.size());
        QVERIFY2(share < 0.9, qPrintable(QStringLiteral("%1 of the drawn pixels are copies of the "
                                                        "picture's, not mixtures")
                                             .arg(share)));
    }

private:
    static void everyWindow()
    {
        QTest::addColumn<QByteArray>("window");
        for (const char* window : {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"})
            QTest::newRow(window) << QByteArray(window);
    }
};

QTEST_MAIN(DisplayTest)
#include "tst_display.moc"
