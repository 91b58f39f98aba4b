#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "runtime/design.h"
#include "runtime/status.h"

namespace rt {

// A control of a loaded window, reached by its name. A handler holds it under a counted
// reference for one property write; the window owns it and drops it when it is unloaded.
class Control {
public:
    Control(const char* window, const ControlDesign& design, QWidget* widget);

    const char* name() const { return m_design.name; }
    const char* interfaceName() const;
    QWidget* widget() const { return m_widget; }

    Status setCaption(QStringView text);
    Status setVisible(bool visible);

private:
    Status status(int code, const char* operation) const;

    const char* m_window;
    const ControlDesign& m_design;
    QPointer<QWidget> m_widget;
};

using ControlRef = std::shared_ptr<Control>;

} // namespace rt
