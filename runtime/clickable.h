#pragma once

#include <QMouseEvent>
#include <functional>

namespace rt {

// The one rule by which a label, a button and a window's background take a Click: the left
// button pressed and released on the same target. The second press of a double click belongs to
// the double click, which no handler binds, and is no second Click; a right or middle click is
// none either.
template <typename Widget> class Clickable : public Widget {
public:
    using Widget::Widget;

    // What a Click runs; nothing when the runtime binds no handler to it.
    std::function<void()> onClick;

protected:
    // Whether a point of the widget is part of its target.
    virtual bool takesClickAt(QPoint point) const { return this->rect().contains(point); }

    // Shows the target pressed, or no longer pressed; most targets show nothing.
    virtual void showPressed(bool) {}

    // Delivers the Click.
    virtual void raiseClick()
    {
        if (onClick)
            onClick();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        m_pressed = event->button() == Qt::LeftButton;
        showPressed(m_pressed);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        event->accept();
        if (m_pressed)
            showPressed(takesClickAt(event->position().toPoint()));
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        const bool clicked = m_pressed && event->button() == Qt::LeftButton &&
                             takesClickAt(event->position().toPoint());
        if (m_pressed)
            showPressed(false);
        m_pressed = false;
        if (clicked)
            raiseClick();
    }

private:
    bool m_pressed = false;
};

} // namespace rt
