#include "runtime/form.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

#include "runtime/buttonwidget.h"
#include "runtime/fonts.h"
#include "runtime/formwindow.h"
#include "runtime/labelwidget.h"
#include "runtime/pictures.h"
#include "runtime/runtime.h"
#include "runtime/textboxwidget.h"

namespace rt {

namespace {

QRect toRect(PixelBox box)
{
    return {box.left, box.top, box.width, box.height};
}

QColor toColor(Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

// Place and font come first, so that a text is laid out once, in its box.
void place(QWidget* widget, const ControlDesign& design)
{
    widget->setGeometry(toRect(pixelBox(design)));
    widget->setFont(fontFor(design.font));
    widget->setVisible(design.visible);
}

QWidget* buildControl(const ControlDesign& design, QWidget* window, Pictures& pictures,
                      const std::function<void()>& onClick)
{
    const QString text = fromDesignText(design.text);
    switch (design.kind) {
    case Kind::Label: {
        auto* label = new LabelWidget(window);
        place(label, design);
        label->setTextColor(toColor(foreColor(design)));
        label->setText(text);
        label->onClick = onClick;
        return label;
    }
    case Kind::CommandButton: {
        const QPixmap picture =
            design.graphical && design.picture ? pictures(design.picture) : QPixmap();
        auto* button = new ButtonWidget(window, picture);
        place(button, design);
        button->setText(text);
        if (onClick)
            QObject::connect(button, &ButtonWidget::clicked, button, onClick);
        return button;
    }
    case Kind::TextBox: {
        auto* box = new TextBoxWidget(window, design.locked);
        place(box, design);
        box->setText(text);
        return box;
    }
    }
    return nullptr;
}

} // namespace

QString fromDesignText(const char* text)
{
    QStringDecoder decoder("windows-1252");
    return decoder(QByteArrayView(text));
}

Form::Form(const FormClass& formClass)
    : m_class(formClass)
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

Status Form::status(int code, const char* operation) const
{
    return {code, operation, name(), nullptr, name()};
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
            Runtime::global().dispatch(*me, handler);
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

Status Form::load()
{
    if (const auto planned = Runtime::global().takePlannedFailure(name(), nullptr, "Load"))
        return status(*planned, "Load");
    if (!m_window)
        build();
    return status(code::Ok, "Load");
}

Status Form::unload()
{
    if (const auto planned = Runtime::global().takePlannedFailure(name(), nullptr, "Unload"))
        return status(*planned, "Unload");
    discard();
    return status(code::Ok, "Unload");
}

// Show, Hide and a caption write load a window that is not loaded before they act on it, so
// the window is loaded even when the operation itself then fails.
Status Form::Show()
{
    if (!m_window)
        build();
    if (const auto planned = Runtime::global().takePlannedFailure(name(), nullptr, "Show"))
        return status(*planned, "Show");
    m_window->show();
    m_window->activateWindow();
    return status(code::Ok, "Show");
}

Status Form::Hide()
{
    if (!m_window)
        build();
    if (const auto planned = Runtime::global().takePlannedFailure(name(), nullptr, "Hide"))
        return status(*planned, "Hide");
    m_window->hide();
    return status(code::Ok, "Hide");
}

Status Form::setCaption(QStringView text)
{
    if (!m_window)
        build();
    if (const auto planned = Runtime::global().takePlannedFailure(name(), nullptr, "Caption"))
        return status(*planned, "Caption");
    m_window->setWindowTitle(text.toString());
    return status(code::Ok, "Caption");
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

void Form::build()
{
    const FormDesign& d = design();
    const QRect client = toRect(clientArea(d));
    Pictures pictures;
    auto* window = new FormWindow(pictures(d.picture), client.size());
    window->setWindowTitle(fromDesignText(d.caption));
    window->setStoredPlace(client);

    std::vector<std::pair<int, QWidget*>> byTabIndex;
    for (const ControlDesign& c : d.controls) {
        QWidget* widget = buildControl(c, window, pictures, clickOf(c.name));
        byTabIndex.emplace_back(c.tabIndex, widget);
        m_controls.push_back(std::make_shared<Control>(d.name, c, widget));
    }
    std::ranges::sort(byTabIndex, {}, &std::pair<int, QWidget*>::first);
    std::vector<QWidget*> tabOrder;
    for (const auto& [tabIndex, widget] : byTabIndex)
        tabOrder.push_back(widget);
    window->setTabOrder(tabOrder);
    window->onClick = clickOf(nullptr);
    window->onFrameClose = [form = weak_from_this()] {
        if (const FormRef me = form.lock())
            Runtime::global().frameClosed(*me);
    };
    m_window = window;
    Runtime::global().notifyLoaded(*this);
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

Status Load(FormRef form)
{
    return form->load();
}

Status Unload(FormRef form)
{
    return form->unload();
}

} // namespace rt
