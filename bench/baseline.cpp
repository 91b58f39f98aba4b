// The least a plain Qt Widgets program pays for what Quelmo does: a main window of Quelmo's size
// with three labels and five push buttons; a button builds a second window of a page's size with
// a few labels and shows it in place of the main window; a click on that window's background
// discards it and shows the main window again; a click on the language label rewrites eight
// captions, and the next click writes them back. No pictures, no fonts of its own.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace {

// A label, or a window background, that runs an action when a click on it ends.
template <typename Base> class Clickable : public Base {
public:
    using Base::Base;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && onClick)
            onClick();
    }
};

struct Caption {
    QString german;
    QString english;
};

class MainWindow : public QWidget {
public:
    MainWindow()
    {
        setWindowTitle(QStringLiteral("Baseline"));
        setGeometry(76, 80, 638, 467);
        setFixedSize(638, 467);

        auto* hint = new QLabel(this);
        hint->setGeometry(8, 48, 145, 41);
        hint->setWordWrap(true);
        m_language = new Clickable<QLabel>(this);
        m_language->setGeometry(32, 104, 97, 25);
        m_language->onClick = [this] { setEnglish(!m_english); };
        auto* smallPrint = new QLabel(this);
        smallPrint->setGeometry(0, 432, 638, 35);
        smallPrint->setWordWrap(true);

        // The places of Quelmo's five buttons.
        constexpr std::array<QRect, 5> places = {QRect(240, 24, 233, 65), QRect(432, 176, 145, 41),
                                                 QRect(48, 176, 145, 41), QRect(352, 336, 257, 73),
                                                 QRect(48, 320, 177, 49)};
        for (const QRect& place : places) {
            auto* button = new QPushButton(this);
            button->setGeometry(place);
            connect(button, &QPushButton::clicked, this, [this] { openPage(); });
            m_buttons.push_back(button);
        }

        m_captions = {
            {{QStringLiteral("Warum ich das gebaut habe"), QStringLiteral("Why I built it")},
             {QStringLiteral("Die Geschichte"), QStringLiteral("The story")},
             {QStringLiteral("Ein Dankeschön"), QStringLiteral("Thanks")},
             {QStringLiteral("Probleme beim Installieren oder Spielen?"),
              QStringLiteral("Trouble installing or playing?")},
             {QStringLiteral("Über die Bauerin"), QStringLiteral("About the builder")},
             {QStringLiteral("English"), QStringLiteral("Deutsch")},
             {QStringLiteral("Klicken, um die Sprache zu wechseln"),
              QStringLiteral("Click to change language")},
             {QStringLiteral("Ein kleines Programm, das mit einem Level kommt. Alle Namen "
                             "gehören ihren Eigentümern."),
              QStringLiteral("A small program that comes with a level. All names belong to "
                             "their owners.")}}};
        m_captionLabels = {m_buttons[0], m_buttons[1], m_buttons[2], m_buttons[3],
                           m_buttons[4], m_language,   hint,         smallPrint};
        setEnglish(false);
    }

private:
    void setEnglish(bool english)
    {
        m_english = english;
        for (std::size_t i = 0; i < m_captions.size(); ++i) {
            const QString& text = english ? m_captions[i].english : m_captions[i].german;
            if (auto* label = qobject_cast<QLabel*>(m_captionLabels[i]))
                label->setText(text);
            else
                static_cast<QPushButton*>(m_captionLabels[i])->setText(text);
        }
    }

    // Builds the page while the main window still shows, then shows it in the main window's place.
    void openPage()
    {
        auto* page = new Clickable<QWidget>;
        page->setAttribute(Qt::WA_DeleteOnClose);
        page->setWindowTitle(QStringLiteral("Baseline page"));
        page->setGeometry(206, 151, 640, 468);
        page->setFixedSize(640, 468);
        auto* heading = new QLabel(QStringLiteral("Eine Seite"), page);
        heading->setGeometry(24, 24, 345, 25);
        auto* body = new QLabel(page);
        body->setGeometry(168, 232, 329, 169);
        body->setWordWrap(true);
        body->setText(QStringLiteral("Ein Absatz Text, etwa so lang wie die Antworten auf den "
                                     "Seiten: einige Zeilen, umgebrochen an den Wortgrenzen, in "
                                     "der Schrift, die Qt von sich aus nimmt."));
        auto* returnHint =
            new QLabel(QStringLiteral("Um zurückzukommen, irgendwo auf das Fenster klicken"), page);
        returnHint->setGeometry(136, 440, 441, 25);
        page->onClick = [this, page] {
            page->close();
            show();
        };
        hide();
        page->show();
    }

    std::vector<QPushButton*> m_buttons;
    Clickable<QLabel>* m_language = nullptr;
    std::array<Caption, 8> m_captions;
    std::array<QWidget*, 8> m_captionLabels{};
    bool m_english = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    return QApplication::exec();
}
