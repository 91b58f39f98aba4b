// What every failing step of every handler leaves: the windows with their captions and
// visibility, the one run-time error that reports the step, the temporary reference let go, and
// whether the program runs on or ends.
//
// The expected state comes from a small model of the windows, fed with the steps of each handler
// as listed below in the order that each must keep: every step before the failing one takes
// effect, the failing one does nothing but load the window it reaches, and the handler stops
// there. The model is built from the stored designs and the English texts, not from the handlers.

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>

#include "runtime/runtime.h"
#include "tests/support.h"
#include "viewer/forms.h"
#include "viewer/texts/english.h"

using namespace testing::spots;

namespace {

// 0x80004005: a failure that gives no reason of its own, unlike the runtime's own codes.
constexpr int kUnspecifiedFailure = -2147467259;

const QPoint kPageBackground{1, 1}; // no page has a control in its corner

const char* const kWindows[] = {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"};

const char* const kPages[] = {"Form2", "Form3", "Form4", "Form5", "Form6"};

QString interfaceOf(rt::Kind kind)
{
    switch (kind) {
    case rt::Kind::Label:
        return QStringLiteral("Label");
    case rt::Kind::CommandButton:
        return QStringLiteral("CommandButton");
    case rt::Kind::TextBox:
        return QStringLiteral("TextBox");
    }
    return {};
}

// One step of a handler whose status is tested: a window operation, or a write of `Caption` or
// `Visible` to a window or to one of its controls.
struct Step {
    QString operation; // "Load", "Unload", "Show", "Hide", "Caption", "Visible"
    QByteArray window;
    QByteArray control = {}; // empty for the window itself
    QString text = {};
    bool visible = false;

    QString object() const
    {
        return QString::fromLatin1(control.isEmpty() ? window : window + '.' + control);
    }
    QString interface() const
    {
        return control.isEmpty()
                   ? QString::fromLatin1(window)
                   : interfaceOf(testing::controlDesign(testing::designOf(window), control).kind);
    }
};

Step load(const char* window)
{
    return {QStringLiteral("Load"), window};
}

Step unload(const char* window)
{
    return {QStringLiteral("Unload"), window};
}

Step show(const char* window)
{
    return {QStringLiteral("Show"), window};
}

Step hide(const char* window)
{
    return {QStringLiteral("Hide"), window};
}

Step caption(const char* window, const char16_t* text)
{
    return {QStringLiteral("Caption"), window, {}, QString::fromUtf16(text)};
}

Step caption(const char* window, const char* control, const char16_t* text)
{
    return {QStringLiteral("Caption"), window, control, QString::fromUtf16(text)};
}

Step visible(const char* window, const char* control, bool shown)
{
    return {QStringLiteral("Visible"), window, control, {}, shown};
}

// Start-up: the main window loaded from its design and shown.
QList<Step> startUpSteps()
{
    return {load("Form1"), show("Form1")};
}

// A button's handler builds its page while the main window still shows; then the two trade places.
QList<Step> buttonSteps(const char* page)
{
    return {load(page), hide("Form1"), show(page)};
}

// A page's return discards the page before the main window comes back.
QList<Step> returnSteps(const char* page)
{
    return {unload(page), show("Form1")};
}

// The English switch: 42 writes in this order.
QList<Step> englishSteps()
{
    using namespace quelmo::texts;
    return {
        visible("Form1", "Label1", true),
        visible("Form1", "Label2", false),
        caption("Form1", "Command1", whyButton),
        caption("Form1", "Command2", storyButton),
        caption("Form1", "Command3", thanksButton),
        caption("Form1", "Command4", installButton),
        caption("Form1", "Command5", aboutButton),
        caption("Form2", "Label1", whyAnswer),
        caption("Form3", "Label1", story),
        caption("Form5", "Label2", installation),
        caption("Form5", "Label3", hints),
        caption("Form5", "Label6", mac),
        caption("Form5", "Label5", macHeading),
        caption("Form2", whyButton),
        caption("Form3", storyButton),
        caption("Form4", thanksButton),
        caption("Form5", installButton),
        caption("Form6", aboutButton),
        caption("Form2", "Label2", returnHint),
        caption("Form3", "Label2", returnHint),
        caption("Form4", "Label9", returnHint),
        caption("Form5", "Label7", returnHint),
        caption("Form6", "Label2", returnHint),
        visible("Form6", "Text1", false),
        visible("Form6", "Text2", true),
        caption("Form6", "Label1", aboutHeading),
        caption("Form4", "Label1", testersHeading),
        caption("Form4", "Label2", objectBuildersHeading),
        caption("Form4", "Label3", quenvariCredit),
        caption("Form4", "Label4", ploxCredit),
        caption("Form4", "Label5", othersHeading),
        caption("Form4", "Label6", tamselCredit),
        caption("Form4", "Label7", brennhaltCredit),
        caption("Form4", "Label8", makersCredit),
        caption("Form4", "Label10", orvelleCredit),
        caption("Form5", "Label1", installHeading),
        caption("Form4", "Label11", dravonCredit),
        caption("Form5", "Label4", requirements),
        caption("Form4", "Label12", testers),
        caption("Form4", "Label15", jyrnCredit),
        caption("Form4", "Label13", wimlCredit),
        caption("Form4", "Label14", puddlewigCredit),
    };
}

// The German switch: every window discarded, the main window first, then the main window built
// and shown anew.
QList<Step> germanSteps()
{
    return {unload("Form1"), unload("Form2"), unload("Form3"), unload("Form4"),
            unload("Form5"), unload("Form6"), load("Form1"),   show("Form1")};
}

// One line per window and one per control, the same for the model and for the windows on the
// screen, so that a difference names the window or control it lies in.
QString windowLine(const char* window, bool shown, const QString& caption)
{
    return QStringLiteral("%1: %2, caption \"%3\"")
        .arg(QLatin1String(window), shown ? QStringLiteral("shown") : QStringLiteral("hidden"),
             caption);
}

// A window that is not loaded, with a line for each of its controls all the same, so that both
// lists keep the same length and line up.
QStringList notLoadedLines(const char* window)
{
    QStringList lines{QStringLiteral("%1: not loaded").arg(QLatin1String(window))};
    for (const rt::ControlDesign& control : testing::designOf(window).controls)
        lines << QStringLiteral("%1.%2: not loaded")
                     .arg(QLatin1String(window), QLatin1String(control.name));
    return lines;
}

QString controlLine(const char* window, const rt::ControlDesign& control, bool shown,
                    const QString& caption)
{
    QString line = QStringLiteral("%1.%2: %3")
                       .arg(QLatin1String(window), QLatin1String(control.name),
                            shown ? QStringLiteral("visible") : QStringLiteral("invisible"));
    if (control.kind != rt::Kind::TextBox)
        line += QStringLiteral(", caption \"%1\"").arg(caption);
    return line;
}

// The six windows as the handlers' steps leave them.
class WindowsModel {
public:
    void apply(const Step& step)
    {
        if (step.operation == u"Unload") {
            m_windows.erase(step.window);
            return;
        }
        Window& window = reach(step.window);
        if (step.operation == u"Show" || step.operation == u"Hide")
            window.shown = step.operation == u"Show";
        else if (step.operation == u"Visible")
            window.controls.at(step.control).shown = step.visible;
        else if (step.operation == u"Caption" && step.control.isEmpty())
            window.caption = step.text;
        else if (step.operation == u"Caption")
            window.controls.at(step.control).caption = step.text;
    }

    // A failing step has no effect of its own; reaching a control, or writing a window's caption,
    // has loaded its window before the write fails.
    void fail(const Step& step)
    {
        if (!step.control.isEmpty() || step.operation == u"Caption")
            reach(step.window);
    }

    bool anyShown() const
    {
        return std::ranges::any_of(m_windows, [](const auto& entry) { return entry.second.shown; });
    }

    QStringList describe() const
    {
        QStringList lines;
        for (const char* name : kWindows) {
            const auto it = m_windows.find(name);
            if (it == m_windows.end()) {
                lines << notLoadedLines(name);
                continue;
            }
            const Window& window = it->second;
            lines << windowLine(name, window.shown, window.caption);
            for (const rt::ControlDesign& design : testing::designOf(name).controls) {
                const Control& control = window.controls.at(design.name);
                lines << controlLine(name, design, control.shown, control.caption);
            }
        }
        return lines;
    }

private:
    struct Control {
        QString caption;
        bool shown = true;
    };
    struct Window {
        bool shown = false;
        QString caption;
        std::map<QByteArray, Control> controls;
    };

    // The window, loaded hidden from its stored design if it is not loaded.
    Window& reach(const QByteArray& name)
    {
        if (const auto it = m_windows.find(name); it != m_windows.end())
            return it->second;
        const rt::FormDesign& design = testing::designOf(name);
        Window window{false, rt::fromDesignText(design.caption), {}};
        for (const rt::ControlDesign& control : design.controls) {
            window.controls[control.name] = {
                control.kind == rt::Kind::TextBox ? QString() : rt::fromDesignText(control.text),
                control.visible};
        }
        return m_windows[name] = std::move(window);
    }

    std::map<QByteArray, Window> m_windows;
};

// The default instance of a window if it has been created, without creating it.
rt::FormRef existing(const char* window)
{
    for (const rt::FormRef& form : rt::Runtime::global().instances()) {
        if (qstrcmp(form->name(), window) == 0)
            return form;
    }
    return nullptr;
}

// The six windows as they are, in the lines of the model.
QStringList observedWindows()
{
    QStringList lines;
    for (const char* name : kWindows) {
        const rt::FormRef form = existing(name);
        if (!form || !form->isLoaded()) {
            lines << notLoadedLines(name);
            continue;
        }
        QWidget* window = form->window();
        lines << windowLine(name, form->isVisible(), window->windowTitle());
        for (const rt::ControlDesign& design : testing::designOf(name).controls) {
            QWidget* widget = form->control(design.name)->widget();
            const QString caption =
                design.kind == rt::Kind::TextBox ? QString() : testing::textOf(form, design.name);
            lines << controlLine(name, design, widget->isVisibleTo(window), caption);
        }
    }
    return lines;
}

// Records each run-time error with its message and with the windows as they were when it was
// reported, before the runtime decided whether the program ends. Set up after testing::Fresh,
// whose recorder it replaces.
class ErrorLog {
public:
    struct Entry {
        rt::Status status;
        QString message;
        QStringList windows;
    };

    ErrorLog()
    {
        rt::Runtime::global().setErrorReporter([this](const rt::RuntimeError& error) {
            m_entries.push_back(
                {error.status(), QString::fromUtf8(error.what()), observedWindows()});
        });
    }

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

enum class Handler { Button, Return, English, German };

// Clicks what runs the handler, as a user does.
void runHandler(Handler handler, const QByteArray& page)
{
    switch (handler) {
    case Handler::Button:
        testing::clickButton(testing::buttonOpening(page));
        break;
    case Handler::Return:
        testing::clickAt(testing::form(page)->window(), kPageBackground);
        break;
    case Handler::English:
    case Handler::German:
        // "English" and "Deutsch" share one box.
        testing::clickAt(quelmo::Form1()->window(), testing::at("Form1", inside("Label2", Centre)));
        break;
    }
}

} // namespace

class FailuresTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::initProgram(); }

    void failingStep_data()
    {
        QTest::addColumn<Handler>("handler");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QStringList>("stateLeft");
        QTest::addColumn<bool>("programEnds");

        for (const char* page : kPages) {
            addRows(QStringLiteral("%1_Click").arg(QLatin1String(testing::buttonOpening(page))),
                    false, Handler::Button, page, startUpSteps(), buttonSteps(page));
        }
        for (const char* page : kPages) {
            addRows(QStringLiteral("%1 Form_Click").arg(QLatin1String(page)), false,
                    Handler::Return, page, startUpSteps() + buttonSteps(page), returnSteps(page));
        }
        addRows(QStringLiteral("English write"), true, Handler::English, {}, startUpSteps(),
                englishSteps());
        addRows(QStringLiteral("German step"), true, Handler::German, {},
                startUpSteps() + englishSteps(), germanSteps());
    }

    // The handler stops at the failing step with one run-time error; what it did before stays
    // done. The program runs on while a window shows, and ends with status 1 when none does.
    void failingStep()
    {
        QFETCH(Handler, handler);
        QFETCH(QByteArray, page);
        QFETCH(QString, object);
        QFETCH(QString, operation);
        QFETCH(QString, interface);
        QFETCH(QStringList, stateLeft);
        QFETCH(bool, programEnds);
        testing::Fresh fresh;
        ErrorLog log;
        testing::startMainWindow();
        if (handler == Handler::Return)
            runHandler(Handler::Button, page);
        else if (handler == Handler::German)
            runHandler(Handler::English, page);
        QVERIFY(log.entries().empty());

        const QByteArray window = object.section(u'.', 0, 0).toLatin1();
        const QByteArray control = object.section(u'.', 1).toLatin1();
        const long windowReferences = testing::form(window).use_count();
        rt::Runtime::global().planFailure(object, operation, kUnspecifiedFailure);
        runHandler(handler, page);

        QCOMPARE(log.entries().size(), std::size_t(1));
        const ErrorLog::Entry& error = log.entries().front();
        QCOMPARE(error.status.code, kUnspecifiedFailure);
        QCOMPARE(QString::fromLatin1(error.status.operation), operation);
        QCOMPARE(error.status.object(), object);
        QCOMPARE(QString::fromLatin1(error.status.interface), interface);
        // Each part is named on its own: the interface "Form2" of the object "Form2" counts
        // only when the message names it a second time.
        QString unnamed = error.message;
        for (const QString& part :
             {QString::number(kUnspecifiedFailure), operation, object, interface}) {
            const qsizetype at = unnamed.indexOf(part);
            QVERIFY2(at >= 0, qPrintable(error.message + QLatin1String(" does not name ") + part));
            unnamed.remove(at, part.size());
        }

        QCOMPARE(error.windows, stateLeft);
        if (programEnds) {
            QCOMPARE(rt::Runtime::global().exitStatus(), std::optional<int>(1));
            QCOMPARE(testing::windowStates(), QString());
        } else {
            QCOMPARE(rt::Runtime::global().exitStatus(), std::optional<int>());
            testing::runPendingEvents();
            QCOMPARE(observedWindows(), stateLeft);
        }

        // The temporary reference is gone: the window is held as before the click, and a control
        // only by its window and by the line here.
        QCOMPARE(testing::form(window).use_count(), windowReferences);
        if (!control.isEmpty()) {
            QVERIFY(testing::form(window)->isLoaded());
            QCOMPARE(testing::form(window)->control(control.toStdString()).use_count(), 2);
        }
    }

private:
    // One row per step of the handler: the steps before it take effect, and it fails.
    static void addRows(const QString& name, bool numbered, Handler handler, const char* page,
                        const QList<Step>& setUp, const QList<Step>& steps)
    {
        for (qsizetype failing = 0; failing < steps.size(); ++failing) {
            WindowsModel model;
            for (const Step& step : setUp)
                model.apply(step);
            for (qsizetype done = 0; done < failing; ++done)
                model.apply(steps[done]);
            const Step& step = steps[failing];
            model.fail(step);

            const QString where = numbered ? name + u' ' + QString::number(failing + 1) : name;
            QTest::newRow(qPrintable(
                QStringLiteral("%1: %2 of %3").arg(where, step.operation, step.object())))
                << handler << QByteArray(page) << step.object() << step.operation
                << step.interface() << model.describe() << !model.anyShown();
        }
    }
};

QTEST_MAIN(FailuresTest)
#include "tst_failures.moc"
