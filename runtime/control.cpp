#include "runtime/control.h"

#include "runtime/buttonwidget.h"
#include "runtime/labelwidget.h"
#include "runtime/runtime.h"

namespace rt {

Control::Control(const char* window, const ControlDesign& design, QWidget* widget)
    : m_window(window)
    , m_design(design)
    , m_widget(widget)
{
}

const char* Control::interfaceName() const
{
    switch (m_design.kind) {
    case Kind::Label:
        return "Label";
    case Kind::CommandButton:
        return "CommandButton";
    case Kind::TextBox:
        return "TextBox";
    }
    return "";
}

Status Control::status(int code, const char* operation) const
{
    return {code, operation, m_window, m_design.name, interfaceName()};
}

Status Control::setCaption(QStringView text)
{
    if (const auto planned = Runtime::global().takePlannedFailure(m_window, name(), "Caption"))
        return status(*planned, "Caption");
    if (!m_widget)
        return status(code::Unloaded, "Caption");
    switch (m_design.kind) {
    case Kind::Label:
        static_cast<LabelWidget*>(m_widget.data())->setText(text.toString());
        return status(code::Ok, "Caption");
    case Kind::CommandButton:
        static_cast<ButtonWidget*>(m_widget.data())->setText(text.toString());
        return status(code::Ok, "Caption");
    case Kind::TextBox:
        break;
    }
    return status(code::NotSupported, "Caption");
}

Status Control::setVisible(bool visible)
{
    if (const auto planned = Runtime::global().takePlannedFailure(m_window, name(), "Visible"))
        return status(*planned, "Visible");
    if (!m_widget)
        return status(code::Unloaded, "Visible");
    m_widget->setVisible(visible);
    return status(code::Ok, "Visible");
}

} // namespace rt
