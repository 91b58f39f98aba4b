#include "runtime/form.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "runtime/controlkind.h"
#include "runtime/formwindow.h"
#include "runtime/pictures.h"

namespace rt {

Form::Form(const FormClass& formClass, FormHost& host)
    : m_class(formClass)
    , m_host(host)
{
}

Form::~Form()
{
    // Default instances outlive the run; a window still loaded then goes with the application.
    if (QCoreApplication::instance())
        discard();
}

bool Form::isVisible() const
{
    return m_window && m_window->isVisible();
}

QWidget* Form::window() const
{
    return m_window;
}

// Show, Hide and a caption write load a window that is not loaded before they act on it, so the
// window is loaded even when the call itself then fails. Load and Unload take the window as it is.
template <typename Act> Status Form::operate(const char* operation, Reach reach, Act act)
{
    if (reach == Reach::LoadedFirst && !m_window)
        build();
    return perform(m_host, {code::Ok, operation, name(), nullptr, name()}, act);
}

Status Form::Show()
{
    return operate("Show", Reach::LoadedFirst, [this] {
        m_window->show();
        m_window->activateWindow();
        m_window->decodePictures();
        return code::Ok;
    });
}

Status Form::Hide()
{
    return operate("Hide", Reach::LoadedFirst, [this] {
        m_window->hide();
        return code::Ok;
    });
}

Status Form::setCaption(QStringView text)
{
    return operate("Caption", Reach::LoadedFirst, [&] {
        m_window->setWindowTitle(text.toString());
        return code::Ok;
    });
}

Status Load(FormRef form)
{
    return form->operate("Load", Form::Reach::AsItIs, [&form] {
        if (!form->m_window)
            form->build();
        return code::Ok;
    });
}

Status Unload(FormRef form)
{
    return form->operate("Unload", Form::Reach::AsItIs, [&form] {
        form->discard();
        return code::Ok;
    });
}

ControlRef Form::control(std::string_view controlName)
{
    if (!m_window)
        build();
    for (const ControlRef& control : m_controls) {
        if (controlName == control->name())
            return control;
    }
    qFatal("%s has no control named %.*s", name(), int(controlName.size()), controlName.data());
}

// What a click on the control, or with no control on the window itself, runs: its handler, if
// one is bound, delivered through the runtime.
std::function<void()> Form::clickOf(const char* control)
{
    const Handler handler = handlerFor(control);
    if (!handler)
        return {};
    return [form = weak_from_this(), handler] {
        if (const FormRef me = form.lock())
            me->m_host.deliverClick(*me, handler);
    };
}

Handler Form::handlerFor(const char* control) const
{
    for (const Binding& binding : m_class.clicks) {
        const bool same = control && binding.control ? std::strcmp(control, binding.control) == 0
                                                     : control == binding.control;
        if (same)
            return binding.click;
    }
    return nullptr;
}

void Form::build()
{
    const FormDesign& d = design();
    const PixelBox client = clientArea(d);
    auto* window = new FormWindow(d.picture, QSize(client.width, client.height));
    window->setWindowTitle(fromDesignText(d.caption));
    window->setStoredPlace(QRect(client.left, client.top, client.width, client.height));

    std::vector<std::pair<int, QWidget*>> byTabIndex;
    for (const ControlDesign& c : d.controls) {
        BuiltControl built =
            controlKind(c.kind).build(c, window, window->pictures(), clickOf(c.name));
        byTabIndex.emplace_back(c.tabIndex, built.widget);
        m_controls.push_back(std::make_shared<Control>(m_host, d.name, c, std::move(built)));
    }
    std::ranges::sort(byTabIndex, {}, &std::pair<int, QWidget*>::first);
    std::vector<QWidget*> tabOrder;
    for (const auto& [tabIndex, widget] : byTabIndex)
        tabOrder.push_back(widget);
    window->setTabOrder(tabOrder);
    window->onClick = clickOf(nullptr);
    window->onFrameClose = [form = weak_from_this()] {
        if (const FormRef me = form.lock())
            me->m_host.frameClosed(*me);
    };
    m_window = window;
    m_host.formLoaded(*this);
}

// The window disappears at once but is freed only once control is back in the event loop,
// since the handler or the event that unloads it may still be running inside it.
void Form::discard()
{
    if (!m_window)
        return;
    m_controls.clear();
    m_window->hide();
    m_window->deleteLater();
    m_window = nullptr;
}

} // namespace rt
