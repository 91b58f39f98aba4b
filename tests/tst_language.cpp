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

using testing::twips;

namespace {

using Texts = QList<std::pair<QByteArray, QString>>;

const QString kHint = QStringLiteral("Click anywhere to go back to the main window");
const QPoint kSwitch = twips(480 + 700, 1560 + 180); // the place of "English" and "Deutsch"

bool shows(const rt::FormRef& form, const char* control)
{
    return form->control(control)->widget()->isVisibleTo(form->window());
}

void clickSwitch()
{
    testing::clickAt(quelmo::Form1()->window(), kSwitch);
}

void openAndClose(const char* button, const QByteArray& page)
{
    testing::clickButton(button);
    QVERIFY(testing::form(page)->isVisible());
    testing::clickAt(testing::form(page)->window(), {1, 1});
    QVERIFY(!testing::form(page)->isLoaded());
}

const QStringList kEnglishButtons = {
    QStringLiteral("Why I have made a level again"),
    QStringLiteral("Story"),
    QStringLiteral("Thanks to"),
    QStringLiteral("Problems by installing or playing this level? Why doesn't this shit level run "
                   "on a mac?"),
    QStringLiteral("About the level designer"),
};

// The state that start-up leaves, and that every German switch must leave.
void verifyStartState()
{
    QCOMPARE(testing::windowStates(), QStringLiteral("Form1:shown"));
    QCOMPARE(testing::buttonCaptions(), testing::germanButtons());
    QVERIFY(shows(quelmo::Form1(), "Label2"));
    QVERIFY(!shows(quelmo::Form1(), "Label1"));
    QCOMPARE(quelmo::Form1()->window()->windowTitle(), QStringLiteral("Quelmo"));
    QCOMPARE(quelmo::Form1()->window()->geometry().topLeft(), QPoint(76, 80));
    QVERIFY(!rt::Runtime::global().exitStatus());
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::initProgram(); }

    void stateAfterEnglish_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Texts>("texts");

        Texts main;
        for (int i = 0; i < 5; ++i)
            main.append({"Command" + QByteArray::number(i + 1), kEnglishButtons[i]});
        main << std::pair<QByteArray, QString>("Label3", "Click to change language");
        main << std::pair<QByteArray, QString>("Label1", "Deutsch");
        main << std::pair<QByteArray, QString>("Label2", "English");
        QTest::newRow("Form1") << QByteArray("Form1") << "Quelmo" << main;
        QTest::newRow("Form2")
            << QByteArray("Form2") << kEnglishButtons[0]
            << Texts{{"Label1",
                      "Ok, I don't know it either, at first I only want to build objects for the "
                      "Wendalk Advent calendar. Maybe I built this level because I want to put the "
                      "objects to the test or maybe that you can enjoy antoher Christmas level. I "
                      "have no idea ;-)"},
                     {"Label2", kHint}};
        QTest::newRow("Form3")
            << QByteArray("Form3") << kEnglishButtons[1]
            << Texts{
                   {"Label1",
                    "The Frostavel has already been decorated wonderfully( ok, there is only "
                    "snow on the ground but what do you expect from dinos? ). Really stupid is "
                    "that accurate one day before Christmas the Snowmachine crashed caused by a "
                    "operator error. Now, it looks like it won't snow on Christmas Day. But there "
                    "is one hope: Yelva. She has to find three cinnamonstars to refloat the "
                    "Snowmachine."},
                   {"Label2", kHint}};
        QTest::newRow("Form4")
            << QByteArray("Form4") << kEnglishButtons[2]
            << Texts{{"Label1", "1.My testers:"},
                     {"Label2", "Following object builders:"},
                     {"Label3", "Quenvari for the snow horse, icicles, crystals and building up "
                                "the table wad"},
                     {"Label4", "plox for the snowy fir-tree"},
                     {"Label5", "Others:"},
                     {"Label6", "Tamsel for ripping the VQJ textures"},
                     {"Label7", "Brennhalt for the nepaltextures on the horizon"},
                     {"Label8", "4.And, of course to Valmor, Bruxenwald( who have aprroved the "
                                "QVDX ), inventors of WPKA, MOXU and so on."},
                     {"Label9", kHint},
                     {"Label10", "orvelle for the water textures."},
                     {"Label11", "Dravon for Yelva's outfit"},
                     {"Label12", "selkor, Vrask, Tibb and Quenvari"},
                     {"Label13", "Wiml(?) for the fireplace"},
                     {"Label14", "Puddlewig for the ice tree"},
                     {"Label15", "jyrn for the backgroundsounds from Karvolin"}};
        QTest::newRow("Form5")
            << QByteArray("Form5") << kEnglishButtons[3]
            << Texts{
                   {"Label1", "Installation and play:"},
                   {"Label2",
                    "The installation is really simply, you only had to unzip the files of the "
                    "level and to click on vexor.exe. This should work. Do not delete anything in "
                    "the level folder and create a save folder in the level directory if this "
                    "hasn't been created yet."},
                   {"Label3",
                    "Attention: At all players who own a widescreen, you are able to have a slim "
                    "instead a fat Yelva. Activate Widescreen Mode in the setup of vexor.exe. "
                    "Maybe a few people will have problems with the sounds or vexor.exe even "
                    "won't start. Please check wheter a codec for ogg vorbis has been installed "
                    "on your PC."},
                   {"Label4", "Bump Mapping and VolumetricFX are required"},
                   {"Label5", "Mac doesn't like this?"},
                   {"Label6",
                    "For mac there is only the default vexor.exe availble, but my level won't "
                    "run by using this exe and so it won't run on a mac. The zvl file uses things "
                    "which aren't available in the default exe. Please, understand this. If "
                    "anybody want to play my level absolutely, please send a mail to "
                    "flinka@example.org. I'll try my best to create a zvl file which is "
                    "compatible to the default vexor.exe. Of course, there will be some "
                    "reservations then playing my level on a mac."},
                   {"Label7", kHint}};
        QTest::newRow("Form6") << QByteArray("Form6") << kEnglishButtons[4]
                               << Texts{{"Label1", "Something about me"}, {"Label2", kHint}};
    }

    void stateAfterEnglish()
    {
        QFETCH(QByteArray, window);
        QFETCH(Texts, texts);
        testing::Fresh fresh;
        testing::startMainWindow();
        const QString notice = testing::textOf(quelmo::Form1(), "Label4");
        clickSwitch();
        QVERIFY(fresh.errors().empty());
        QCOMPARE(
            testing::windowStates(),
            QStringLiteral(
                "Form1:shown Form2:hidden Form3:hidden Form4:hidden Form5:hidden Form6:hidden"));
        const rt::FormRef form = testing::form(window);
        testing::saveSnapshot(form->window(), QString::fromLatin1(window.toLower()) + "-english");
        QTEST(form->window()->windowTitle(), "caption");
        for (const auto& [control, text] : texts)
            QCOMPARE(testing::textOf(form, control), text);
        if (window == "Form1") {
            QVERIFY(shows(form, "Label1"));
            QVERIFY(!shows(form, "Label2"));
            QCOMPARE(testing::textOf(form, "Label4"), notice);
        }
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
        rt::Runtime::global().setLoadObserver(
            [&loads](const rt::Form& form) { loads << QString::fromLatin1(form.name()); });
        clickSwitch();
        QCOMPARE(loads, QStringList({"Form2", "Form3", "Form5", "Form4", "Form6"}));
    }

    // A page opened after the switch is the one the switch loaded; once closed, it comes back
    // German while the main window stays English, and pages not opened stay English.
    void englishLastsUntilAPageIsClosed()
    {
        testing::Fresh fresh;
        testing::startMainWindow();
        clickSwitch();
        QWidget* englishStory = quelmo::Form3()->window();
        testing::clickButton("Command2");
        QCOMPARE(quelmo::Form3()->window(), englishStory);
        QVERIFY(englishStory->isVisible());
        QCOMPARE(englishStory->windowTitle(), QStringLiteral("Story"));
        testing::clickAt(englishStory, {1, 1});
        QCOMPARE(testing::buttonCaptions(), kEnglishButtons);
        QVERIFY(shows(quelmo::Form1(), "Label1"));

        testing::clickButton("Command2");
        QCOMPARE(quelmo::Form3()->window()->windowTitle(), QStringLiteral("Die Story"));
        QVERIFY(
            testing::textOf(quelmo::Form3(), "Label1").startsWith(QStringLiteral("Im Frostavel")));
        QCOMPARE(quelmo::Form2()->window()->windowTitle(), kEnglishButtons[0]);
        QCOMPARE(testing::textOf(quelmo::Form4(), "Label5"), QStringLiteral("Others:"));
        QVERIFY(fresh.errors().empty());
    }

    // The profile boxes are swapped, not rewritten; the next opening is German again.
    void profileBoxesSwap()
    {
        testing::Fresh fresh;
        testing::startMainWindow();
        const QString englishProfile =
            static_cast<rt::TextBoxWidget*>(quelmo::Form6()->control("Text2")->widget())->text();
        rt::check(rt::Unload(quelmo::Form6()));
        clickSwitch();
        openAndClose("Command5", "Form6");
        testing::clickButton("Command5");
        QVERIFY(shows(quelmo::Form6(), "Text1"));
        QVERIFY(!shows(quelmo::Form6(), "Text2"));
        rt::check(rt::Unload(quelmo::Form6()));
        rt::check(quelmo::Form1()->Show());

        clickSwitch(); // back to German, then English again with a fresh Form6
        clickSwitch();
        testing::clickButton("Command5");
        auto* english =
            static_cast<rt::TextBoxWidget*>(quelmo::Form6()->control("Text2")->widget());
        QVERIFY(english->isVisible());
        QVERIFY(!shows(quelmo::Form6(), "Text1"));
        QCOMPARE(english->text(), englishProfile);
        QCOMPARE(quelmo::Form6()->window()->focusWidget(), english);
    }

    void germanSwitch_data()
    {
        QTest::addColumn<QStringList>("pagesVisited");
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
        for (const QString& page : pagesVisited) {
            const int number = page.mid(4).toInt();
            openAndClose(QByteArray("Command" + QByteArray::number(number - 1)).constData(),
                         page.toLatin1());
        }
        QWidget* englishMain = quelmo::Form1()->window();
        clickSwitch();
        QVERIFY(fresh.errors().empty());
        verifyStartState();
        QVERIFY(quelmo::Form1()->window() != englishMain);
        QCOMPARE(quelmo::Form1()->window()->focusWidget(),
                 quelmo::Form1()->control("Command1")->widget());
        openAndClose("Command5", "Form6");
        testing::clickButton("Command5");
        QVERIFY(shows(quelmo::Form6(), "Text1"));
        QCOMPARE(quelmo::Form6()->window()->windowTitle(), testing::germanButtons()[4]);
    }

    // The German switch inside the running event loop: between its last Unload and its Load no
    // window is loaded, and the program goes on. The check comes from a later timer, which fires
    // only while the loop still runs; then the main window is closed through its frame.
    void germanSwitchInsideTheEventLoop()
    {
        testing::Fresh fresh;
        QObject loop; // the timers go with it, fired or not
        QPointer<QWidget> englishMain;
        QStringList englishCaptions;
        bool rebuilt = false;
        bool checkedInLoop = false;
        QTimer::singleShot(0, &loop, [&] {
            clickSwitch();
            englishMain = quelmo::Form1()->window();
            englishCaptions = testing::buttonCaptions();
            QTimer::singleShot(0, &loop, [&] {
                clickSwitch();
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
        QTimer::singleShot(10000, &loop, [] { QCoreApplication::exit(99); });

        QCOMPARE(rt::Runtime::global().run(quelmo::startupForm()), 0);
        QCOMPARE(englishCaptions, kEnglishButtons);
        QVERIFY(checkedInLoop);
        QVERIFY(rebuilt);
        QVERIFY(fresh.errors().empty());
        QCOMPARE(testing::windowStates(), QString());
        QCOMPARE(rt::Runtime::global().exitStatus(), std::optional<int>(0));
    }

    // One place, two labels: the click goes to whichever shows, so the switches alternate.
    void switchesAlternate()
    {
        testing::Fresh fresh;
        testing::startMainWindow();
        for (int round = 0; round < 3; ++round) {
            clickSwitch();
            QCOMPARE(testing::buttonCaptions(), kEnglishButtons);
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
        QTest::mouseDClick(quelmo::Form1()->window()->windowHandle(), Qt::LeftButton, {}, kSwitch);
        QCOMPARE(testing::buttonCaptions(), kEnglishButtons);
        QVERIFY(shows(quelmo::Form1(), "Label1"));
        QVERIFY(fresh.errors().empty());
    }
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
