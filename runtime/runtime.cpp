/*
 * Keeps one default instance per window class, starts the program and decides when it ends.
 * Start-up, clicks and frame closes each run inside runReportingErrors, which reports a
 * RuntimeError and returns whether one was raised. decideEnd then weighs that flag against which
 * windows are loaded or visible. end unloads every window and records the exit status that run
 * returns.
 */
#include "runtime/runtime.h"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>

namespace rt {

namespace {

void reportToUser(const RuntimeError& error)
{
    const QString message = error.status().describe();
    std::fprintf(stderr, "%s\n", qPrintable(message));
    QMessageBox::critical(nullptr, QApplication::applicationName(), message);
}

void freeDiscardedWindows()
{
    // Windows discarded with deleteLater are freed only when deferred deletes are processed, and
    // no event loop runs here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Runtime::Runtime()
    : m_reportError(reportToUser)
{
}

Runtime& Runtime::global()
{
    static Runtime* runtime = new Runtime; // lives as long as the process
    return *runtime;
}

FormRef Runtime::defaultInstance(const FormClass& formClass)
{
    for (const FormRef& form : m_instances) {
        // Instances are matched by the FormClass object's address, so each class object gets one
        // instance, created on first use.
        if (&form->formClass() == &formClass)
            return form;
    }
    return m_instances.emplace_back(std::make_shared<Form>(formClass, *this));
}

void Runtime::start(const FormClass& startup)
{
    m_startup = defaultInstance(startup);
    check(Load(m_startup));
    check(m_startup->Show());
}

int Runtime::run(const FormClass& startup)
{
    // Hidden windows still count: the end is this runtime's decision, not Qt's.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Example: if Load of the start-up window fails, nothing is loaded, so decideEnd records exit
    // status 1 before the loop starts.
    if (runReportingErrors([&] { start(startup); }))
        decideEnd(true);
    // An end already decided skips the event loop, since QCoreApplication::exit does nothing
    // before exec runs.
    const int status = m_exitStatus ? *m_exitStatus : QCoreApplication::exec();
    unloadAll();
    freeDiscardedWindows();
    return m_exitStatus.value_or(status);
}

void Runtime::deliverClick(Form& form, Handler handler)
{
    // The handler holds its own counted reference to the form; the end is decided only after it
    // returns.
    decideEnd(runReportingErrors([&] { handler(form.shared_from_this()); }));
}

// A page closed through its frame leaves no window to click, so the start-up window comes back
// as it was. Closing the start-up window itself ends the program, hidden windows and all.
void Runtime::frameClosed(Form& form)
{
    // Discarding first hides the window, so anyVisible and decideEnd no longer count it.
    form.discard();
    bool errorRaised = false;
    if (&form == m_startup.get())
        unloadAll();
    else if (!anyVisible() && m_startup && m_startup->isLoaded())
        errorRaised = runReportingErrors([this] { check(m_startup->Show()); });
    decideEnd(errorRaised);
}

bool Runtime::runReportingErrors(const std::function<void()>& work)
{
    try {
        work();
    } catch (const RuntimeError& error) {
        m_reportError(error);
        return true;
    }
    return false;
}

void Runtime::decideEnd(bool errorRaised)
{
    // Cases: nothing loaded ends with 0, or 1 after an error; an error leaving windows loaded but
    // none visible ends with 1; otherwise the run continues.
    if (!anyLoaded())
        end(errorRaised ? 1 : 0);
    else if (errorRaised && !anyVisible())
        end(1);
}

void Runtime::end(int exitStatus)
{
    unloadAll();
    m_exitStatus = exitStatus;
    QCoreApplication::exit(exitStatus);
}

void Runtime::unloadAll()
{
    for (const FormRef& form : m_instances)
        form->discard();
}

bool Runtime::anyLoaded() const
{
    return std::any_of(m_instances.begin(), m_instances.end(),
                       [](const FormRef& form) { return form->isLoaded(); });
}

bool Runtime::anyVisible() const
{
    return std::any_of(m_instances.begin(), m_instances.end(),
                       [](const FormRef& form) { return form->isVisible(); });
}

void Runtime::setErrorReporter(ErrorReporter reporter)
{
    m_reportError = reporter ? std::move(reporter) : ErrorReporter(reportToUser);
}

void Runtime::planFailure(const QString& object, const QString& operation, int status)
{
    m_planned.push_back({object, operation, status});
}

std::optional<int> Runtime::plannedFailure(const Status& call)
{
    if (m_planned.empty())
        return std::nullopt;
    const QString object = call.object();
    for (auto it = m_planned.begin(); it != m_planned.end(); ++it) {
        // Only the first matching plan is taken and removed, so two plans for the same call fail
        // two successive calls.
        if (it->object == object && it->operation == QLatin1String(call.operation)) {
            const int status = it->status;
            m_planned.erase(it);
            return status;
        }
    }
    return std::nullopt;
}

void Runtime::setLoadObserver(std::function<void(const Form&)> observer)
{
    m_loadObserver = std::move(observer);
}

void Runtime::formLoaded(const Form& form)
{
    if (m_loadObserver)
        m_loadObserver(form);
}

void Runtime::reset()
{
    unloadAll();
    freeDiscardedWindows();
    m_instances.clear();
    m_startup.reset();
    m_planned.clear();
    m_reportError = reportToUser;
    m_loadObserver = nullptr;
    m_exitStatus.reset();
}

} // namespace rt
