#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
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
extern const QStringList germanButtons;

// Registers the built-in resources and fonts once per test program.
void initProgram();

// A point of a window's client area given in twips, in pixels.
QPoint twips(int x, int y);

// Clicks through the window at a client point, as a real click comes: the window decides which
// control lies under it.
void clickAt(QWidget* window, QPoint pixel);

// Writes a picture of the window under build/snapshots/, for anyone to look at.
void saveSnapshot(QWidget* window, const QString& name);

// Lets posted events run and frees windows that were unloaded.
void settle();

} // namespace testing
