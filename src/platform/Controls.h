#pragma once

#include <QString>
#include <cstdint>

namespace olbrask::platform {

// The state of the toolkit's controls as the windows' handlers see them; the
// views draw these fields and forward the events.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
constexpr Rgb rgb(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

struct Label {
    QString Caption;
    bool Visible = true;
    Rgb BackColor = rgb(255, 255, 255);
    Rgb ForeColor = rgb(0, 0, 0);
};

struct TextBox {
    QString Text;
    int MaxLength = 0; // 0: no limit
    bool Enabled = true;
    bool Visible = true;
    // The part of the text selected when the box takes the focus.
    int SelStart = 0;
    int SelLength = 0;
    // Asks for the keyboard focus; the window gives it when it draws the box next.
    void SetFocus() { ++DemandesFocus; }
    int DemandesFocus = 0;
};

struct CommandButton {
    QString Caption;
    bool Enabled = true;
    bool Visible = true;
    // The window's default button: Enter clicks it, unless another button has the focus.
    bool Default = false;
};

struct CheckBox {
    QString Caption;
    int Value = 0; // 0 unchecked, 1 checked
    bool Enabled = true;
    Rgb ForeColor = rgb(0, 0, 0);
};

struct OptionButton {
    QString Caption;
    bool Value = false;
    bool Enabled = true;
};

struct Shape {
    Rgb FillColor;
    bool Visible = true;
};

// A picture that answers a click.
struct Image {
    bool Visible = true;
    bool Enabled = true;
};

struct Line {
    Rgb BorderColor;
    bool Visible = true;
};

} // namespace olbrask::platform
