#pragma once

#include <QString>
#include <functional>

#include "runtime/design.h"

class QWidget;

namespace rt {

class Pictures;

// A control's widget as its kind builds it, with the way its Caption is written: empty for a kind
// that has no Caption. The widget belongs to its window.
struct BuiltControl {
    QWidget* widget;
    std::function<void(const QString&)> writeCaption;
};

// What the runtime knows of one kind of control: the name of the interface through which it is
// written, and how it is built from a design. A new kind of control is a value of Kind, its
// widget, and one more row of these; nothing else in the runtime changes.
struct ControlKind {
    Kind kind;
    const char* interface;
    // Builds the control in its window, placed, lettered and shown as the design says. `onClick`
    // is what a Click on it runs, empty when no handler is bound.
    BuiltControl (*build)(const ControlDesign& design, QWidget* window, Pictures& pictures,
                          const std::function<void()>& onClick);
};

const ControlKind& controlKind(Kind kind);

} // namespace rt
