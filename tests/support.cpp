/*
 * Gives the tests one way to drive the viewer: a fixture that resets the global runtime and
 * records each reported error, lookups that turn a window's name into its live form or its stored
 * design, and helpers that click, check focus and flush events. Points to click are not written as
 * numbers; a Spot is a function that finds its point in a design's control boxes when `at` is
 * called. `inside`, `between` and `overlap` build Spots from boxes, and `moved` shifts another
 * Spot. A failed lookup of a window or control ends the test program through qFatal, and a Spot
 * that finds no place returns a point lying outside every window.
 */
#include "tests/support.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "runtime/fonts.h"
#include "runtime/labelwidget.h"
#include "viewer/designs/designs.h"
#include "viewer/forms.h"

namespace testing {

namespace {

// The main window's buttons, in the order of the pages they open.
const char* const kButtons[] = {"Command1", "Command2", "Command3", "Command4", "Command5"};

} // namespace

Fresh::Fresh()
{
    rt::Runtime::global().reset();
    // Each reported error adds one status and one snapshot of the windows, so errors()[i] and
    // statesAtErrors()[i] describe the same report.
    rt::Runtime::global().setErrorReporter([this](const rt::RuntimeError& error) {
        m_errors.push_back(error.status());
        m_states << windowStates();
    });
}

Fresh::~Fresh()
{
    rt::Runtime::global().reset();
}

QString windowStates()
{
    QStringList states;
    // Only loaded forms are listed. The sort makes the string independent of the order in which
    // instances() returns them.
    for (const rt::FormRef& form : rt::Runtime::global().instances()) {
        if (form->isLoaded())
            states << QStringLiteral("%1:%2").arg(QString::fromLatin1(form->name()),
                                                  form->isVisible() ? QStringLiteral("shown")
                                                                    : QStringLiteral("hidden"));
    }
    states.sort();
    return states.join(u' ');
}

rt::FormRef form(const QByteArray& name)
{
    using Accessor = rt::FormRef (*)();
    static const Accessor forms[] = {quelmo::Form1, quelmo::Form2, quelmo::Form3,
                                     quelmo::Form4, quelmo::Form5, quelmo::Form6};
    // The digits after "Form" pick the accessor: "Form3" gives mid(4) = "3", so index 2 and
    // quelmo::Form3. A name without digits gives toInt() = 0 and index -1, which the assertion
    // catches.
    const int index = name.mid(4).toInt() - 1;
    Q_ASSERT(name.startsWith("Form") && index >= 0 && index < 6);
    return forms[index]();
}

QWidget* startMainWindow()
{
    rt::Runtime::global().start(quelmo::startupForm());
    QWidget* window = quelmo::Form1()->window();
    // A window that never becomes active only logs a warning; the window is still returned and the
    // test goes on.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the main window did not become active");
    return window;
}

void clickButton(const char* button)
{
    const rt::FormRef main = quelmo::Form1();
    // The button's geometry is in its parent's coordinates, and its centre is clicked through the
    // main window, so the window decides which control gets the click.
    clickAt(main->window(), main->control(button)->widget()->geometry().center());
}

const char* buttonOpening(const QByteArray& page)
{
    // "Form2" gives index 0, Command1, and "Form6" gives index 4, Command5, following the page
    // order of kButtons.
    const int index = page.mid(4).toInt() - 2;
    Q_ASSERT(page.startsWith("Form") && index >= 0 && index < 5);
    return kButtons[index];
}

QString textOf(const rt::FormRef& form, const QByteArray& control)
{
    QWidget* widget = form->control(control.constData())->widget();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    // Any widget that is not a button is cast to LabelWidget without a check, so the control must
    // be a button or a label.
    return static_cast<rt::LabelWidget*>(widget)->text();
}

QStringList buttonCaptions()
{
    QStringList captions;
    for (const char* button : kButtons)
        captions << textOf(quelmo::Form1(), button);
    return captions;
}

QStringList germanButtons()
{
    QStringList captions;
    for (const char* button : kButtons)
        captions << designText("Form1", button);
    return captions;
}

const rt::FormDesign& designOf(const QByteArray& window)
{
    static const rt::FormDesign* const designs[] = {
        &quelmo::designs::form1, &quelmo::designs::form2, &quelmo::designs::form3,
        &quelmo::designs::form4, &quelmo::designs::form5, &quelmo::designs::form6,
    };
    // The search is linear by name. qFatal does not return, so the function returns a reference
    // for every name it accepts.
    for (const rt::FormDesign* design : designs) {
        if (window == design->name)
            return *design;
    }
    qFatal("no window named %s", window.constData());
}

const rt::ControlDesign& controlDesign(const rt::FormDesign& window, const QByteArray& control)
{
    for (const rt::ControlDesign& design : window.controls) {
        if (control == design.name)
            return design;
    }
    qFatal("%s has no control named %s", window.name, control.constData());
}

QString designCaption(const QByteArray& window)
{
    return rt::fromDesignText(designOf(window).caption);
}

QString designText(const QByteArray& window, const QByteArray& control)
{
    return rt::fromDesignText(controlDesign(designOf(window), control).text);
}

QRect toRect(rt::PixelBox box)
{
    return {box.left, box.top, box.width, box.height};
}

void initProgram()
{
    static bool done = false;
    // The static flag lets every test class call this from initTestCase while the resources and
    // fonts are registered only once.
    if (done)
        return;
    done = true;
    quelmo::initResources();
    rt::installEmbeddedFonts();
}

void clickAt(QWidget* window, QPoint pixel)
{
    // A failing QVERIFY returns from clickAt only. The calling test function keeps running unless
    // it checks QTest::currentTestFailed().
    QVERIFY(window);
    QVERIFY(window->windowHandle());
    QVERIFY2(!pixel.isNull(), "QTest reads the point (0, 0) as the window's centre");
    QVERIFY2(window->rect().contains(pixel),
             qPrintable(
                 QStringLiteral("(%1, %2) lies outside the window").arg(pixel.x()).arg(pixel.y())));
    // The click goes to the window's QWindow, not to a widget, so Qt's own hit testing finds the
    // control under the point.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pixel);
}

bool focusIn(const QWidget* window, const QWidget* control)
{
    const QWidget* focus = window->focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

void runPendingEvents()
{
    QCoreApplication::processEvents();
    // Objects passed to deleteLater are freed by this explicit DeferredDelete send, which
    // processEvents alone does not carry out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPoint at(const QByteArray& window, const spots::Spot& spot)
{
    return spot(designOf(window));
}

QPoint at(const rt::FormDesign& window, const spots::Spot& spot)
{
    return spot(window);
}

} // namespace testing

namespace testing::spots {

namespace {

// A point that lies outside every window.
constexpr QPoint kNowhere(-1, -1);

// The part of the control's box that lies in the window's client area.
QRect boxOf(const rt::FormDesign& window, const char* control)
{
    // The control boxes are relative to the client area, and clientArea gives the area's place on
    // the screen. Only its size is kept, with the top left at (0, 0).
    const QRect client(QPoint(0, 0), toRect(rt::clientArea(window)).size());
    return toRect(rt::pixelBox(controlDesign(window, control))).intersected(client);
}

// Along one axis, given the first and last pixel of two stretches: the middle of the pixels
// between them, or of the pixels they share.
int middle(int firstStart, int firstEnd, int secondStart, int secondEnd)
{
    // With a spanning x 10..20 and b spanning 30..40, this gives (30 + 20) / 2 = 25, the middle of
    // the gap 21..29. With a spanning 10..40 and b spanning 20..30, it gives (20 + 30) / 2 = 25,
    // the middle of the shared pixels.
    return (std::max(firstStart, secondStart) + std::min(firstEnd, secondEnd)) / 2;
}

} // namespace

Spot inside(const char* control, Anchor anchor)
{
    return [control, anchor](const rt::FormDesign& window) {
        // The anchors run in rows from the top, three to a row.
        const QRect box = boxOf(window, control);
        const int x[] = {box.left(), box.center().x(), box.right()};
        const int y[] = {box.top(), box.center().y(), box.bottom()};
        // The column is anchor % 3 and the row is anchor / 3: Centre = 4 picks x[1], y[1].
        // QRect::right() and bottom() are the last pixels inside the box.
        return QPoint(x[anchor % 3], y[anchor / 3]);
    };
}

Spot above(const char* control)
{
    return moved(inside(control, Top), {0, -1});
}

Spot below(const char* control)
{
    return moved(inside(control, Bottom), {0, 1});
}

Spot leftOf(const char* control)
{
    return moved(inside(control, Left), {-1, 0});
}

Spot rightOf(const char* control)
{
    return moved(inside(control, Right), {1, 0});
}

Spot between(const char* first, const char* second)
{
    return [first, second](const rt::FormDesign& window) {
        const QRect a = boxOf(window, first);
        const QRect b = boxOf(window, second);
        // Growing a by one pixel makes touching boxes count as overlapping. If a.right() is 20 and
        // b.left() is 21, there is no pixel between them, so no point is given.
        if (a.adjusted(-1, -1, 1, 1).intersects(b)) {
            qWarning("%s and %s of %s have no gap between them", first, second, window.name);
            // kNowhere is (-1, -1), which lies outside every window's rect, so clickAt fails on
            // it.
            return kNowhere;
        }
        return QPoint(middle(a.left(), a.right(), b.left(), b.right()),
                      middle(a.top(), a.bottom(), b.top(), b.bottom()));
    };
}

Spot overlap(const char* first, const char* second)
{
    return [first, second](const rt::FormDesign& window) {
        const QRect common = boxOf(window, first).intersected(boxOf(window, second));
        if (common.isEmpty()) {
            qWarning("%s and %s of %s share no part", first, second, window.name);
            return kNowhere;
        }
        return common.center();
    };
}

Spot moved(const Spot& spot, QPoint step)
{
    // The Spot and the step are captured by value, so the result still works after the arguments
    // are gone. The step is added after the inner Spot has found its point.
    return [spot, step](const rt::FormDesign& window) { return spot(window) + step; };
}

} // namespace testing::spots
