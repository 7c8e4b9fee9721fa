#pragma once

#include <QColor>

namespace platform {

// A colour as the layouts and handlers name it: an RGB triple (the 16-colour
// palette is a set of them) or one of the desktop's system colours.
class Colour {
public:
    // System colours by their desktop index.
    enum class System {
        WindowBackground = 5,
        WindowText = 8,
        Highlight = 13,
        ButtonFace = 15,
        ButtonText = 18,
        Highlight3D = 20,
    };

    constexpr Colour() = default;
    static constexpr Colour rgb(int r, int g, int b) { return Colour(r, g, b); }
    static Colour palette(int index);  // 0 to 15
    static constexpr Colour system(System s) { return Colour(s); }

    bool isSystem() const { return system_; }
    System systemColour() const { return systemIndex_; }
    QColor toQColor() const;

    friend bool operator==(const Colour &, const Colour &) = default;

private:
    constexpr Colour(int r, int g, int b) : r_(r), g_(g), b_(b) {}
    constexpr explicit Colour(System s) : system_(true), systemIndex_(s) {}

    int r_ = 0, g_ = 0, b_ = 0;
    bool system_ = false;
    System systemIndex_ = System::WindowBackground;
};

}  // namespace platform
