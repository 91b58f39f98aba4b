#pragma once

#include <memory>
#include <optional>

#include "runtime/status.h"

namespace rt {

class Form;
using FormRef = std::shared_ptr<Form>;

// A Click handler. It runs with a counted reference to the window whose event it is, which keeps
// that window object alive even when the handler unloads the window itself.
using Handler = void (*)(FormRef me);

// What a window and its controls need of the runtime that owns them. The runtime hands itself to
// each window under this interface, so that windows and controls never reach for its global
// object.
class FormHost {
public:
    // The status that a failure planned for this call returns instead of acting, if one is.
    virtual std::optional<int> plannedFailure(const Status& call) = 0;

    // Runs the handler of a Click on the window or on one of its controls.
    virtual void deliverClick(Form& form, Handler handler) = 0;

    // The window was closed through its frame, and is unloaded.
    virtual void frameClosed(Form& form) = 0;

    // The window was built from its design.
    virtual void formLoaded(const Form& form) = 0;

protected:
    ~FormHost() = default;
};

// Every window operation and property write goes this one way: a failure planned for the call
// is taken instead of acting; otherwise `act` runs and gives the call's code.
template <typename Act> Status perform(FormHost& host, Status call, Act&& act)
{
    if (const std::optional<int> planned = host.plannedFailure(call))
        call.code = *planned;
    else
        call.code = act();
    return call;
}

} // namespace rt
