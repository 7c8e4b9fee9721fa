#include "colour.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace platform {
namespace {

constexpr std::array<std::array<int, 3>, 16> kPalette{{
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
}};

QPalette::ColorRole roleOf(Colour::System s)
{
    switch (s) {
    case Colour::System::WindowBackground: return QPalette::Base;
    case Colour::System::WindowText: return QPalette::Text;
    case Colour::System::Highlight: return QPalette::Highlight;
    case Colour::System::ButtonFace: return QPalette::Button;
    case Colour::System::ButtonText: return QPalette::ButtonText;
    case Colour::System::Highlight3D: return QPalette::Light;
    }
    return QPalette::Base;
}

}  // namespace

Colour Colour::palette(int index)
{
    const auto &c = kPalette.at(std::size_t(index));
    return rgb(c[0], c[1], c[2]);
}

QColor Colour::toQColor() const
{
    if (system_)
        return QGuiApplication::palette().color(QPalette::Active, roleOf(systemIndex_));
    return QColor(r_, g_, b_);
}

}  // namespace platform
