#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "runtime/clickable.h"
#include "runtime/pictures.h"

namespace rt {

// The top-level window of a loaded form: a fixed client area with the background picture drawn
// unscaled from its top-left corner. Its own Click comes only from background that no visible
// control covers, since every control takes the clicks inside its box.
class FormWindow : public Clickable<QWidget> {
public:
    FormWindow(const char* background, QSize clientSize);

    // The pictures of the window and its controls.
    Pictures& pictures() { return m_pictures; }

    // Decodes the pictures now, rather than when they are first drawn: called right after the
    // window was asked to show, the decoding runs while the window manager maps the window.
    void decodePictures() const { m_pictures.decodeAll(); }

    // The controls in TabIndex order; Tab follows it and the first that can take the focus
    // gets it when the window shows.
    void setTabOrder(const std::vector<QWidget*>& controls);

    // The client area's place on the screen as the design stores it. The window opens there, or
    // as near to it as keeps the whole window, frame and all, on the screen.
    void setStoredPlace(const QRect& client);

    std::function<void()> onFrameClose;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool takesClickAt(QPoint point) const override;

private:
    QPoint placeOnScreen(const QMargins& frame) const;
    void placeWithItsFrame();

    Pictures m_pictures;
    Picture m_background;
    QRect m_storedPlace;
    bool m_placedWithItsFrame = false;
    std::vector<QWidget*> m_tabOrder;
};

} // namespace rt
