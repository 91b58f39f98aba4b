#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

namespace rt {

// The top-level window of a loaded form: a fixed client area with the background picture drawn
// unscaled from its top-left corner. Its own Click comes only from background that no visible
// control covers, since every control takes the clicks inside its box.
class FormWindow : public QWidget {
public:
    FormWindow(const QPixmap& background, QSize clientSize);

    // The controls in TabIndex order; Tab follows it and the first that can take the focus
    // gets it when the window shows.
    void setTabOrder(const std::vector<QWidget*>& controls);

    std::function<void()> onClick;
    std::function<void()> onFrameClose;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap m_background;
    std::vector<QWidget*> m_tabOrder;
    bool m_pressed = false;
};

} // namespace rt
