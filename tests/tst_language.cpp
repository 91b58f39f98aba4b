// The language switches: English by writes into every window, German by discarding them all.

#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "runtime/labelwidget.h"
#include "runtime/runtime.h"
#include "runtime/textboxwidget.h"
#include "tests/support.h"
#include "viewer/forms.h"
#include "viewer/texts/english.h"

using namespace testing::spots;

namespace {

using Texts = QList<std::pair<QByteArray, QString>>;

// Builds a QString from one of the zero-terminated UTF-16 text constants, reading up to its
// terminating zero.
QString english(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The place of "English" and of "Deutsch", which share one box.
QPoint switchPlace()
{
    // Label2's centre is used because Label2 shows at start and Label1 shows after the English
    // switch. One point therefore reaches whichever of the two labels is visible, so repeated
    // calls alternate between the languages.
    return testing::at("Form1", inside("Label2", Centre));
}

// Asks isVisibleTo the form's window rather than isVisible, so the answer holds for a page that is
// loaded but hidden, as the pages are right after the English switch.
bool shows(const rt::FormRef& form, const char* control)
{
    return form->control(control)->widget()->isVisibleTo(form->window());
}

void clickSwitch()
{
    // Always clicks Form1's window, so Form1 must be shown for the click to reach the switch.
    testing::clickAt(quelmo::Form1()->window(), switchPlace());
}

// Opens a page with its button, then clicks the page's background at (1, 1), which returns to the
// main window and must unload the page.
void openAndClose(const char* button, const QByteArray& page)
{
    testing::clickButton(button);
    QVERIFY(testing::form(page)->isVisible());
    testing::clickAt(testing::form(page)->window(), {1, 1});
    QVERIFY(!testing::form(page)->isLoaded());
}

// The order matches Command1 to Command5: element i is the caption of Command(i + 1), so whyButton
// belongs to Command1 and aboutButton to Command5.
QStringList englishButtons()
{
    using namespace quelmo::texts;
    return {english(whyButton), english(storyButton), english(thanksButton), english(installButton),
            english(aboutButton)};
}

// The state that start-up leaves, and that every German switch must leave.
void verifyStartState()
{
    // Only Form1 is loaded, and it is shown; any page the English switch loaded must be gone.
    QCOMPARE(testing::windowStates(), QStringLiteral("Form1:shown"));
    QCOMPARE(testing::buttonCaptions(), testing::germanButtons());
    QVERIFY(shows(quelmo::Form1(), "Label2"));
    QVERIFY(!shows(quelmo::Form1(), "Label1"));
    QCOMPARE(quelmo::Form1()->window()->windowTitle(), testing::designCaption("Form1"));
    // The window's top-left corner must be the one its design's client area gives, as after a
    // fresh start.
    QCOMPARE(quelmo::Form1()->window()->geometry().topLeft(),
             testing::toRect(rt::clientArea(testing::designOf("Form1"))).topLeft());
    // An exit status that is set would mean the program has begun to end.
    QVERIFY(!rt::Runtime::global().exitStatus());
}

} // namespace

// Each test makes its own testing::Fresh and starts the main window itself, then reads the errors
// reported through that Fresh.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test.
    void initTestCase() { testing::initProgram(); }

    // One row per window. It holds the title expected after one English switch and the exact text
    // of each listed control.
    void stateAfterEnglish_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Texts>("texts");

        using namespace quelmo::texts;
        const QString hint = english(returnHint);
        Texts main;
        // Form1's five buttons get the English captions by index, so Command1 gets whyButton and
        // Command5 gets aboutButton.
        for (int i = 0; i < 5; ++i)
            main.append({"Command" + QByteArray::number(i + 1), englishButtons()[i]});
        // These three labels keep their design texts. On Form1 the switch changes only which of
        // Label1 and Label2 shows.
        for (const char* unchanged : {"Label3", "Label1", "Label2"})
            main.append({unchanged, testing::designText("Form1", unchanged)});
        // Form1's own title stays its design caption.
        QTest::newRow("Form1") << QByteArray("Form1") << testing::designCaption("Form1") << main;
        // Each page's English title is the caption of the button that opens it. Every page's
        // return hint is the same returnHint text, in whichever label carries it.
        QTest::newRow("Form2") << QByteArray("Form2") << english(whyButton)
                               << Texts{{"Label1", english(whyAnswer)}, {"Label2", hint}};
        QTest::newRow("Form3") << QByteArray("Form3") << english(storyButton)
                               << Texts{{"Label1", english(story)}, {"Label2", hint}};
        QTest::newRow("Form4") << QByteArray("Form4") << english(thanksButton)
                               << Texts{{"Label1", english(testersHeading)},
                                        {"Label2", english(objectBuildersHeading)},
                                        {"Label3", english(quenvariCredit)},
                                        {"Label4", english(ploxCredit)},
                                        {"Label5", english(othersHeading)},
                                        {"Label6", english(tamselCredit)},
                                        {"Label7", english(brennhaltCredit)},
                                        {"Label8", english(makersCredit)},
                                        {"Label9", hint},
                                        {"Label10", english(orvelleCredit)},
                                        {"Label11", english(dravonCredit)},
                                        {"Label12", english(testers)},
                                        {"Label13", english(wimlCredit)},
                                        {"Label14", english(puddlewigCredit)},
                                        {"Label15", english(jyrnCredit)}};
        QTest::newRow("Form5") << QByteArray("Form5") << english(installButton)
                               << Texts{{"Label1", english(installHeading)},
                                        {"Label2", english(installation)},
                                        {"Label3", english(hints)},
                                        {"Label4", english(requirements)},
                                        {"Label5", english(macHeading)},
                                        {"Label6", english(mac)},
                                        {"Label7", hint}};
        QTest::newRow("Form6") << QByteArray("Form6") << english(aboutButton)
                               << Texts{{"Label1", english(aboutHeading)}, {"Label2", hint}};
    }

    void stateAfterEnglish()
    {
        QFETCH(QByteArray, window);
        QFETCH(Texts, texts);
        testing::Fresh fresh;
        testing::startMainWindow();
        // The small print is read before the switch so that the Form1 row can check it comes
        // through unchanged.
        const QString notice = testing::textOf(quelmo::Form1(), "Label4");
        clickSwitch();
        QVERIFY(fresh.errors().empty());
        // One click loads all five pages and leaves them hidden, while Form1 stays shown.
        QCOMPARE(
            testing::windowStates(),
            QStringLiteral(
                "Form1:shown Form2:hidden Form3:hidden Form4:hidden Form5:hidden Form6:hidden"));
        const rt::FormRef form = testing::form(window);
        // QTEST compares against the "caption" column of the current row.
        QTEST(form->window()->windowTitle(), "caption");
        for (const auto& [control, text] : texts)
            QCOMPARE(testing::textOf(form, control), text);
        // On Form1 the switch swaps the labels: Label1 now shows and Label2 is hidden.
        if (window == "Form1") {
            QVERIFY(shows(form, "Label1"));
            QVERIFY(!shows(form, "Label2"));
            QCOMPARE(testing::textOf(form, "Label4"), notice);
        }
        // On Form6 the English profile box Text2 shows in place of Text1.
        if (window == "Form6") {
            QVERIFY(!shows(form, "Text1"));
            QVERIFY(shows(form, "Text2"));
        }
    }

    // Each page loads, hidden, at the first write that reaches it.
    void pagesLoadInTheOrderOfTheWrites()
    {
        testing::Fresh fresh;
        testing::startMainWindow();
        QStringList loads;
        // The observer is set only after the main window has started, so Form1's own load is not
        // recorded. It captures loads by reference and appends each load's form name.
        rt::Runtime::global().setLoadObserver(
            [&loads](const rt::Form& form) { loads << QString::fromLatin1(form.name()); });
        clickSwitch();
        // Form5 loads before Form4, so the order follows the writes, not the form numbers.
        QCOMPARE(loads, QStringList({"Form2", "Form3", "Form5", "Form4", "Form6"}));
    }

    // A page opened after the switch is the one the switch loaded; once closed, it comes back
    // German while the main window stays English, and pages not opened stay English.
    void englishLastsUntilAPageIsClosed()
    {
        testing::Fresh fresh;
        testing::startMainWindow();
        clickSwitch();
        // The hidden Form3 window that the switch loaded.
        QWidget* englishStory = quelmo::Form3()->window();
        testing::clickButton("Command2");
        // Opening the page shows that same window object instead of loading a new one.
        QCOMPARE(quelmo::Form3()->window(), englishStory);
        QVERIFY(englishStory->isVisible());
        QCOMPARE(englishStory->windowTitle(), english(quelmo::texts::storyButton));
        // The background click unloads the English page. Form1 comes back still English.
        testing::clickAt(englishStory, {1, 1});
        QCOMPARE(testing::buttonCaptions(), englishButtons());
        QVERIFY(shows(quelmo::Form1(), "Label1"));

        // Opening it again loads Form3 anew, so its title and Label1 are the design's German ones.
        testing::clickButton("Command2");
        QCOMPARE(quelmo::Form3()->window()->windowTitle(), testing::designCaption("Form3"));
        QCOMPARE(testing::textOf(quelmo::Form3(), "Label1"),
                 testing::designText("Form3", "Label1"));
        // Form2 and Form4 were never opened, so they are still the loaded English pages.
        QCOMPARE(quelmo::Form2()->window()->windowTitle(), english(quelmo::texts::whyButton));
        QCOMPARE(testing::textOf(quelmo::Form4(), "Label5"), english(quelmo::texts::othersHeading));
        QVERIFY(fresh.errors().empty());
    }

    // The profile boxes are swapped, not rewritten; the next opening is German again.
    void profileBoxesSwap()
    {
        testing::Fresh fresh;
        testing::startMainWindow();
        // Text2 is read before any switch, so englishProfile is its design text. The final check
        // shows that the English switch reveals this same text instead of writing one.
        const QString englishProfile =
            static_cast<rt::TextBoxWidget*>(quelmo::Form6()->control("Text2")->widget())->text();
        // Form6 is unloaded so that the switch below finds it unloaded, as after start-up.
        rt::check(rt::Unload(quelmo::Form6()));
        clickSwitch();
        // After the switch Form6 is the English page. Opening and closing it unloads it.
        openAndClose("Command5", "Form6");
        // This Form6 is loaded afresh, so the German profile box Text1 shows.
        testing::clickButton("Command5");
        QVERIFY(shows(quelmo::Form6(), "Text1"));
        QVERIFY(!shows(quelmo::Form6(), "Text2"));
        // The page is unloaded and Form1 is shown by hand, because opening a page hid Form1 and
        // the switch is clicked on Form1's window.
        rt::check(rt::Unload(quelmo::Form6()));
        rt::check(quelmo::Form1()->Show());

        // Form6 was unloaded above, so the second English switch loads a new Form6.
        clickSwitch(); // back to German, then English again with a fresh Form6
        clickSwitch();
        testing::clickButton("Command5");
        auto* english =
            static_cast<rt::TextBoxWidget*>(quelmo::Form6()->control("Text2")->widget());
        QVERIFY(english->isVisible());
        QVERIFY(!shows(quelmo::Form6(), "Text1"));
        QCOMPARE(english->text(), englishProfile);
        // The shown English box must also hold the window's focus.
        QVERIFY(testing::focusIn(quelmo::Form6()->window(), english));
    }

    void germanSwitch_data()
    {
        QTest::addColumn<QStringList>("pagesVisited");
        // The German switch must reach the start state whether the pages are still loaded hidden
        // or were unloaded by being opened and closed.
        QTest::newRow("no page opened since English") << QStringList{};
        QTest::newRow("some pages opened and closed") << QStringList{"Form2", "Form6"};
        QTest::newRow("all pages opened and closed")
            << QStringList{"Form2", "Form3", "Form4", "Form5", "Form6"};
    }

    void germanSwitch()
    {
        QFETCH(QStringList, pagesVisited);
        testing::Fresh fresh;
        testing::startMainWindow();
        clickSwitch();
        // Each visited page is opened with its button and closed through its background, which
        // unloads it.
        for (const QString& page : pagesVisited)
            openAndClose(testing::buttonOpening(page.toLatin1()), page.toLatin1());
        // Kept so that the check below can compare it with the window that shows after the German
        // switch.
        QWidget* englishMain = quelmo::Form1()->window();
        clickSwitch();
        QVERIFY(fresh.errors().empty());
        verifyStartState();
        // The main window shown after the German switch is a different window object from the
        // English one.
        QVERIFY(quelmo::Form1()->window() != englishMain);
        // The focus is on Command1, as at start.
        QCOMPARE(quelmo::Form1()->window()->focusWidget(),
                 quelmo::Form1()->control("Command1")->widget());
        // The English Form6, if still loaded, was discarded, so the next opening loads it again in
        // German.
        openAndClose("Command5", "Form6");
        testing::clickButton("Command5");
        QVERIFY(shows(quelmo::Form6(), "Text1"));
        QCOMPARE(quelmo::Form6()->window()->windowTitle(), testing::designCaption("Form6"));
    }

    // The German switch inside the running event loop: between its last Unload and its Load no
    // window is loaded, and the program goes on. The check comes from a later timer, which fires
    // only while the loop still runs; then the main window is closed through its frame.
    void germanSwitchInsideTheEventLoop()
    {
        testing::Fresh fresh;
        // The timers below are all scheduled with this object as their context.
        QObject loop; // the timers go with it, fired or not
        // The QPointer becomes null once the English window object is destroyed, which is what
        // rebuilt tests.
        QPointer<QWidget> englishMain;
        QStringList englishCaptions;
        bool rebuilt = false;
        bool checkedInLoop = false;
        // With a zero delay this fires once run below has started the event loop. It makes the
        // English switch.
        QTimer::singleShot(0, &loop, [&] {
            clickSwitch();
            englishMain = quelmo::Form1()->window();
            englishCaptions = testing::buttonCaptions();
            // Queued from inside the first callback, so the German switch runs in a later turn of
            // the loop, not nested in the English one.
            QTimer::singleShot(0, &loop, [&] {
                clickSwitch();
                // The 20 ms delay lets the German switch finish before the check runs.
                QTimer::singleShot(20, &loop, [&] {
                    checkedInLoop = true;
                    // The English window object is gone, so the one that shows is another.
                    rebuilt = !englishMain && quelmo::Form1()->window();
                    verifyStartState();
                    if (QWidget* main = quelmo::Form1()->window())
                        main->windowHandle()->close(); // as the frame's close button does
                });
            });
        });
        // If closing the main window never ends the loop, this ends it with 99 after ten seconds
        // rather than letting the test hang.
        QTimer::singleShot(10000, &loop, [] { QCoreApplication::exit(99); });

        // run loads and shows the start-up form and returns 0 once the main window is closed
        // through its frame.
        QCOMPARE(rt::Runtime::global().run(quelmo::startupForm()), 0);
        QCOMPARE(englishCaptions, englishButtons());
        QVERIFY(checkedInLoop);
        QVERIFY(rebuilt);
        QVERIFY(fresh.errors().empty());
        // After the close no window is loaded, and the recorded exit status is 0.
        QCOMPARE(testing::windowStates(), QString());
        QCOMPARE(rt::Runtime::global().exitStatus(), std::optional<int>(0));
    }

    // One place, two labels: the click goes to whichever shows, so the switches alternate.
    void switchesAlternate()
    {
        testing::Fresh fresh;
        testing::startMainWindow();
        // Three rounds of English then German. Each German switch must rebuild the exact start
        // state, not just the first one.
        for (int round = 0; round < 3; ++round) {
            clickSwitch();
            QCOMPARE(testing::buttonCaptions(), englishButtons());
            clickSwitch();
            verifyStartState();
        }
        QVERIFY(fresh.errors().empty());
    }

    // A double click is one Click and a double click, which nothing binds: it switches once.
    void doubleClickSwitchesOnce()
    {
        testing::Fresh fresh;
        testing::startMainWindow();
        QTest::mouseDClick(quelmo::Form1()->window()->windowHandle(), Qt::LeftButton, {},
                           switchPlace());
        // One switch leaves the English captions and Label1 showing. A second switch would have
        // brought back the German ones.
        QCOMPARE(testing::buttonCaptions(), englishButtons());
        QVERIFY(shows(quelmo::Form1(), "Label1"));
        QVERIFY(fresh.errors().empty());
    }
};

// Generates main, which creates the application and runs every private slot as a test, each data
// function before its test.
QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
