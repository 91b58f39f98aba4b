#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/control.h"
#include "runtime/design.h"
#include "runtime/designtext.h"
#include "runtime/host.h"
#include "runtime/status.h"

namespace rt {

class FormWindow;

// Binds a handler to the Click of a control, or with no control to the window's own Click.
struct Binding {
    const char* control;
    Handler click;
};

// A window class: its stored design and the handlers it binds.
struct FormClass {
    const FormDesign& design;
    std::span<const Binding> clicks = {};
};

// The default instance of a window class. It lives for the whole run; its window and controls
// exist only while it is loaded, and each load builds them anew from the stored design.
class Form : public std::enable_shared_from_this<Form> {
public:
    Form(const FormClass& formClass, FormHost& host);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const FormClass& formClass() const { return m_class; }
    const FormDesign& design() const { return m_class.design; }
    const char* name() const { return design().name; }
    bool isLoaded() const { return m_window != nullptr; }
    bool isVisible() const;

    // Shows the window modeless and without owner, loading it first if it is not loaded.
    Status Show();
    Status Hide();
    Status setCaption(QStringView text);

    // Reaching a control of a window that is not loaded loads the window, hidden.
    ControlRef control(std::string_view name);

    // The loaded window, or null. For the runtime's own use and for looking at it in tests.
    QWidget* window() const;

    // Destroys the window and its controls at once, without a status: for the runtime, when the
    // window was closed through its frame or the program ends.
    void discard();

private:
    friend Status Load(FormRef form);
    friend Status Unload(FormRef form);

    enum class Reach { AsItIs, LoadedFirst };
    template <typename Act> Status operate(const char* operation, Reach reach, Act act);
    void build();
    Handler handlerFor(const char* control) const;
    std::function<void()> clickOf(const char* control);

    const FormClass& m_class;
    FormHost& m_host;
    FormWindow* m_window = nullptr;
    std::vector<ControlRef> m_controls;
};

// Builds the window and its controls from the stored design, hidden; a loaded window stays as it
// is.
Status Load(FormRef form);

// Destroys the window, its controls and every change made since loading. A window that is not
// loaded is left alone, with success. A handler may unload its own window: it disappears at once
// and its widgets are freed after the handler has returned.
Status Unload(FormRef form);

} // namespace rt
