// marivel_2 - the pictures of world-history test 2: a portrait of the
// preacher Thomas Müntzer on the title page and of the thinker and physician
// Michael Servetus on the results page, both as painted medallions on old
// paper with their names beneath.

#include "drawing_kit.h"
#include "pictures.h"

#include <random>

namespace {

using namespace drawing;

// ---------------------------------------------------------------------------
// A face seen from the front, lit from the upper left
// ---------------------------------------------------------------------------

struct Face {
    QPointF centre; // the middle of the face, just below the eyes
    qreal w; // half the width at the cheekbones
    qreal h; // half the height from the hairline to the chin
    QColor skin;
    QColor shade;
    QColor lips;
    QColor iris;
    QColor brows;
    qreal look = 0; // where the eyes look: -1 left, +1 right
    qreal browLift = 0; // raises the brows by this share of h
    qreal browFrown = 0; // lowers the inner ends of the brows by this share of h
    qreal jaw = 0; // widens the jaw and chin by this share of w
    bool folds = false; // the lines from the nose to the corners of the mouth
};

qreal eyeLine(const Face &f)
{
    return f.centre.y() - 0.16 * f.h;
}

QPainterPath faceOutline(const Face &f)
{
    const qreal cx = f.centre.x(), cy = f.centre.y(), w = f.w, h = f.h;
    const qreal j = f.jaw * w;
    QPainterPath path;
    path.moveTo(cx, cy - h);
    path.cubicTo(cx + 0.78 * w, cy - h, cx + 1.0 * w, cy - 0.62 * h, cx + 0.98 * w, cy - 0.12 * h);
    path.cubicTo(
        cx + 0.96 * w + j, cy + 0.40 * h, cx + 0.62 * w + j, cy + 0.90 * h, cx + 0.18 * w + j, cy + 1.0 * h);
    path.quadTo(cx, cy + 1.03 * h, cx - 0.18 * w - j, cy + 1.0 * h);
    path.cubicTo(
        cx - 0.62 * w - j, cy + 0.90 * h, cx - 0.96 * w - j, cy + 0.40 * h, cx - 0.98 * w, cy - 0.12 * h);
    path.cubicTo(cx - 1.0 * w, cy - 0.62 * h, cx - 0.78 * w, cy - h, cx, cy - h);
    path.closeSubpath();
    return path;
}

// An ear on the `side` (-1 left, +1 right) of the face, drawn before the face.
void drawEar(QPainter &p, const Face &f, int side)
{
    const qreal x = f.centre.x() + side * 0.93 * f.w;
    const qreal top = eyeLine(f) - 0.02 * f.h;
    QPainterPath ear;
    ear.moveTo(x, top);
    ear.cubicTo(x + side * 0.26 * f.w, top - 0.08 * f.h, x + side * 0.30 * f.w, top + 0.30 * f.h,
        x + side * 0.06 * f.w, top + 0.46 * f.h);
    ear.lineTo(x - side * 0.04 * f.w, top + 0.40 * f.h);
    ear.closeSubpath();
    fillAndStroke(p, ear, mix(f.skin, f.shade, 0.45), f.shade.darker(130), 0.7);
    p.setPen(QPen(f.shade.darker(120), 0.7));
    p.setBrush(Qt::NoBrush);
    QPainterPath fold;
    fold.moveTo(x + side * 0.05 * f.w, top + 0.06 * f.h);
    fold.quadTo(x + side * 0.20 * f.w, top + 0.12 * f.h, x + side * 0.08 * f.w, top + 0.32 * f.h);
    p.drawPath(fold);
}

// A neck from below the chin down to `bottom`, shadowed under the jaw.
void drawNeck(QPainter &p, const Face &f, qreal halfWidth, qreal bottom)
{
    const qreal cx = f.centre.x();
    const qreal top = f.centre.y() + 0.55 * f.h;
    QPainterPath neck;
    neck.moveTo(cx - halfWidth, top);
    neck.lineTo(cx + halfWidth, top);
    neck.quadTo(cx + halfWidth * 1.05, bottom - 6, cx + halfWidth * 1.4, bottom);
    neck.lineTo(cx - halfWidth * 1.4, bottom);
    neck.quadTo(cx - halfWidth * 1.05, bottom - 6, cx - halfWidth, top);
    neck.closeSubpath();
    QLinearGradient g(QPointF(cx - halfWidth, 0), QPointF(cx + halfWidth, 0));
    g.setColorAt(0.0, mix(f.skin, f.shade, 0.35));
    g.setColorAt(0.5, mix(f.skin, f.shade, 0.25));
    g.setColorAt(1.0, mix(f.skin, f.shade, 0.75));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(neck);
    // the shadow the jaw casts on the neck
    QRadialGradient under(QPointF(cx, f.centre.y() + f.h * 0.98), halfWidth * 1.3);
    under.setColorAt(0.0, QColor(f.shade.red(), f.shade.green(), f.shade.blue(), 150));
    under.setColorAt(1.0, QColor(f.shade.red(), f.shade.green(), f.shade.blue(), 0));
    p.save();
    p.setClipPath(neck, Qt::IntersectClip);
    p.setBrush(under);
    p.drawRect(neck.boundingRect());
    p.restore();
}

void drawEye(QPainter &p, const Face &f, int side)
{
    const qreal ew = 0.36 * f.w; // eye width
    const qreal eh = ew * 0.42;
    const QPointF c(f.centre.x() + side * 0.43 * f.w, eyeLine(f));
    const QPointF inner(c.x() - side * ew / 2, c.y() + eh * 0.08);
    const QPointF outer(c.x() + side * ew / 2, c.y() - eh * 0.02);

    QPainterPath almond;
    almond.moveTo(inner);
    almond.cubicTo(QPointF(c.x() - side * ew * 0.25, c.y() - eh * 0.75),
        QPointF(c.x() + side * ew * 0.2, c.y() - eh * 0.78), outer);
    almond.cubicTo(QPointF(c.x() + side * ew * 0.2, c.y() + eh * 0.6),
        QPointF(c.x() - side * ew * 0.25, c.y() + eh * 0.6), inner);
    almond.closeSubpath();

    // the socket's soft shadow
    p.setPen(Qt::NoPen);
    paintGlow(p, c + QPointF(0, -eh * 0.3), ew * 0.9,
        QColor(f.shade.red(), f.shade.green(), f.shade.blue(), 90), ew * 0.9, ew * 0.62);

    p.setBrush(QColor(244, 238, 226));
    p.drawPath(almond);
    p.save();
    p.setClipPath(almond, Qt::IntersectClip);
    const QPointF irisC(c.x() + f.look * ew * 0.16, c.y() + eh * 0.02);
    const qreal ir = eh * 0.62;
    QRadialGradient iris(irisC, ir);
    iris.setColorAt(0.0, f.iris.lighter(140));
    iris.setColorAt(0.7, f.iris);
    iris.setColorAt(1.0, f.iris.darker(160));
    p.setBrush(iris);
    p.drawEllipse(irisC, ir, ir);
    p.setBrush(QColor(20, 14, 10));
    p.drawEllipse(irisC, ir * 0.45, ir * 0.45);
    // the shadow of the upper lid across the eyeball
    p.setBrush(QColor(f.shade.red(), f.shade.green(), f.shade.blue(), 80));
    p.drawRect(QRectF(c.x() - ew, c.y() - eh, 2 * ew, eh * 0.45));
    p.restore();
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(irisC + QPointF(-ir * 0.35, -ir * 0.35), ir * 0.2, ir * 0.2);

    // upper lid line, lid crease, lower lid
    QPainterPath lid;
    lid.moveTo(inner);
    lid.cubicTo(QPointF(c.x() - side * ew * 0.25, c.y() - eh * 0.75),
        QPointF(c.x() + side * ew * 0.2, c.y() - eh * 0.78), outer);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(50, 30, 20), qMax(1.0, ew * 0.09), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lid);
    QPainterPath crease;
    crease.moveTo(c.x() - side * ew * 0.42, c.y() - eh * 0.55);
    crease.quadTo(c.x(), c.y() - eh * 1.35, c.x() + side * ew * 0.52, c.y() - eh * 0.45);
    p.setPen(QPen(mix(f.shade, QColor(60, 36, 24), 0.3), 0.7));
    p.drawPath(crease);
    QPainterPath lower;
    lower.moveTo(inner + QPointF(side * ew * 0.1, 0));
    lower.cubicTo(QPointF(c.x() - side * ew * 0.2, c.y() + eh * 0.62),
        QPointF(c.x() + side * ew * 0.2, c.y() + eh * 0.62), outer);
    p.setPen(QPen(mix(f.shade, f.skin, 0.2), 0.6));
    p.drawPath(lower);
}

void drawBrow(QPainter &p, const Face &f, int side)
{
    const qreal y = eyeLine(f) - (0.20 + f.browLift) * f.h;
    QPainterPath brow;
    brow.moveTo(f.centre.x() + side * 0.16 * f.w, y + (0.035 + f.browFrown) * f.h);
    brow.cubicTo(f.centre.x() + side * 0.35 * f.w, y - 0.05 * f.h, f.centre.x() + side * 0.6 * f.w,
        y - 0.06 * f.h, f.centre.x() + side * 0.72 * f.w, y + 0.03 * f.h);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(f.brows, 0.085 * f.w, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(brow);
}

void drawNose(QPainter &p, const Face &f)
{
    const qreal cx = f.centre.x(), cy = f.centre.y(), w = f.w, h = f.h;
    const QColor line = mix(f.shade, QColor(70, 40, 26), 0.35);
    // the shaded right flank of the bridge
    QPainterPath flank;
    flank.moveTo(cx + 0.10 * w, eyeLine(f) - 0.02 * h);
    flank.cubicTo(cx + 0.12 * w, cy + 0.05 * h, cx + 0.18 * w, cy + 0.16 * h, cx + 0.20 * w, cy + 0.26 * h);
    flank.lineTo(cx + 0.08 * w, cy + 0.24 * h);
    flank.cubicTo(cx + 0.06 * w, cy + 0.1 * h, cx + 0.04 * w, cy, cx + 0.05 * w, eyeLine(f));
    flank.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(f.shade.red(), f.shade.green(), f.shade.blue(), 110));
    p.drawPath(flank);
    // the tip catches the light
    p.setBrush(QColor(255, 240, 225, 90));
    p.drawEllipse(QPointF(cx - 0.02 * w, cy + 0.22 * h), 0.09 * w, 0.06 * h);
    // wings and nostrils
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 0.9, Qt::SolidLine, Qt::RoundCap));
    QPainterPath base;
    base.moveTo(cx - 0.22 * w, cy + 0.26 * h);
    base.quadTo(cx - 0.25 * w, cy + 0.34 * h, cx - 0.10 * w, cy + 0.34 * h);
    base.quadTo(cx, cy + 0.38 * h, cx + 0.10 * w, cy + 0.34 * h);
    base.quadTo(cx + 0.25 * w, cy + 0.34 * h, cx + 0.22 * w, cy + 0.26 * h);
    p.drawPath(base);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 22, 170));
    p.drawEllipse(QPointF(cx - 0.10 * w, cy + 0.325 * h), 0.05 * w, 0.022 * h);
    p.drawEllipse(QPointF(cx + 0.10 * w, cy + 0.325 * h), 0.05 * w, 0.022 * h);
}

void drawMouth(QPainter &p, const Face &f, qreal halfWidth = 0.30)
{
    const qreal cx = f.centre.x(), w = f.w, h = f.h;
    const qreal y = f.centre.y() + 0.55 * h;
    const qreal mw = halfWidth * w;
    QPainterPath upper;
    upper.moveTo(cx - mw, y);
    upper.cubicTo(cx - mw * 0.6, y - 0.05 * h, cx - mw * 0.3, y - 0.075 * h, cx, y - 0.045 * h);
    upper.cubicTo(cx + mw * 0.3, y - 0.075 * h, cx + mw * 0.6, y - 0.05 * h, cx + mw, y);
    upper.quadTo(cx, y + 0.01 * h, cx - mw, y);
    QPainterPath lower;
    lower.moveTo(cx - mw * 0.92, y + 0.005 * h);
    lower.quadTo(cx, y + 0.02 * h, cx + mw * 0.92, y + 0.005 * h);
    lower.cubicTo(cx + mw * 0.6, y + 0.10 * h, cx - mw * 0.6, y + 0.10 * h, cx - mw * 0.92, y + 0.005 * h);
    p.setPen(Qt::NoPen);
    p.setBrush(f.lips.darker(112));
    p.drawPath(upper);
    QLinearGradient lg(QPointF(0, y), QPointF(0, y + 0.1 * h));
    lg.setColorAt(0.0, f.lips);
    lg.setColorAt(1.0, f.lips.lighter(112));
    p.setBrush(lg);
    p.drawPath(lower);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(f.lips.darker(190), 0.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath parting;
    parting.moveTo(cx - mw * 1.02, y - 0.005 * h);
    parting.quadTo(cx, y + 0.02 * h, cx + mw * 1.02, y - 0.005 * h);
    p.drawPath(parting);
    // the shadow under the lower lip
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(f.shade.red(), f.shade.green(), f.shade.blue(), 70));
    p.drawEllipse(QPointF(cx, y + 0.14 * h), mw * 0.55, 0.035 * h);
}

// The whole face: ears, skin with its modelling, eyes, brows, nose and mouth.
void drawFace(QPainter &p, const Face &f, bool mouth = true)
{
    drawEar(p, f, -1);
    drawEar(p, f, 1);
    const QPainterPath outline = faceOutline(f);
    QRadialGradient skin(f.centre + QPointF(-0.3 * f.w, -0.35 * f.h), f.h * 1.6);
    skin.setColorAt(0.0, f.skin.lighter(108));
    skin.setColorAt(0.55, f.skin);
    skin.setColorAt(1.0, f.shade);
    fillAndStroke(p, outline, skin, f.shade.darker(125), 0.8);

    p.save();
    p.setClipPath(outline, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    // the right side of the face turns away from the light
    QLinearGradient side(QPointF(f.centre.x() + 0.35 * f.w, 0), QPointF(f.centre.x() + f.w, 0));
    side.setColorAt(0.0, QColor(f.shade.red(), f.shade.green(), f.shade.blue(), 0));
    side.setColorAt(1.0, QColor(f.shade.red(), f.shade.green(), f.shade.blue(), 150));
    p.setBrush(side);
    p.drawRect(outline.boundingRect());
    // warm cheeks
    for (int s : {-1, 1}) {
        const QPointF cheek(f.centre.x() + s * 0.55 * f.w, f.centre.y() + 0.22 * f.h);
        paintGlow(p, cheek, 0.42 * f.w, QColor(214, 110, 96, 70));
    }
    p.restore();

    for (int s : {-1, 1}) {
        drawEye(p, f, s);
        drawBrow(p, f, s);
    }
    drawNose(p, f);
    if (f.folds) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(
            QColor(f.shade.red(), f.shade.green(), f.shade.blue(), 140), 0.8, Qt::SolidLine, Qt::RoundCap));
        for (int s : {-1, 1}) {
            QPainterPath fold;
            fold.moveTo(f.centre.x() + s * 0.27 * f.w, f.centre.y() + 0.26 * f.h);
            fold.quadTo(f.centre.x() + s * 0.42 * f.w, f.centre.y() + 0.45 * f.h,
                f.centre.x() + s * 0.38 * f.w, f.centre.y() + 0.62 * f.h);
            p.drawPath(fold);
        }
    }
    if (mouth)
        drawMouth(p, f);
}

// The soft shadow that a cap whose band lies at `band` casts on the forehead.
void shadeForehead(QPainter &p, const Face &f, qreal band)
{
    p.save();
    p.setClipPath(faceOutline(f), Qt::IntersectClip);
    QLinearGradient g(QPointF(0, band), QPointF(0, band + 0.32 * f.h));
    g.setColorAt(0.0, QColor(f.shade.red(), f.shade.green(), f.shade.blue(), 170));
    g.setColorAt(1.0, QColor(f.shade.red(), f.shade.green(), f.shade.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(f.centre.x() - 2 * f.w, band - 4, 4 * f.w, 0.4 * f.h));
    p.restore();
}

// ---------------------------------------------------------------------------
// The parts of a 16th-century portrait
// ---------------------------------------------------------------------------

// Dark painted ground inside `frame`, lighter behind the sitter's head at `glow`.
void paintPortraitGround(QPainter &p, const QPainterPath &frame, QPointF glow, QColor light, QColor dark)
{
    QRadialGradient g(glow, frame.boundingRect().height() * 0.7);
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(frame);
}

// A gilded oval frame around `oval`, `width` wide, with a dark inner edge.
void drawGiltOval(QPainter &p, const QRectF &oval, qreal width)
{
    QPainterPath ring;
    ring.addEllipse(oval.adjusted(-width, -width, width, width));
    ring.addEllipse(oval);
    const QColor dark(96, 62, 20);
    fillAndStroke(p, ring, goldGradient(oval.topLeft(), oval.bottomRight()), dark, 1.0);
    // a bead moulding along the middle of the ring
    p.setPen(QPen(QColor(255, 236, 160, 200), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval.adjusted(-width * 0.5, -width * 0.5, width * 0.5, width * 0.5));
    p.setPen(QPen(QColor(70, 44, 14), 1.2));
    p.drawEllipse(oval);
}

// Fur along `edge` (a closed area), drawn as short soft strokes.
void paintFur(QPainter &p, const QPainterPath &area, QColor base, unsigned seed)
{
    fillAndStroke(p, area, base, base.darker(150), 0.6);
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    const QRectF box = area.boundingRect();
    const int strokes = int(box.width() * box.height() / 6);
    for (int i = 0; i < strokes; ++i) {
        const QPointF at(box.left() + unit(rng) * box.width(), box.top() + unit(rng) * box.height());
        const qreal len = 2.5 + unit(rng) * 3.5;
        const qreal angle = 70 + unit(rng) * 40;
        const QColor c = unit(rng) < 0.5 ? base.lighter(125 + int(unit(rng) * 25)) : base.darker(125);
        p.setPen(QPen(c, 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, polar(at, len, angle));
    }
    p.restore();
}

// A closed book held at the chest: leather boards, gilt edges and clasp.
void drawBook(QPainter &p, const QRectF &box, qreal tilt)
{
    p.save();
    p.translate(box.center());
    p.rotate(tilt);
    const QRectF b(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    // the page block seen along the lower edge
    QPainterPath pages;
    pages.addRoundedRect(b.adjusted(2, 2, 2, 4), 1.5, 1.5);
    fillAndStroke(p, pages, QColor(236, 222, 180), QColor(120, 90, 50), 0.7);
    QPainterPath cover;
    cover.addRoundedRect(b, 2.5, 2.5);
    QLinearGradient leather(b.topLeft(), b.bottomRight());
    leather.setColorAt(0.0, QColor(128, 52, 30));
    leather.setColorAt(1.0, QColor(70, 26, 14));
    fillAndStroke(p, cover, leather, QColor(40, 16, 8), 0.9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 170, 80), 0.8));
    p.drawRect(b.adjusted(3, 3, -3, -3));
    // a gilt cross on the board
    const QPointF m = b.center();
    p.setPen(QPen(QColor(230, 190, 90), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(m + QPointF(0, -b.height() * 0.26), m + QPointF(0, b.height() * 0.26));
    p.drawLine(m + QPointF(-b.width() * 0.18, -b.height() * 0.08),
        m + QPointF(b.width() * 0.18, -b.height() * 0.08));
    // the clasp on the open side
    QPainterPath clasp;
    clasp.addRoundedRect(QRectF(b.right() - 2, m.y() - 3, 5, 6), 1, 1);
    fillAndStroke(p, clasp, goldGradient(QPointF(b.right(), m.y() - 3), QPointF(b.right() + 4, m.y() + 3)),
        QColor(90, 60, 20), 0.6);
    p.restore();
}

// A hand gripping an edge at `edge`: the back of the hand outside it, four
// fingers laid over the front; `side` +1 for a hand coming from the left.
void drawGrip(QPainter &p, QPointF edge, qreal finger, const Face &f, int side)
{
    const QColor line = f.shade.darker(135);
    QPainterPath back;
    back.addRoundedRect(QRectF(edge.x() - (side > 0 ? finger * 0.95 : -finger * 0.15),
                            edge.y() - finger * 0.78, finger * 0.8, finger * 1.5),
        finger * 0.35, finger * 0.35);
    QLinearGradient g(edge + QPointF(-finger, -finger), edge + QPointF(finger, finger));
    g.setColorAt(0.0, f.skin.lighter(104));
    g.setColorAt(1.0, f.shade);
    fillAndStroke(p, back, g, line, 0.7);
    for (int i = 0; i < 4; ++i) {
        const qreal y = edge.y() - finger * 0.6 + i * finger * 0.38;
        const qreal len = finger * (i == 0 || i == 3 ? 0.78 : 0.95);
        const qreal x0 = edge.x() - side * finger * 0.3;
        QPainterPath digit;
        digit.addRoundedRect(
            QRectF(side > 0 ? x0 : x0 - len, y, len, finger * 0.36), finger * 0.17, finger * 0.17);
        fillAndStroke(p, digit, mix(f.skin, f.shade, 0.15 + i * 0.08), line, 0.6);
        // the nail at the fingertip
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 226, 214, 160));
        const qreal tip = x0 + side * len;
        p.drawEllipse(QPointF(tip - side * finger * 0.16, y + finger * 0.18), finger * 0.09, finger * 0.1);
    }
}

// A wide flat cap of black cloth whose band sits at `band`, `scale` times the
// size of Müntzer's, turned by `tilt` degrees.
void drawBeret(QPainter &p, QPointF band, qreal scale, qreal tilt)
{
    p.save();
    p.translate(band);
    p.rotate(tilt);
    p.scale(scale, scale);
    QPainterPath cap;
    cap.moveTo(-31, 6);
    cap.cubicTo(-40, 2, -50, -6, -46, -14);
    cap.cubicTo(-40, -26, -16, -30, 2, -30);
    cap.cubicTo(22, -30, 46, -24, 48, -12);
    cap.cubicTo(50, -4, 40, 2, 31, 6);
    cap.quadTo(0, -2, -31, 6);
    cap.closeSubpath();
    QLinearGradient felt(QPointF(-30, -30), QPointF(30, 6));
    felt.setColorAt(0.0, QColor(72, 68, 64));
    felt.setColorAt(1.0, QColor(14, 12, 12));
    fillAndStroke(p, cap, felt, QColor(4, 4, 4), 0.8);
    // the folds where the crown is gathered into the band
    p.setPen(QPen(QColor(90, 86, 80, 150), 0.8));
    for (int x : {-30, -14, 6, 26}) {
        QPainterPath fold;
        fold.moveTo(x, -26);
        fold.quadTo(x + 4, -14, x * 0.8, 0);
        p.drawPath(fold);
    }
    QPainterPath rim;
    rim.moveTo(-31, 6);
    rim.quadTo(0, -3, 31, 6);
    rim.lineTo(30, 10);
    rim.quadTo(0, 2, -30, 10);
    rim.closeSubpath();
    fillAndStroke(p, rim, QColor(34, 32, 30), QColor(4, 4, 4), 0.6);
    p.restore();
}

void drawNameplate(QPainter &p, const QRectF &box, const QString &name, const QString &note)
{
    drawCaption(p, QRectF(box.left(), box.top(), box.width(), box.height() * 0.58), name,
        serifFont(int(box.height() * 0.42), true, true), QColor(92, 40, 20));
    drawCaption(p, QRectF(box.left(), box.top() + box.height() * 0.56, box.width(), box.height() * 0.44),
        note, serifFont(int(box.height() * 0.27), false, true), QColor(100, 70, 40));
}

// ---------------------------------------------------------------------------
// Thomas Müntzer (title picture)
// ---------------------------------------------------------------------------

void drawMuentzer(QPainter &p, const QSizeF &size)
{
    paintPage(p, size, 52);
    const QRectF oval(17, 16, size.width() - 34, 186);
    QPainterPath frame;
    frame.addEllipse(oval);
    p.save();
    p.setClipPath(frame);
    paintPortraitGround(
        p, frame, QPointF(oval.center().x() - 8, 80), QColor(120, 110, 78), QColor(34, 34, 24));

    Face f;
    f.centre = QPointF(oval.center().x(), 100);
    f.w = 25;
    f.h = 33;
    f.skin = QColor(226, 182, 148);
    f.shade = QColor(150, 100, 72);
    f.lips = QColor(176, 96, 84);
    f.iris = QColor(96, 66, 40);
    f.brows = QColor(70, 46, 30);
    f.look = -0.3;
    f.jaw = 0.12;
    f.browFrown = 0.05;
    f.folds = true;

    // the black preacher's gown with a broad fur collar, a white shirt at the throat
    const qreal cx = f.centre.x();
    QPainterPath gown;
    gown.moveTo(cx - 20, 140);
    gown.cubicTo(cx - 44, 146, cx - 62, 160, cx - 70, 210);
    gown.lineTo(cx + 70, 210);
    gown.cubicTo(cx + 62, 160, cx + 44, 146, cx + 20, 140);
    gown.closeSubpath();
    QLinearGradient cloth(QPointF(cx - 60, 140), QPointF(cx + 60, 210));
    cloth.setColorAt(0.0, QColor(58, 54, 50));
    cloth.setColorAt(1.0, QColor(16, 14, 14));
    fillAndStroke(p, gown, cloth, QColor(8, 8, 8), 0.8);
    drawNeck(p, f, 14, 150);
    QPainterPath shirt;
    shirt.moveTo(cx - 13, 143);
    shirt.quadTo(cx, 150, cx + 13, 143);
    shirt.lineTo(cx + 9, 156);
    shirt.lineTo(cx, 164);
    shirt.lineTo(cx - 9, 156);
    shirt.closeSubpath();
    fillAndStroke(p, shirt, QColor(236, 230, 214), QColor(150, 140, 120), 0.6);
    for (int side : {-1, 1}) {
        QPainterPath collar;
        collar.moveTo(cx + side * 12, 141);
        collar.cubicTo(cx + side * 34, 142, cx + side * 52, 150, cx + side * 60, 166);
        collar.cubicTo(cx + side * 44, 170, cx + side * 22, 176, cx + side * 8, 196);
        collar.cubicTo(cx + side * 10, 176, cx + side * 12, 160, cx + side * 6, 150);
        collar.closeSubpath();
        paintFur(p, collar, QColor(104, 74, 48), side < 0 ? 11 : 12);
    }

    // short hair, cut level with the ear lobes
    QPainterPath hair;
    hair.moveTo(cx - 27, 76);
    hair.cubicTo(cx - 33, 90, cx - 32, 104, cx - 28, 112);
    hair.lineTo(cx + 28, 112);
    hair.cubicTo(cx + 32, 104, cx + 33, 90, cx + 27, 76);
    hair.closeSubpath();
    fillAndStroke(p, hair, QColor(74, 50, 32), QColor(40, 26, 16), 0.7);
    drawFace(p, f);
    shadeForehead(p, f, 80);
    p.setPen(QPen(QColor(54, 36, 22), 0.8));
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i) {
            QPainterPath strand;
            strand.moveTo(cx + side * (24 + i), 78);
            strand.quadTo(cx + side * (30 + i * 0.6), 96, cx + side * (27 + i * 0.5), 110);
            p.drawPath(strand);
        }

    // the wide flat cap of black cloth, worn low and a little askew
    drawBeret(p, QPointF(cx, 74), 1.0, -5);

    // the Bible pressed to his chest by both hands
    drawBook(p, QRectF(cx - 26, 170, 52, 36), -4);
    drawGrip(p, QPointF(cx - 25, 186), 12, f, 1);
    drawGrip(p, QPointF(cx + 25, 184), 12, f, -1);
    p.restore();

    drawGiltOval(p, oval, 5);
    drawNameplate(p, QRectF(10, 208, size.width() - 20, 46), QStringLiteral("Томас Мюнцер"),
        QStringLiteral("около 1490 — 1525"));
}

// ---------------------------------------------------------------------------
// Michael Servetus (results picture)
// ---------------------------------------------------------------------------

void drawServetus(QPainter &p, const QSizeF &size)
{
    paintPage(p, size, 63);
    const QRectF oval(19, 16, size.width() - 38, 186);
    QPainterPath frame;
    frame.addEllipse(oval);
    p.save();
    p.setClipPath(frame);
    paintPortraitGround(
        p, frame, QPointF(oval.center().x() - 12, 84), QColor(138, 116, 84), QColor(44, 32, 24));

    Face f;
    f.centre = QPointF(oval.center().x() + 2, 100);
    f.w = 25;
    f.h = 34;
    f.skin = QColor(222, 178, 140);
    f.shade = QColor(140, 94, 66);
    f.lips = QColor(166, 90, 78);
    f.iris = QColor(70, 46, 28);
    f.brows = QColor(48, 32, 22);
    f.look = 0.35;
    f.browLift = 0.02;
    const qreal cx = f.centre.x();

    // a scholar's gown of dark red cloth with a fur-trimmed collar
    QPainterPath gown;
    gown.moveTo(cx - 22, 142);
    gown.cubicTo(cx - 50, 148, cx - 72, 166, cx - 80, 210);
    gown.lineTo(cx + 80, 210);
    gown.cubicTo(cx + 72, 166, cx + 50, 148, cx + 22, 142);
    gown.closeSubpath();
    QLinearGradient cloth(QPointF(cx - 70, 140), QPointF(cx + 70, 210));
    cloth.setColorAt(0.0, QColor(128, 40, 34));
    cloth.setColorAt(1.0, QColor(52, 14, 12));
    fillAndStroke(p, gown, cloth, QColor(30, 8, 6), 0.8);
    drawNeck(p, f, 14, 150);
    for (int side : {-1, 1}) {
        QPainterPath collar;
        collar.moveTo(cx + side * 14, 142);
        collar.cubicTo(cx + side * 36, 144, cx + side * 56, 152, cx + side * 66, 170);
        collar.cubicTo(cx + side * 50, 172, cx + side * 30, 180, cx + side * 16, 212);
        collar.cubicTo(cx + side * 14, 186, cx + side * 14, 164, cx + side * 8, 150);
        collar.closeSubpath();
        paintFur(p, collar, QColor(86, 62, 42), side < 0 ? 21 : 22);
    }

    // short dark hair at the sides
    QPainterPath hair;
    hair.moveTo(cx - 27, 76);
    hair.cubicTo(cx - 33, 90, cx - 31, 104, cx - 26, 112);
    hair.lineTo(cx + 26, 112);
    hair.cubicTo(cx + 31, 104, cx + 33, 90, cx + 27, 76);
    hair.closeSubpath();
    fillAndStroke(p, hair, QColor(46, 32, 22), QColor(24, 16, 10), 0.7);
    drawFace(p, f, false);
    shadeForehead(p, f, 82);

    // a full dark beard with a moustache, leaving the lower lip free
    const qreal my = f.centre.y() + 0.55 * f.h;
    QPainterPath beard;
    beard.moveTo(cx - 0.98 * f.w, f.centre.y() + 0.02 * f.h);
    beard.cubicTo(cx - 1.02 * f.w, f.centre.y() + 0.7 * f.h, cx - 0.62 * f.w, f.centre.y() + 1.5 * f.h, cx,
        f.centre.y() + 1.62 * f.h);
    beard.cubicTo(cx + 0.62 * f.w, f.centre.y() + 1.5 * f.h, cx + 1.02 * f.w, f.centre.y() + 0.7 * f.h,
        cx + 0.98 * f.w, f.centre.y() + 0.02 * f.h);
    beard.cubicTo(cx + 0.84 * f.w, f.centre.y() + 0.45 * f.h, cx + 0.5 * f.w, f.centre.y() + 0.46 * f.h,
        cx + 0.34 * f.w, my + 0.02 * f.h);
    beard.quadTo(cx, my + 0.24 * f.h, cx - 0.34 * f.w, my + 0.02 * f.h);
    beard.cubicTo(cx - 0.5 * f.w, f.centre.y() + 0.46 * f.h, cx - 0.84 * f.w, f.centre.y() + 0.45 * f.h,
        cx - 0.98 * f.w, f.centre.y() + 0.02 * f.h);
    beard.closeSubpath();
    QLinearGradient hairTone(QPointF(cx - f.w, 0), QPointF(cx + f.w, 0));
    hairTone.setColorAt(0.0, QColor(72, 52, 36));
    hairTone.setColorAt(1.0, QColor(34, 24, 16));
    fillAndStroke(p, beard, hairTone, QColor(24, 16, 10), 0.7);
    drawMouth(p, f, 0.26);
    QPainterPath moustache;
    moustache.moveTo(cx, my - 0.09 * f.h);
    moustache.cubicTo(
        cx - 0.2 * f.w, my - 0.16 * f.h, cx - 0.42 * f.w, my - 0.08 * f.h, cx - 0.46 * f.w, my + 0.06 * f.h);
    moustache.cubicTo(
        cx - 0.34 * f.w, my - 0.02 * f.h, cx - 0.16 * f.w, my - 0.02 * f.h, cx, my - 0.02 * f.h);
    moustache.cubicTo(
        cx + 0.16 * f.w, my - 0.02 * f.h, cx + 0.34 * f.w, my - 0.02 * f.h, cx + 0.46 * f.w, my + 0.06 * f.h);
    moustache.cubicTo(cx + 0.42 * f.w, my - 0.08 * f.h, cx + 0.2 * f.w, my - 0.16 * f.h, cx, my - 0.09 * f.h);
    moustache.closeSubpath();
    fillAndStroke(p, moustache, QColor(52, 36, 24), QColor(24, 16, 10), 0.5);
    // strands in the beard
    p.save();
    p.setClipPath(beard, Qt::IntersectClip);
    std::mt19937 rng(7);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    for (int i = 0; i < 90; ++i) {
        const qreal x = cx + (unit(rng) * 2 - 1) * f.w;
        const qreal y = f.centre.y() + unit(rng) * 1.6 * f.h;
        p.setPen(QPen(unit(rng) < 0.5 ? QColor(96, 72, 50) : QColor(22, 14, 8), 0.7));
        p.drawLine(QPointF(x, y), QPointF(x + (cx - x) * 0.12, y + 5 + unit(rng) * 4));
    }
    p.restore();

    // a flat black cap, worn a little to the other side
    drawBeret(p, QPointF(cx, 76), 0.9, 6);

    // an open book of the physician in his hands
    const qreal by = 178;
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(cx, by);
        page.cubicTo(cx + side * 14, by - 6, cx + side * 28, by - 4, cx + side * 36, by);
        page.lineTo(cx + side * 34, by + 26);
        page.cubicTo(cx + side * 26, by + 22, cx + side * 12, by + 22, cx, by + 28);
        page.closeSubpath();
        fillAndStroke(p, page, QColor(240, 230, 200), QColor(120, 96, 60), 0.7);
        p.setPen(QPen(QColor(110, 90, 70), 0.6));
        for (int line = 0; line < 5; ++line) {
            const qreal y = by + 4 + line * 4;
            p.drawLine(QPointF(cx + side * 5, y + 1), QPointF(cx + side * 30, y - 1));
        }
    }
    drawGrip(p, QPointF(cx - 34, by + 12), 11, f, 1);
    drawGrip(p, QPointF(cx + 34, by + 12), 11, f, -1);
    p.restore();

    drawGiltOval(p, oval, 5);
    drawNameplate(p, QRectF(10, 208, size.width() - 20, 46), QStringLiteral("Мигель Сервет"),
        QStringLiteral("мыслитель и врач"));
}

const RegisterPictures registered {{
    {"tests/marivel_2/title.jpg", 164, 265, drawMuentzer},
    {"tests/marivel_2/results.jpg", 197, 265, drawServetus},
}};

} // namespace
