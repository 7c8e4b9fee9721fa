// marivel_5 - the pictures of world-history test 5, two paintings of the
// 17th century in gilt frames on a gallery wall: Rembrandt's "Night Watch"
// on the title page and Rubens' little head of his daughter Clara Serena on
// the results page.

#include "drawing_kit.h"
#include "pictures.h"

#include <QtMath>

#include <random>

namespace {

using namespace drawing;

// ---------------------------------------------------------------------------
// The gallery: wall, gilt frame and name plate
// ---------------------------------------------------------------------------

// A wall hung with dark green cloth, lit from above.
void paintGalleryWall(QPainter &p, const QRectF &area, unsigned seed)
{
    QLinearGradient wall(area.topLeft(), area.bottomLeft());
    wall.setColorAt(0.0, QColor(70, 84, 66));
    wall.setColorAt(1.0, QColor(38, 48, 38));
    p.fillRect(area, wall);
    // the faint weave of the cloth
    std::mt19937 rng(seed);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    for (int y = int(area.top()); y < int(area.bottom()); y += 2) {
        p.setPen(QPen(QColor(255, 255, 255, 6 + int(unit(rng) * 6)), 1));
        p.drawLine(QPointF(area.left(), y + 0.5), QPointF(area.right(), y + 0.5));
    }
    QRadialGradient light(QPointF(area.center().x(), area.top()), area.width() * 0.7);
    light.setColorAt(0.0, QColor(255, 240, 200, 50));
    light.setColorAt(1.0, QColor(255, 240, 200, 0));
    p.fillRect(area, light);
}

// A carved gilt frame `width` wide around `opening`, casting its shadow on the
// wall; the picture itself is painted into `opening` afterwards.
void drawGiltFrame(QPainter &p, const QRectF &opening, qreal width)
{
    const QRectF outer = opening.adjusted(-width, -width, width, width);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(outer.translated(3, 4));
    p.restore();

    // four mitred sides, each lit by its own angle to the light
    const QPointF o[4] = {outer.topLeft(), outer.topRight(), outer.bottomRight(), outer.bottomLeft()};
    const QPointF i[4] = {opening.topLeft(), opening.topRight(), opening.bottomRight(), opening.bottomLeft()};
    const qreal tone[4] = {1.12, 0.92, 0.72, 1.0};
    for (int k = 0; k < 4; ++k) {
        QPainterPath side;
        side.moveTo(o[k]);
        side.lineTo(o[(k + 1) % 4]);
        side.lineTo(i[(k + 1) % 4]);
        side.lineTo(i[k]);
        side.closeSubpath();
        const QPointF mid = (o[k] + o[(k + 1) % 4]) / 2;
        const QPointF inward = (i[k] + i[(k + 1) % 4]) / 2;
        QLinearGradient g(mid, inward);
        auto shade = [&](QColor c) {
            return QColor::fromRgbF(qMin(1.0, c.redF() * tone[k]), qMin(1.0, c.greenF() * tone[k]),
                qMin(1.0, c.blueF() * tone[k]));
        };
        g.setColorAt(0.0, shade(QColor(150, 104, 36)));
        g.setColorAt(0.3, shade(QColor(236, 196, 100)));
        g.setColorAt(0.55, shade(QColor(190, 138, 50)));
        g.setColorAt(0.8, shade(QColor(246, 216, 130)));
        g.setColorAt(1.0, shade(QColor(120, 80, 26)));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(side);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 58, 18), 1.0));
    p.drawRect(outer.adjusted(0.5, 0.5, -0.5, -0.5));
    p.drawRect(opening.adjusted(-0.5, -0.5, 0.5, 0.5));
    // a row of beads along the middle of the moulding
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 238, 170, 150));
    const QRectF bead = opening.adjusted(-width * 0.45, -width * 0.45, width * 0.45, width * 0.45);
    const qreal step = 5;
    for (qreal x = bead.left() + 3; x < bead.right() - 2; x += step) {
        p.drawEllipse(QPointF(x, bead.top()), 1.1, 1.1);
        p.drawEllipse(QPointF(x, bead.bottom()), 1.1, 1.1);
    }
    for (qreal y = bead.top() + 3; y < bead.bottom() - 2; y += step) {
        p.drawEllipse(QPointF(bead.left(), y), 1.1, 1.1);
        p.drawEllipse(QPointF(bead.right(), y), 1.1, 1.1);
    }
}

// A small brass plate on the wall with one or two lines of engraved text.
void drawNamePlate(QPainter &p, const QRectF &plate, const QString &first, const QString &second, int pixels)
{
    QPainterPath shape;
    shape.addRoundedRect(plate, 2.5, 2.5);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(shape.translated(1.5, 2));
    p.restore();
    fillAndStroke(p, shape, goldGradient(plate.topLeft(), plate.bottomRight()), QColor(90, 58, 18), 0.9);
    const QColor ink(60, 34, 10);
    if (second.isEmpty()) {
        drawCaption(p, plate, first, serifFont(pixels, true, true), ink);
        return;
    }
    const qreal half = plate.height() / 2;
    drawCaption(p, QRectF(plate.left(), plate.top() + 1, plate.width(), half), first,
        serifFont(pixels, true, true), ink);
    drawCaption(p, QRectF(plate.left(), plate.top() + half - 1, plate.width(), half), second,
        serifFont(pixels - 1, false, true), ink);
}

// ---------------------------------------------------------------------------
// "The Night Watch" (title picture)
// ---------------------------------------------------------------------------

// One militiaman of the company as Rembrandt lit him.
struct Guard {
    QPointF feet; // between his feet on the floor
    qreal height;
    QColor coat; // the coat where the light falls on it
    QColor hat = QColor(20, 16, 12);
    QColor sash = QColor(0, 0, 0, 0); // transparent: none
    bool collar = false; // a broad white collar
    bool plume = false; // a white feather on the hat
    bool helmet = false; // a steel morion instead of a hat
    QColor boots = QColor(34, 24, 16);
    qreal hatTilt = -6; // degrees
    qreal light = 1.0; // how much of the light reaches him
};

QColor dimmed(const QColor &c, qreal light)
{
    return mix(QColor(18, 12, 8, c.alpha()), c, light);
}

// A head with long hair, a moustache and a pointed beard, lit from the left.
void drawGuardHead(QPainter &p, QPointF head, qreal r, qreal light, bool bareHead)
{
    p.setPen(Qt::NoPen);
    // hair falling to the shoulders
    p.setBrush(dimmed(QColor(66, 44, 28), light));
    QPainterPath hair;
    hair.moveTo(head + QPointF(-r * 0.95, -r * 0.4));
    hair.quadTo(head + QPointF(-r * 1.15, r * 0.8), head + QPointF(-r * 0.8, r * 1.35));
    hair.lineTo(head + QPointF(r * 0.8, r * 1.35));
    hair.quadTo(head + QPointF(r * 1.15, r * 0.8), head + QPointF(r * 0.95, -r * 0.4));
    hair.closeSubpath();
    p.drawPath(hair);
    QRadialGradient face(head + QPointF(-r * 0.35, -r * 0.25), r * 1.4);
    face.setColorAt(0.0, dimmed(QColor(242, 200, 156), light));
    face.setColorAt(0.6, dimmed(QColor(208, 150, 108), light));
    face.setColorAt(1.0, dimmed(QColor(120, 74, 48), light));
    p.setBrush(face);
    p.drawEllipse(head, r * 0.78, r);
    if (bareHead) {
        p.setBrush(dimmed(QColor(66, 44, 28), light));
        p.drawChord(QRectF(head.x() - r * 0.85, head.y() - r * 1.08, r * 1.7, r * 1.2), 0, 180 * 16);
    }
    // brows and eyes in the shadow of the hat
    const QColor dark = dimmed(QColor(70, 40, 26), light);
    p.setBrush(dark);
    for (int s : {-1, 1})
        p.drawEllipse(head + QPointF(s * r * 0.3, -r * 0.08), r * 0.13, r * 0.07);
    // the nose's shadow, the moustache and the little pointed beard
    p.setBrush(QColor(90, 50, 30, int(110 * light)));
    p.drawEllipse(head + QPointF(r * 0.1, r * 0.2), r * 0.09, r * 0.2);
    p.setBrush(dimmed(QColor(96, 60, 36), light));
    QPainterPath moustache;
    moustache.moveTo(head + QPointF(-r * 0.36, r * 0.5));
    moustache.quadTo(head + QPointF(0, r * 0.32), head + QPointF(r * 0.36, r * 0.5));
    moustache.quadTo(head + QPointF(0, r * 0.44), head + QPointF(-r * 0.36, r * 0.5));
    p.drawPath(moustache);
    QPainterPath beard;
    beard.moveTo(head + QPointF(-r * 0.14, r * 0.74));
    beard.quadTo(head + QPointF(0, r * 0.68), head + QPointF(r * 0.14, r * 0.74));
    beard.lineTo(head + QPointF(0, r * 1.12));
    beard.closeSubpath();
    p.drawPath(beard);
}

// A broad-brimmed hat over a head at `head`, tipped by `tilt` degrees.
void drawHat(QPainter &p, QPointF head, qreal r, const QColor &colour, qreal tilt, bool plume, qreal light)
{
    p.save();
    p.translate(head + QPointF(0, -r * 0.7));
    p.rotate(tilt);
    p.setPen(Qt::NoPen);
    QPainterPath crown;
    crown.moveTo(-r * 0.82, 0);
    crown.lineTo(-r * 0.7, -r * 1.05);
    crown.quadTo(0, -r * 1.3, r * 0.7, -r * 1.05);
    crown.lineTo(r * 0.82, 0);
    crown.closeSubpath();
    p.setBrush(colour);
    p.drawPath(crown);
    QPainterPath brim;
    brim.moveTo(-r * 1.9, r * 0.1);
    brim.quadTo(-r * 1.2, -r * 0.5, 0, -r * 0.35);
    brim.quadTo(r * 1.2, -r * 0.5, r * 1.9, r * 0.05);
    brim.quadTo(0, r * 0.45, -r * 1.9, r * 0.1);
    p.drawPath(brim);
    p.setBrush(QColor(255, 255, 255, int(26 * light)));
    p.drawEllipse(QPointF(-r * 0.9, -r * 0.12), r * 0.8, r * 0.14);
    if (plume) {
        p.setBrush(dimmed(QColor(248, 244, 230), light));
        p.drawPath(featherShape(QPointF(r * 0.4, -r * 0.9), QPointF(r * 2.4, -r * 1.7), r * 0.9));
        p.drawPath(featherShape(QPointF(r * 0.3, -r * 0.8), QPointF(r * 2.1, -r * 0.6), r * 0.7));
    }
    p.restore();
}

// A steel morion over a head at `head`.
void drawMorion(QPainter &p, QPointF head, qreal r, qreal light)
{
    QPainterPath morion;
    morion.moveTo(head + QPointF(-r * 1.5, -r * 0.45));
    morion.quadTo(head + QPointF(0, -r * 0.15), head + QPointF(r * 1.5, -r * 0.45));
    morion.quadTo(head + QPointF(r * 0.9, -r * 0.7), head + QPointF(r * 0.75, -r * 1.1));
    morion.quadTo(head + QPointF(0, -r * 2.1), head + QPointF(-r * 0.75, -r * 1.1));
    morion.quadTo(head + QPointF(-r * 0.9, -r * 0.7), head + QPointF(-r * 1.5, -r * 0.45));
    QLinearGradient steel(head + QPointF(-r, -r * 1.5), head + QPointF(r, 0));
    steel.setColorAt(0.0, dimmed(QColor(214, 212, 204), light));
    steel.setColorAt(1.0, dimmed(QColor(64, 64, 62), light));
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawPath(morion);
}

void drawGuard(QPainter &p, const Guard &g)
{
    const qreal H = g.height;
    const qreal cx = g.feet.x(), fy = g.feet.y();
    const qreal r = H * 0.07; // head radius
    const QPointF head(cx, fy - H + r * 1.25);
    const QColor coatLit = dimmed(g.coat, g.light);
    const QColor coatDark = dimmed(g.coat.darker(260), g.light);
    p.setPen(Qt::NoPen);

    // legs in a marching stride, in breeches and boots
    const QColor breeches = dimmed(g.coat.darker(140), g.light);
    const QColor boots = dimmed(g.boots, g.light);
    for (int s : {-1, 1}) {
        const QPointF hip(cx + s * H * 0.05, fy - H * 0.34);
        const QPointF foot(cx + s * H * 0.08 + (s > 0 ? H * 0.03 : 0), fy - H * 0.02);
        const QPointF knee = lerp(hip, foot, 0.45);
        p.setPen(QPen(breeches, H * 0.075, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hip, knee);
        p.setPen(QPen(boots, H * 0.062, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(knee, foot);
        p.setPen(Qt::NoPen);
        p.setBrush(boots);
        p.drawEllipse(foot + QPointF(s * H * 0.02, H * 0.005), H * 0.055, H * 0.022);
    }
    // the coat, flaring below the waist
    QPainterPath coat;
    coat.moveTo(cx - H * 0.07, fy - H * 0.82);
    coat.cubicTo(cx - H * 0.19, fy - H * 0.81, cx - H * 0.21, fy - H * 0.72, cx - H * 0.19, fy - H * 0.58);
    coat.lineTo(cx - H * 0.16, fy - H * 0.5);
    coat.lineTo(cx - H * 0.2, fy - H * 0.32);
    coat.quadTo(cx, fy - H * 0.28, cx + H * 0.2, fy - H * 0.32);
    coat.lineTo(cx + H * 0.16, fy - H * 0.5);
    coat.lineTo(cx + H * 0.19, fy - H * 0.58);
    coat.cubicTo(cx + H * 0.21, fy - H * 0.72, cx + H * 0.19, fy - H * 0.81, cx + H * 0.07, fy - H * 0.82);
    coat.closeSubpath();
    QLinearGradient cg(QPointF(cx - H * 0.2, 0), QPointF(cx + H * 0.2, 0));
    cg.setColorAt(0.0, coatLit);
    cg.setColorAt(0.5, mix(coatLit, coatDark, 0.3));
    cg.setColorAt(1.0, coatDark);
    p.setBrush(cg);
    p.drawPath(coat);
    // folds of the skirt
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
    for (qreal x : {-0.1, 0.0, 0.1})
        p.drawLine(QPointF(cx + H * x, fy - H * 0.48), QPointF(cx + H * x * 1.3, fy - H * 0.31));
    p.setPen(Qt::NoPen);
    // sleeves hanging at the sides, a hand at the end of each
    for (int s : {-1, 1}) {
        QPainterPath sleeve;
        sleeve.moveTo(cx + s * H * 0.15, fy - H * 0.8);
        sleeve.quadTo(cx + s * H * 0.25, fy - H * 0.7, cx + s * H * 0.24, fy - H * 0.52);
        sleeve.lineTo(cx + s * H * 0.17, fy - H * 0.52);
        sleeve.quadTo(cx + s * H * 0.17, fy - H * 0.66, cx + s * H * 0.11, fy - H * 0.76);
        sleeve.closeSubpath();
        p.setBrush(s < 0 ? mix(coatLit, coatDark, 0.15) : coatDark);
        p.drawPath(sleeve);
        p.setBrush(dimmed(QColor(220, 170, 128), g.light * (s < 0 ? 1.0 : 0.7)));
        p.drawEllipse(QPointF(cx + s * H * 0.205, fy - H * 0.5), H * 0.032, H * 0.028);
    }
    // buttons down the front
    p.setBrush(dimmed(QColor(224, 196, 130), g.light * 0.9));
    for (int k = 0; k < 5; ++k)
        p.drawEllipse(QPointF(cx + H * 0.01, fy - H * (0.76 - k * 0.05)), H * 0.008, H * 0.008);
    // the sash from the right shoulder to the left hip, knotted there
    if (g.sash.alpha() > 0) {
        QPainterPath sash;
        sash.moveTo(cx + H * 0.11, fy - H * 0.81);
        sash.lineTo(cx + H * 0.17, fy - H * 0.76);
        sash.lineTo(cx - H * 0.14, fy - H * 0.49);
        sash.lineTo(cx - H * 0.18, fy - H * 0.55);
        sash.closeSubpath();
        p.setBrush(dimmed(g.sash, g.light));
        p.drawPath(sash);
        p.drawEllipse(QPointF(cx - H * 0.155, fy - H * 0.515), H * 0.032, H * 0.026);
        QPainterPath ends;
        ends.moveTo(cx - H * 0.17, fy - H * 0.51);
        ends.lineTo(cx - H * 0.22, fy - H * 0.37);
        ends.lineTo(cx - H * 0.16, fy - H * 0.38);
        ends.lineTo(cx - H * 0.14, fy - H * 0.5);
        ends.closeSubpath();
        p.drawPath(ends);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawPath(sash.translated(1, 1.5).subtracted(sash));
    }
    if (g.collar) {
        QPainterPath collar;
        collar.moveTo(cx - H * 0.14, fy - H * 0.815);
        collar.quadTo(cx, fy - H * 0.86, cx + H * 0.14, fy - H * 0.815);
        collar.quadTo(cx + H * 0.11, fy - H * 0.74, cx, fy - H * 0.735);
        collar.quadTo(cx - H * 0.11, fy - H * 0.74, cx - H * 0.14, fy - H * 0.815);
        p.setBrush(dimmed(QColor(246, 242, 230), g.light));
        p.drawPath(collar);
        p.setPen(QPen(dimmed(QColor(170, 160, 140), g.light), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(collar);
        p.setPen(Qt::NoPen);
    }
    drawGuardHead(p, head, r, g.light, false);
    if (g.helmet)
        drawMorion(p, head, r, g.light);
    else
        drawHat(p, head, r, dimmed(g.hat, qMax(g.light, 0.6)), g.hatTilt, g.plume, g.light);
}

// A guard of the back rows, of whom only the head and shoulders show.
void drawHeadInCrowd(
    QPainter &p, QPointF head, qreal r, const QColor &coat, int headgear, qreal hatTilt, qreal light)
{
    QPainterPath shoulders;
    shoulders.moveTo(head + QPointF(-r * 0.6, r * 0.9));
    shoulders.quadTo(head + QPointF(-r * 2.2, r * 1.2), head + QPointF(-r * 2.4, r * 3.5));
    shoulders.lineTo(head + QPointF(r * 2.4, r * 3.5));
    shoulders.quadTo(head + QPointF(r * 2.2, r * 1.2), head + QPointF(r * 0.6, r * 0.9));
    shoulders.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(dimmed(coat, light));
    p.drawPath(shoulders);
    drawGuardHead(p, head, r, light, headgear == 2);
    if (headgear == 0)
        drawHat(p, head, r, dimmed(QColor(20, 16, 12), qMax(light, 0.6)), hatTilt, false, light);
    else if (headgear == 1)
        drawMorion(p, head, r, light);
}

// A pike or a halberd held upright, from `foot` to `top`.
void drawPike(QPainter &p, QPointF foot, QPointF top, qreal light, bool halberd = false)
{
    p.setPen(QPen(dimmed(QColor(120, 86, 52), light), 1.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(foot, top);
    const QPointF d = (top - foot) / QLineF(foot, top).length();
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(top + d * 7);
    head.lineTo(top + n * 1.6);
    head.lineTo(top - n * 1.6);
    head.closeSubpath();
    if (halberd) {
        head.moveTo(top - d * 2 + n * 0.5);
        head.lineTo(top - d * 2 + n * 6);
        head.lineTo(top - d * 7 + n * 5);
        head.lineTo(top - d * 6 + n * 0.5);
        head.closeSubpath();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(dimmed(QColor(210, 210, 200), light));
    p.drawPath(head);
}

void drawNightWatch(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    paintGalleryWall(p, all, 5);
    const QRectF canvas(24, 16, size.width() - 48, 160);
    drawGiltFrame(p, canvas, 10);

    p.save();
    p.setClipRect(canvas);
    // the dark gateway and the wall of the guild house behind the company
    QLinearGradient ground(canvas.topLeft(), canvas.bottomLeft());
    ground.setColorAt(0.0, QColor(36, 26, 16));
    ground.setColorAt(0.7, QColor(56, 40, 22));
    ground.setColorAt(1.0, QColor(40, 28, 16));
    p.fillRect(canvas, ground);
    QPainterPath arch;
    const qreal ax = canvas.left() + canvas.width() * 0.56;
    arch.moveTo(ax - 46, canvas.bottom() - 50);
    arch.lineTo(ax - 46, canvas.top() + 44);
    arch.quadTo(ax - 46, canvas.top() + 10, ax, canvas.top() + 10);
    arch.quadTo(ax + 46, canvas.top() + 10, ax + 46, canvas.top() + 44);
    arch.lineTo(ax + 46, canvas.bottom() - 50);
    arch.closeSubpath();
    p.setPen(QPen(QColor(66, 50, 30), 3));
    p.setBrush(QColor(24, 18, 12));
    p.drawPath(arch);
    // a column on the right and the floor
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(62, 46, 28));
    p.drawRect(QRectF(canvas.right() - 38, canvas.top(), 16, canvas.height()));
    QLinearGradient floor(QPointF(0, canvas.bottom() - 26), QPointF(0, canvas.bottom()));
    floor.setColorAt(0.0, QColor(70, 52, 30));
    floor.setColorAt(1.0, QColor(46, 32, 18));
    p.setBrush(floor);
    p.drawRect(QRectF(canvas.left(), canvas.bottom() - 26, canvas.width(), 26));

    // pikes and halberds raised above the company
    const qreal base = canvas.bottom() - 30;
    const struct {
        qreal x, dx, top;
        qreal light;
    } pikes[] = {{52, -26, 22, 0.55}, {78, 14, 20, 0.5}, {112, 36, 18, 0.6}, {148, -30, 24, 0.55},
        {200, 44, 16, 0.6}, {232, 20, 26, 0.5}, {262, -16, 20, 0.45}};
    for (const auto &k : pikes)
        drawPike(p, QPointF(canvas.left() + k.x, base),
            QPointF(canvas.left() + k.x + k.dx, canvas.top() + k.top), k.light);

    // the ensign's banner, raised in the middle of the company
    const QPointF staffTop(canvas.left() + 168, canvas.top() + 20);
    p.setPen(QPen(QColor(110, 80, 46), 1.4));
    p.drawLine(QPointF(canvas.left() + 160, base - 40), staffTop);
    QPainterPath banner;
    banner.moveTo(staffTop + QPointF(0, 2));
    banner.cubicTo(staffTop + QPointF(14, -4), staffTop + QPointF(28, 10), staffTop + QPointF(44, 4));
    banner.lineTo(staffTop + QPointF(42, 30));
    banner.cubicTo(staffTop + QPointF(28, 36), staffTop + QPointF(14, 24), staffTop + QPointF(-2, 32));
    banner.closeSubpath();
    QLinearGradient bannerFill(staffTop, staffTop + QPointF(44, 30));
    bannerFill.setColorAt(0.0, QColor(60, 76, 110));
    bannerFill.setColorAt(0.5, QColor(150, 130, 70));
    bannerFill.setColorAt(1.0, QColor(40, 50, 70));
    p.setPen(QPen(QColor(20, 16, 12), 0.6));
    p.setBrush(bannerFill);
    p.drawPath(banner);

    // the company crowding behind, in the half-dark
    const QColor brown(92, 66, 40);
    const QColor olive(86, 80, 48);
    const QColor black(40, 34, 30);
    const struct {
        qreal x, y, r;
        QColor coat;
        int headgear; // 0 hat, 1 morion, 2 bare head
        qreal light;
    } crowd[] = {{30, 62, 6.5, brown, 0, 0.35}, {62, 52, 6, olive, 1, 0.45}, {84, 66, 6.5, black, 2, 0.4},
        {118, 48, 6, brown, 0, 0.5}, {196, 44, 6, olive, 1, 0.55}, {214, 62, 6.5, brown, 2, 0.5},
        {236, 50, 6, black, 0, 0.45}, {258, 64, 6.5, olive, 0, 0.4}, {246, 78, 7, brown, 2, 0.42}};
    for (const auto &c : crowd)
        drawHeadInCrowd(p, QPointF(canvas.left() + c.x, canvas.top() + c.y), c.r, c.coat, c.headgear,
            c.x < 150 ? -8 : 8, c.light);
    {
        Guard g;
        g.feet = QPointF(canvas.left() + 226, canvas.bottom() - 12);
        g.height = 96;
        g.coat = QColor(70, 64, 44);
        g.helmet = true;
        g.light = 0.5;
        drawGuard(p, g);
    }

    // the musketeer in red loading his musket on the left
    {
        Guard g;
        g.feet = QPointF(canvas.left() + 48, canvas.bottom() - 10);
        g.height = 92;
        g.coat = QColor(176, 44, 30);
        g.light = 0.85;
        drawGuard(p, g);
        p.setPen(QPen(QColor(70, 46, 26), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(canvas.left() + 30, canvas.bottom() - 60),
            QPointF(canvas.left() + 74, canvas.bottom() - 100));
    }
    // the girl in a golden dress, lit as brightly as the officers
    {
        const QPointF c(canvas.left() + 98, canvas.bottom() - 28);
        QRadialGradient glow(c + QPointF(-3, -28), 34);
        glow.setColorAt(0.0, QColor(255, 244, 186));
        glow.setColorAt(0.55, QColor(230, 188, 92));
        glow.setColorAt(1.0, QColor(130, 92, 36));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        QPainterPath skirt;
        skirt.moveTo(c + QPointF(-6, -26));
        skirt.lineTo(c + QPointF(6, -26));
        skirt.quadTo(c + QPointF(13, -12), c + QPointF(15, 0));
        skirt.quadTo(c + QPointF(0, 4), c + QPointF(-15, 0));
        skirt.quadTo(c + QPointF(-13, -12), c + QPointF(-6, -26));
        p.drawPath(skirt);
        QPainterPath bodice;
        bodice.moveTo(c + QPointF(-6, -26));
        bodice.lineTo(c + QPointF(-8, -38));
        bodice.quadTo(c + QPointF(0, -42), c + QPointF(8, -38));
        bodice.lineTo(c + QPointF(6, -26));
        bodice.closeSubpath();
        p.drawPath(bodice);
        p.setBrush(QColor(248, 214, 176));
        p.drawEllipse(c + QPointF(0, -46), 4.5, 5.5);
        p.setBrush(QColor(214, 170, 90));
        p.drawChord(QRectF(c.x() - 5.2, c.y() - 52.5, 10.4, 9), 0, 180 * 16);
        p.drawEllipse(c + QPointF(-4.5, -44), 1.8, 4);
        p.drawEllipse(c + QPointF(4.5, -44), 1.8, 4);
        // the white fowl hanging at her belt
        p.setBrush(QColor(246, 240, 220));
        p.drawEllipse(c + QPointF(8, -20), 3, 6);
        p.setBrush(QColor(200, 60, 40));
        p.drawEllipse(c + QPointF(8, -27), 1.4, 1.4);
    }
    // the drummer at the right edge
    {
        Guard g;
        g.feet = QPointF(canvas.right() - 24, canvas.bottom() - 14);
        g.height = 84;
        g.coat = QColor(110, 86, 56);
        g.hatTilt = 6;
        g.light = 0.55;
        drawGuard(p, g);
        const QRectF drum(canvas.right() - 52, canvas.bottom() - 58, 22, 26);
        QLinearGradient shell(drum.topLeft(), drum.topRight());
        shell.setColorAt(0.0, QColor(170, 130, 70));
        shell.setColorAt(1.0, QColor(70, 46, 24));
        p.setPen(QPen(QColor(30, 20, 10), 0.7));
        p.setBrush(shell);
        p.drawRect(drum);
        p.setBrush(QColor(220, 204, 170));
        p.drawEllipse(QRectF(drum.left(), drum.top() - 4, drum.width(), 8));
        p.setPen(QPen(QColor(230, 210, 160), 0.7));
        for (int k = 0; k < 4; ++k)
            p.drawLine(QPointF(drum.left() + k * 7, drum.top() + 2),
                QPointF(drum.left() + k * 7 + 7, drum.bottom()));
    }

    // the captain in black with a red sash and the lieutenant in pale gold
    Guard lieutenant;
    lieutenant.feet = QPointF(canvas.left() + 170, canvas.bottom() - 4);
    lieutenant.height = 118;
    lieutenant.coat = QColor(252, 216, 112);
    lieutenant.boots = QColor(196, 160, 100);
    lieutenant.hat = QColor(60, 50, 36);
    lieutenant.sash = QColor(250, 244, 220);
    lieutenant.plume = true;
    lieutenant.hatTilt = 6;
    lieutenant.light = 1.0;
    drawPike(
        p, lieutenant.feet + QPointF(22, -10), QPointF(canvas.left() + 222, canvas.top() + 34), 1.0, true);
    drawGuard(p, lieutenant);
    Guard captain;
    captain.feet = QPointF(canvas.left() + 136, canvas.bottom() - 2);
    captain.height = 122;
    captain.coat = QColor(46, 40, 36);
    captain.sash = QColor(200, 36, 28);
    captain.collar = true;
    captain.light = 1.0;
    drawGuard(p, captain);
    // the captain's hand stretched out as he gives the order to march
    p.setPen(QPen(QColor(30, 26, 24), 7, Qt::SolidLine, Qt::RoundCap));
    const QPointF shoulder = captain.feet + QPointF(12, -captain.height * 0.76);
    const QPointF wrist = captain.feet + QPointF(32, -captain.height * 0.62);
    p.drawLine(shoulder, wrist);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 242, 230));
    p.drawEllipse(wrist, 3.5, 3);
    p.setBrush(QColor(236, 190, 146));
    p.drawEllipse(wrist + QPointF(4, 1), 4, 3);

    // the light falls from the upper left on the two officers; the edges sink into darkness
    QRadialGradient dusk(QPointF(canvas.left() + 140, canvas.top() + 90), canvas.width() * 0.62);
    dusk.setColorAt(0.0, QColor(255, 220, 140, 30));
    dusk.setColorAt(0.5, QColor(0, 0, 0, 0));
    dusk.setColorAt(1.0, QColor(0, 0, 0, 170));
    p.fillRect(canvas, dusk);
    // the yellowed varnish of an old master's painting
    p.fillRect(canvas, QColor(120, 80, 10, 28));
    p.restore();

    drawNamePlate(p, QRectF(size.width() / 2 - 80, 199, 160, 20), QStringLiteral("Рембрандт. «Ночной дозор»"),
        QString(), 12);
}

// ---------------------------------------------------------------------------
// Rubens, the little head of Clara Serena (results picture)
// ---------------------------------------------------------------------------

// One eye of the child: white, a large dark iris looking at the viewer, a
// glint, the upper lid and its crease; `width` from corner to corner.
void drawChildEye(QPainter &p, QPointF c, qreal width, int side)
{
    const qreal eh = width * 0.5;
    const QPointF inner(c.x() - side * width / 2, c.y() + eh * 0.1);
    const QPointF outer(c.x() + side * width / 2, c.y() + eh * 0.02);
    QPainterPath almond;
    almond.moveTo(inner);
    almond.cubicTo(QPointF(c.x() - side * width * 0.25, c.y() - eh * 0.78),
        QPointF(c.x() + side * width * 0.22, c.y() - eh * 0.8), outer);
    almond.cubicTo(QPointF(c.x() + side * width * 0.2, c.y() + eh * 0.62),
        QPointF(c.x() - side * width * 0.25, c.y() + eh * 0.62), inner);
    almond.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 232, 222));
    p.drawPath(almond);
    p.save();
    p.setClipPath(almond, Qt::IntersectClip);
    const QPointF irisC(c.x() - width * 0.06, c.y() + eh * 0.02);
    const qreal ir = eh * 0.66;
    QRadialGradient iris(irisC, ir);
    iris.setColorAt(0.0, QColor(120, 82, 48));
    iris.setColorAt(0.7, QColor(78, 50, 28));
    iris.setColorAt(1.0, QColor(36, 22, 12));
    p.setBrush(iris);
    p.drawEllipse(irisC, ir, ir);
    p.setBrush(QColor(18, 10, 6));
    p.drawEllipse(irisC, ir * 0.45, ir * 0.45);
    p.setBrush(QColor(120, 70, 50, 70));
    p.drawRect(QRectF(c.x() - width, c.y() - eh, 2 * width, eh * 0.42));
    p.restore();
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(irisC + QPointF(-ir * 0.32, -ir * 0.34), ir * 0.22, ir * 0.22);
    QPainterPath lid;
    lid.moveTo(inner);
    lid.cubicTo(QPointF(c.x() - side * width * 0.25, c.y() - eh * 0.78),
        QPointF(c.x() + side * width * 0.22, c.y() - eh * 0.8), outer);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 40, 26), width * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lid);
    QPainterPath crease;
    crease.moveTo(c.x() - side * width * 0.4, c.y() - eh * 0.62);
    crease.quadTo(c.x(), c.y() - eh * 1.3, c.x() + side * width * 0.5, c.y() - eh * 0.5);
    p.setPen(QPen(QColor(190, 128, 100, 160), 0.7));
    p.drawPath(crease);
}

void drawClaraSerena(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    paintGalleryWall(p, all, 9);
    const QRectF canvas(17, 15, size.width() - 34, 160);
    drawGiltFrame(p, canvas, 9);
    p.save();
    p.setClipRect(canvas);
    // a warm dark ground, lighter behind the head, with loose brushwork
    QRadialGradient ground(canvas.center() + QPointF(-14, -24), canvas.height() * 0.75);
    ground.setColorAt(0.0, QColor(112, 96, 66));
    ground.setColorAt(1.0, QColor(34, 30, 22));
    p.fillRect(canvas, ground);
    // soft patches of the loosely brushed ground
    std::mt19937 rng(31);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(
            canvas.left() + unit(rng) * canvas.width(), canvas.top() + unit(rng) * canvas.height());
        const qreal r = 8 + unit(rng) * 16;
        const QColor tone = unit(rng) < 0.5 ? QColor(150, 130, 90, 34) : QColor(20, 16, 10, 40);
        paintGlow(p, at, r, tone);
    }

    const qreal cx = canvas.center().x() + 1;
    const qreal cy = canvas.top() + 84; // the middle of the face
    const qreal w = 34, h = 38;
    const qreal fx = cx - 4; // the middle of the features: the head is turned a little to her right
    const QColor skin(248, 218, 196);
    const QColor shade(200, 142, 114);

    // the dark dress and a glimpse of the white shift at the neck
    QPainterPath dress;
    dress.moveTo(cx - 16, cy + 46);
    dress.cubicTo(cx - 40, cy + 48, cx - 56, cy + 58, cx - 62, cy + 100);
    dress.lineTo(cx + 66, cy + 100);
    dress.cubicTo(cx + 60, cy + 58, cx + 42, cy + 48, cx + 18, cy + 46);
    dress.closeSubpath();
    QLinearGradient cloth(QPointF(cx - 50, cy + 44), QPointF(cx + 50, cy + 100));
    cloth.setColorAt(0.0, QColor(70, 64, 58));
    cloth.setColorAt(1.0, QColor(20, 18, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    p.drawPath(dress);
    QPainterPath neck;
    neck.moveTo(cx - 11, cy + 24);
    neck.lineTo(cx + 11, cy + 24);
    neck.quadTo(cx + 12, cy + 42, cx + 17, cy + 50);
    neck.lineTo(cx - 15, cy + 50);
    neck.quadTo(cx - 11, cy + 42, cx - 11, cy + 24);
    neck.closeSubpath();
    QLinearGradient neckTone(QPointF(cx - 12, 0), QPointF(cx + 14, 0));
    neckTone.setColorAt(0.0, mix(skin, shade, 0.35));
    neckTone.setColorAt(1.0, mix(skin, shade, 0.9));
    p.setBrush(neckTone);
    p.drawPath(neck);
    QPainterPath shift;
    shift.moveTo(cx - 22, cy + 48);
    shift.quadTo(cx, cy + 54, cx + 24, cy + 48);
    shift.lineTo(cx + 23, cy + 52);
    shift.quadTo(cx, cy + 59, cx - 21, cy + 52);
    shift.closeSubpath();
    p.setBrush(QColor(236, 230, 216));
    p.drawPath(shift);

    // reddish-blond hair combed back over the round skull and gathered behind
    QPainterPath hair;
    hair.moveTo(cx - 33, cy - 2);
    hair.cubicTo(cx - 40, cy - 36, cx - 22, cy - 60, cx + 6, cy - 60);
    hair.cubicTo(cx + 34, cy - 60, cx + 50, cy - 36, cx + 46, cy - 8);
    // the knot of hair at the back of the head
    hair.cubicTo(cx + 54, cy - 4, cx + 52, cy + 14, cx + 40, cy + 16);
    hair.quadTo(cx + 36, cy + 6, cx + 32, cy + 4);
    hair.lineTo(cx - 30, cy + 4);
    hair.closeSubpath();
    QRadialGradient hairTone(QPointF(cx - 8, cy - 46), 60);
    hairTone.setColorAt(0.0, QColor(236, 184, 112));
    hairTone.setColorAt(0.55, QColor(190, 118, 60));
    hairTone.setColorAt(1.0, QColor(110, 60, 28));
    p.setBrush(hairTone);
    p.drawPath(hair);
    // strands combed backwards
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        QPainterPath strand;
        const qreal x0 = cx - 24 + i * 7;
        strand.moveTo(x0, cy - 39 + qAbs(i - 3) * 2.5);
        strand.cubicTo(x0 + 6, cy - 54 + i, cx + 28, cy - 50 + i * 2, cx + 42, cy - 16 + i * 2);
        p.setPen(QPen(i % 2 ? QColor(140, 80, 36, 80) : QColor(248, 206, 140, 90), 1.2));
        p.drawPath(strand);
    }

    // her left ear, on the side turned towards the viewer
    QPainterPath ear;
    ear.moveTo(cx + 30, cy - 4);
    ear.cubicTo(cx + 37, cy - 9, cx + 41, cy + 2, cx + 37, cy + 10);
    ear.cubicTo(cx + 35, cy + 14, cx + 31, cy + 14, cx + 30, cy + 10);
    ear.closeSubpath();
    p.setPen(QPen(shade.darker(115), 0.6));
    p.setBrush(mix(skin, shade, 0.45));
    p.drawPath(ear);
    p.setPen(QPen(shade.darker(125), 0.6));
    p.drawArc(QRectF(cx + 31, cy - 3, 6, 10), -60 * 16, 200 * 16);

    // the round, full-cheeked face of a child of five
    QPainterPath face;
    face.moveTo(cx - 2, cy - h);
    face.cubicTo(cx + 0.8 * w, cy - h, cx + 0.98 * w, cy - 0.5 * h, cx + 0.97 * w, cy + 0.05 * h);
    face.cubicTo(cx + 0.95 * w, cy + 0.62 * h, cx + 0.5 * w, cy + 0.98 * h, cx - 0.08 * w, cy + 0.98 * h);
    face.cubicTo(cx - 0.6 * w, cy + 0.98 * h, cx - 0.94 * w, cy + 0.6 * h, cx - 0.93 * w, cy + 0.05 * h);
    face.cubicTo(cx - 0.94 * w, cy - 0.5 * h, cx - 0.8 * w, cy - h, cx - 2, cy - h);
    face.closeSubpath();
    QRadialGradient skinTone(QPointF(cx - 10, cy - 16), 64);
    skinTone.setColorAt(0.0, QColor(255, 240, 226));
    skinTone.setColorAt(0.5, skin);
    skinTone.setColorAt(1.0, shade);
    p.setPen(Qt::NoPen);
    p.setBrush(skinTone);
    p.drawPath(face);
    p.save();
    p.setClipPath(face, Qt::IntersectClip);
    QLinearGradient turned(QPointF(cx + 0.35 * w, 0), QPointF(cx + w, 0));
    turned.setColorAt(0.0, QColor(170, 106, 84, 0));
    turned.setColorAt(1.0, QColor(170, 106, 84, 130));
    p.setBrush(turned);
    p.drawRect(face.boundingRect());
    for (int s : {-1, 1})
        paintGlow(p, QPointF(fx + s * 17, cy + 14), 14, QColor(238, 116, 106, 130));
    // the light on the high forehead
    paintGlow(p, QPointF(fx - 4, cy - 24), 12, QColor(255, 250, 240, 120), 12, 9);
    p.restore();
    // the soft hairline with fine wisps
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 12; ++i) {
        const qreal t = i / 11.0;
        const QPointF from(cx - 30 + t * 62, cy - h + 4 + qAbs(t - 0.45) * 22);
        QPainterPath wisp;
        wisp.moveTo(from);
        wisp.quadTo(from + QPointF(4, -6), from + QPointF(10, -9));
        p.setPen(QPen(i % 2 ? QColor(176, 108, 56, 170) : QColor(238, 188, 120, 170), 1.0));
        p.drawPath(wisp);
    }

    // faint brows, large dark eyes, a small nose and a little rosy mouth
    const qreal eyeY = cy + 1;
    p.setPen(QPen(QColor(190, 132, 88, 150), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int s : {-1, 1}) {
        QPainterPath brow;
        brow.moveTo(fx + s * 5, eyeY - 11);
        brow.quadTo(fx + s * 14, eyeY - 16, fx + s * 23, eyeY - 11);
        p.drawPath(brow);
    }
    drawChildEye(p, QPointF(fx - 12.5, eyeY), 13.5, -1);
    drawChildEye(p, QPointF(fx + 13.5, eyeY), 14, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 132, 106, 90));
    QPainterPath bridge;
    bridge.moveTo(fx + 3, eyeY + 3);
    bridge.quadTo(fx + 5.5, eyeY + 10, fx + 5.5, eyeY + 14);
    bridge.lineTo(fx + 1, eyeY + 13);
    bridge.quadTo(fx + 2, eyeY + 8, fx + 1, eyeY + 3);
    bridge.closeSubpath();
    p.drawPath(bridge);
    p.setBrush(QColor(255, 246, 238, 140));
    p.drawEllipse(QPointF(fx - 0.5, eyeY + 13.5), 3.2, 2.3);
    p.setBrush(QColor(160, 84, 66, 150));
    p.drawEllipse(QPointF(fx - 3.5, eyeY + 16.5), 1.5, 0.9);
    p.drawEllipse(QPointF(fx + 3.5, eyeY + 16.5), 1.5, 0.9);
    const qreal my = cy + 24;
    QPainterPath upper;
    upper.moveTo(fx - 6, my);
    upper.cubicTo(fx - 4, my - 2.5, fx - 1.5, my - 3, fx, my - 1.8);
    upper.cubicTo(fx + 1.5, my - 3, fx + 4, my - 2.5, fx + 6, my);
    upper.quadTo(fx, my + 0.8, fx - 6, my);
    p.setBrush(QColor(204, 90, 84));
    p.drawPath(upper);
    QPainterPath lower;
    lower.moveTo(fx - 5, my + 0.4);
    lower.quadTo(fx, my + 1.2, fx + 5, my + 0.4);
    lower.cubicTo(fx + 3.5, my + 4.5, fx - 3.5, my + 4.5, fx - 5, my + 0.4);
    p.setBrush(QColor(226, 120, 110));
    p.drawPath(lower);
    p.setPen(QPen(QColor(130, 50, 46), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath parting;
    parting.moveTo(fx - 6.5, my);
    parting.quadTo(fx, my + 1.2, fx + 6.5, my);
    p.drawPath(parting);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 128, 104, 60));
    p.drawEllipse(QPointF(fx, my + 8), 4.5, 2);

    // the varnish of an old painting
    p.fillRect(canvas, QColor(120, 80, 10, 18));
    p.restore();

    drawNamePlate(p, QRectF(size.width() / 2 - 62, 192, 124, 28), QStringLiteral("П. П. Рубенс"),
        QStringLiteral("Детская головка"), 11);
}

const RegisterPictures registered {{
    {"tests/marivel_5/title.jpg", 340, 227, drawNightWatch},
    {"tests/marivel_5/results.jpg", 159, 227, drawClaraSerena},
}};

} // namespace
