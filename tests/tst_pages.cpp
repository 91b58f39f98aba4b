// The five pages' content: their German texts, where a click keeps a page open and where it
// returns, the profile boxes, and that no label draws outside its box.

#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "runtime/labelwidget.h"
#include "runtime/runtime.h"
#include "runtime/textboxwidget.h"
#include "tests/support.h"
#include "viewer/designs/designs.h"
#include "viewer/forms.h"

using testing::twips;

namespace {

QWidget* openPage(const QByteArray& page)
{
    if (!quelmo::Form1()->isLoaded())
        testing::startMainWindow();
    testing::clickButton(testing::buttonOpening(page));
    QWidget* window = testing::form(page)->window();
    if (window)
        static_cast<void>(QTest::qWaitForWindowActive(window));
    return window;
}

QString boxText(const char* box)
{
    return static_cast<rt::TextBoxWidget*>(quelmo::Form6()->control(box)->widget())->text();
}

} // namespace

class PagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::initProgram(); }

    void pageIsBuiltFromItsDesign_data()
    {
        QTest::addColumn<QByteArray>("page");
        for (const char* page : {"Form2", "Form3", "Form4", "Form5", "Form6"})
            QTest::newRow(page) << QByteArray(page);
    }

    // Every label shows its design's text after opening, and again after a return and a second
    // opening, which builds the page afresh: a change made at run time does not survive.
    void pageIsBuiltFromItsDesign()
    {
        QFETCH(QByteArray, page);
        testing::Fresh fresh;
        const rt::FormRef form = testing::form(page);
        for (int visit = 1; visit <= 2; ++visit) {
            QWidget* window = openPage(page);
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->windowTitle(), rt::fromDesignText(form->design().caption));
            QByteArray firstLabel;
            for (const rt::ControlDesign& control : form->design().controls) {
                if (control.kind != rt::Kind::Label)
                    continue;
                QCOMPARE(testing::textOf(form, control.name), rt::fromDesignText(control.text));
                QVERIFY(form->control(control.name)->widget()->isVisible());
                if (firstLabel.isEmpty())
                    firstLabel = control.name;
            }
            rt::check(form->control(firstLabel.constData())->setCaption(u"changed"));
            testing::clickAt(window, {1, 1}); // the top-left corner of every page is background
            QVERIFY(!form->isLoaded());
        }
        QVERIFY(fresh.errors().empty());
    }

    // The designs hold their texts as Windows-1252 bytes; umlauts and ß show as such.
    void umlautsShow_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("ü") << QByteArray("Form2") << QByteArray("Label2")
                           << "Um wieder ins Hauptmenü zu kommen, irgendwo auf das Fenster klicken";
        QTest::newRow("ä") << QByteArray("Form4") << QByteArray("Label15")
                           << "jyrn für die Hintergrundgeräusche aus \"Karvolin\"";
        QTest::newRow("ö") << QByteArray("Form5") << QByteArray("Label4")
                           << "Benötigt Bump Mapping und VolumetricFX";
    }

    void umlautsShow()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, label);
        testing::Fresh fresh;
        QVERIFY(openPage(page));
        QTEST(testing::textOf(testing::form(page), label), "text");
    }

    // Points taken from the edges of the control boxes: inside a box the page stays, on the
    // background it returns to the main window.
    void clickDelivery_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("stays");

        const auto stay = [](const char* page, const char* where, QPoint point) {
            QTest::addRow("%s stays: %s", page, where) << QByteArray(page) << point << true;
        };
        const auto back = [](const char* page, const char* where, QPoint point) {
            QTest::addRow("%s returns: %s", page, where) << QByteArray(page) << point << false;
        };
        stay("Form2", "answer, top-left corner", twips(2520, 3480));
        stay("Form2", "answer, below its last line", twips(7440, 6000));
        stay("Form2", "hint, right end", twips(8640, 6960));
        back("Form2", "above the answer", twips(5000, 1000));
        back("Form2", "band between answer and hint", twips(5000, 6300));
        back("Form2", "left of the hint", twips(1000, 6800));
        back("Form2", "right of the answer", twips(8000, 4000));
        back("Form2", "strip below the hint", twips(5000, 6990));

        stay("Form3", "story, very top edge", twips(5000, 0));
        stay("Form3", "story, bottom-right corner", twips(7560, 3360));
        stay("Form3", "hint", twips(8280, 6960));
        back("Form3", "band below the story", twips(5000, 5000));
        back("Form3", "left of the story", twips(1000, 1000));
        back("Form3", "right of the story", twips(8500, 1000));
        back("Form3", "strip below the hint", twips(5000, 7005));

        stay("Form4", "overlap of Label6 and Label7", twips(7000, 1500));
        stay("Form4", "overlap of Label7 and Label10", twips(7000, 2700));
        stay("Form4", "overlap of Label8 and the hint", twips(7000, 6605));
        stay("Form4", "empty part of Label15", twips(9200, 4600));
        stay("Form4", "heading 3, right of its text", twips(8600, 400));
        stay("Form4", "Label13, its cut second line", twips(6300, 2880));
        back("Form4", "gap between left and middle column", twips(3300, 3000));
        back("Form4", "gap between middle and right column", twips(6600, 1000));
        back("Form4", "between heading 2 and Label11", twips(1000, 2300));
        back("Form4", "middle column below Label14", twips(4000, 4500));
        back("Form4", "below the left column", twips(2000, 6300));
        back("Form4", "right of heading 1", twips(2900, 300));

        stay("Form5", "requirements, below its text", twips(4400, 3300));
        stay("Form5", "hints, right end", twips(9480, 2000));
        stay("Form5", "Mac text, lower right", twips(6700, 6200));
        stay("Form5", "hint, lowest visible row", twips(8160, 6950));
        back("Form5", "gap between requirements and hints", twips(4620, 2800));
        back("Form5", "band above the Mac heading", twips(2000, 3700));
        back("Form5", "band between installation text and requirements", twips(2000, 2000));
        back("Form5", "right of the Mac text", twips(8000, 5000));
        back("Form5", "left of the hint", twips(800, 6800));

        stay("Form6", "profile box", twips(4000, 2000));
        stay("Form6", "profile box, lower-left corner", twips(1920, 3240));
        stay("Form6", "heading, right of its text", twips(5500, 700));
        stay("Form6", "hint", twips(8280, 6960));
        back("Form6", "left of the profile box", twips(1000, 2000));
        back("Form6", "below the profile box", twips(4000, 4000));
        back("Form6", "right of the heading", twips(7000, 500));
        back("Form6", "strip below the hint", twips(5000, 7005));
    }

    void clickDelivery()
    {
        QFETCH(QByteArray, page);
        QFETCH(QPoint, point);
        QFETCH(bool, stays);
        testing::Fresh fresh;
        QWidget* window = openPage(page);
        QVERIFY(window);
        QVERIFY(window->rect().contains(point));
        testing::clickAt(window, point);
        QVERIFY(fresh.errors().empty());
        QCOMPARE(testing::form(page)->isVisible(), stays);
        QCOMPARE(quelmo::Form1()->isVisible(), !stays);
    }

    void noKeyReturns_data()
    {
        QTest::addColumn<QByteArray>("page");
        for (const char* page : {"Form2", "Form3", "Form4", "Form5", "Form6"})
            QTest::newRow(page) << QByteArray(page);
    }

    void noKeyReturns()
    {
        QFETCH(QByteArray, page);
        testing::Fresh fresh;
        QWidget* window = openPage(page);
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
            QTest::keyClick(window->windowHandle(), key);
        QVERIFY(testing::form(page)->isVisible());
        QWidget* focus = window->focusWidget();
        if (page == "Form6")
            QCOMPARE(focus, quelmo::Form6()->control("Text1")->widget());
        else
            QCOMPARE(focus, nullptr);
    }

    // Nine lines, each ended by CR LF, with the field labels of each language.
    void profileText_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("Text1 German")
            << QByteArray("Text1") << QStringList{"Nickname:", "richtiger Name:", "Geburtstag:",
                                                  "Größe:",    "Gewicht:",        "Hobbys:",
                                                  "",          "Homepage:",       ""};
        QTest::newRow("Text2 English")
            << QByteArray("Text2")
            << QStringList{"nickname:", "true name:", "birthday:", "tallness:", "weight:",
                           "hobbies:",  "",           "homepage:", ""};
    }

    void profileText()
    {
        QFETCH(QByteArray, box);
        QFETCH(QStringList, labels);
        testing::Fresh fresh;
        const QString text = boxText(box.constData());
        QVERIFY(text.endsWith(QLatin1String("\r\n")));
        QCOMPARE(text.count(u'\n'), 9);
        QCOMPARE(text.count(QLatin1String("\r\n")), 9);
        QVERIFY(!text.contains(u'\t'));
        const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 9);
        for (int i = 0; i < 9; ++i) {
            if (labels[i].isEmpty()) {
                QVERIFY2(!lines[i].contains(u':'), qPrintable(lines[i]));
                continue;
            }
            QVERIFY2(lines[i].startsWith(labels[i] + u' '), qPrintable(lines[i]));
            QVERIFY2(lines[i][labels[i].size() + 1] != u' ', qPrintable(lines[i]));
        }
        QVERIFY(lines[5].endsWith(u',' + QStringLiteral(" ")));
        QVERIFY(lines[7].endsWith(QString(8, u' ')));
        QVERIFY(lines[7][lines[7].size() - 9] != u' ');
        const QStringList otherLines = boxText(box == "Text1" ? "Text2" : "Text1").split(u'\n');
        for (int i = 0; i < 9; ++i) { // the same values in both languages
            QCOMPARE(lines[i].mid(lines[i].indexOf(u':') + 1),
                     otherLines[i].chopped(1).mid(otherLines[i].indexOf(u':') + 1));
        }
    }

    // The German box shows with the focus in it; the hidden English one takes no click.
    void profileBoxes()
    {
        testing::Fresh fresh;
        QWidget* window = openPage("Form6");
        QWidget* german = quelmo::Form6()->control("Text1")->widget();
        QWidget* english = quelmo::Form6()->control("Text2")->widget();
        QVERIFY(german->isVisible());
        QVERIFY(!english->isVisible());
        QCOMPARE(german->geometry(), english->geometry());
        QCOMPARE(window->focusWidget(), german);
        QVERIFY(static_cast<rt::TextBoxWidget*>(german)->isReadOnly());
        testing::clickAt(window, german->geometry().center());
        QWidget* clicked = window->childAt(german->geometry().center());
        QVERIFY(clicked == german || german->isAncestorOf(clicked));
        QVERIFY(!english->isVisible());
        QVERIFY(!english->hasFocus());
        QVERIFY(quelmo::Form6()->isVisible());
    }

    // Outside every control's box, a page looks the same with and without its texts.
    void labelsDrawNothingOutsideTheirBoxes_data() { noKeyReturns_data(); }

    void labelsDrawNothingOutsideTheirBoxes()
    {
        QFETCH(QByteArray, page);
        testing::Fresh fresh;
        QWidget* window = openPage(page);
        testing::saveSnapshot(window, QString::fromLatin1(page.toLower()));
        const QImage withTexts = window->grab().toImage();
        QRegion boxes;
        for (const rt::ControlDesign& control : testing::form(page)->design().controls) {
            QWidget* widget = testing::form(page)->control(control.name)->widget();
            boxes += widget->geometry();
            if (control.kind == rt::Kind::Label)
                rt::check(testing::form(page)->control(control.name)->setCaption(QString()));
        }
        const QImage withoutTexts = window->grab().toImage();
        QCOMPARE(withTexts.size(), withoutTexts.size());
        const qreal scale = withTexts.devicePixelRatio(); // device pixels per client pixel
        int differences = 0;
        for (int y = 0; y < withTexts.height(); ++y) {
            for (int x = 0; x < withTexts.width(); ++x) {
                if (!boxes.contains(QPoint(int(x / scale), int(y / scale))) &&
                    withTexts.pixel(x, y) != withoutTexts.pixel(x, y))
                    ++differences;
            }
        }
        QCOMPARE(differences, 0);
        QVERIFY(withTexts != withoutTexts); // the texts did draw inside their boxes
    }
};

QTEST_MAIN(PagesTest)
#include "tst_pages.moc"
