// Every window as the user sees it: each of the six windows in German at its first opening and in
// English after the switch, compared pixel for pixel with its reference image under
// tests/references/. Beside that, a rule that needs no reference: around its visible controls a
// window shows its own picture file, unscaled, from its top-left corner.
//
// After a deliberate change of look, write the references afresh, look at every one of them, and
// say in the commit what changed and why:
//   cmake --build build --target references

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "runtime/runtime.h"
#include "tests/support.h"
#include "viewer/forms.h"

namespace {

// What the screen shows of the window's client area: its freshly drawn backing store.
QImage onScreen(QWidget* window)
{
    window->repaint();
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The pixels that differ, and the box around them.
struct Difference {
    int pixels = 0;
    QRect box;
    QImage picture; // the reference dimmed, with every differing pixel in red
};

Difference compare(const QImage& actual, const QImage& expected)
{
    Difference difference;
    difference.picture = expected.convertToFormat(QImage::Format_RGB32);
    {
        QPainter dim(&difference.picture);
        dim.fillRect(difference.picture.rect(), QColor(0, 0, 0, 160));
    }
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y))
                continue;
            ++difference.pixels;
            difference.box |= QRect(x, y, 1, 1);
            difference.picture.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    return difference;
}

QString describe(const QRect& box)
{
    return QStringLiteral("%1x%2 at (%3, %4)")
        .arg(box.width())
        .arg(box.height())
        .arg(box.left())
        .arg(box.top());
}

} // namespace

class LooksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testing::initProgram();
        // A text cursor that blinks would make two renderings of one window differ.
        QApplication::setCursorFlashTime(0);
        QDir().mkpath(QStringLiteral(QUELMO_LOOKS_DIR));
    }

    void window_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<bool>("english");
        for (const bool english : {false, true}) {
            for (const char* window : {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"}) {
                QTest::addRow("%s%s", QByteArray(window).toLower().constData(),
                              english ? "-english" : "")
                    << QByteArray(window) << english;
            }
        }
    }

    void window()
    {
        QFETCH(QByteArray, window);
        QFETCH(bool, english);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        testing::Fresh fresh;
        testing::startMainWindow();
        if (english)
            testing::clickAt(quelmo::Form1()->window(),
                             quelmo::Form1()->control("Label2")->widget()->geometry().center());
        const rt::FormRef form = testing::form(window);
        if (window != "Form1") {
            testing::clickButton(testing::buttonOpening(window));
            QVERIFY(QTest::qWaitForWindowActive(form->window()));
        }
        QVERIFY(fresh.errors().empty());
        QVERIFY(form->isVisible());
        const QImage actual = onScreen(form->window());
        QVERIFY(actual.save(QStringLiteral(QUELMO_LOOKS_DIR "/%1.png").arg(name)));

        const QString pictureProblem = pictureAroundTheControls(form, actual);

        const QString reference = QStringLiteral(QUELMO_REFERENCE_DIR "/%1.png").arg(name);
        if (qEnvironmentVariableIsSet("QUELMO_WRITE_REFERENCES")) {
            QVERIFY2(pictureProblem.isEmpty(), qPrintable(pictureProblem));
            QDir().mkpath(QStringLiteral(QUELMO_REFERENCE_DIR));
            QVERIFY(actual.save(reference, "PNG", 0));
            qInfo("wrote %s", qPrintable(reference));
            return;
        }
        const QString referenceProblem = differenceFrom(reference, actual, name);
        const QString problems = QStringList{pictureProblem, referenceProblem}.join(u' ');
        QVERIFY2(pictureProblem.isEmpty() && referenceProblem.isEmpty(),
                 qPrintable(problems.trimmed()));
    }

private:
    // Outside the boxes of its visible controls, every pixel of the window is the pixel at the same
    // place of its own picture file. Says what differs, or nothing.
    static QString pictureAroundTheControls(const rt::FormRef& form, const QImage& actual)
    {
        const QString file = QStringLiteral(QUELMO_ASSET_DIR "/") +
                             QString::fromLatin1(form->design().picture).section(u'/', -1);
        const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
        if (picture.isNull())
            return QStringLiteral("cannot read %1.").arg(file);
        QRegion boxes;
        for (const rt::ControlDesign& control : form->design().controls) {
            if (form->control(control.name)->widget()->isVisibleTo(form->window()))
                boxes += testing::toRect(rt::pixelBox(control));
        }
        int pixels = 0;
        QRect box;
        for (int y = 0; y < actual.height(); ++y) {
            for (int x = 0; x < actual.width(); ++x) {
                if (!boxes.contains(QPoint(x, y)) && actual.pixel(x, y) != picture.pixel(x, y)) {
                    ++pixels;
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        if (pixels == 0)
            return {};
        return QStringLiteral(
                   "%1 pixels outside the controls differ from the picture %2, within %3.")
            .arg(pixels)
            .arg(file, describe(box));
    }

    // Compares with the reference image; on a difference, writes a picture of it beside the
    // rendering and says where to look. Says nothing when the two are the same.
    static QString differenceFrom(const QString& reference, const QImage& actual,
                                  const QString& name)
    {
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
        if (expected.isNull())
            return QStringLiteral("No reference image %1: write the references with `cmake "
                                  "--build build --target references`.")
                .arg(reference);
        if (expected.size() != actual.size())
            return QStringLiteral("The window is %1x%2, its reference %3 is %4x%5.")
                .arg(actual.width())
                .arg(actual.height())
                .arg(reference)
                .arg(expected.width())
                .arg(expected.height());
        const Difference difference = compare(actual, expected);
        if (difference.pixels == 0)
            return {};
        const QString picture = QStringLiteral(QUELMO_LOOKS_DIR "/%1-difference.png").arg(name);
        difference.picture.save(picture);
        return QStringLiteral("%1 pixels differ from %2, within %3; see %4 and %5.")
            .arg(difference.pixels)
            .arg(reference, describe(difference.box),
                 QStringLiteral(QUELMO_LOOKS_DIR "/%1.png").arg(name), picture);
    }
};

QTEST_MAIN(LooksTest)
#include "tst_looks.moc"
