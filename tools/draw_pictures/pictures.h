// pictures - the list of every picture draw_pictures writes.
//
// Each file of pictures registers its own at namespace scope, so adding a
// test's pictures means adding one file and touching nothing else:
//
//   const RegisterPictures registered {{
//       {"tests/marivel_5/title.jpg", 250, 265, drawTitle},
//       {"tests/marivel_5/results.jpg", 237, 261, drawResults},
//   }};
#pragma once

#include <QPainter>
#include <QSizeF>

#include <initializer_list>
#include <vector>

// Draws one picture onto a painter over a blank image of `size` pixels.
using DrawFunction = void (*)(QPainter &, const QSizeF &);

struct Picture {
    const char *path; // relative to the repository root; .jpg or .png
    int width;
    int height;
    DrawFunction draw;
};

// Every registered picture, in registration order (which varies between
// builds; sort before relying on it).
std::vector<Picture> &allPictures();

// Adds pictures to allPictures() when constructed; meant for one object at
// namespace scope in each file of pictures.
struct RegisterPictures {
    RegisterPictures(std::initializer_list<Picture> pictures);
};
