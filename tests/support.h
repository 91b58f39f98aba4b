#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "runtime/runtime.h"

class QWidget;

namespace testing {

// A fresh runtime for one test: nothing created or loaded, run-time errors recorded instead of
// shown in a message box. Everything is freed again when the fixture goes.
class Fresh {
public:
    Fresh();
    ~Fresh();
    Fresh(const Fresh&) = delete;
    Fresh& operator=(const Fresh&) = delete;

    const std::vector<rt::Status>& errors() const { return m_errors; }
    // Which windows were loaded and shown when each error was reported, before the runtime
    // decided whether the program ends.
    const QStringList& statesAtErrors() const { return m_states; }

private:
    std::vector<rt::Status> m_errors;
    QStringList m_states;
};

// The windows that are loaded, as "Form1:shown Form2:hidden", by name.
QString windowStates();

// The viewer's window of that name, "Form1" to "Form6".
rt::FormRef form(const QByteArray& name);

// Starts the program as start-up does: the main window loaded, shown and active.
QWidget* startMainWindow();

// Clicks a button of the main window through the window.
void clickButton(const char* button);

// The button of the main window that opens a page, "Form2" to "Form6".
const char* buttonOpening(const QByteArray& page);

// The caption of a label or a button.
QString textOf(const rt::FormRef& form, const QByteArray& control);

// The captions of the main window's five buttons, and their German captions of the design.
QStringList buttonCaptions();
QStringList germanButtons();

// The stored design of the viewer's window of that name, and of one of a design's controls.
const rt::FormDesign& designOf(const QByteArray& window);
const rt::ControlDesign& controlDesign(const rt::FormDesign& window, const QByteArray& control);

// A window's caption and a control's text as the design of the viewer's window stores them.
QString designCaption(const QByteArray& window);
QString designText(const QByteArray& window, const QByteArray& control);

QRect toRect(rt::PixelBox box);

// Registers the built-in resources and fonts once per test program.
void initProgram();

// Clicks through the window at a client point, as a real click comes: the window decides which
// control lies under it. A point outside the window fails the test.
void clickAt(QWidget* window, QPoint pixel);

// Whether the window's focus lies in the control: on it, or on a widget inside it.
bool focusIn(const QWidget* window, const QWidget* control);

// Lets posted events run and frees windows that were unloaded.
void runPendingEvents();

} // namespace testing

// Places in a window named by the boxes of its design, so that a test keeps its meaning when a
// box moves in the design. A box here is the part of a control's box, in pixels, that lies in the
// window's client area.
namespace testing::spots {

// A point of a window, found in the window's design.
using Spot = std::function<QPoint(const rt::FormDesign&)>;

// A corner of a box, the middle of one of its edges, or its centre.
enum Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// The pixel of the box at that place.
Spot inside(const char* control, Anchor anchor);

// The pixel just outside the box, beside the middle of one of its edges.
Spot above(const char* control);
Spot below(const char* control);
Spot leftOf(const char* control);
Spot rightOf(const char* control);

// The middle of the gap between two boxes: along each axis the middle of the pixels between
// them, or of the pixels they share. Boxes without a pixel between them give no point.
Spot between(const char* first, const char* second);

// The centre of the part that two boxes share; boxes that share nothing give no point.
Spot overlap(const char* first, const char* second);

// The point a few pixels away from another, for a place that the font decides, not the box.
Spot moved(const Spot& spot, QPoint step);

} // namespace testing::spots

namespace testing {

// The point of a window in client pixels: of a window of the viewer, or of a test's own design.
// Where there is no such point it lies outside every window, and a click there fails the test.
QPoint at(const QByteArray& window, const spots::Spot& spot);
QPoint at(const rt::FormDesign& window, const spots::Spot& spot);

} // namespace testing
