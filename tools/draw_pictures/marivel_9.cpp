// marivel_9 - the pictures of world-history test 9: the lost monument to
// Catherine II in Yekaterinoslav on the title page and the monument to the
// architect Fyodor Kon in Smolensk on the results page.

#include "drawing_kit.h"
#include "pictures.h"

#include <random>

namespace {

using namespace drawing;

const QColor kBronzeLine(38, 30, 20);

// Cast bronze lit from the upper left, across `box`.
QLinearGradient bronze(const QRectF &box)
{
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0.0, QColor(168, 138, 86));
    g.setColorAt(0.35, QColor(118, 94, 58));
    g.setColorAt(0.75, QColor(74, 60, 40));
    g.setColorAt(1.0, QColor(52, 42, 30));
    return g;
}

// A bronze part of a statue: filled and outlined.
void bronzePart(QPainter &p, const QPainterPath &path, const QRectF &light)
{
    fillAndStroke(p, path, bronze(light), kBronzeLine, 0.8);
}

// A fold or edge inside a bronze surface: a dark groove with a light rim beside it.
void bronzeFold(QPainter &p, const QPainterPath &path, qreal width = 0.9)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 170, 110, 110), width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path.translated(-0.7, -0.4));
    p.setPen(QPen(QColor(34, 26, 18, 170), width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.restore();
}

// Light caught by the brow and cheek of a bronze face centred at `c`.
void faceLight(QPainter &p, QPointF c, qreal r)
{
    p.save();
    p.setPen(Qt::NoPen);
    paintGlow(p, c - QPointF(r * 0.35, r * 0.35), r, QColor(222, 194, 136, 150));
    p.restore();
}

// A daytime sky from `top` to `horizon` with a few soft clouds placed by `seed`.
void paintSky(QPainter &p, const QRectF &area, unsigned seed)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(136, 170, 206));
    sky.setColorAt(0.6, QColor(196, 214, 228));
    sky.setColorAt(1.0, QColor(236, 232, 218));
    p.fillRect(area, sky);

    std::mt19937 rng(seed);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    p.save();
    p.setPen(Qt::NoPen);
    for (int cloud = 0; cloud < 3; ++cloud) {
        const QPointF c(area.left() + (0.15 + 0.35 * cloud + 0.1 * unit(rng)) * area.width(),
            area.top() + (0.12 + 0.22 * unit(rng)) * area.height());
        for (int puff = 0; puff < 7; ++puff) {
            const QPointF at = c + QPointF((unit(rng) - 0.5) * 46, (unit(rng) - 0.5) * 10);
            const qreal r = 7 + unit(rng) * 9;
            paintGlow(p, at, r, QColor(255, 255, 255, 150), r * 1.5, r);
        }
    }
    p.restore();
}

// Soft rounded tree crowns along the ground line, from `left` to `right`.
void paintTreeLine(QPainter &p, qreal left, qreal right, qreal ground, qreal height, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    p.save();
    p.setPen(Qt::NoPen);
    for (qreal x = left; x < right; x += 9 + unit(rng) * 6) {
        const qreal h = height * (0.6 + 0.4 * unit(rng));
        const QPointF c(x, ground - h * 0.55);
        QRadialGradient g(c - QPointF(3, 4), h * 0.7);
        g.setColorAt(0.0, QColor(120, 146, 96));
        g.setColorAt(1.0, QColor(72, 98, 62));
        p.setBrush(g);
        p.drawEllipse(c, h * 0.42, h * 0.55);
    }
    p.restore();
}

// A granite block over `box`: lighter on the left, darker on the right.
void granite(QPainter &p, const QRectF &box)
{
    QLinearGradient g(box.topLeft(), box.topRight());
    g.setColorAt(0.0, QColor(196, 190, 180));
    g.setColorAt(0.55, QColor(162, 156, 148));
    g.setColorAt(1.0, QColor(118, 112, 106));
    QPainterPath path;
    path.addRect(box);
    fillAndStroke(p, path, g, QColor(86, 80, 76), 0.8);
}

// ---------------------------------------------------------------------------
// The monument to Catherine II (title picture)
// ---------------------------------------------------------------------------

void drawCatherineStatue(QPainter &p)
{
    const qreal cx = 79;
    const QRectF light(48, 20, 64, 110);

    // the mantle, falling from the shoulders to a train on the plinth
    QPainterPath mantle;
    mantle.moveTo(66, 52);
    mantle.cubicTo(60, 62, 57, 80, 56, 96);
    mantle.cubicTo(55, 108, 52, 118, 47, 127);
    mantle.lineTo(113, 127);
    mantle.cubicTo(106, 118, 102, 106, 101, 94);
    mantle.cubicTo(99, 78, 96, 62, 92, 52);
    mantle.closeSubpath();
    bronzePart(p, mantle, light);
    {
        // light caught by the left edge of the mantle
        QPainterPath rim;
        rim.moveTo(65, 56);
        rim.cubicTo(60, 66, 58, 82, 57.5, 96);
        rim.cubicTo(57, 108, 54, 118, 50, 125);
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(214, 186, 128, 150), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(rim);
        p.restore();
    }
    {
        QPainterPath f;
        f.moveTo(62, 80);
        f.cubicTo(60, 98, 58, 112, 56, 126);
        bronzeFold(p, f);
        QPainterPath g;
        g.moveTo(96, 78);
        g.cubicTo(99, 96, 102, 112, 106, 126);
        bronzeFold(p, g);
    }

    // the gown in front, open between the edges of the mantle
    QPainterPath gown;
    gown.moveTo(72, 56);
    gown.lineTo(86, 56);
    gown.cubicTo(88, 80, 94, 104, 96, 127);
    gown.lineTo(62, 127);
    gown.cubicTo(64, 104, 70, 80, 72, 56);
    gown.closeSubpath();
    bronzePart(p, gown, light);
    for (qreal x : {70.0, 76.0, 83.0, 89.0}) {
        QPainterPath fold;
        fold.moveTo(cx + (x - cx) * 0.35, 86);
        fold.cubicTo(cx + (x - cx) * 0.6, 100, x, 112, x + (x - cx) * 0.12, 126);
        bronzeFold(p, fold, 0.8);
    }
    // the girdle and the sash of the order across the bodice
    p.save();
    p.setPen(QPen(QColor(40, 30, 20), 1.2));
    p.drawLine(QPointF(72.5, 71), QPointF(86, 71));
    p.setPen(QPen(QColor(186, 156, 100), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(73, 58), QPointF(86, 70));
    p.restore();

    // ermine edges down the opening of the mantle
    for (int side : {-1, 1}) {
        QPainterPath edge;
        edge.moveTo(cx + side * 8, 57);
        edge.cubicTo(cx + side * 10, 80, cx + side * 15, 104, cx + side * 18, 126);
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(150, 124, 80), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(edge);
        p.setPen(QPen(QColor(44, 34, 22), 1.0, Qt::DotLine, Qt::RoundCap));
        p.drawPath(edge);
        p.restore();
    }

    // the ermine cape over the shoulders
    QPainterPath cape;
    cape.moveTo(64, 55);
    cape.cubicTo(66, 48, 74, 47, cx, 48);
    cape.cubicTo(84, 47, 92, 48, 94, 55);
    cape.cubicTo(92, 61, 86, 62, cx, 60);
    cape.cubicTo(72, 62, 66, 61, 64, 55);
    cape.closeSubpath();
    bronzePart(p, cape, QRectF(60, 44, 36, 20));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 20, 200));
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(QPointF(67 + i * 4.0, 55.5 + ((i % 2) ? 1.5 : 0)), 0.9, 1.4);
    p.restore();

    // the right arm holding the sceptre upright
    QPainterPath rightArm;
    rightArm.moveTo(66, 55);
    rightArm.cubicTo(60, 62, 58, 70, 59, 78);
    rightArm.lineTo(64, 79);
    rightArm.cubicTo(64, 72, 66, 66, 70, 60);
    rightArm.closeSubpath();
    bronzePart(p, rightArm, QRectF(56, 52, 16, 30));
    p.save();
    p.setPen(QPen(QColor(58, 46, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(58.5, 44), QPointF(62.5, 104));
    p.setPen(QPen(QColor(190, 160, 104), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(57.8, 45), QPointF(61.8, 103));
    p.restore();
    QPainterPath knob;
    knob.addEllipse(QPointF(58.3, 41.5), 2.6, 3.2);
    bronzePart(p, knob, QRectF(55, 38, 6, 7));
    QPainterPath hand;
    hand.addEllipse(QPointF(61, 79), 3.0, 2.6);
    bronzePart(p, hand, QRectF(58, 76, 6, 6));

    // the left arm stretched out over the city
    QPainterPath leftArm;
    leftArm.moveTo(90, 54);
    leftArm.cubicTo(96, 58, 100, 63, 106, 66);
    leftArm.lineTo(104, 71);
    leftArm.cubicTo(98, 69, 92, 65, 88, 62);
    leftArm.closeSubpath();
    bronzePart(p, leftArm, QRectF(86, 52, 22, 20));
    QPainterPath palm;
    palm.moveTo(105, 65);
    palm.cubicTo(109, 64, 113, 66, 113, 68);
    palm.cubicTo(111, 70, 108, 71, 104, 71);
    palm.closeSubpath();
    bronzePart(p, palm, QRectF(103, 63, 10, 8));

    // neck, head and hair
    QPainterPath neck;
    neck.addRect(QRectF(cx - 2.5, 44, 5, 6));
    bronzePart(p, neck, QRectF(cx - 3, 44, 6, 6));
    QPainterPath hair;
    hair.addEllipse(QPointF(cx + 1.5, 38.5), 7.4, 7.6);
    bronzePart(p, hair, QRectF(cx - 6, 30, 15, 16));
    QPainterPath curls;
    curls.addEllipse(QPointF(cx + 6.5, 44), 2.4, 3.6);
    bronzePart(p, curls, QRectF(cx + 4, 40, 5, 8));
    QPainterPath face;
    face.addEllipse(QPointF(cx - 0.5, 40), 5.2, 6.2);
    bronzePart(p, face, QRectF(cx - 6, 34, 10, 12));
    faceLight(p, QPointF(cx - 0.5, 40), 4.2);
    p.save();
    p.setPen(QPen(QColor(38, 28, 18, 190), 0.7));
    p.drawLine(QPointF(cx - 3.2, 38.6), QPointF(cx - 1.6, 38.6));
    p.drawLine(QPointF(cx + 0.4, 38.6), QPointF(cx + 2.0, 38.6));
    p.drawLine(QPointF(cx - 1.4, 43.4), QPointF(cx + 0.8, 43.4));
    p.restore();

    // the small imperial crown
    QPainterPath crown;
    crown.moveTo(cx - 5, 34);
    crown.cubicTo(cx - 6, 29, cx - 3, 26, cx - 0.3, 28);
    crown.cubicTo(cx + 3, 26, cx + 6, 29, cx + 5, 34);
    crown.closeSubpath();
    fillAndStroke(p, crown, goldGradient(QPointF(cx - 5, 26), QPointF(cx + 5, 34)), kBronzeLine, 0.7);
    p.save();
    p.setPen(QPen(QColor(60, 44, 20), 1.0));
    p.drawLine(QPointF(cx - 0.3, 28), QPointF(cx - 0.3, 34));
    p.setPen(QPen(QColor(214, 180, 90), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 0.3, 22.5), QPointF(cx - 0.3, 26.5));
    p.drawLine(QPointF(cx - 2.0, 24.0), QPointF(cx + 1.4, 24.0));
    p.restore();
}

void drawCatherineMonument(QPainter &p, const QSizeF &size)
{
    const qreal w = size.width();
    const qreal ground = 214;
    paintSky(p, QRectF(0, 0, w, ground), 24);
    paintTreeLine(p, -4, 44, ground, 40, 5);
    paintTreeLine(p, 114, w + 4, ground, 36, 6);

    // the paved square
    QLinearGradient paving(QPointF(0, ground), QPointF(0, 224));
    paving.setColorAt(0.0, QColor(176, 168, 150));
    paving.setColorAt(1.0, QColor(148, 138, 120));
    p.fillRect(QRectF(0, ground, w, 224 - ground), paving);

    // soft shadow of the pedestal on the square
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(QPointF(86, 217), 48);
    shadow.setColorAt(0.0, QColor(60, 50, 40, 90));
    shadow.setColorAt(1.0, QColor(60, 50, 40, 0));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(86, 218), 50, 6);
    p.restore();

    // the pedestal: steps, die, cornice and plinth
    granite(p, QRectF(38, 208, 82, 9));
    granite(p, QRectF(45, 201, 68, 7));
    granite(p, QRectF(51, 194, 56, 7));
    granite(p, QRectF(55, 142, 48, 52));
    granite(p, QRectF(49, 135, 60, 7));
    granite(p, QRectF(53, 130, 52, 5));
    granite(p, QRectF(57, 126, 44, 4));

    // a bronze wreath on the die of the pedestal
    const QPointF wc(79, 165);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(86, 70, 44), 1.2));
    for (int side : {-1, 1}) {
        for (int i = 0; i < 7; ++i) {
            const qreal a = 100 + side * (10 + i * 22.0);
            const QPointF at = polar(wc, 13, a);
            const QPointF tip = polar(wc, 13, a + side * 16) + (at - wc) * 0.18;
            bronzePart(p, leafShape(at, tip, 3.2), QRectF(at - QPointF(4, 4), tip + QPointF(4, 4)));
        }
    }
    p.setPen(QPen(QColor(110, 88, 54), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(74, 178), QPointF(84, 178));
    p.restore();
    // the monogram inside the wreath
    drawCaption(p, QRectF(64, 155, 30, 20), QStringLiteral("Е II"), serifFont(10, true), QColor(70, 56, 34));

    drawCatherineStatue(p);

    drawCaptionStrip(p, QRectF(0, 224, w, size.height() - 224), QStringLiteral("Екатерина II"), 13, 91);
    drawDoubleFrame(p, QRectF(QPointF(0, 0), size), QColor(110, 80, 44));
}

// ---------------------------------------------------------------------------
// The monument to Fyodor Kon (results picture)
// ---------------------------------------------------------------------------

void drawFortress(QPainter &p, qreal ground)
{
    const QColor brick(178, 86, 62);
    const QColor soot(60, 30, 20); // darkens the wall and its merlons more than the tower
    const QPen mortar(QColor(120, 60, 42, 120), 0.6);

    // the wall with its merlons
    const qreal wallTop = 122;
    drawBrickwork(p, QRectF(0, wallTop, 184, ground - wallTop), mix(brick, soot, 0.12), mortar, 4, 8, true);
    for (qreal x = 1; x < 128; x += 13)
        drawBrickwork(p, QRectF(x, wallTop - 9, 8, 9), mix(brick, soot, 0.05), mortar, 4, 8, true);
    p.save();
    p.setPen(QPen(QColor(110, 52, 36), 0.8));
    p.drawLine(QPointF(0, wallTop), QPointF(184, wallTop));
    p.setPen(QPen(QColor(230, 220, 200), 1.4));
    p.drawLine(QPointF(0, wallTop + 14), QPointF(184, wallTop + 14));
    p.restore();

    // the round tower at the left edge
    QLinearGradient round(QPointF(0, 0), QPointF(28, 0));
    round.setColorAt(0.0, mix(brick, Qt::white, 0.15));
    round.setColorAt(1.0, mix(brick, Qt::black, 0.35));
    p.fillRect(QRectF(0, 84, 26, ground - 84), round);
    p.save();
    p.setPen(QPen(QColor(120, 60, 42, 110), 0.6));
    for (qreal y = 88; y < ground; y += 4)
        p.drawLine(QPointF(0, y), QPointF(26, y));
    p.restore();
    QPainterPath cone;
    cone.moveTo(-3, 86);
    cone.lineTo(12, 46);
    cone.lineTo(29, 86);
    cone.closeSubpath();
    QLinearGradient roof(QPointF(0, 0), QPointF(30, 0));
    roof.setColorAt(0.0, QColor(90, 120, 96));
    roof.setColorAt(1.0, QColor(44, 66, 52));
    fillAndStroke(p, cone, roof, QColor(30, 44, 34), 0.8);

    // the square tower on the right with its tented roof
    const QRectF tower(124, 62, 52, ground - 62);
    QLinearGradient face(tower.topLeft(), tower.topRight());
    drawBrickwork(p, tower, mix(brick, soot, 0.0), mortar, 4, 8, true);
    face.setColorAt(0.0, QColor(255, 255, 255, 30));
    face.setColorAt(0.75, QColor(0, 0, 0, 0));
    face.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.fillRect(tower, face);
    p.save();
    p.setPen(QPen(QColor(110, 52, 36), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(tower);
    // white stone belts and the loopholes
    p.setPen(QPen(QColor(232, 222, 204), 1.6));
    p.drawLine(QPointF(tower.left(), 74), QPointF(tower.right(), 74));
    p.drawLine(QPointF(tower.left(), 136), QPointF(tower.right(), 136));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(44, 24, 18));
    for (qreal x : {136.0, 150.0, 164.0}) {
        p.drawRoundedRect(QRectF(x - 1.5, 86, 3, 9), 1.5, 1.5);
        p.drawRoundedRect(QRectF(x - 1.5, 148, 3, 9), 1.5, 1.5);
    }
    // a gateway arch
    QPainterPath gate;
    gate.moveTo(140, ground);
    gate.lineTo(140, 178);
    gate.arcTo(QRectF(140, 170, 20, 16), 180, -180);
    gate.lineTo(160, ground);
    gate.closeSubpath();
    p.setBrush(QColor(48, 30, 22));
    p.drawPath(gate);
    p.restore();
    QPainterPath tent;
    tent.moveTo(120, 64);
    tent.lineTo(150, 14);
    tent.lineTo(180, 64);
    tent.closeSubpath();
    QLinearGradient tentShade(QPointF(120, 0), QPointF(180, 0));
    tentShade.setColorAt(0.0, QColor(98, 128, 102));
    tentShade.setColorAt(0.5, QColor(70, 98, 78));
    tentShade.setColorAt(1.0, QColor(40, 60, 48));
    fillAndStroke(p, tent, tentShade, QColor(28, 40, 32), 0.8);
    p.save();
    p.setPen(QPen(QColor(28, 40, 32, 140), 0.6));
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(150, 14), QPointF(120 + i * 10, 64));
    p.setPen(QPen(QColor(60, 50, 30), 1.2));
    p.drawLine(QPointF(150, 14), QPointF(150, 6));
    p.restore();
}

void drawKonStatue(QPainter &p)
{
    const qreal cx = 66;
    const QRectF light(44, 44, 46, 122);

    // the long caftan down to the boots
    QPainterPath caftan;
    caftan.moveTo(54, 80);
    caftan.cubicTo(56, 76, 62, 74, cx, 74);
    caftan.cubicTo(70, 74, 76, 76, 78, 80);
    caftan.cubicTo(82, 110, 86, 138, 88, 158);
    caftan.lineTo(44, 158);
    caftan.cubicTo(46, 138, 50, 110, 54, 80);
    caftan.closeSubpath();
    bronzePart(p, caftan, light);
    {
        QPainterPath opening;
        opening.moveTo(cx, 84);
        opening.cubicTo(cx + 1, 110, cx + 3, 136, cx + 4, 158);
        bronzeFold(p, opening, 1.0);
        for (qreal x : {50.0, 57.0, 77.0, 83.0}) {
            QPainterPath fold;
            fold.moveTo(x + (cx - x) * 0.3, 120);
            fold.cubicTo(x + (cx - x) * 0.1, 136, x, 146, x - (cx - x) * 0.05, 157);
            bronzeFold(p, fold, 0.8);
        }
        p.save();
        p.setPen(QPen(QColor(36, 28, 18), 1.6));
        p.drawLine(QPointF(53.5, 118), QPointF(80.5, 118));
        p.restore();
    }
    // the boots
    for (qreal x : {56.0, 74.0}) {
        QPainterPath boot;
        boot.addRoundedRect(QRectF(x - 5, 156, 10, 6), 2.5, 2.5);
        bronzePart(p, boot, QRectF(x - 5, 155, 10, 8));
    }

    // the arms, bent to hold the plan
    QPainterPath leftArm;
    leftArm.moveTo(55, 80);
    leftArm.cubicTo(49, 92, 48, 102, 52, 110);
    leftArm.lineTo(58, 108);
    leftArm.cubicTo(56, 100, 57, 92, 60, 86);
    leftArm.closeSubpath();
    bronzePart(p, leftArm, QRectF(46, 78, 16, 34));
    QPainterPath rightArm;
    rightArm.moveTo(77, 80);
    rightArm.cubicTo(84, 90, 86, 98, 84, 106);
    rightArm.lineTo(78, 105);
    rightArm.cubicTo(79, 98, 77, 92, 73, 86);
    rightArm.closeSubpath();
    bronzePart(p, rightArm, QRectF(72, 78, 16, 30));

    // the unrolled plan of the fortress, held in both hands
    QPainterPath sheet;
    sheet.moveTo(51, 104);
    sheet.lineTo(86, 98);
    sheet.lineTo(88, 108);
    sheet.lineTo(53, 114);
    sheet.closeSubpath();
    bronzePart(p, sheet, QRectF(50, 96, 40, 20));
    p.save();
    p.setPen(QPen(QColor(200, 170, 110, 180), 0.7));
    p.setBrush(Qt::NoBrush);
    QPainterPath plan;
    plan.moveTo(58, 108);
    plan.lineTo(64, 103);
    plan.lineTo(74, 102);
    plan.lineTo(81, 104);
    plan.lineTo(76, 109);
    plan.lineTo(63, 110);
    plan.closeSubpath();
    p.drawPath(plan);
    p.restore();
    for (const QPointF &end : {QPointF(51.5, 109), QPointF(87, 103)}) {
        QPainterPath roll;
        roll.addRoundedRect(QRectF(end.x() - 2.5, end.y() - 6.5, 5, 13), 2.5, 2.5);
        bronzePart(p, roll, QRectF(end.x() - 3, end.y() - 7, 6, 14));
    }
    for (const QPointF &at : {QPointF(53, 110), QPointF(82, 104)}) {
        QPainterPath hand;
        hand.addEllipse(at, 3.2, 2.8);
        bronzePart(p, hand, QRectF(at - QPointF(3, 3), at + QPointF(3, 3)));
    }

    // the head: long hair, a full beard and a wide face
    QPainterPath hair;
    hair.moveTo(cx - 6.5, 69);
    hair.cubicTo(cx - 8.5, 58, cx - 6, 51, cx, 51);
    hair.cubicTo(cx + 6, 51, cx + 8.5, 58, cx + 6.5, 69);
    hair.closeSubpath();
    bronzePart(p, hair, QRectF(cx - 9, 48, 18, 24));
    QPainterPath face;
    face.addEllipse(QPointF(cx, 61.5), 5.0, 6.2);
    bronzePart(p, face, QRectF(cx - 7, 53, 10, 12));
    faceLight(p, QPointF(cx, 60.5), 4.4);
    QPainterPath beard;
    beard.moveTo(cx - 5.5, 63);
    beard.cubicTo(cx - 6, 72, cx - 3, 79, cx, 81);
    beard.cubicTo(cx + 3, 79, cx + 6, 72, cx + 5.5, 63);
    beard.cubicTo(cx + 3, 66, cx - 3, 66, cx - 5.5, 63);
    beard.closeSubpath();
    bronzePart(p, beard, QRectF(cx - 6, 62, 12, 20));
    {
        QPainterPath strands;
        strands.moveTo(cx - 2, 68);
        strands.lineTo(cx - 1.5, 77);
        strands.moveTo(cx + 2, 68);
        strands.lineTo(cx + 1.5, 77);
        bronzeFold(p, strands, 0.6);
    }
    p.save();
    p.setPen(QPen(QColor(36, 26, 16, 200), 0.7));
    p.drawLine(QPointF(cx - 3.4, 59.5), QPointF(cx - 1.4, 59.5));
    p.drawLine(QPointF(cx + 1.4, 59.5), QPointF(cx + 3.4, 59.5));
    p.setPen(QPen(QColor(36, 26, 16, 150), 0.8));
    p.drawLine(QPointF(cx - 3.5, 55.5), QPointF(cx + 3.5, 55.5));
    QPainterPath moustache;
    moustache.moveTo(cx - 3.6, 65.4);
    moustache.quadTo(cx, 63.4, cx + 3.6, 65.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 30, 20, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(moustache);
    p.restore();
}

void drawKonMonument(QPainter &p, const QSizeF &size)
{
    const qreal w = size.width();
    const qreal ground = 206;
    paintSky(p, QRectF(0, 0, w, ground), 8);
    drawFortress(p, ground);

    // the square in front of the wall
    QLinearGradient paving(QPointF(0, ground), QPointF(0, size.height()));
    paving.setColorAt(0.0, QColor(170, 164, 150));
    paving.setColorAt(1.0, QColor(132, 124, 112));
    p.fillRect(QRectF(0, ground, w, size.height() - ground), paving);
    p.save();
    p.setPen(QPen(QColor(110, 104, 94, 120), 0.6));
    for (qreal y = ground + 6; y < size.height(); y += 7)
        p.drawLine(QPointF(0, y), QPointF(w, y));
    p.restore();

    // soft shadow, then the pedestal with the name cut into it
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(QPointF(74, 232), 52);
    shadow.setColorAt(0.0, QColor(50, 44, 36, 110));
    shadow.setColorAt(1.0, QColor(50, 44, 36, 0));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(76, 232), 56, 8);
    p.restore();
    granite(p, QRectF(24, 222, 86, 10));
    granite(p, QRectF(30, 172, 74, 50));
    granite(p, QRectF(26, 166, 82, 6));
    granite(p, QRectF(34, 161, 66, 5));
    drawCaption(p, QRectF(30, 182, 74, 14), QStringLiteral("ФЕДОР"), serifFont(11, true), QColor(56, 50, 46));
    drawCaption(p, QRectF(30, 196, 74, 14), QStringLiteral("КОНЬ"), serifFont(11, true), QColor(56, 50, 46));

    drawKonStatue(p);

    drawDoubleFrame(p, QRectF(QPointF(0, 0), size), QColor(110, 80, 44));
}

const RegisterPictures registered {{
    {"tests/marivel_9/title.jpg", 158, 246, drawCatherineMonument},
    {"tests/marivel_9/results.jpg", 184, 246, drawKonMonument},
}};

} // namespace
