#include "runtime/runtime.h"
#include "viewer/designs/designs.h"
#include "viewer/forms.h"

namespace quelmo {

namespace {

// A click on the page's background discards the page and brings the main window back as it was.
void Form_Click(rt::FormRef)
{
    rt::check(rt::Unload(Form4()));
    rt::check(Form1()->Show());
}

constexpr rt::Binding kClicks[] = {{nullptr, Form_Click}};

const rt::FormClass kForm4{designs::form4, kClicks};

} // namespace

rt::FormRef Form4()
{
    return rt::Runtime::global().defaultInstance(kForm4);
}

} // namespace quelmo
