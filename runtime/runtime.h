#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "runtime/form.h"

namespace rt {

// The runtime's global object: it keeps the default instances, delivers each Click to its
// handler, and ends the program. The end is decided only after a handler, or a close through a
// window's frame, has been dealt with, never while one runs. Windows reach it only as their host.
class Runtime final : public FormHost {
public:
    static Runtime& global();

    // The one instance of a window class, created without loading it on first reference.
    FormRef defaultInstance(const FormClass& formClass);

    // Loads and shows the start-up window; run() then delivers events until the program ends
    // and returns its exit status.
    void start(const FormClass& startup);
    int run(const FormClass& startup);

    void deliverClick(Form& form, Handler handler) override;
    void frameClosed(Form& form) override;
    void formLoaded(const Form& form) override;

    const std::vector<FormRef>& instances() const { return m_instances; }
    bool anyLoaded() const;
    bool anyVisible() const;
    std::optional<int> exitStatus() const { return m_exitStatus; }

    // How a run-time error reaches the user; by default a message box and a line on stderr.
    using ErrorReporter = std::function<void(const RuntimeError&)>;
    void setErrorReporter(ErrorReporter reporter);

    // For tests: the next `operation` ("Load", "Caption"…) on `object` ("Form2", "Form2.Label1")
    // returns `status` and does nothing else.
    void planFailure(const QString& object, const QString& operation, int status);
    std::optional<int> plannedFailure(const Status& call) override;

    // For tests: told of every window that is built from its design.
    void setLoadObserver(std::function<void(const Form&)> observer);

    // For tests: back to the state before start-up, with every window freed.
    void reset();

private:
    Runtime();

    // Runs work that may raise a run-time error and reports the error to the user. Returns
    // whether one was raised.
    bool runReportingErrors(const std::function<void()>& work);
    void decideEnd(bool errorRaised);
    void end(int exitStatus);
    void unloadAll();

    struct PlannedFailure {
        QString object;
        QString operation;
        int status;
    };

    std::vector<FormRef> m_instances; // in the order of their creation
    FormRef m_startup;
    std::vector<PlannedFailure> m_planned;
    ErrorReporter m_reportError;
    std::function<void(const Form&)> m_loadObserver;
    std::optional<int> m_exitStatus;
};

} // namespace rt
