#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "runtime/controlkind.h"
#include "runtime/design.h"
#include "runtime/host.h"
#include "runtime/status.h"

namespace rt {

// A control of a loaded window, reached by its name. A handler holds it under a counted
// reference for one property write; the window owns it and drops it when it is unloaded.
class Control {
public:
    Control(FormHost& host, const char* window, const ControlDesign& design, BuiltControl built);

    const char* name() const { return m_design.name; }
    const char* interfaceName() const { return m_kind.interface; }
    QWidget* widget() const { return m_widget; }

    Status setCaption(QStringView text);
    Status setVisible(bool visible);

private:
    template <typename Act> Status write(const char* property, Act act);

    FormHost& m_host;
    const char* m_window;
    const ControlDesign& m_design;
    const ControlKind& m_kind;
    QPointer<QWidget> m_widget;
    std::function<void(const QString&)> m_writeCaption;
};

using ControlRef = std::shared_ptr<Control>;

} // namespace rt
