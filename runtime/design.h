#pragma once

// Stored designs: the constant description of a window and of its controls, from which the
// runtime builds the window each time it is loaded. Positions and sizes are in twips, colours
// are 0x00BBGGRR, and texts are the Windows-1252 bytes that the design holds.

#include <cstdint>
#include <optional>
#include <span>

namespace rt {

// Fifteen twips make one pixel at the design resolution.
inline constexpr int kTwipsPerPixel = 15;

// The desktop's text colour, for a control whose design stores none.
inline constexpr std::uint32_t kDefaultForeColor = 0x00000000;

enum class Kind { Label, CommandButton, TextBox };

struct FontDesign {
    const char* face = "MS Sans Serif";
    double points = 8.25;
    int weight = 400; // 400 normal, 700 bold
    bool underline = false;
};

// A colour the design does not store: the platform's default for that kind of control.
using Color = std::optional<std::uint32_t>;

struct ControlDesign {
    const char* name;
    Kind kind;
    int left, top, width, height;
    FontDesign font;
    Color foreColor = {};
    bool visible = true;
    int tabIndex = 0;
    const char* text = "";         // Caption of a label or button, Text of a text box
    const char* picture = nullptr; // resource path of a graphical button's picture
    bool graphical = false;        // Style 1: the picture is drawn on the button
    bool locked = false;           // a locked text box can be read and copied, not changed
};

struct FormDesign {
    const char* name;
    const char* caption;
    int clientLeft, clientTop, clientWidth, clientHeight;
    const char* picture; // resource path of the background, drawn unscaled from the top-left
    std::span<const ControlDesign> controls; // in the stored order
};

// A box in pixels at the design resolution.
struct PixelBox {
    int left, top, width, height;
};

// A colour as the screen shows it, each channel 0 to 255.
struct Rgb {
    int red, green, blue;
};

constexpr int pixels(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr PixelBox pixelBox(const ControlDesign& control)
{
    return {pixels(control.left), pixels(control.top), pixels(control.width),
            pixels(control.height)};
}

// The client area: its place on the screen and its size.
constexpr PixelBox clientArea(const FormDesign& form)
{
    return {pixels(form.clientLeft), pixels(form.clientTop), pixels(form.clientWidth),
            pixels(form.clientHeight)};
}

// Stored colours are 0x00BBGGRR.
constexpr Rgb rgb(std::uint32_t stored)
{
    return {int(stored & 0xFF), int((stored >> 8) & 0xFF), int((stored >> 16) & 0xFF)};
}

constexpr Rgb foreColor(const ControlDesign& control)
{
    return rgb(control.foreColor.value_or(kDefaultForeColor));
}

} // namespace rt
