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

using namespace testing::spots;

namespace {

// Opens a page the way a user would: the main window is started only if Form1 is not yet loaded,
// then the button that opens the page is clicked. The result of the wait is cast away, so a window
// that never becomes active does not fail here. The returned window may be null, and callers check
// it.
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
    // The cast assumes that the named control on Form6 is a text box whose widget is an
    // rt::TextBoxWidget.
    return static_cast<rt::TextBoxWidget*>(quelmo::Form6()->control(box)->widget())->text();
}

// The field label of each line of a profile, up to its colon; none on a line that goes on with
// the value of the line before.
QStringList fieldLabels(const QString& profile)
{
    QStringList labels;
    // chopped(2) drops the final CR LF before the split, so nine lines that each end in CR LF give
    // nine entries and no empty tenth one. Example: "A: x\r\nB: y\r\n" splits into "A: x" and "B:
    // y".
    for (const QString& line : profile.chopped(2).split(QStringLiteral("\r\n"))) {
        const qsizetype colon = line.indexOf(u':');
        // The label keeps its colon, so "Größe: 1,80" gives "Größe:", and a line with no colon
        // gives an empty string.
        labels << (colon < 0 ? QString() : line.left(colon + 1));
    }
    return labels;
}

} // namespace

// Each private slot is one Qt Test function, and a slot ending in _data fills the rows that the
// slot of the same name reads with QFETCH.
class PagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::initProgram(); }

    // One row for each of the five pages.
    void pageIsBuiltFromItsDesign_data() { everyPage(); }

    // Every label shows its design's text after opening, and again after a return and a second
    // opening, which builds the page afresh: a change made at run time does not survive.
    void pageIsBuiltFromItsDesign()
    {
        QFETCH(QByteArray, page);
        testing::Fresh fresh;
        const rt::FormRef form = testing::form(page);
        // The second visit only passes if the page was built anew, because the first visit changes
        // a caption before it returns.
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
                // The label changed at the end of each visit is the first label in design order.
                if (firstLabel.isEmpty())
                    firstLabel = control.name;
            }
            // This is the run-time change that the second visit must not see. rt::check raises an
            // rt::RuntimeError if the write fails.
            rt::check(form->control(firstLabel.constData())->setCaption(u"changed"));
            testing::clickAt(window, {1, 1}); // the top-left corner of every page is background
            // A click on the background unloads the page, which is more than hiding it. That
            // unload is why the next opening builds it again.
            QVERIFY(!form->isLoaded());
        }
        // Any error reported during either visit fails the test, even if every comparison passed.
        QVERIFY(fresh.errors().empty());
    }

    // The designs hold their texts as Windows-1252 bytes; umlauts and ß show as such.
    void umlautsShow_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QString>("text");
        // Each row names the page and label, and gives the text as a UTF-8 literal. The label's
        // text must equal it exactly after decoding.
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
        // QTEST compares the label's text with the row's "text" column.
        QTEST(testing::textOf(testing::form(page), label), "text");
    }

    // Points taken from the edges of the control boxes: inside a box the page stays, on the
    // background it returns to the main window.
    void clickDelivery_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("stays");

        // Adds a row where the click must keep the page open. testing::at turns the spot, taken
        // from the page's design, into a point in the page's window.
        const auto stay = [](const char* page, const char* where, const Spot& spot) {
            QTest::addRow("%s stays: %s", page, where)
                << QByteArray(page) << testing::at(page, spot) << true;
        };
        // Adds a row where the click must return to the main window.
        const auto back = [](const char* page, const char* where, const Spot& spot) {
            QTest::addRow("%s returns: %s", page, where)
                << QByteArray(page) << testing::at(page, spot) << false;
        };
        stay("Form2", "answer, top-left corner", inside("Label1", TopLeft));
        stay("Form2", "answer, below its last line", inside("Label1", BottomRight));
        stay("Form2", "hint, right end", inside("Label2", BottomRight));
        back("Form2", "above the answer", above("Label1"));
        back("Form2", "band between answer and hint", between("Label1", "Label2"));
        back("Form2", "left of the hint", leftOf("Label2"));
        back("Form2", "right of the answer", rightOf("Label1"));
        back("Form2", "strip below the hint", below("Label2"));

        stay("Form3", "story, very top edge", inside("Label1", Top));
        stay("Form3", "story, bottom-right corner", inside("Label1", BottomRight));
        stay("Form3", "hint", inside("Label2", BottomRight));
        back("Form3", "band below the story", between("Label1", "Label2"));
        back("Form3", "left of the story", leftOf("Label1"));
        back("Form3", "right of the story", rightOf("Label1"));
        back("Form3", "strip below the hint", below("Label2"));

        // A point covered by two labels stays, whichever of them takes it.
        stay("Form4", "overlap of Label6 and Label7", overlap("Label6", "Label7"));
        stay("Form4", "overlap of Label7 and Label10", overlap("Label7", "Label10"));
        stay("Form4", "overlap of Label8 and the hint", overlap("Label8", "Label9"));
        // The empty part of a label's box still takes the click, so clicks go by the box and not
        // by the drawn text.
        stay("Form4", "empty part of Label15", inside("Label15", BottomRight));
        stay("Form4", "heading 3, right of its text", inside("Label5", Right));
        // The point lies on the part of the box where the cut second line is drawn. It stays,
        // which shows that the box decides the click, not the text that fits.
        stay("Form4", "Label13, its cut second line", inside("Label13", Bottom));
        back("Form4", "gap between left and middle column", between("Label3", "Label14"));
        back("Form4", "gap between middle and right column", between("Label13", "Label10"));
        back("Form4", "between heading 2 and Label11", between("Label2", "Label11"));
        back("Form4", "middle column below Label14", below("Label14"));
        back("Form4", "below the left column", below("Label4"));
        back("Form4", "right of heading 1", rightOf("Label1"));

        stay("Form5", "requirements, below its text", inside("Label4", BottomRight));
        stay("Form5", "hints, right end", inside("Label3", Right));
        stay("Form5", "Mac text, lower right", inside("Label6", BottomRight));
        stay("Form5", "hint, lowest visible row", inside("Label7", BottomRight));
        back("Form5", "gap between requirements and hints", between("Label4", "Label3"));
        back("Form5", "band above the Mac heading", between("Label4", "Label5"));
        back("Form5", "band between installation text and requirements",
             between("Label2", "Label4"));
        back("Form5", "right of the Mac text", rightOf("Label6"));
        back("Form5", "left of the hint", leftOf("Label7"));

        // On Form6 the visible profile box takes clicks like a label does.
        stay("Form6", "profile box", inside("Text1", Centre));
        stay("Form6", "profile box, lower-left corner", inside("Text1", BottomLeft));
        stay("Form6", "heading, right of its text", inside("Label1", Right));
        stay("Form6", "hint", inside("Label2", BottomRight));
        back("Form6", "left of the profile box", leftOf("Text1"));
        back("Form6", "below the profile box", below("Text1"));
        back("Form6", "right of the heading", rightOf("Label1"));
        back("Form6", "strip below the hint", below("Label2"));
    }

    void clickDelivery()
    {
        QFETCH(QByteArray, page);
        QFETCH(QPoint, point);
        QFETCH(bool, stays);
        testing::Fresh fresh;
        QWidget* window = openPage(page);
        QVERIFY(window);
        // A point outside the client area would not test the page at all, so the row fails at once
        // instead.
        QVERIFY(window->rect().contains(point));
        testing::clickAt(window, point);
        // The checks run after the click has been handled, so errors raised by the click handler
        // show here.
        QVERIFY(fresh.errors().empty());
        // Exactly one of the two windows is visible afterwards: either the page stayed, or it gave
        // way to the main window.
        QCOMPARE(testing::form(page)->isVisible(), stays);
        QCOMPARE(quelmo::Form1()->isVisible(), !stays);
    }

    void noKeyReturns_data() { everyPage(); }

    void noKeyReturns()
    {
        QFETCH(QByteArray, page);
        testing::Fresh fresh;
        QWidget* window = openPage(page);
        // None of these keys, Escape and Return included, closes the page.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
            QTest::keyClick(window->windowHandle(), key);
        QVERIFY(testing::form(page)->isVisible());
        // Form6 is the only page with a control that takes the focus. On the other pages no widget
        // has the focus at all.
        if (page == "Form6")
            QVERIFY(testing::focusIn(window, quelmo::Form6()->control("Text1")->widget()));
        else
            QCOMPARE(window->focusWidget(), nullptr);
    }

    // Nine lines, each ended by CR LF, with the field labels of each language.
    // The German row spells its labels out, so that it also checks the decoding of ö and ß.
    void profileText_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("Text1 German")
            << QByteArray("Text1") << QStringList{"Nickname:", "richtiger Name:", "Geburtstag:",
                                                  "Größe:",    "Gewicht:",        "Hobbys:",
                                                  "",          "Homepage:",       ""};
        // The English labels are read from the design's own text, so this row checks the layout
        // but not the decoding of any special letters.
        QTest::newRow("Text2 English")
            << QByteArray("Text2") << fieldLabels(testing::designText("Form6", "Text2"));
    }

    void profileText()
    {
        QFETCH(QByteArray, box);
        QFETCH(QStringList, labels);
        testing::Fresh fresh;
        const QString text = boxText(box.constData());
        QVERIFY(text.endsWith(QLatin1String("\r\n")));
        // Equal counts of LF and CR LF mean there is no bare LF, and there are exactly nine line
        // ends.
        QCOMPARE(text.count(u'\n'), 9);
        QCOMPARE(text.count(QLatin1String("\r\n")), 9);
        QVERIFY(!text.contains(u'\t'));
        // The trailing CR LF is dropped so that the split gives exactly nine lines.
        const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 9);
        QCOMPARE(labels.size(), 9);
        for (int i = 0; i < 9; ++i) {
            // An empty label marks a line that continues the one before it, and such a line must
            // have no colon.
            if (labels[i].isEmpty()) {
                QVERIFY2(!lines[i].contains(u':'), qPrintable(lines[i]));
                continue;
            }
            // Together with the next check this requires exactly one space after the label.
            // "Gewicht: 70" passes, and "Gewicht:  70" fails on the next line.
            QVERIFY2(lines[i].startsWith(labels[i] + u' '), qPrintable(lines[i]));
            QVERIFY2(lines[i][labels[i].size() + 1] != u' ', qPrintable(lines[i]));
        }
        // The sixth line (index 5) ends in a comma and a space, and its value goes on in the
        // seventh line, which has no label.
        QVERIFY(lines[5].endsWith(u',' + QStringLiteral(" ")));
        // The eighth line ends in exactly eight spaces: the last eight characters are spaces and
        // the ninth from the end is not.
        QVERIFY(lines[7].endsWith(QString(8, u' ')));
        QVERIFY(lines[7][lines[7].size() - 9] != u' ');
        // This text is split on LF alone, so each line keeps its CR, which chopped(1) removes
        // below. The empty piece after the final LF is never read.
        const QStringList otherLines = boxText(box == "Text1" ? "Text2" : "Text1").split(u'\n');
        for (int i = 0; i < 9; ++i) { // the same values in both languages
            // The values are compared from just after the first colon. A line without a colon has
            // indexOf -1, so mid(0) compares the whole line.
            QCOMPARE(lines[i].mid(lines[i].indexOf(u':') + 1),
                     otherLines[i].chopped(1).mid(otherLines[i].indexOf(u':') + 1));
        }
    }

    // The German box shows with the focus in it and takes no typing; the hidden English one takes
    // no click.
    void profileBoxes()
    {
        testing::Fresh fresh;
        QWidget* window = openPage("Form6");
        QWidget* german = quelmo::Form6()->control("Text1")->widget();
        QWidget* english = quelmo::Form6()->control("Text2")->widget();
        QVERIFY(german->isVisible());
        QVERIFY(!english->isVisible());
        // Both boxes share the same rectangle, and only the German one is visible there.
        QCOMPARE(german->geometry(), english->geometry());
        QVERIFY(testing::focusIn(window, german));
        const QString profile = static_cast<rt::TextBoxWidget*>(german)->text();
        // Typing, Delete and Return go to the focused widget. The text read before them must come
        // out unchanged.
        QTest::keyClicks(window->focusWidget(), QStringLiteral("typed"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Delete);
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        QCOMPARE(static_cast<rt::TextBoxWidget*>(german)->text(), profile); // the box is locked
        testing::clickAt(window, german->geometry().center());
        // childAt may return a child widget inside the box, so either the box itself or a widget
        // under it counts as hit.
        QWidget* clicked = window->childAt(german->geometry().center());
        QVERIFY(clicked == german || german->isAncestorOf(clicked));
        QVERIFY(!english->isVisible());
        QVERIFY(!english->hasFocus());
        // A click inside the profile box keeps Form6 open.
        QVERIFY(quelmo::Form6()->isVisible());
    }

    // Outside every control's box, a page looks the same with and without its texts.
    void labelsDrawNothingOutsideTheirBoxes_data() { everyPage(); }

    void labelsDrawNothingOutsideTheirBoxes()
    {
        QFETCH(QByteArray, page);
        testing::Fresh fresh;
        QWidget* window = openPage(page);
        // The reference picture is grabbed with every label's text in place.
        const QImage withTexts = window->grab().toImage();
        QRegion boxes;
        for (const rt::ControlDesign& control : testing::form(page)->design().controls) {
            QWidget* widget = testing::form(page)->control(control.name)->widget();
            // Every control's rectangle joins the region, text boxes included. Only labels have
            // their captions cleared.
            boxes += widget->geometry();
            if (control.kind == rt::Kind::Label)
                rt::check(testing::form(page)->control(control.name)->setCaption(QString()));
        }
        const QImage withoutTexts = window->grab().toImage();
        QCOMPARE(withTexts.size(), withoutTexts.size());
        // A device pixel is mapped back to client coordinates by dividing by this ratio. At ratio
        // 2, device pixel (301, 40) is client point (150, 20).
        const qreal scale = withTexts.devicePixelRatio(); // device pixels per client pixel
        int differences = 0;
        for (int y = 0; y < withTexts.height(); ++y) {
            for (int x = 0; x < withTexts.width(); ++x) {
                // Only pixels outside every control box are counted. Inside the boxes, pixels may
                // differ freely.
                if (!boxes.contains(QPoint(int(x / scale), int(y / scale))) &&
                    withTexts.pixel(x, y) != withoutTexts.pixel(x, y))
                    ++differences;
            }
        }
        QCOMPARE(differences, 0);
        // This check makes sure that clearing the captions changed the picture at all, so the zero
        // count above means something.
        QVERIFY(withTexts != withoutTexts); // the texts did draw inside their boxes
    }

private:
    static void everyPage()
    {
        // The rows cover Form2 to Form6; Form1, the main window, is not one of the pages.
        QTest::addColumn<QByteArray>("page");
        for (const char* page : {"Form2", "Form3", "Form4", "Form5", "Form6"})
            QTest::newRow(page) << QByteArray(page);
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because this .cpp file declares a Q_OBJECT
// class.
QTEST_MAIN(PagesTest)
#include "tst_pages.moc"
