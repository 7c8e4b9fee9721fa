// draw_pictures - draws the illustrations of the history test programs.
//
// Every picture is drawn in code with QPainter and written into the source
// tree, where the programs' resource files embed it.  All "random" texture
// uses fixed seeds, so with the same Qt and fonts a second run writes the
// same files again.
//
//   QT_QPA_PLATFORM=offscreen draw_pictures <repository root> [part of a path]
//
// With a second argument only the pictures whose path contains it are
// drawn, e.g. "marivel_5" for that test's pictures.
//
// The pictures themselves live in one file per test (see README.md); each
// registers its own through pictures.h, so this file never changes when a
// test is added.

#include "pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kJpegQuality = 90;

bool writePicture(const QDir &root, const Picture &picture)
{
    const QString path = root.filePath(QString::fromLatin1(picture.path));
    const bool png = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);

    QImage image(
        picture.width, picture.height, png ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(png ? Qt::transparent : Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHints(
            QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        picture.draw(painter, QSizeF(picture.width, picture.height));
    }

    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        std::fprintf(stderr, "draw_pictures: cannot create the folder of %s\n", qPrintable(path));
        return false;
    }
    const bool ok = png ? image.save(path, "PNG")
                        : image.convertToFormat(QImage::Format_RGB888).save(path, "JPG", kJpegQuality);
    if (!ok) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  %d x %d\n", picture.path, picture.width, picture.height);
    return true;
}

// The pictures rely on these font families; say so if fontconfig gave
// something else, since the words would then look different.
void checkFonts()
{
    for (const char *family : {"Liberation Serif", "Liberation Sans"}) {
        const QFont wanted(QString::fromLatin1(family));
        const QFontInfo got(wanted);
        if (got.family() != wanted.family())
            std::fprintf(stderr, "draw_pictures: warning: font \"%s\" not found, using \"%s\"\n", family,
                qPrintable(got.family()));
    }
}

// The registered pictures sorted by path, so that every build writes them
// in the same order.  Fails, saying which, if two files register the same
// path.
bool sortedPictures(std::vector<Picture> &pictures)
{
    pictures = allPictures();
    std::sort(pictures.begin(), pictures.end(),
        [](const Picture &a, const Picture &b) { return std::strcmp(a.path, b.path) < 0; });
    bool ok = true;
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        if (std::strcmp(pictures[i - 1].path, pictures[i].path) == 0) {
            std::fprintf(stderr, "draw_pictures: %s is registered more than once\n", pictures[i].path);
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 && args.size() != 3) {
        std::fprintf(stderr,
            "usage: draw_pictures <repository root> [part of a path]\n"
            "Draws the programs' pictures into the repository tree; with a second\n"
            "argument, only those whose path contains it.\n");
        return 2;
    }
    const QDir root(args.at(1));
    if (!root.exists()) {
        std::fprintf(stderr, "draw_pictures: no such folder: %s\n", qPrintable(args.at(1)));
        return 2;
    }
    const QString filter = args.size() == 3 ? args.at(2) : QString();
    checkFonts();

    std::vector<Picture> pictures;
    if (!sortedPictures(pictures))
        return 1;
    bool ok = true;
    int drawn = 0;
    for (const Picture &picture : pictures) {
        if (!filter.isEmpty() && !QString::fromLatin1(picture.path).contains(filter))
            continue;
        ok = writePicture(root, picture) && ok;
        ++drawn;
    }
    if (drawn == 0) {
        if (filter.isEmpty())
            std::fprintf(stderr, "draw_pictures: no pictures are registered\n");
        else
            std::fprintf(stderr, "draw_pictures: no picture path contains \"%s\"\n", qPrintable(filter));
        return 1;
    }
    return ok ? 0 : 1;
}
