#pragma once

#include <QString>
#include <stdexcept>

namespace rt {

// What a window operation or property write reports. A code below zero is a failure; the rest
// names the call, so that a failure can be reported without the caller describing it again.
struct Status {
    int code = 0;
    const char* operation = "";    // "Load", "Unload", "Show", "Hide", "Caption", "Visible"
    const char* window = "";       // the window's name, or the window that holds the control
    const char* control = nullptr; // the control's name; none for the window itself
    const char* interface = "";    // "Label", "CommandButton", "TextBox", or the window's class

    bool failed() const { return code < 0; }
    QString object() const;   // "Form2" or "Form2.Label1"
    QString describe() const; // one line for a message box and stderr
};

// A failing status, raised in the handler that made the call.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const Status& status);
    const Status& status() const { return m_status; }

private:
    Status m_status;
};

// Tests a status at once, as every handler does after every window operation and property write.
inline void check(const Status& status)
{
    if (status.failed())
        throw RuntimeError(status);
}

} // namespace rt

namespace rt::code {

inline constexpr int Ok = 0;
inline constexpr int NotSupported = -438; // the control has no such property
inline constexpr int Unloaded = -91;      // the control's window was unloaded meanwhile

} // namespace rt::code
