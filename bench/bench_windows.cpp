// How long building a window from its design takes, against a baseline measured in the same run:
// a bare window of the same size with the same picture, which is the least any window costs.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_windows

#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include "runtime/runtime.h"
#include "viewer/forms.h"

class WindowsBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        quelmo::initResources();
    }

    void cleanup() { rt::Runtime::global().reset(); }

    void baselineBareWindow()
    {
        QBENCHMARK
        {
            QLabel window;
            window.setFixedSize(639, 465);
            window.setPixmap(QPixmap(QStringLiteral(":/pictures/shaft-ring.bmp")));
            window.grab();
        }
    }

    void loadAndDrawThanksPage()
    {
        QBENCHMARK
        {
            rt::check(rt::Load(quelmo::Form4()));
            quelmo::Form4()->window()->grab();
            rt::check(rt::Unload(quelmo::Form4()));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void englishSwitch()
    {
        QBENCHMARK
        {
            rt::Runtime::global().reset();
            rt::Runtime::global().start(quelmo::startupForm());
            QTest::mouseClick(quelmo::Form1()->window()->windowHandle(), Qt::LeftButton, {},
                              QPoint(60, 115));
        }
    }
};

QTEST_MAIN(WindowsBench)
#include "bench_windows.moc"
