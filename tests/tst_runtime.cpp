// The form runtime's contracts, on two small windows of its own that know nothing of the viewer.

#include <QTest>
#include <QWidget>

#include "runtime/labelwidget.h"
#include "runtime/runtime.h"
#include "tests/support.h"

namespace {

constexpr rt::ControlDesign kAlphaControls[] = {
    {.name = "Note",
     .kind = rt::Kind::Label,
     .left = 150,
     .top = 150,
     .width = 1500,
     .height = 600,
     .font = {"Arial", 9},
     .text = "A note"},
    {.name = "Hidden",
     .kind = rt::Kind::Label,
     .left = 150,
     .top = 1500,
     .width = 1500,
     .height = 300,
     .font = {"Arial", 9},
     .visible = false,
     .text = "Hidden"},
    {.name = "Close",
     .kind = rt::Kind::CommandButton,
     .left = 1800,
     .top = 1800,
     .width = 900,
     .height = 600,
     .font = {"Arial", 9},
     .tabIndex = 1,
     .text = "Close"},
};

constexpr rt::FormDesign kAlphaDesign{.name = "Alpha",
                                      .caption = "Alpha",
                                      .clientLeft = 1500,
                                      .clientTop = 1500,
                                      .clientWidth = 3000,
                                      .clientHeight = 3000,
                                      .picture = ":/none.bmp",
                                      .controls = kAlphaControls};

constexpr rt::FormDesign kBetaDesign{.name = "Beta",
                                     .caption = "Beta",
                                     .clientLeft = 4500,
                                     .clientTop = 1500,
                                     .clientWidth = 1500,
                                     .clientHeight = 1500,
                                     .picture = ":/none.bmp",
                                     .controls = {}};

rt::FormRef Alpha();
rt::FormRef Beta();

// Every fixture handler writes its name here when it runs.
QStringList ran;

// Unloads the very window whose event it runs, then goes on to show another one.
void Alpha_Form_Click(rt::FormRef me)
{
    ran << QStringLiteral("Alpha");
    rt::check(rt::Unload(Alpha()));
    QVERIFY(!me->isLoaded());
    rt::check(Beta()->Show());
}

void Alpha_Note_Click(rt::FormRef)
{
    ran << QStringLiteral("Alpha.Note");
}

void Alpha_Close_Click(rt::FormRef)
{
    ran << QStringLiteral("Alpha.Close");
    rt::check(rt::Unload(Alpha()));
    rt::check(Beta()->Show());
}

constexpr rt::Binding kAlphaClicks[] = {
    {nullptr, Alpha_Form_Click}, {"Note", Alpha_Note_Click}, {"Close", Alpha_Close_Click}};
const rt::FormClass kAlpha{kAlphaDesign, kAlphaClicks};
const rt::FormClass kBeta{kBetaDesign};

rt::FormRef Alpha()
{
    return rt::Runtime::global().defaultInstance(kAlpha);
}

rt::FormRef Beta()
{
    return rt::Runtime::global().defaultInstance(kBeta);
}

// A point of Alpha's client area that no control covers.
const QPoint kAlphaBackground(150, 50);

enum class Start { Created, LoadedAndChanged, Shown };
enum class Operation { Load, Unload, GetControl, WriteCaption, Hide, Show, UnloadThenLoad };

} // namespace

class RuntimeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::initProgram(); }
    void init() { ran.clear(); }

    void defaultInstanceIsCreatedWithoutLoading()
    {
        testing::Fresh fresh;
        const rt::FormRef first = Alpha();
        QVERIFY(!first->isLoaded());
        QCOMPARE(Alpha().get(), first.get());
    }

    void operationContract_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("changeKept");

        QTest::newRow("Load of a loaded window changes nothing")
            << Start::LoadedAndChanged << Operation::Load << true << false << true;
        QTest::newRow("Unload of a window not loaded does nothing")
            << Start::Created << Operation::Unload << false << false << false;
        QTest::newRow("Unload discards every change")
            << Start::LoadedAndChanged << Operation::Unload << false << false << false;
        QTest::newRow("next load after an unload builds anew")
            << Start::LoadedAndChanged << Operation::UnloadThenLoad << true << false << false;
        QTest::newRow("reaching a control loads hidden")
            << Start::Created << Operation::GetControl << true << false << false;
        QTest::newRow("writing a caption loads hidden")
            << Start::Created << Operation::WriteCaption << true << false << false;
        QTest::newRow("Hide loads hidden")
            << Start::Created << Operation::Hide << true << false << false;
        QTest::newRow("Show loads and shows")
            << Start::Created << Operation::Show << true << true << false;
        QTest::newRow("Hide keeps the window loaded and unchanged")
            << Start::Shown << Operation::Hide << true << false << true;
    }

    void operationContract()
    {
        QFETCH(Start, start);
        QFETCH(Operation, operation);
        testing::Fresh fresh;
        const rt::FormRef alpha = Alpha();
        const QString changed = QStringLiteral("changed at run time");
        if (start != Start::Created) {
            rt::check(rt::Load(alpha));
            rt::check(alpha->control("Note")->setCaption(changed));
        }
        if (start == Start::Shown)
            rt::check(alpha->Show());
        QWidget* before = alpha->window();

        rt::Status status;
        switch (operation) {
        case Operation::Load:
            status = rt::Load(alpha);
            break;
        case Operation::Unload:
            status = rt::Unload(alpha);
            break;
        case Operation::GetControl:
            QVERIFY(alpha->control("Hidden"));
            break;
        case Operation::WriteCaption:
            status = alpha->setCaption(QStringLiteral("New"));
            break;
        case Operation::Hide:
            status = alpha->Hide();
            break;
        case Operation::Show:
            status = alpha->Show();
            break;
        case Operation::UnloadThenLoad:
            rt::check(rt::Unload(alpha));
            status = rt::Load(alpha);
            break;
        }
        QCOMPARE(status.code, rt::code::Ok);

        QFETCH(bool, loaded);
        QFETCH(bool, visible);
        QFETCH(bool, changeKept);
        QCOMPARE(alpha->isLoaded(), loaded);
        QCOMPARE(alpha->isVisible(), visible);
        if (loaded) {
            auto* note = static_cast<rt::LabelWidget*>(alpha->control("Note")->widget());
            QCOMPARE(note->text() == changed, changeKept);
            if (changeKept)
                QCOMPARE(alpha->window(), before);
        }
    }

    // The window goes at once but its widgets live until the handler and the event are over;
    // under the sanitizers a use after free here fails the run.
    void unloadFromTheWindowsOwnHandler()
    {
        testing::Fresh fresh;
        rt::check(Alpha()->Show());
        QPointer<QWidget> window = Alpha()->window();
        testing::clickAt(window, kAlphaBackground);
        QCOMPARE(ran, QStringList{"Alpha"});
        QVERIFY(!Alpha()->isLoaded());
        QVERIFY(!window || !window->isVisible());
        QVERIFY(Beta()->isVisible());
        testing::settle();
        QVERIFY(!window);
        QVERIFY(fresh.errors().empty());
    }

    // A button's own event code runs on after its handler has unloaded the button's window.
    void unloadFromAButtonOfTheWindow_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("Space") << true;
    }

    void unloadFromAButtonOfTheWindow()
    {
        QFETCH(bool, keyboard);
        testing::Fresh fresh;
        rt::check(Alpha()->Show());
        QWidget* window = Alpha()->window();
        QWidget* close = Alpha()->control("Close")->widget();
        if (keyboard) {
            QVERIFY(QTest::qWaitForWindowActive(window));
            close->setFocus();
            QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        } else {
            testing::clickAt(window, close->geometry().center());
        }
        testing::settle();
        QCOMPARE(ran, QStringList{"Alpha.Close"});
        QVERIFY(!Alpha()->isLoaded());
        QVERIFY(Beta()->isVisible());
    }

    // Pressing on one place and releasing on another is no click of either.
    void clickNeedsPressAndReleaseOnTheSamePlace()
    {
        testing::Fresh fresh;
        rt::check(Alpha()->Show());
        QWindow* handle = Alpha()->window()->windowHandle();
        const QPoint onNote(20, 20);
        QTest::mousePress(handle, Qt::LeftButton, {}, onNote);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, kAlphaBackground);
        QTest::mousePress(handle, Qt::LeftButton, {}, kAlphaBackground);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, onNote);
        QCOMPARE(ran, QStringList());
        QVERIFY(Alpha()->isVisible());
        testing::clickAt(Alpha()->window(), onNote);
        QCOMPARE(ran, QStringList{"Alpha.Note"});
    }

    void hiddenControlTakesNoClick()
    {
        testing::Fresh fresh;
        rt::check(Alpha()->Show());
        testing::clickAt(Alpha()->window(), testing::twips(300, 1600));
        // The window's own Click: the hidden label is not there.
        QCOMPARE(ran, QStringList{"Alpha"});
        QVERIFY(!Alpha()->isLoaded());
    }

    void plannedFailureFailsOnceWithoutEffect()
    {
        testing::Fresh fresh;
        rt::Runtime::global().planFailure(QStringLiteral("Alpha.Note"), QStringLiteral("Caption"),
                                          -5);
        const rt::ControlRef note = Alpha()->control("Note");
        const rt::Status failed = note->setCaption(QStringLiteral("x"));
        QCOMPARE(failed.code, -5);
        QCOMPARE(failed.object(), QStringLiteral("Alpha.Note"));
        QCOMPARE(QString::fromLatin1(failed.interface), QStringLiteral("Label"));
        QCOMPARE(QString::fromLatin1(failed.operation), QStringLiteral("Caption"));
        QCOMPARE(static_cast<rt::LabelWidget*>(note->widget())->text(), QStringLiteral("A note"));
        QCOMPARE(note->setCaption(QStringLiteral("x")).code, rt::code::Ok);
    }

    void windowOpensAtItsStoredPlaceAndSize()
    {
        testing::Fresh fresh;
        rt::check(Alpha()->Show());
        const QWidget* window = Alpha()->window();
        QCOMPARE(window->geometry(), QRect(100, 100, 200, 200));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowTitle(), QStringLiteral("Alpha"));
    }

    void checkRaisesTheStatusAsARuntimeError()
    {
        const rt::Status failing{-7, "Show", "Beta", nullptr, "Beta"};
        try {
            rt::check(failing);
            QFAIL("no error raised");
        } catch (const rt::RuntimeError& error) {
            QCOMPARE(error.status().code, -7);
            QVERIFY(QString::fromStdString(error.what()).contains(QStringLiteral("Show of Beta")));
        }
    }
};

QTEST_MAIN(RuntimeTest)
#include "tst_runtime.moc"
