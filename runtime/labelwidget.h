#pragma once

#include <QWidget>
#include <optional>

#include "runtime/clickable.h"
#include "runtime/wrap.h"

namespace rt {

// A transparent label: its text laid out from the top-left corner, broken at spaces within its
// width and cut at its lower edge. It keeps its box whatever its text. Unlike a plain QWidget it
// takes every click inside its box, so that a click on its transparent parts never reaches the
// window behind it.
class LabelWidget : public Clickable<QWidget> {
public:
    explicit LabelWidget(QWidget* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);
    void setTextColor(const QColor& color);
    QStringList lines() const { return wrapped().lines(); }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void forgetLines();
    const WrappedText& wrapped() const;

    QString m_text;
    mutable std::optional<WrappedText> m_lines;
    QColor m_color;
};

} // namespace rt
