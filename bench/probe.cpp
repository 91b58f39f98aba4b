// A probe for the benchmark, linked into the timed programs and never into the shipped one. It
// writes lines to the program's standard output, with CLOCK_MONOTONIC times in nanoseconds:
//
//   probe release NS                   a mouse button release reached one of the program's windows
//   probe frame NS WINDOW TITLE        a top-level window drew a frame that the X server now holds
//
// A frame is an Expose of a window that is now exposed (Qt paints what is dirty and flushes the
// exposed part), or an UpdateRequest whose handling painted at least one widget. The probe
// handles that event itself inside its filter, so that it knows when the paint pass and its flush
// are over, and then makes a round trip to the X server: once the reply is back, the server has
// carried out every drawing request that came before it.

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// One write per line, so that the lines stay whole on a pipe and nothing waits in a buffer.
void writeLine(const QByteArray& line)
{
    const QByteArray whole = line + '\n';
    qsizetype written = 0;
    while (written < whole.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, whole.constData() + written,
                                  static_cast<size_t>(whole.size() - written));
        if (n <= 0)
            return;
        written += n;
    }
}

// The top-level window that a frame event is for: Qt sends Expose to the QWindow and, for
// widgets, posts UpdateRequest to the top-level QWidget.
QWindow* frameWindow(QObject* receiver)
{
    if (receiver->isWindowType()) {
        auto* window = static_cast<QWindow*>(receiver);
        return window->isTopLevel() ? window : nullptr;
    }
    if (receiver->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(receiver);
        return widget->isWindow() ? widget->windowHandle() : nullptr;
    }
    return nullptr;
}

void roundTripToServer()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

class Probe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // A release goes first to the QWindow, then to the widget under it; the first counts.
            if (watched->isWindowType())
                writeLine("probe release " + QByteArray::number(monotonicNanoseconds()));
            return false;
        case QEvent::Paint:
            m_painted = true;
            return false;
        case QEvent::Expose:
        case QEvent::UpdateRequest:
            return m_inFrame ? false : handleFrame(watched, event);
        default:
            return false;
        }
    }

private:
    // Delivers the event as QCoreApplication would next, and reports the frame if one was drawn.
    // This filter is installed first, so it runs after any other application filter; filters on
    // the window itself are passed over, and neither program installs one.
    bool handleFrame(QObject* receiver, QEvent* event)
    {
        QWindow* window = frameWindow(receiver);
        if (!window)
            return false;
        m_inFrame = true;
        m_painted = false;
        receiver->event(event);
        m_inFrame = false;
        const bool drawn = m_painted || event->type() == QEvent::Expose;
        if (drawn && window->isExposed()) {
            roundTripToServer();
            writeLine("probe frame " + QByteArray::number(monotonicNanoseconds()) + ' ' +
                      QByteArray::number(window->winId()) + ' ' + window->title().toUtf8());
        }
        return true;
    }

    bool m_inFrame = false;
    bool m_painted = false;
};

void installProbe()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new Probe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
