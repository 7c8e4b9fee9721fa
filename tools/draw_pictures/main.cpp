// draw_pictures - draws the illustrations of the history test programs.
//
// Every picture is drawn in code with QPainter and written into the source
// tree, where the programs' resource files embed it.  All "random" texture
// uses fixed seeds, so with the same Qt and fonts a second run writes the
// same files again.
//
//   QT_QPA_PLATFORM=offscreen draw_pictures <repository root>
//
// To add the pictures of another test, write one drawing function per
// picture and add a row to kPictures at the bottom of this file.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <iterator>
#include <random>
#include <span>

namespace {

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------

QFont serifFont(int pixels, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont sansFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPointF lerp(QPointF a, QPointF b, qreal t)
{
    return a + (b - a) * t;
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QPointF polar(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * qCos(a), radius * qSin(a));
}

// The outline of a stroked path, as a fillable area.
QPainterPath strokeArea(const QPainterPath &path, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).simplified();
}

// A feather or leaf shape: widest a third of the way from the root,
// ending in a rounded point.
QPainterPath featherShape(QPointF root, QPointF tip, qreal width)
{
    const QLineF axis(root, tip);
    const qreal len = axis.length();
    const QPointF d = (tip - root) / len;
    const QPointF n(-d.y(), d.x());
    const qreal h = width / 2;
    QPainterPath path;
    path.moveTo(root + n * h * 0.6);
    path.cubicTo(root + d * len * 0.3 + n * h, root + d * len * 0.8 + n * h, tip);
    path.cubicTo(root + d * len * 0.8 - n * h, root + d * len * 0.3 - n * h, root - n * h * 0.6);
    path.closeSubpath();
    return path;
}

// A pointed leaf between two points, bulging by `width`, with a slight bend.
QPainterPath leafShape(QPointF root, QPointF tip, qreal width, qreal bend = 0)
{
    const QLineF axis(root, tip);
    const qreal len = axis.length();
    const QPointF d = (tip - root) / len;
    const QPointF n(-d.y(), d.x());
    const qreal h = width / 2;
    QPainterPath path;
    path.moveTo(root);
    path.cubicTo(
        root + d * len * 0.2 + n * (h * 1.3 + bend), root + d * len * 0.7 + n * (h * 1.0 + bend), tip);
    path.cubicTo(
        root + d * len * 0.7 - n * (h * 1.0 - bend), root + d * len * 0.2 - n * (h * 1.3 - bend), root);
    path.closeSubpath();
    return path;
}

void fillAndStroke(
    QPainter &p, const QPainterPath &path, const QBrush &fill, const QColor &line, qreal lineWidth)
{
    p.setBrush(fill);
    p.setPen(QPen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Centred text with a faint light shadow below it, as printed on paper.
void drawCaption(QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &colour)
{
    p.save();
    p.setFont(font);
    p.setPen(QColor(255, 250, 235, 170));
    p.drawText(box.translated(0.8, 0.9), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

// Old paper: a warm gradient with soft stains and darker edges.
void paintParchment(QPainter &p, const QRectF &area, unsigned seed, QColor light = QColor(247, 238, 212),
    QColor dark = QColor(232, 214, 170))
{
    p.save();
    QLinearGradient base(area.topLeft(), area.bottomRight());
    base.setColorAt(0.0, light);
    base.setColorAt(1.0, dark);
    p.fillRect(area, base);

    std::mt19937 rng(seed);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    p.setPen(Qt::NoPen);
    const int stains = int(area.width() * area.height() / 900) + 12;
    for (int i = 0; i < stains; ++i) {
        const QPointF c(area.left() + unit(rng) * area.width(), area.top() + unit(rng) * area.height());
        const qreal r = 6 + unit(rng) * 28;
        const bool darker = unit(rng) < 0.6;
        QRadialGradient g(c, r);
        const QColor tone
            = darker ? QColor(160, 120, 60, 16 + int(unit(rng) * 14)) : QColor(255, 252, 240, 30);
        g.setColorAt(0.0, tone);
        g.setColorAt(1.0, QColor(tone.red(), tone.green(), tone.blue(), 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }

    QRadialGradient vignette(area.center(), qMax(area.width(), area.height()) * 0.75);
    vignette.setColorAt(0.55, QColor(120, 80, 30, 0));
    vignette.setColorAt(1.0, QColor(120, 80, 30, 70));
    p.fillRect(area, vignette);
    p.restore();
}

// A thin double frame just inside the picture's edge.
void drawDoubleFrame(QPainter &p, const QRectF &area, const QColor &colour)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1.6));
    p.drawRect(area.adjusted(4, 4, -4, -4));
    p.setPen(QPen(colour, 0.8));
    p.drawRect(area.adjusted(7, 7, -7, -7));
    p.restore();
}

QLinearGradient goldGradient(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(250, 226, 130));
    g.setColorAt(0.45, QColor(222, 172, 60));
    g.setColorAt(1.0, QColor(150, 100, 30));
    return g;
}

// A royal crown standing on the bottom edge of `box`: a jewelled band,
// five points, and (if closed) arches with an orb and cross.
void drawCrown(QPainter &p, const QRectF &box, bool closed)
{
    p.save();
    const QColor line(105, 68, 20);
    const qreal w = box.width();
    const qreal h = box.height();
    const qreal x0 = box.left();
    const qreal cx = box.center().x();
    const qreal lw = qMax<qreal>(0.6, w / 70);
    const qreal bandTop = box.bottom() - h * (closed ? 0.22 : 0.28);

    // where the arches meet (closed crown), under the orb
    const qreal orbR = w * 0.065;
    const qreal orbY = box.top() + h * 0.27;
    const qreal archTop = orbY + orbR * 0.8;

    if (closed) {
        // red cap inside the arches
        QPainterPath cap;
        cap.moveTo(x0 + w * 0.1, bandTop + 1);
        cap.cubicTo(
            x0 + w * 0.1, archTop - h * 0.02, x0 + w * 0.9, archTop - h * 0.02, x0 + w * 0.9, bandTop + 1);
        cap.closeSubpath();
        QRadialGradient capFill(QPointF(cx - w * 0.15, archTop + h * 0.1), w * 0.6);
        capFill.setColorAt(0, QColor(206, 46, 52));
        capFill.setColorAt(1, QColor(112, 14, 24));
        fillAndStroke(p, cap, capFill, QColor(90, 10, 15), lw * 0.8);

        // arches, each a gold band with beads
        const qreal archW = qMax<qreal>(1.2, w * 0.055);
        for (qreal xs : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            if (xs == 0.3 || xs == 0.7)
                continue;
            QPainterPath a;
            a.moveTo(x0 + w * xs, bandTop);
            if (xs == 0.5)
                a.lineTo(cx, archTop);
            else
                a.cubicTo(x0 + w * xs, archTop - h * 0.02, cx + (xs - 0.5) * w * 0.3, archTop, cx, archTop);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(line, archW + lw * 2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(a);
            p.setPen(QPen(QColor(228, 182, 72), archW, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(a);
            p.setPen(QPen(QColor(255, 238, 170), archW * 0.35, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(a);
        }
    }

    // the points of the crown, standing on the band
    QPainterPath points;
    const qreal tipX[5] = {0.08, 0.29, 0.5, 0.71, 0.92};
    const qreal tipRise[5] = {0.62, 0.48, 0.82, 0.48, 0.62}; // of the space above the band
    const qreal room = closed ? (bandTop - archTop) * 0.7 : bandTop - box.top() - h * 0.04;
    const qreal valley = bandTop - room * 0.18;
    points.moveTo(x0 + w * 0.05, bandTop + 1);
    for (int i = 0; i < 5; ++i) {
        const qreal tx = x0 + w * tipX[i];
        const qreal ty = bandTop - room * tipRise[i];
        if (i > 0)
            points.lineTo(x0 + w * (tipX[i - 1] + tipX[i]) / 2, valley);
        points.lineTo(tx - w * 0.04, ty + room * 0.25);
        points.lineTo(tx, ty);
        points.lineTo(tx + w * 0.04, ty + room * 0.25);
    }
    points.lineTo(x0 + w * 0.95, bandTop + 1);
    points.closeSubpath();
    fillAndStroke(p, points, goldGradient(QPointF(0, bandTop - room), QPointF(0, bandTop)), line, lw);
    for (int i = 0; i < 5; ++i) {
        const qreal ty = bandTop - room * tipRise[i];
        const qreal r = qMax<qreal>(0.9, w * 0.028);
        p.setBrush(QColor(252, 236, 170));
        p.setPen(QPen(line, qMax<qreal>(0.5, w / 110)));
        p.drawEllipse(QPointF(x0 + w * tipX[i], ty), r, r);
    }

    // the band with its jewels
    const QRectF band(x0 + w * 0.03, bandTop, w * 0.94, box.bottom() - bandTop);
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, h * 0.04, h * 0.04);
    fillAndStroke(p, bandPath, goldGradient(band.topLeft(), band.bottomLeft()), line, lw);
    const QColor gems[5] = {QColor(30, 90, 170), QColor(180, 20, 30), QColor(20, 120, 70),
        QColor(180, 20, 30), QColor(30, 90, 170)};
    for (int i = 0; i < 5; ++i) {
        const QPointF c(band.left() + band.width() * (0.1 + 0.2 * i), band.center().y());
        const qreal r = qMin(band.height() * 0.3, w * 0.045);
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
        g.setColorAt(0, gems[i].lighter(170));
        g.setColorAt(1, gems[i]);
        p.setBrush(g);
        p.setPen(QPen(line, 0.5));
        if (i % 2 == 0)
            p.drawEllipse(c, r * 0.9, r * 1.1);
        else
            p.drawRect(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6));
    }

    if (closed) {
        // orb and cross on top
        const QPointF orb(cx, orbY);
        p.setBrush(goldGradient(orb - QPointF(orbR, orbR), orb + QPointF(orbR, orbR)));
        p.setPen(QPen(line, lw));
        p.drawEllipse(orb, orbR, orbR);
        const qreal crossW = qMax<qreal>(1.2, w * 0.04);
        const qreal barY = box.top() + (orbY - orbR - box.top()) * 0.38;
        for (int pass = 0; pass < 2; ++pass) {
            p.setPen(QPen(pass ? QColor(240, 200, 90) : line, pass ? crossW : crossW + lw * 2, Qt::SolidLine,
                pass ? Qt::FlatCap : Qt::SquareCap));
            p.drawLine(QPointF(cx, orbY - orbR), QPointF(cx, box.top() + (pass ? lw : lw * 1.5)));
            p.drawLine(QPointF(cx - orbR * 0.9, barY), QPointF(cx + orbR * 0.9, barY));
        }
    }
    p.restore();
}

// ---------------------------------------------------------------------------
// Belarus-history test: King Stefan Batory (title picture)
// ---------------------------------------------------------------------------

void drawBatoryPortrait(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    paintParchment(p, all, 11);
    drawDoubleFrame(p, all, QColor(125, 85, 40));

    const qreal cx = size.width() / 2;
    const QRectF oval(cx - 84, 14, 168, 198);
    QPainterPath ovalPath;
    ovalPath.addEllipse(oval);

    // --- inside the medallion --------------------------------------------
    p.save();
    p.setClipPath(ovalPath);
    QRadialGradient back(QPointF(cx - 20, 80), 150);
    back.setColorAt(0.0, QColor(86, 112, 112));
    back.setColorAt(1.0, QColor(26, 44, 48));
    p.fillRect(oval, back);

    // robe (crimson, the shoulders and arms)
    QPainterPath robe;
    robe.moveTo(cx - 100, 220);
    robe.lineTo(cx - 92, 190);
    robe.cubicTo(cx - 82, 162, cx - 52, 150, cx - 22, 146);
    robe.lineTo(cx + 22, 146);
    robe.cubicTo(cx + 52, 150, cx + 82, 162, cx + 92, 190);
    robe.lineTo(cx + 100, 220);
    robe.closeSubpath();
    QLinearGradient robeFill(QPointF(cx - 90, 0), QPointF(cx + 90, 0));
    robeFill.setColorAt(0.0, QColor(112, 16, 24));
    robeFill.setColorAt(0.35, QColor(168, 32, 38));
    robeFill.setColorAt(1.0, QColor(96, 12, 20));
    fillAndStroke(p, robe, robeFill, QColor(60, 8, 12), 1.0);
    // folds of the sleeves
    p.setPen(QPen(QColor(80, 10, 16, 160), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath fold;
        fold.moveTo(cx + side * 70, 178);
        fold.quadTo(cx + side * 66, 196, cx + side * 72, 215);
        p.drawPath(fold);
        QPainterPath fold2;
        fold2.moveTo(cx + side * 82, 182);
        fold2.quadTo(cx + side * 80, 200, cx + side * 86, 216);
        p.drawPath(fold2);
    }

    // fur collar with lapels down the front
    QPainterPath fur;
    fur.moveTo(cx - 86, 184);
    fur.cubicTo(cx - 74, 158, cx - 50, 148, cx - 22, 143);
    fur.lineTo(cx + 22, 143);
    fur.cubicTo(cx + 50, 148, cx + 74, 158, cx + 86, 184);
    fur.cubicTo(cx + 70, 176, cx + 46, 172, cx + 32, 176);
    fur.lineTo(cx + 30, 220);
    fur.lineTo(cx - 30, 220);
    fur.lineTo(cx - 32, 176);
    fur.cubicTo(cx - 46, 172, cx - 70, 176, cx - 86, 184);
    fur.closeSubpath();
    QLinearGradient furFill(QPointF(0, 140), QPointF(0, 200));
    furFill.setColorAt(0.0, QColor(168, 126, 80));
    furFill.setColorAt(1.0, QColor(118, 82, 48));
    fillAndStroke(p, fur, furFill, QColor(80, 52, 28), 1.0);
    {
        // fur texture: short soft strokes
        p.save();
        p.setClipPath(fur, Qt::IntersectClip);
        std::mt19937 rng(5);
        std::uniform_real_distribution<qreal> ux(cx - 90, cx + 90), uy(140, 220), ua(-0.5, 0.5);
        for (int i = 0; i < 420; ++i) {
            const QPointF a(ux(rng), uy(rng));
            const qreal ang = ua(rng) + (a.x() < cx ? 1.9 : 1.25);
            const QPointF b = a + QPointF(qCos(ang), qSin(ang)) * 4.0;
            p.setPen(QPen(i % 3 ? QColor(200, 160, 110, 120) : QColor(90, 60, 35, 120), 0.9, Qt::SolidLine,
                Qt::RoundCap));
            p.drawLine(a, b);
        }
        p.restore();
    }

    // the coat beneath, golden with buttons
    QPainterPath coat;
    coat.moveTo(cx - 15, 150);
    coat.lineTo(cx + 15, 150);
    coat.lineTo(cx + 17, 220);
    coat.lineTo(cx - 17, 220);
    coat.closeSubpath();
    QLinearGradient coatFill(QPointF(cx - 20, 0), QPointF(cx + 20, 0));
    coatFill.setColorAt(0.0, QColor(150, 104, 40));
    coatFill.setColorAt(0.5, QColor(214, 170, 84));
    coatFill.setColorAt(1.0, QColor(140, 96, 36));
    fillAndStroke(p, coat, coatFill, QColor(90, 60, 25), 0.9);
    for (int i = 0; i < 4; ++i) {
        const QPointF b(cx, 170 + i * 11);
        p.setPen(QPen(QColor(110, 70, 20), 0.6));
        p.setBrush(QColor(246, 222, 150));
        p.drawEllipse(b, 2.0, 2.0);
        p.setPen(QPen(QColor(120, 80, 30), 1.0));
        p.drawLine(b - QPointF(7, 0), b - QPointF(3, 0));
        p.drawLine(b + QPointF(3, 0), b + QPointF(7, 0));
    }

    // neck, hair, face
    const QPointF face(cx, 104);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 150, 116));
    p.drawRect(QRectF(cx - 11, 122, 22, 28));

    QPainterPath hair;
    hair.moveTo(cx - 24, 112);
    hair.cubicTo(cx - 30, 90, cx - 22, 68, cx, 68);
    hair.cubicTo(cx + 22, 68, cx + 30, 90, cx + 24, 112);
    hair.closeSubpath();
    fillAndStroke(p, hair, QColor(70, 46, 30), QColor(45, 28, 18), 0.8);

    QPainterPath facePath;
    facePath.moveTo(cx, 76);
    facePath.cubicTo(cx + 15, 76, cx + 22, 88, cx + 21, 104);
    facePath.cubicTo(cx + 20, 122, cx + 12, 134, cx, 135);
    facePath.cubicTo(cx - 12, 134, cx - 20, 122, cx - 21, 104);
    facePath.cubicTo(cx - 22, 88, cx - 15, 76, cx, 76);
    QRadialGradient skin(face + QPointF(-6, -8), 34);
    skin.setColorAt(0.0, QColor(242, 206, 172));
    skin.setColorAt(0.7, QColor(222, 178, 140));
    skin.setColorAt(1.0, QColor(186, 138, 104));
    fillAndStroke(p, facePath, skin, QColor(130, 86, 60), 0.8);
    // ears
    for (int side : {-1, 1}) {
        QPainterPath ear;
        ear.addEllipse(QRectF(cx + side * 22 - 3.5, 98, 7, 13));
        fillAndStroke(p, ear, QColor(214, 168, 130), QColor(130, 86, 60), 0.7);
    }
    // cheeks
    for (int side : {-1, 1}) {
        QRadialGradient cheek(QPointF(cx + side * 12, 112), 8);
        cheek.setColorAt(0, QColor(220, 120, 100, 70));
        cheek.setColorAt(1, QColor(220, 120, 100, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(cheek);
        p.drawEllipse(QPointF(cx + side * 12, 112), 8, 8);
    }
    // eyebrows, eyes
    for (int side : {-1, 1}) {
        QPainterPath brow;
        brow.moveTo(cx + side * 3.5, 95);
        brow.quadTo(cx + side * 9, 91.5, cx + side * 15, 94.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 38, 24), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(brow);

        const QPointF e(cx + side * 9, 100);
        QPainterPath eye;
        eye.moveTo(e - QPointF(4.2, 0));
        eye.quadTo(e + QPointF(0, -3.2), e + QPointF(4.2, 0));
        eye.quadTo(e + QPointF(0, 2.4), e - QPointF(4.2, 0));
        fillAndStroke(p, eye, QColor(248, 244, 236), QColor(80, 50, 34), 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 50, 36));
        p.drawEllipse(e + QPointF(-side * 0.6, -0.2), 1.8, 1.8);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(e + QPointF(-side * 0.6 - 0.6, -0.9), 0.5, 0.5);
        p.setPen(QPen(QColor(70, 44, 30), 0.9));
        p.setBrush(Qt::NoBrush);
        QPainterPath lid;
        lid.moveTo(e - QPointF(4.4, 0.2));
        lid.quadTo(e + QPointF(0, -3.6), e + QPointF(4.4, -0.2));
        p.drawPath(lid);
    }
    // nose
    {
        QPainterPath nose;
        nose.moveTo(cx - 1.5, 99);
        nose.cubicTo(cx - 2.5, 104, cx - 4.5, 109, cx - 4, 112);
        nose.quadTo(cx, 114.5, cx + 4, 112);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(150, 100, 72), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(nose);
        QRadialGradient shade(QPointF(cx + 2.5, 106), 5);
        shade.setColorAt(0, QColor(170, 110, 80, 70));
        shade.setColorAt(1, QColor(170, 110, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawEllipse(QPointF(cx + 2.5, 106), 5, 6);
    }

    // beard and moustache
    QPainterPath beard;
    beard.moveTo(cx - 21, 102);
    beard.cubicTo(cx - 26, 124, cx - 22, 144, cx - 8, 154);
    beard.quadTo(cx, 159, cx + 8, 154);
    beard.cubicTo(cx + 22, 144, cx + 26, 124, cx + 21, 102);
    beard.cubicTo(cx + 19, 111, cx + 16, 117, cx + 9, 121);
    beard.quadTo(cx, 117, cx - 9, 121);
    beard.cubicTo(cx - 16, 117, cx - 19, 111, cx - 21, 102);
    beard.closeSubpath();
    QLinearGradient beardFill(QPointF(cx - 20, 110), QPointF(cx + 20, 158));
    beardFill.setColorAt(0.0, QColor(104, 70, 44));
    beardFill.setColorAt(1.0, QColor(58, 38, 24));
    fillAndStroke(p, beard, beardFill, QColor(40, 24, 14), 0.8);
    {
        // soft curls rather than straight lines
        p.save();
        p.setClipPath(beard, Qt::IntersectClip);
        p.setBrush(Qt::NoBrush);
        std::mt19937 rng(9);
        std::uniform_real_distribution<qreal> ux(cx - 24, cx + 24), uy(116, 158);
        for (int i = 0; i < 70; ++i) {
            const QPointF a(ux(rng), uy(rng));
            const qreal lean = (a.x() - cx) * 0.12;
            QPainterPath curl;
            curl.moveTo(a);
            curl.quadTo(a + QPointF(lean + 1.8, 3), a + QPointF(lean, 6));
            p.setPen(QPen(i % 2 ? QColor(140, 100, 66, 130) : QColor(40, 24, 14, 110), 0.8, Qt::SolidLine,
                Qt::RoundCap));
            p.drawPath(curl);
        }
        p.restore();
    }
    // mouth
    p.setPen(QPen(QColor(120, 50, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 4, 125), QPointF(cx + 4, 125));
    // moustache
    for (int side : {-1, 1}) {
        QPainterPath m;
        m.moveTo(cx, 116.5);
        m.cubicTo(cx + side * 6, 114.5, cx + side * 12, 118, cx + side * 15, 125);
        m.cubicTo(cx + side * 10, 121.5, cx + side * 6, 121, cx, 120.5);
        m.closeSubpath();
        fillAndStroke(p, m, QColor(74, 48, 30), QColor(40, 24, 14), 0.7);
    }

    // gold chain over the chest
    {
        QPainterPath chain;
        chain.moveTo(cx - 46, 160);
        chain.cubicTo(cx - 36, 188, cx + 36, 188, cx + 46, 160);
        const int links = 22;
        for (int i = 0; i <= links; ++i) {
            const QPointF pt = chain.pointAtPercent(qreal(i) / links);
            p.setPen(QPen(QColor(110, 70, 20), 0.6));
            p.setBrush(i % 2 ? QColor(246, 210, 110) : QColor(214, 164, 60));
            p.drawEllipse(pt, 2.3, 1.8);
        }
        const QPointF pendant(cx, 190);
        p.setBrush(goldGradient(pendant - QPointF(6, 6), pendant + QPointF(6, 6)));
        p.setPen(QPen(QColor(110, 70, 20), 0.8));
        p.drawEllipse(pendant, 6, 7);
        p.setBrush(QColor(170, 20, 30));
        p.drawEllipse(pendant, 2.8, 3.4);
    }

    // crown
    drawCrown(p, QRectF(cx - 27, 44, 54, 38), true);
    p.restore();

    // --- the medallion's gilded rim ---------------------------------------
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 72, 24), 9.0));
    p.drawEllipse(oval);
    p.setPen(QPen(goldGradient(oval.topLeft(), oval.bottomRight()), 7.0));
    p.drawEllipse(oval);
    p.setPen(QPen(QColor(255, 240, 190, 170), 1.0));
    p.drawEllipse(oval.adjusted(-1.5, -1.5, 1.5, 1.5));
    p.setPen(QPen(QColor(110, 72, 24), 0.8));
    p.drawEllipse(oval.adjusted(4.5, 4.5, -4.5, -4.5));
    // small beads along the rim
    for (int i = 0; i < 36; ++i) {
        const qreal a = qDegreesToRadians(i * 10.0);
        const QPointF pt(oval.center().x() + (oval.width() / 2) * qCos(a),
            oval.center().y() + (oval.height() / 2) * qSin(a));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 170));
        p.drawEllipse(pt, 1.1, 1.1);
    }
    p.restore();

    // --- the name beneath --------------------------------------------------
    drawCaption(p, QRectF(8, 216, size.width() - 16, 26), QStringLiteral("Стефан Баторий"),
        serifFont(21, true), QColor(92, 36, 20));
    drawCaption(p, QRectF(8, 240, size.width() - 16, 16), QStringLiteral("1576 – 1586"),
        serifFont(13, false, true), QColor(110, 70, 40));
}

// ---------------------------------------------------------------------------
// Heraldry for the Union of Lublin
// ---------------------------------------------------------------------------

// A heater-shaped shield with a rounded point, filling `box`.
QPainterPath shieldShape(const QRectF &box)
{
    const qreal l = box.left(), r = box.right(), t = box.top(), b = box.bottom();
    const qreal w = box.width();
    QPainterPath s;
    s.moveTo(l, t);
    s.lineTo(r, t);
    s.lineTo(r, t + box.height() * 0.5);
    s.cubicTo(r, t + box.height() * 0.82, l + w * 0.62, b - box.height() * 0.06, l + w / 2, b);
    s.cubicTo(l + w * 0.38, b - box.height() * 0.06, l, t + box.height() * 0.82, l, t + box.height() * 0.5);
    s.closeSubpath();
    return s;
}

// Draws a red shield with a gilded border; returns the red field, so that
// the charge can be clipped to it.
QPainterPath drawRedShield(QPainter &p, const QRectF &box)
{
    const QPainterPath s = shieldShape(box);
    // gilded border
    fillAndStroke(p, s, goldGradient(box.topLeft(), box.bottomRight()), QColor(100, 64, 20), 1.2);
    const QPainterPath inner = shieldShape(box.adjusted(3.5, 3.5, -3.5, -4.5));
    QRadialGradient red(box.center() - QPointF(box.width() * 0.2, box.height() * 0.25), box.height() * 0.9);
    red.setColorAt(0.0, QColor(214, 52, 52));
    red.setColorAt(1.0, QColor(140, 18, 26));
    fillAndStroke(p, inner, red, QColor(100, 20, 20), 0.8);
    return inner;
}

// The white eagle of the Kingdom of Poland: crowned, head turned to the
// viewer's left, wings raised, gold beak and talons.  Drawn in a 100 x 100
// box around `c`.
void drawWhiteEagle(QPainter &p, QPointF c, qreal scale)
{
    p.save();
    p.translate(c);
    p.scale(scale, scale);
    const QColor line(118, 120, 132);
    const qreal lw = 1.1;
    QLinearGradient silver(QPointF(-40, -40), QPointF(40, 40));
    silver.setColorAt(0, QColor(252, 252, 250));
    silver.setColorAt(1, QColor(212, 214, 222));
    const QColor gold(234, 186, 62);
    const QColor goldLine(140, 96, 24);

    // wings: the long feathers fan out from the wing's arm, from the
    // wrist (pointing up) to the shoulder (pointing down)
    for (int side : {-1, 1}) {
        const QPointF shoulder(side * 9, -17);
        const QPointF wrist(side * 29, -30);
        const int n = 8;
        for (int layer = 0; layer < 2; ++layer) {
            for (int i = 0; i < n; ++i) {
                const qreal t = 0.12 + 0.88 * i / (n - 1);
                const QPointF root = lerp(shoulder, wrist, t);
                const qreal angle = 62 - 132 * t;
                const qreal len = layer == 0 ? 17 + 10 * t : 9 + 4 * t;
                QPointF d = polar(QPointF(), len, angle);
                d.setX(d.x() * side);
                fillAndStroke(p, featherShape(root, root + d, layer == 0 ? 7.5 : 6.5), silver, line, lw);
            }
        }
        // small coverts over the roots of the feathers
        for (int i = 0; i < 5; ++i) {
            const qreal t = 0.05 + 0.8 * i / 4;
            const QPointF root = lerp(shoulder, wrist, t) + QPointF(-side * 1.5, -1);
            QPointF d = polar(QPointF(), 6, 40 - 100 * t);
            d.setX(d.x() * side);
            fillAndStroke(p, featherShape(root, root + d, 5.5), silver, line, 0.9);
        }
    }

    // tail: a fan of five feathers
    for (int i = 0; i < 5; ++i) {
        const qreal angle = 66 + i * 12;
        const QPointF base(0, 8);
        fillAndStroke(p, featherShape(base, base + polar(QPointF(), 25, angle), 9), silver, line, lw);
    }

    // legs: feathered thighs, golden shanks and talons
    for (int side : {-1, 1}) {
        QPainterPath thigh;
        thigh.moveTo(side * 4, 4);
        thigh.quadTo(side * 13, 8, side * 17, 17);
        fillAndStroke(p, strokeArea(thigh, 8.5), silver, line, lw);
        const QPointF ankle(side * 22, 24);
        p.setBrush(Qt::NoBrush);
        for (int pass = 0; pass < 2; ++pass) {
            p.setPen(QPen(pass ? gold : goldLine, pass ? 2.8 : 4.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(side * 17, 18), ankle);
        }
        for (const QPointF &end : {QPointF(30, 22), QPointF(29, 30), QPointF(21, 32)}) {
            QPainterPath claw;
            claw.moveTo(ankle);
            const QPointF e(side * end.x(), end.y());
            claw.quadTo(lerp(ankle, e, 0.6) + QPointF(0, -2), e);
            for (int pass = 0; pass < 2; ++pass) {
                p.setPen(QPen(pass ? gold : goldLine, pass ? 1.7 : 3.2, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(claw);
            }
        }
    }

    // body: a rounded breast narrowing to the tail
    QPainterPath body;
    body.moveTo(0, -24);
    body.cubicTo(10, -24, 14, -12, 12, -2);
    body.cubicTo(10, 6, 7, 11, 0, 13);
    body.cubicTo(-7, 11, -10, 6, -12, -2);
    body.cubicTo(-14, -12, -10, -24, 0, -24);
    fillAndStroke(p, body, silver, line, lw);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 0.7));
    for (int row = 0; row < 4; ++row) {
        const int count = row < 3 ? 3 : 2;
        for (int k = 0; k < count; ++k) {
            const qreal x = (k - (count - 1) / 2.0) * 6.0 - 2.5;
            const QPointF a(x, -14 + row * 6);
            QPainterPath sc;
            sc.moveTo(a);
            sc.quadTo(a + QPointF(2.5, 3.5), a + QPointF(5, 0));
            p.drawPath(sc);
        }
    }

    // neck and head, turned to the viewer's left
    QPainterPath neck;
    neck.moveTo(-7, -19);
    neck.cubicTo(-9, -25, -10, -30, -7, -35);
    neck.lineTo(3, -33);
    neck.cubicTo(4, -28, 5, -23, 7, -19);
    neck.closeSubpath();
    fillAndStroke(p, neck, silver, line, lw);
    QPainterPath head;
    head.addEllipse(QPointF(-3, -36), 8, 7);
    fillAndStroke(p, head, silver, line, lw);
    // the hooked beak and the red tongue
    QPainterPath tongue;
    tongue.moveTo(-12, -34);
    tongue.quadTo(-16, -33, -18, -29);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 30, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tongue);
    QPainterPath beak;
    beak.moveTo(-9, -39.5);
    beak.cubicTo(-14, -41, -20, -39, -20, -33);
    beak.quadTo(-18, -34.5, -15.5, -35);
    beak.lineTo(-9.5, -34);
    beak.closeSubpath();
    fillAndStroke(p, beak, gold, goldLine, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 50));
    p.drawEllipse(QPointF(-5.5, -37.5), 1.4, 1.4);

    drawCrown(p, QRectF(-11.5, -54, 18, 13), false);
    p.restore();
}

// The Pogon rider of the Grand Duchy of Lithuania: a knight in silver on a
// white horse galloping to the viewer's left, sword raised above his head,
// with a blue shield bearing the golden double cross.  Drawn in a 100 x 100
// box around `c`.
void drawPogonRider(QPainter &p, QPointF c, qreal scale)
{
    p.save();
    p.translate(c);
    p.scale(scale, scale);
    const QColor line(110, 112, 124);
    QLinearGradient silver(QPointF(-40, -40), QPointF(40, 40));
    silver.setColorAt(0, QColor(252, 252, 250));
    silver.setColorAt(1, QColor(208, 210, 220));
    const QColor blueLine(20, 36, 96);

    auto limb = [](std::initializer_list<QPointF> pts, qreal w0, qreal w1) {
        // a leg or arm: segments getting thinner towards the end
        QPainterPath area;
        const QPointF *prev = nullptr;
        int i = 0;
        const int n = int(pts.size()) - 1;
        for (const QPointF &pt : pts) {
            if (prev) {
                QPainterPath seg;
                seg.moveTo(*prev);
                seg.lineTo(pt);
                const qreal w = w0 + (w1 - w0) * (i - 1) / qMax(1, n - 1);
                area = area.united(strokeArea(seg, w));
            }
            prev = &pt;
            ++i;
        }
        return area;
    };

    // --- the horse --------------------------------------------------------
    QPainterPath body;
    body.moveTo(-14, -12); // withers
    body.cubicTo(-4, -8, 10, -9, 20, -11); // back
    body.cubicTo(28, -12, 33, -6, 31, 2); // croup and rump
    body.cubicTo(30, 8, 26, 12, 21, 13); // buttock
    body.cubicTo(10, 14, -6, 15, -16, 12); // belly
    body.cubicTo(-24, 11, -29, 4, -29, -3); // chest
    body.cubicTo(-31, -11, -34, -20, -38, -27); // underside of the neck
    body.cubicTo(-41, -28, -45, -26, -48, -23); // jaw
    body.cubicTo(-51, -21, -54, -23, -53, -26); // muzzle
    body.cubicTo(-52, -29, -45, -35, -40, -39); // face
    body.cubicTo(-38, -41, -35, -42, -33, -41); // poll
    body.cubicTo(-27, -37, -19, -27, -14, -12); // crest
    body.closeSubpath();
    QPainterPath ears;
    ears.moveTo(-35, -40);
    ears.lineTo(-34, -48);
    ears.lineTo(-31, -40);
    ears.closeSubpath();
    QPainterPath horse = body.united(ears);
    const QPainterPath farLegs
        = limb({QPointF(-22, 6), QPointF(-33, 1), QPointF(-41, 8)}, 6.0, 4.2)
              .united(limb({QPointF(22, 6), QPointF(30, 16), QPointF(40, 20), QPointF(46, 28)}, 7.0, 4.2));
    const QPainterPath nearLegs
        = limb({QPointF(-18, 8), QPointF(-28, 15), QPointF(-39, 18)}, 6.5, 4.4)
              .united(limb({QPointF(17, 6), QPointF(12, 19), QPointF(19, 26), QPointF(13, 35)}, 8.0, 4.4));

    QPainterPath tail;
    tail.moveTo(30, -6);
    tail.cubicTo(40, -18, 52, -10, 47, 2);
    tail.cubicTo(44, 9, 44, 14, 48, 20);
    QPainterPath tail2;
    tail2.moveTo(31, -4);
    tail2.cubicTo(38, -10, 46, -6, 42, 4);
    tail2.cubicTo(40, 10, 40, 16, 43, 22);
    const QPainterPath tailArea = strokeArea(tail, 4.5).united(strokeArea(tail2, 3.5));

    fillAndStroke(p, farLegs, QColor(216, 218, 226), line, 1.1);
    fillAndStroke(p, tailArea, silver, line, 1.1);
    fillAndStroke(p, horse, silver, line, 1.2);
    fillAndStroke(p, nearLegs, silver, line, 1.1);
    // hooves
    p.setPen(QPen(line, 0.8));
    p.setBrush(QColor(160, 160, 172));
    for (QPointF h : {QPointF(-41, 8), QPointF(-39, 18), QPointF(46, 28), QPointF(13, 35)})
        p.drawEllipse(h, 2.6, 2.4);
    // mane, flying back in the wind
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        const qreal t = i / 5.0;
        QPainterPath crest;
        crest.moveTo(-33, -41);
        crest.cubicTo(-27, -37, -19, -27, -14, -12);
        const QPointF a = crest.pointAtPercent(0.08 + t * 0.8);
        QPainterPath strand;
        strand.moveTo(a);
        strand.quadTo(a + QPointF(4, -1), a + QPointF(7, 2));
        fillAndStroke(p, strokeArea(strand, 2.6), silver, line, 0.8);
    }
    // eye, nostril, mouth
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 72));
    p.drawEllipse(QPointF(-40, -34), 1.4, 1.2);
    p.drawEllipse(QPointF(-50.5, -25), 0.9, 0.7);
    p.setPen(QPen(line, 0.8));
    p.drawLine(QPointF(-52.5, -23), QPointF(-48, -23.5));
    // bridle and reins
    p.setPen(QPen(QColor(40, 70, 160), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-36, -40), QPointF(-44, -25));
    p.drawLine(QPointF(-46, -31), QPointF(-39, -36));
    QPainterPath reins;
    reins.moveTo(-46, -25);
    reins.quadTo(-26, -16, -10, -18);
    p.setBrush(Qt::NoBrush);
    p.drawPath(reins);

    // saddle cloth
    QPainterPath cloth;
    cloth.moveTo(-9, -9.5);
    cloth.cubicTo(-2, -8, 6, -8.5, 13, -10);
    cloth.cubicTo(16, -4, 17, 2, 16, 8);
    cloth.cubicTo(8, 10, 0, 10, -6, 9);
    cloth.cubicTo(-7, 3, -8, -3, -9, -9.5);
    QLinearGradient clothFill(QPointF(-9, -9), QPointF(16, 9));
    clothFill.setColorAt(0, QColor(66, 108, 196));
    clothFill.setColorAt(1, QColor(28, 54, 136));
    fillAndStroke(p, cloth, clothFill, blueLine, 0.9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(236, 190, 70), 1.4));
    QPainterPath hem;
    hem.moveTo(16, 6.5);
    hem.cubicTo(8, 8.5, 0, 8.5, -6, 7.5);
    p.drawPath(hem);

    // --- the rider ----------------------------------------------------------
    // raised sword arm (behind the body)
    fillAndStroke(p, limb({QPointF(1, -26), QPointF(8, -34), QPointF(6, -43)}, 4.6, 3.8), silver, line, 1.0);
    // sword: the blade points back over the horse
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(QPen(pass ? QColor(240, 242, 248) : QColor(90, 94, 106), pass ? 1.8 : 3.2, Qt::SolidLine,
            Qt::RoundCap));
        p.drawLine(QPointF(8, -45), QPointF(36, -41));
    }
    p.setPen(QPen(QColor(150, 100, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7.5, -49), QPointF(8.5, -41)); // cross-guard
    p.drawLine(QPointF(7, -45), QPointF(3, -45.5)); // grip

    // torso in armour
    QPainterPath torso;
    torso.moveTo(-5, -9);
    torso.lineTo(6, -9);
    torso.cubicTo(7, -16, 6, -23, 4, -29);
    torso.lineTo(-4, -29);
    torso.cubicTo(-6, -23, -6, -16, -5, -9);
    fillAndStroke(p, torso, silver, line, 1.0);
    // near leg
    fillAndStroke(p, limb({QPointF(1, -9), QPointF(-6, -1), QPointF(-3, 8)}, 6.0, 4.4), silver, line, 1.0);
    p.setPen(QPen(QColor(150, 100, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-1, 9), QPointF(-6, 9.5)); // stirrup
    // helmet with a red plume
    QPainterPath plume;
    plume.moveTo(1, -39);
    plume.cubicTo(6, -45, 13, -44, 16, -38);
    fillAndStroke(p, strokeArea(plume, 2.8), QColor(204, 34, 42), QColor(120, 10, 20), 0.6);
    QPainterPath helmet;
    helmet.moveTo(-5, -31);
    helmet.cubicTo(-5, -41, 6, -41, 6, -32);
    helmet.lineTo(5, -28);
    helmet.lineTo(-4, -28);
    helmet.closeSubpath();
    fillAndStroke(p, helmet, silver, line, 1.0);
    p.setPen(QPen(line, 0.9));
    p.drawLine(QPointF(-5, -33), QPointF(1, -33)); // visor slit

    // the shield on his near arm
    const QRectF shieldBox(-15, -27, 14, 17);
    QLinearGradient blue(shieldBox.topLeft(), shieldBox.bottomRight());
    blue.setColorAt(0, QColor(72, 122, 212));
    blue.setColorAt(1, QColor(24, 50, 132));
    fillAndStroke(p, shieldShape(shieldBox), blue, blueLine, 0.9);
    const qreal sx = shieldBox.center().x();
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(QPen(
            pass ? QColor(248, 206, 82) : QColor(120, 80, 20), pass ? 1.5 : 2.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(sx, -25), QPointF(sx, -13));
        p.drawLine(QPointF(sx - 3.2, -22.5), QPointF(sx + 3.2, -22.5));
        p.drawLine(QPointF(sx - 4.4, -18.5), QPointF(sx + 4.4, -18.5));
    }
    p.restore();
}

// A laurel branch growing along `stem`, leaves on both sides.
void drawLaurelBranch(QPainter &p, const QPainterPath &stem, int leaves, qreal leafLen)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(92, 100, 44), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    for (int i = 0; i < leaves; ++i) {
        const qreal t = 0.06 + 0.9 * i / qMax(1, leaves - 1);
        const QPointF at = stem.pointAtPercent(t);
        const qreal angle = -stem.angleAtPercent(t); // screen degrees
        const int side = (i % 2) ? 1 : -1;
        const qreal len = leafLen * (1.0 - 0.35 * t);
        const QPointF tip = polar(at, len, angle + side * 38);
        QLinearGradient g(at, tip);
        g.setColorAt(0, QColor(88, 120, 52));
        g.setColorAt(1, QColor(130, 160, 80));
        fillAndStroke(p, leafShape(at, tip, len * 0.42), g, QColor(60, 80, 30), 0.7);
    }
    p.restore();
}

// A ribbon scroll with text on its middle part.
void drawRibbon(QPainter &p, const QRectF &band, const QString &text, const QFont &font)
{
    p.save();
    const QColor face(250, 242, 220);
    const QColor back(214, 196, 156);
    const QColor line(120, 80, 40);
    const qreal tailW = band.height() * 1.1;
    for (int side : {-1, 1}) {
        const qreal edge = side < 0 ? band.left() : band.right();
        QPainterPath tail;
        const qreal inner = edge - side * band.height() * 0.3;
        tail.moveTo(inner, band.top() + 6);
        tail.lineTo(edge + side * tailW, band.top() + 6);
        tail.lineTo(edge + side * tailW * 0.7, band.center().y() + 6);
        tail.lineTo(edge + side * tailW, band.bottom() + 6);
        tail.lineTo(inner, band.bottom() + 6);
        tail.closeSubpath();
        fillAndStroke(p, tail, back, line, 0.9);
        QPainterPath fold;
        fold.moveTo(edge, band.bottom());
        fold.lineTo(inner, band.bottom() + 6);
        fold.lineTo(edge, band.bottom() + 6);
        fold.closeSubpath();
        fillAndStroke(p, fold, back.darker(130), line, 0.8);
    }
    QPainterPath mid;
    mid.addRect(band);
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, face);
    g.setColorAt(1, QColor(236, 222, 188));
    fillAndStroke(p, mid, g, line, 0.9);
    drawCaption(p, band.translated(0, -0.5), text, font, QColor(140, 24, 24));
    p.restore();
}

// ---------------------------------------------------------------------------
// Belarus-history test: the Union of Lublin (results picture)
// ---------------------------------------------------------------------------

void drawUnionOfLublin(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    paintParchment(p, all, 23);
    drawDoubleFrame(p, all, QColor(125, 85, 40));
    const qreal cx = size.width() / 2;

    // laurel branches framing the arms
    for (int side : {-1, 1}) {
        QPainterPath stem;
        stem.moveTo(cx + side * 92, 176);
        stem.cubicTo(cx + side * 150, 160, cx + side * 160, 90, cx + side * 130, 40);
        drawLaurelBranch(p, stem, 14, 20);
    }

    // the two shields, leaning together under one crown
    const QSizeF shieldSize(92, 106);
    const qreal shieldTop = 56;
    for (int side : {-1, 1}) {
        p.save();
        const QPointF bottom(cx + side * 50, shieldTop + shieldSize.height());
        p.translate(bottom);
        p.rotate(side * 6);
        p.translate(-bottom);
        const QRectF box(
            bottom.x() - shieldSize.width() / 2, shieldTop, shieldSize.width(), shieldSize.height());
        const QPainterPath field = drawRedShield(p, box);
        p.setClipPath(field);
        if (side < 0)
            drawWhiteEagle(p, box.center() + QPointF(0, 6), 0.88);
        else
            drawPogonRider(p, box.center() + QPointF(4, 5), 0.84);
        p.restore();
    }
    drawCrown(p, QRectF(cx - 36, 10, 72, 48), true);

    drawRibbon(p, QRectF(cx - 92, 166, 184, 27), QStringLiteral("Люблинская уния"), serifFont(20, true));
    drawCaption(p, QRectF(20, 199, size.width() - 40, 20), QStringLiteral("1 июля 1569 г."),
        serifFont(16, true, true), QColor(92, 50, 24));
}

// ---------------------------------------------------------------------------
// World-history test 1: the astrolabe (title picture)
// ---------------------------------------------------------------------------

QRadialGradient brassGradient(QPointF centre, qreal radius)
{
    QRadialGradient g(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.5);
    g.setColorAt(0.0, QColor(246, 222, 140));
    g.setColorAt(0.5, QColor(204, 156, 64));
    g.setColorAt(1.0, QColor(120, 80, 28));
    return g;
}

void drawAstrolabe(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    paintParchment(p, all, 37);
    drawDoubleFrame(p, all, QColor(125, 85, 40));

    const QColor dark(84, 56, 20);
    const QPointF c(size.width() / 2, 146);
    const qreal R = 86; // outer edge of the rim
    const qreal rLimb = 62; // inner edge of the degree scale

    // soft shadow on the paper
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(c + QPointF(4, 6), R + 8);
    shadow.setColorAt(0.85, QColor(80, 50, 20, 90));
    shadow.setColorAt(1.0, QColor(80, 50, 20, 0));
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(4, 6), R + 8, R + 8);
    p.restore();

    // suspension ring and shackle
    const QPointF ringC(c.x(), c.y() - R - 34);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark, 7.0));
    p.drawEllipse(ringC, 13, 13);
    p.setPen(QPen(goldGradient(ringC - QPointF(13, 13), ringC + QPointF(13, 13)), 4.6));
    p.drawEllipse(ringC, 13, 13);
    QPainterPath shackle;
    shackle.addRoundedRect(QRectF(c.x() - 5, ringC.y() + 9, 10, 16), 4, 4);
    fillAndStroke(p, shackle, goldGradient(QPointF(c.x() - 5, 0), QPointF(c.x() + 5, 0)), dark, 1.0);

    // the throne: an ornamental bracket joining the ring to the rim
    QPainterPath throne;
    throne.moveTo(c.x() - 26, c.y() - R + 8);
    throne.cubicTo(c.x() - 26, c.y() - R - 6, c.x() - 14, c.y() - R - 6, c.x() - 12, c.y() - R - 12);
    throne.cubicTo(c.x() - 10, c.y() - R - 20, c.x() - 4, c.y() - R - 22, c.x(), c.y() - R - 24);
    throne.cubicTo(c.x() + 4, c.y() - R - 22, c.x() + 10, c.y() - R - 20, c.x() + 12, c.y() - R - 12);
    throne.cubicTo(c.x() + 14, c.y() - R - 6, c.x() + 26, c.y() - R - 6, c.x() + 26, c.y() - R + 8);
    throne.closeSubpath();
    fillAndStroke(p, throne, brassGradient(c - QPointF(0, R + 14), 24), dark, 1.2);
    p.setBrush(QColor(120, 84, 30));
    p.setPen(QPen(dark, 0.8));
    p.drawEllipse(QPointF(c.x(), c.y() - R - 10), 4, 4);
    p.drawEllipse(QPointF(c.x() - 13, c.y() - R - 3), 2.2, 2.2);
    p.drawEllipse(QPointF(c.x() + 13, c.y() - R - 3), 2.2, 2.2);

    // the rim (the mater's limb)
    QPainterPath rim;
    rim.addEllipse(c, R, R);
    fillAndStroke(p, rim, brassGradient(c, R), dark, 1.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark, 0.8));
    p.drawEllipse(c, R - 4, R - 4);

    // degree scale: an outer band of ticks (every 5 degrees, longer every
    // 15 and 30) and an inner band of numbers every 30 degrees
    const qreal rTicks = R - 13; // inner edge of the tick band
    p.setPen(QPen(dark, 0.8));
    p.drawEllipse(c, rTicks, rTicks);
    for (int deg = 0; deg < 360; deg += 5) {
        const bool major = deg % 30 == 0;
        const bool mid = deg % 15 == 0;
        const qreal r0 = major ? rLimb : (mid ? rTicks : rTicks + 4);
        p.setPen(QPen(dark, major ? 1.2 : 0.8));
        p.drawLine(polar(c, r0, deg - 90), polar(c, R - 4, deg - 90));
    }
    p.setFont(sansFont(7, true));
    p.setPen(dark);
    for (int deg = 30; deg <= 360; deg += 30) {
        const QPointF at = polar(c, (rLimb + rTicks) / 2, deg - 90 - 15);
        p.drawText(QRectF(at.x() - 9, at.y() - 5, 18, 10), Qt::AlignCenter, QString::number(deg));
    }

    // the plate inside the limb, engraved with almucantars
    QPainterPath plate;
    plate.addEllipse(c, rLimb, rLimb);
    QRadialGradient plateFill(c - QPointF(18, 22), rLimb * 1.6);
    plateFill.setColorAt(0.0, QColor(206, 164, 84));
    plateFill.setColorAt(1.0, QColor(128, 86, 32));
    fillAndStroke(p, plate, plateFill, dark, 1.2);
    p.save();
    p.setClipPath(plate);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(92, 60, 20), 0.7));
    p.drawEllipse(c, 24, 24); // tropic of Cancer
    p.drawEllipse(c, 40, 40); // equator
    p.drawLine(c - QPointF(rLimb, 0), c + QPointF(rLimb, 0));
    p.drawLine(c - QPointF(0, rLimb), c + QPointF(0, rLimb));
    for (int i = 0; i < 7; ++i) {
        const qreal r = 56 - i * 7.5;
        const QPointF oc(c.x(), c.y() - 10 - i * 4.5);
        p.drawEllipse(oc, r, r * 0.96);
    }
    p.restore();

    // the rete: an ecliptic ring and flame-shaped star pointers, cut out of
    // brighter brass, casting a little shadow on the plate
    const QPointF ecl(c.x(), c.y() - 13);
    const qreal eclR = 40;
    QPainterPath rete;
    QList<QPointF> starTips;
    {
        QPainterPath ring;
        ring.addEllipse(c, rLimb - 0.5, rLimb - 0.5);
        ring.addEllipse(c, rLimb - 5.5, rLimb - 5.5);
        rete.addPath(ring);
        QPainterPath eclRing;
        eclRing.addEllipse(ecl, eclR + 3.5, eclR + 3.5);
        eclRing.addEllipse(ecl, eclR - 3.5, eclR - 3.5);
        rete = rete.united(eclRing);
        QPainterPath bar;
        bar.addRect(QRectF(c.x() - rLimb + 3, c.y() - 2.2, 2 * rLimb - 6, 4.4));
        rete = rete.united(bar);
        const struct {
            qreal angle;
            qreal to;
        } stars[] = {{-140, 30}, {-60, 36}, {-15, 28}, {35, 36}, {95, 42}, {150, 30}, {205, 40}};
        for (const auto &st : stars) {
            const QPointF from = polar(c, rLimb - 4, st.angle);
            const QPointF to = polar(c, st.to, st.angle + 14);
            rete = rete.united(featherShape(from, to, 6.5));
            starTips.append(to);
        }
        QPainterPath hub;
        hub.addEllipse(c, 9, 9);
        rete = rete.united(hub);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 36, 10, 110));
    p.drawPath(rete.translated(1.4, 1.8));
    QRadialGradient reteFill(c - QPointF(24, 30), rLimb * 1.8);
    reteFill.setColorAt(0.0, QColor(255, 236, 160));
    reteFill.setColorAt(0.5, QColor(226, 180, 80));
    reteFill.setColorAt(1.0, QColor(150, 100, 36));
    fillAndStroke(p, rete, reteFill, dark, 0.9);
    p.setPen(QPen(dark, 0.6));
    for (int deg = 0; deg < 360; deg += 10)
        p.drawLine(polar(ecl, eclR + 3.5, deg), polar(ecl, eclR + 1.0, deg));
    // the star each pointer marks
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 50, 16));
    for (QPointF tip : starTips)
        p.drawEllipse(tip, 1.2, 1.2);

    // the rule (alidade) with its sight vanes, turned across the face
    p.save();
    p.translate(c);
    p.rotate(-32);
    QPainterPath rule;
    rule.moveTo(-R + 2, 0);
    rule.lineTo(-12, -5);
    rule.lineTo(12, -5);
    rule.lineTo(R - 2, 0);
    rule.lineTo(12, 5);
    rule.lineTo(-12, 5);
    rule.closeSubpath();
    QLinearGradient ruleFill(QPointF(0, -5), QPointF(0, 5));
    ruleFill.setColorAt(0.0, QColor(250, 228, 150));
    ruleFill.setColorAt(0.5, QColor(208, 160, 70));
    ruleFill.setColorAt(1.0, QColor(130, 88, 30));
    fillAndStroke(p, rule, ruleFill, dark, 1.1);
    p.setPen(QPen(dark, 0.6));
    p.drawLine(QPointF(-R + 6, 0), QPointF(R - 6, 0));
    for (int side : {-1, 1}) {
        QPainterPath vane;
        vane.addRect(QRectF(side * 40 - 3, -7, 6, 14));
        fillAndStroke(p, vane, ruleFill, dark, 0.9);
        p.setBrush(QColor(70, 44, 14));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(side * 40, 0), 1.2, 1.2);
    }
    p.restore();

    // the pin and wedge at the centre
    QRadialGradient pin(c - QPointF(2, 2), 7);
    pin.setColorAt(0, QColor(255, 240, 180));
    pin.setColorAt(1, QColor(150, 100, 36));
    p.setBrush(pin);
    p.setPen(QPen(dark, 1.0));
    p.drawEllipse(c, 6, 6);
    p.setBrush(QColor(90, 60, 20));
    p.drawEllipse(c, 2, 2);

    drawCaption(p, QRectF(10, size.height() - 31, size.width() - 20, 22), QStringLiteral("Астролябия"),
        serifFont(19, true, true), QColor(92, 44, 20));
}

// ---------------------------------------------------------------------------
// World-history test 1: the chocolate tree (results picture)
// ---------------------------------------------------------------------------

// A cacao pod hanging from `stalk`, pointing along `angle` (screen degrees).
void drawCacaoPod(QPainter &p, QPointF stalk, qreal angle, qreal length, qreal width, const QColor &colour)
{
    p.save();
    p.translate(stalk);
    p.rotate(angle - 90); // the pod is built pointing down (+y)
    // stalk
    p.setPen(QPen(QColor(96, 70, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -1), QPointF(0, 5));
    p.translate(0, 4);
    const qreal L = length, W = width / 2;
    QPainterPath pod;
    pod.moveTo(0, 0);
    pod.cubicTo(W * 0.9, 0, W * 1.1, L * 0.25, W, L * 0.5);
    pod.cubicTo(W * 0.9, L * 0.75, W * 0.4, L * 0.92, 0, L);
    pod.cubicTo(-W * 0.4, L * 0.92, -W * 0.9, L * 0.75, -W, L * 0.5);
    pod.cubicTo(-W * 1.1, L * 0.25, -W * 0.9, 0, 0, 0);
    QLinearGradient g(QPointF(-W, 0), QPointF(W, 0));
    g.setColorAt(0.0, colour.lighter(135));
    g.setColorAt(0.45, colour);
    g.setColorAt(1.0, colour.darker(160));
    fillAndStroke(p, pod, g, colour.darker(240), 0.9);
    // ribs: furrows with light ridges beside them
    p.save();
    p.setClipPath(pod);
    p.setBrush(Qt::NoBrush);
    for (int k = -2; k <= 2; ++k) {
        QPainterPath furrow;
        const qreal x = k * W * 0.42;
        furrow.moveTo(x * 0.3, L * 0.02);
        furrow.cubicTo(x * 1.15, L * 0.3, x * 1.1, L * 0.65, x * 0.25, L * 0.98);
        p.setPen(QPen(colour.darker(190), 1.1));
        p.drawPath(furrow);
        p.setPen(QPen(QColor(255, 255, 220, 70), 0.9));
        p.drawPath(furrow.translated(1.2, 0));
    }
    // highlight
    QRadialGradient shine(QPointF(-W * 0.4, L * 0.35), W * 0.9);
    shine.setColorAt(0, QColor(255, 255, 230, 110));
    shine.setColorAt(1, QColor(255, 255, 230, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QPointF(-W * 0.4, L * 0.35), W * 0.9, L * 0.3);
    p.restore();
    p.restore();
}

void drawCacaoLeaf(QPainter &p, QPointF root, qreal angle, qreal length, qreal width, const QColor &colour)
{
    const QPointF tip = polar(root, length, angle);
    const QPainterPath leaf = leafShape(root, tip, width, width * 0.12);
    QLinearGradient g(root, polar(root, width, angle + 90));
    g.setColorAt(0.0, colour.lighter(125));
    g.setColorAt(1.0, colour.darker(135));
    fillAndStroke(p, leaf, g, colour.darker(200), 0.8);
    p.save();
    p.setClipPath(leaf, Qt::IntersectClip);
    p.setPen(QPen(colour.lighter(160), 0.8));
    p.drawLine(root, tip);
    p.setPen(QPen(colour.lighter(140), 0.5));
    for (int i = 1; i <= 5; ++i) {
        const QPointF at = lerp(root, tip, i / 6.5);
        p.drawLine(at, polar(at, width * 0.6, angle + 50));
        p.drawLine(at, polar(at, width * 0.6, angle - 50));
    }
    p.restore();
}

void drawCacaoTree(QPainter &p, const QSizeF &size)
{
    const qreal w = size.width(), h = size.height();
    // sky and the shade of the forest
    QLinearGradient sky(QPointF(0, 0), QPointF(0, h));
    sky.setColorAt(0.0, QColor(232, 242, 226));
    sky.setColorAt(0.75, QColor(206, 226, 184));
    sky.setColorAt(1.0, QColor(186, 206, 150));
    p.fillRect(QRectF(0, 0, w, h), sky);
    {
        std::mt19937 rng(71);
        std::uniform_real_distribution<qreal> ux(-10, w + 10), uy(0, h * 0.8), ur(14, 34);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 26; ++i) {
            const QPointF at(ux(rng), uy(rng));
            const qreal r = ur(rng);
            QRadialGradient g(at, r);
            g.setColorAt(0, QColor(150, 190, 130, 60));
            g.setColorAt(1, QColor(150, 190, 130, 0));
            p.setBrush(g);
            p.drawEllipse(at, r, r);
        }
    }
    // ground
    QPainterPath ground;
    ground.moveTo(0, h - 22);
    ground.cubicTo(w * 0.3, h - 30, w * 0.7, h - 30, w, h - 20);
    ground.lineTo(w, h);
    ground.lineTo(0, h);
    ground.closeSubpath();
    QLinearGradient soil(QPointF(0, h - 30), QPointF(0, h));
    soil.setColorAt(0, QColor(140, 150, 80));
    soil.setColorAt(1, QColor(100, 90, 50));
    fillAndStroke(p, ground, soil, QColor(90, 90, 50), 0.8);
    {
        std::mt19937 rng(3);
        std::uniform_real_distribution<qreal> ux(0, w), ul(4, 9), ua(-30, 30);
        for (int i = 0; i < 60; ++i) {
            const qreal x = ux(rng);
            const qreal y = h - 24 + (qAbs(x - w / 2) / (w / 2)) * -2 + 4;
            p.setPen(QPen(QColor(90, 130, 50, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, y + 4), polar(QPointF(x, y + 4), ul(rng), -90 + ua(rng)));
        }
    }

    const QColor leafGreen(54, 120, 54);
    const QColor leafDark(34, 86, 42);
    const QColor leafYoung(176, 96, 66);
    const QColor barkLine(62, 40, 24);

    // the crown: where the twigs end, clusters of big drooping leaves
    struct Twig {
        QPointF from, control, to;
        qreal width;
    };
    const Twig twigs[] = {
        {{116, 112}, {98, 84}, {64, 54}, 7.5}, // left branch
        {{120, 110}, {118, 70}, {118, 34}, 6.5}, // middle branch
        {{124, 112}, {146, 80}, {178, 52}, 7.5}, // right branch
        {{86, 76}, {66, 78}, {34, 80}, 3.5}, // twigs
        {{74, 62}, {70, 46}, {80, 28}, 3},
        {{152, 76}, {176, 80}, {206, 84}, 3.5},
        {{164, 62}, {170, 44}, {160, 26}, 3},
        {{118, 56}, {104, 42}, {94, 24}, 2.6},
        {{118, 50}, {132, 38}, {142, 22}, 2.6},
    };
    const QPointF tips[] = {{64, 54}, {118, 34}, {178, 52}, {34, 80}, {80, 28}, {206, 84}, {160, 26},
        {94, 24}, {142, 22}, {100, 74}, {140, 72}};

    // a dim mass of foliage behind everything
    {
        std::mt19937 rng(29);
        std::uniform_real_distribution<qreal> jitter(-14, 14);
        p.setPen(Qt::NoPen);
        for (QPointF t : tips) {
            for (int k = 0; k < 3; ++k) {
                const QPointF at = t + QPointF(jitter(rng), jitter(rng) + 8);
                QRadialGradient g(at, 30);
                g.setColorAt(0.0, QColor(60, 120, 62, 120));
                g.setColorAt(1.0, QColor(60, 120, 62, 0));
                p.setBrush(g);
                p.drawEllipse(at, 30, 26);
            }
        }
    }

    auto leafCluster = [&](QPointF at, int count, unsigned seed, bool front) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<qreal> unit(0.0, 1.0);
        for (int k = 0; k < count; ++k) {
            // mostly hanging down and outwards, a few pointing up
            const qreal angle = unit(rng) < 0.15 ? -140 + unit(rng) * 100 : 10 + unit(rng) * 160;
            const qreal len = 30 + unit(rng) * 16;
            const qreal wid = len * (0.32 + unit(rng) * 0.06);
            QColor tone = front ? leafGreen : leafDark;
            if (front && unit(rng) < 0.12)
                tone = leafYoung;
            else if (unit(rng) < 0.3)
                tone = mix(tone, QColor(120, 160, 60), 0.35);
            drawCacaoLeaf(p, at + QPointF(unit(rng) * 6 - 3, unit(rng) * 6 - 3), angle, len, wid, tone);
        }
    };
    unsigned seed = 100;
    for (QPointF t : tips)
        leafCluster(t, 6, seed++, false);

    // a root flare, behind the foot of the trunk
    p.setPen(QPen(barkLine, 1.0));
    p.setBrush(QColor(104, 74, 46));
    QPainterPath roots;
    roots.moveTo(92, h - 12);
    roots.quadTo(102, h - 22, 104, h - 36);
    roots.lineTo(134, h - 36);
    roots.quadTo(136, h - 22, 148, h - 12);
    roots.quadTo(120, h - 8, 92, h - 12);
    p.drawPath(roots);

    // trunk and branches; the three main branches are one piece with the
    // trunk, the thin twigs are drawn first, behind it
    QPainterPath trunk;
    trunk.moveTo(100, h - 16);
    trunk.cubicTo(108, h - 60, 104, 150, 110, 104);
    trunk.cubicTo(111, 96, 114, 90, 118, 86);
    trunk.cubicTo(122, 90, 128, 96, 130, 104);
    trunk.cubicTo(126, 150, 128, h - 60, 138, h - 16);
    trunk.closeSubpath();
    for (int i = 0; i < int(std::size(twigs)); ++i) {
        const Twig &t = twigs[i];
        QPainterPath twig;
        twig.moveTo(t.from);
        twig.quadTo(t.control, t.to);
        const QPainterPath area = strokeArea(twig, t.width);
        if (i < 3) {
            trunk = trunk.united(area);
            continue;
        }
        QLinearGradient g(t.from, t.to);
        g.setColorAt(0, QColor(112, 80, 50));
        g.setColorAt(1, QColor(92, 64, 40));
        fillAndStroke(p, area, g, barkLine, 0.8);
    }
    QLinearGradient bark(QPointF(96, 0), QPointF(140, 0));
    bark.setColorAt(0.0, QColor(132, 96, 62));
    bark.setColorAt(0.4, QColor(116, 82, 52));
    bark.setColorAt(1.0, QColor(70, 48, 30));
    fillAndStroke(p, trunk, bark, barkLine, 1.0);
    {
        p.save();
        p.setClipPath(trunk, Qt::IntersectClip);
        std::mt19937 rng(17);
        std::uniform_real_distribution<qreal> ux(100, 136), uy(96, h - 18), ul(6, 16);
        for (int i = 0; i < 46; ++i) {
            const QPointF a(ux(rng), uy(rng));
            p.setPen(QPen(QColor(70, 46, 28, 150), 0.8));
            p.drawLine(a, a + QPointF(0.6, ul(rng)));
        }
        std::uniform_real_distribution<qreal> ur(0.8, 1.8);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 10; ++i) {
            p.setBrush(QColor(176, 170, 130, 90));
            const qreal r = ur(rng);
            p.drawEllipse(QPointF(ux(rng), uy(rng)), r * 1.6, r);
        }
        p.restore();
    }

    // tiny flowers on the bark
    const QPointF flowers[]
        = {{109, 150}, {126, 132}, {112, 204}, {108, 118}, {128, 214}, {114, 226}, {96, 80}, {142, 82}};
    for (QPointF f : flowers) {
        for (int k = 0; k < 5; ++k) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(252, 236, 228));
            p.drawEllipse(polar(f, 1.7, k * 72), 1.2, 1.2);
        }
        p.setBrush(QColor(210, 120, 140));
        p.drawEllipse(f, 0.8, 0.8);
    }

    // the pods grow straight from the trunk and the thick branches
    const QColor ripeYellow(232, 176, 44);
    const QColor ripeOrange(222, 120, 36);
    const QColor ripeRed(176, 46, 38);
    const QColor unripe(160, 176, 66);
    drawCacaoPod(p, QPointF(105, 126), 116, 40, 19, ripeOrange);
    drawCacaoPod(p, QPointF(130, 114), 62, 38, 18, ripeRed);
    drawCacaoPod(p, QPointF(106, 170), 100, 42, 20, ripeYellow);
    drawCacaoPod(p, QPointF(130, 158), 78, 40, 19, ripeOrange);
    drawCacaoPod(p, QPointF(128, 200), 70, 34, 16, unripe);
    drawCacaoPod(p, QPointF(94, 80), 104, 30, 15, ripeRed);
    drawCacaoPod(p, QPointF(146, 80), 80, 30, 15, ripeYellow);

    // leaves in front
    for (QPointF t : tips) {
        if (t.y() > 60 && qAbs(t.x() - 120) < 30)
            continue; // keep the pods near the fork in view
        leafCluster(t, 4, seed++, true);
    }

    // fallen leaf and a pod on the ground
    drawCacaoLeaf(p, QPointF(30, h - 12), -10, 30, 11, QColor(150, 130, 60));
    drawCacaoPod(p, QPointF(186, h - 18), 10, 28, 14, ripeYellow);
}

// ---------------------------------------------------------------------------
// Shared pictures
// ---------------------------------------------------------------------------

// Corner picture of the test window: a small open book on white.  Only a
// narrow strip along its top and left edge shows in the window, so the
// edges are left light.
void drawTestWindowCorner(QPainter &p, const QSizeF &size)
{
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    const QColor line(176, 150, 120);
    const QPointF c(size.width() / 2, size.height() / 2 + 1);
    for (int side : {-1, 1}) {
        QPainterPath cover;
        cover.moveTo(c.x(), c.y() - 4);
        cover.cubicTo(
            c.x() + side * 5, c.y() - 8, c.x() + side * 10, c.y() - 8, c.x() + side * 14, c.y() - 6);
        cover.lineTo(c.x() + side * 14, c.y() + 8);
        cover.cubicTo(c.x() + side * 10, c.y() + 6, c.x() + side * 5, c.y() + 6, c.x(), c.y() + 9);
        cover.closeSubpath();
        fillAndStroke(p, cover, QColor(222, 186, 168), QColor(196, 150, 130), 0.7);
        QPainterPath page;
        page.moveTo(c.x(), c.y() - 5);
        page.cubicTo(
            c.x() + side * 4, c.y() - 9, c.x() + side * 9, c.y() - 9, c.x() + side * 12.5, c.y() - 8);
        page.lineTo(c.x() + side * 12.5, c.y() + 6);
        page.cubicTo(c.x() + side * 9, c.y() + 4.5, c.x() + side * 4, c.y() + 4.5, c.x(), c.y() + 7.5);
        page.closeSubpath();
        fillAndStroke(p, page, QColor(254, 250, 238), line, 0.7);
        p.setPen(QPen(QColor(200, 186, 164), 0.6));
        for (int i = 0; i < 4; ++i) {
            const qreal y = c.y() - 4 + i * 2.6;
            p.drawLine(QPointF(c.x() + side * 2.5, y), QPointF(c.x() + side * 10.5, y - 0.6));
        }
    }
}

// The programs' desktop icon: an open history book with an hourglass.
void drawProgramIcon(QPainter &p, const QSizeF &size)
{
    const qreal s = size.width() / 256.0;
    p.scale(s, s);
    const QColor outline(74, 30, 18);

    // shadow
    QRadialGradient shadow(QPointF(128, 228), 120);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(128, 228), 122, 18);

    // covers
    for (int side : {-1, 1}) {
        QPainterPath cover;
        cover.moveTo(128, 118);
        cover.cubicTo(128 + side * 40, 96, 128 + side * 86, 94, 128 + side * 122, 104);
        cover.lineTo(128 + side * 120, 214);
        cover.cubicTo(128 + side * 84, 206, 128 + side * 40, 210, 128, 232);
        cover.closeSubpath();
        QLinearGradient g(QPointF(128, 100), QPointF(128 + side * 120, 220));
        g.setColorAt(0.0, QColor(170, 44, 34));
        g.setColorAt(1.0, QColor(118, 24, 20));
        fillAndStroke(p, cover, g, outline, 5);
    }
    // page blocks
    for (int side : {-1, 1}) {
        for (int layer = 2; layer >= 0; --layer) {
            const qreal d = layer * 4.0;
            QPainterPath page;
            page.moveTo(128, 108 + d);
            page.cubicTo(128 + side * 36, 84 + d, 128 + side * 80, 80 + d, 128 + side * 112, 88 + d);
            page.lineTo(128 + side * 111, 198 + d);
            page.cubicTo(128 + side * 80, 190 + d, 128 + side * 38, 194 + d, 128, 216 + d);
            page.closeSubpath();
            QLinearGradient g(QPointF(128, 0), QPointF(128 + side * 112, 0));
            g.setColorAt(0.0, layer ? QColor(222, 206, 170) : QColor(236, 222, 188));
            g.setColorAt(0.25, layer ? QColor(236, 222, 190) : QColor(253, 246, 226));
            g.setColorAt(1.0, layer ? QColor(228, 212, 178) : QColor(248, 238, 212));
            fillAndStroke(p, page, g, outline, layer ? 2.5 : 3.5);
        }
    }
    // lines of text, following the curve of the pages; the right page
    // keeps room for the hourglass
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 7; ++i) {
            if (side > 0 && i < 5)
                continue;
            const qreal y = 106 + i * 13;
            const qreal inner = 128 + side * 16;
            const qreal outer = 128 + side * (i == 6 ? 62 : (side < 0 && i < 2 ? 78 : 98));
            QPainterPath text;
            text.moveTo(inner, y);
            text.cubicTo(128 + side * 40, y - 10, 128 + side * 70, y - 12, outer, y - 8);
            p.setPen(QPen(QColor(150, 120, 90), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(text);
        }
    }
    // a red initial at the start of the left page
    QPainterPath initial;
    initial.addRoundedRect(QRectF(28, 90, 20, 22), 3, 3);
    fillAndStroke(p, initial, QColor(184, 44, 32), outline, 2.5);
    p.setFont(serifFont(19, true));
    p.setPen(QColor(250, 214, 110));
    p.drawText(QRectF(28, 90, 20, 22), Qt::AlignCenter, QStringLiteral("И"));
    // a bookmark ribbon hanging from the spine
    QPainterPath ribbon;
    ribbon.moveTo(121, 218);
    ribbon.lineTo(135, 222);
    ribbon.lineTo(133, 250);
    ribbon.lineTo(126, 243);
    ribbon.lineTo(118, 248);
    ribbon.closeSubpath();
    fillAndStroke(p, ribbon, QColor(44, 84, 160), outline, 2.5);
    // spine
    p.setPen(QPen(outline, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(128, 110), QPointF(128, 224));

    // hourglass standing on the right page
    const qreal hx = 184, top = 22, bottom = 168;
    const QColor wood(120, 70, 30);
    QLinearGradient glassG(QPointF(hx - 26, 0), QPointF(hx + 26, 0));
    glassG.setColorAt(0.0, QColor(200, 226, 240, 230));
    glassG.setColorAt(0.5, QColor(238, 248, 252, 230));
    glassG.setColorAt(1.0, QColor(176, 206, 226, 230));
    QPainterPath glass;
    glass.moveTo(hx - 25, top + 14);
    glass.cubicTo(hx - 27, top + 50, hx - 5, top + 58, hx - 4, (top + bottom) / 2);
    glass.cubicTo(hx - 5, bottom - 58, hx - 27, bottom - 50, hx - 25, bottom - 14);
    glass.lineTo(hx + 25, bottom - 14);
    glass.cubicTo(hx + 27, bottom - 50, hx + 5, bottom - 58, hx + 4, (top + bottom) / 2);
    glass.cubicTo(hx + 5, top + 58, hx + 27, top + 50, hx + 25, top + 14);
    glass.closeSubpath();
    fillAndStroke(p, glass, glassG, outline, 4);
    // sand: a little left above, a heap below, a thin stream between
    p.save();
    p.setClipPath(glass);
    QLinearGradient sandG(QPointF(hx - 25, 0), QPointF(hx + 25, 0));
    sandG.setColorAt(0.0, QColor(236, 188, 80));
    sandG.setColorAt(1.0, QColor(200, 140, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(sandG);
    QPainterPath upper;
    upper.moveTo(hx - 30, top + 46);
    upper.quadTo(hx, top + 40, hx + 30, top + 46);
    upper.lineTo(hx + 30, (top + bottom) / 2);
    upper.lineTo(hx - 30, (top + bottom) / 2);
    upper.closeSubpath();
    p.drawPath(upper);
    QPainterPath heap;
    heap.moveTo(hx - 30, bottom - 14);
    heap.lineTo(hx - 30, bottom - 24);
    heap.quadTo(hx, bottom - 52, hx + 30, bottom - 24);
    heap.lineTo(hx + 30, bottom - 14);
    heap.closeSubpath();
    p.drawPath(heap);
    p.setBrush(QColor(220, 160, 60));
    p.drawRect(QRectF(hx - 1.5, (top + bottom) / 2, 3, 40));
    // shine on the glass
    p.setPen(QPen(QColor(255, 255, 255, 200), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(hx - 16, top + 20), QPointF(hx - 15, top + 36));
    p.drawLine(QPointF(hx - 16, bottom - 34), QPointF(hx - 15, bottom - 22));
    p.restore();
    // frame: plates and posts
    for (qreal y : {top, bottom - 14}) {
        QPainterPath plate;
        plate.addRoundedRect(QRectF(hx - 34, y, 68, 14), 4, 4);
        QLinearGradient g(QPointF(0, y), QPointF(0, y + 14));
        g.setColorAt(0, QColor(190, 120, 60));
        g.setColorAt(1, QColor(120, 66, 28));
        fillAndStroke(p, plate, g, outline, 4);
    }
    for (int side : {-1, 1}) {
        QPainterPath post;
        post.addRoundedRect(QRectF(hx + side * 29 - 3.5, top + 12, 7, bottom - top - 24), 3, 3);
        QLinearGradient g(QPointF(hx + side * 29 - 3.5, 0), QPointF(hx + side * 29 + 3.5, 0));
        g.setColorAt(0, QColor(180, 112, 54));
        g.setColorAt(1, wood);
        fillAndStroke(p, post, g, outline, 3);
    }
}

// ---------------------------------------------------------------------------
// The pictures and where they go
// ---------------------------------------------------------------------------

using DrawFunction = void (*)(QPainter &, const QSizeF &);

struct Picture {
    const char *path; // relative to the repository root; .jpg or .png
    int width;
    int height;
    DrawFunction draw;
};

constexpr Picture kPictures[] = {
    // Belarus-history test
    {"tests/tervalo_1/title.jpg", 209, 265, drawBatoryPortrait},
    {"tests/tervalo_1/results.jpg", 371, 227, drawUnionOfLublin},
    // World-history test 1
    {"tests/marivel_1/title.jpg", 250, 265, drawAstrolabe},
    {"tests/marivel_1/results.jpg", 237, 261, drawCacaoTree},
    // shared by all programs
    {"test_program/pictures/test_window.jpg", 38, 32, drawTestWindowCorner},
    {"programs/icon.png", 256, 256, drawProgramIcon},
};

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

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr,
            "usage: draw_pictures <repository root>\n"
            "Draws the programs' pictures into the repository tree.\n");
        return 2;
    }
    const QDir root(args.at(1));
    if (!root.exists()) {
        std::fprintf(stderr, "draw_pictures: no such folder: %s\n", qPrintable(args.at(1)));
        return 2;
    }
    checkFonts();

    bool ok = true;
    for (const Picture &picture : std::span(kPictures))
        ok = writePicture(root, picture) && ok;
    return ok ? 0 : 1;
}
