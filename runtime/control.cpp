#include "runtime/control.h"

namespace rt {

Control::Control(FormHost& host, const char* window, const ControlDesign& design,
                 BuiltControl built)
    : m_host(host)
    , m_window(window)
    , m_design(design)
    , m_kind(controlKind(design.kind))
    , m_widget(built.widget)
    , m_writeCaption(std::move(built.writeCaption))
{
}

// A write to a control whose window has been unloaded meanwhile finds no widget to write to.
template <typename Act> Status Control::write(const char* property, Act act)
{
    return perform(m_host, {code::Ok, property, m_window, name(), interfaceName()},
                   [&] { return m_widget ? act() : code::Unloaded; });
}

Status Control::setCaption(QStringView text)
{
    return write("Caption", [&] {
        if (!m_writeCaption)
            return code::NotSupported;
        m_writeCaption(text.toString());
        return code::Ok;
    });
}

Status Control::setVisible(bool visible)
{
    return write("Visible", [&] {
        m_widget->setVisible(visible);
        return code::Ok;
    });
}

} // namespace rt
