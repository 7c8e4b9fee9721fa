// pictures - the list of every picture draw_pictures writes; see pictures.h.

#include "pictures.h"

std::vector<Picture> &allPictures()
{
    // A function-local static is built on first use, so registering from
    // another file's static initialiser is safe whatever order they run in.
    static std::vector<Picture> pictures;
    return pictures;
}

RegisterPictures::RegisterPictures(std::initializer_list<Picture> pictures)
{
    allPictures().insert(allPictures().end(), pictures.begin(), pictures.end());
}
