#pragma once

#include <QWidget>

class QTextEdit;

namespace rt {

// A multi-line text box with the platform's border and colours. Its lines are ended by CR LF, as
// the designs store them. It shows no scroll bars, and a locked box can be read, selected and
// copied but not changed. Its editor, the heaviest widget of any window, is made when the box
// first shows: a box that stays hidden, or one of a window that is loaded but not shown, costs
// none.
class TextBoxWidget : public QWidget {
public:
    TextBoxWidget(QWidget* parent, bool locked);

    void setText(const QString& text);
    QString text() const;
    bool isReadOnly() const { return m_locked; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void makeEditor();
    void applyLineHeight();

    bool m_locked;
    QString m_text; // lines ended by LF, as the editor holds them
    QTextEdit* m_editor = nullptr;
};

} // namespace rt
