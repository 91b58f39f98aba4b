#pragma once

#include <QTextEdit>

namespace rt {

// A multi-line text box with the platform's border and colours. Its lines are ended by CR LF, as
// the designs store them. It shows no scroll bars, and a locked box can be read, selected and
// copied but not changed.
class TextBoxWidget : public QTextEdit {
public:
    TextBoxWidget(QWidget* parent, bool locked);

    void setText(const QString& text);
    QString text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyLineHeight();
};

} // namespace rt
