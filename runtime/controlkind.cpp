/*
 * Turns a control's stored design into its widget inside a window. A builder makes the widget as
 * the window's child, lets place set its box, font and visibility, then gives it its text and, for
 * labels and buttons, its click action, returning the widget with its Caption writer. controlKind
 * picks a kind's builder and interface name from kKinds.
 */
#include "runtime/controlkind.h"

#include <algorithm>

#include "runtime/buttonwidget.h"
#include "runtime/designtext.h"
#include "runtime/fonts.h"
#include "runtime/labelwidget.h"
#include "runtime/pictures.h"
#include "runtime/textboxwidget.h"

namespace rt {

namespace {

// Place and font come before the text, which is laid out in its box when it is first drawn.
void place(QWidget* widget, const ControlDesign& design)
{
    const PixelBox box = pixelBox(design);
    widget->setGeometry(box.left, box.top, box.width, box.height);
    widget->setFont(fontFor(design.font));
    widget->setVisible(design.visible);
}

BuiltControl buildLabel(const ControlDesign& design, QWidget* window, Pictures&,
                        const std::function<void()>& onClick)
{
    auto* label = new LabelWidget(window);
    place(label, design);
    // With no stored colour the default applies; a stored 0x000000FF becomes red 255, green 0,
    // blue 0.
    const Rgb ink = foreColor(design);
    label->setTextColor(QColor(ink.red, ink.green, ink.blue));
    label->setText(fromDesignText(design.text));
    label->onClick = onClick;
    return {label, [label](const QString& text) { label->setText(text); }};
}

BuiltControl buildButton(const ControlDesign& design, QWidget* window, Pictures& pictures,
                         const std::function<void()>& onClick)
{
    const Picture picture =
        design.graphical && design.picture ? pictures.picture(design.picture) : Picture();
    auto* button = new ButtonWidget(window, picture);
    place(button, design);
    button->setText(fromDesignText(design.text));
    button->onClick = onClick;
    return {button, [button](const QString& text) { button->setText(text); }};
}

BuiltControl buildTextBox(const ControlDesign& design, QWidget* window, Pictures&,
                          const std::function<void()>&)
{
    auto* box = new TextBoxWidget(window, design.locked);
    place(box, design);
    box->setText(fromDesignText(design.text));
    // A text box has no Caption, so Control::setCaption answers NotSupported for it.
    return {box, {}};
}

constexpr ControlKind kKinds[] = {
    {Kind::Label, "Label", buildLabel},
    {Kind::CommandButton, "CommandButton", buildButton},
    {Kind::TextBox, "TextBox", buildTextBox},
};

} // namespace

const ControlKind& controlKind(Kind kind)
{
    // Every Kind needs a row in kKinds, since the found row is dereferenced unchecked.
    return *std::ranges::find(kKinds, kind, &ControlKind::kind);
}

} // namespace rt
