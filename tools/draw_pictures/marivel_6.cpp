// marivel_6 - the pictures of world-history test 6: the storming of the
// Bastille on the title page and a portrait of Robespierre on the results page.

#include "drawing_kit.h"
#include "pictures.h"

#include <cmath>
#include <random>

namespace {

using namespace drawing;

// ---------------------------------------------------------------------------
// The storming of the Bastille (title picture)
// ---------------------------------------------------------------------------

// A billow of smoke: overlapping soft puffs around `centre`, placed by `rng`.
void drawSmoke(QPainter &p, QPointF centre, qreal spread, int puffs, std::mt19937 &rng, QColor tone)
{
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < puffs; ++i) {
        const QPointF c = centre + QPointF((unit(rng) - 0.5) * spread * 1.6, (unit(rng) - 0.7) * spread);
        const qreal r = spread * (0.25 + unit(rng) * 0.3);
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
        QColor light = tone.lighter(125);
        light.setAlpha(tone.alpha());
        QColor edge = tone;
        edge.setAlpha(0);
        g.setColorAt(0.0, light);
        g.setColorAt(0.6, tone);
        g.setColorAt(1.0, edge);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

// One round tower of the fortress: a stone cylinder with a corbelled parapet.
void drawTower(QPainter &p, qreal cx, qreal top, qreal bottom, qreal radius)
{
    const QColor line(62, 56, 50);
    QLinearGradient stone(cx - radius, 0, cx + radius, 0);
    stone.setColorAt(0.0, QColor(92, 84, 76));
    stone.setColorAt(0.35, QColor(176, 164, 146));
    stone.setColorAt(0.7, QColor(134, 124, 110));
    stone.setColorAt(1.0, QColor(80, 73, 66));

    // the shaft, a little rounded at its foot
    QPainterPath shaft;
    shaft.moveTo(cx - radius, top + 12);
    shaft.lineTo(cx - radius, bottom - 3);
    shaft.quadTo(cx, bottom + 4, cx + radius, bottom - 3);
    shaft.lineTo(cx + radius, top + 12);
    shaft.closeSubpath();
    fillAndStroke(p, shaft, stone, line, 0.8);

    // courses of stone
    p.save();
    p.setClipPath(shaft);
    p.setPen(QPen(QColor(70, 62, 54, 90), 0.6));
    for (qreal y = top + 20; y < bottom; y += 7) {
        QPainterPath course;
        course.moveTo(cx - radius, y);
        course.quadTo(cx, y + 2.5, cx + radius, y);
        p.drawPath(course);
    }
    p.restore();

    // the parapet on its corbels, with merlons
    const qreal pr = radius + 3;
    QPainterPath parapet;
    parapet.addRect(QRectF(cx - pr, top + 4, 2 * pr, 9));
    fillAndStroke(p, parapet, stone, line, 0.8);
    p.setPen(QPen(line, 0.7));
    for (qreal x = cx - pr + 3; x < cx + pr - 1; x += 4.5)
        p.drawLine(QPointF(x, top + 13), QPointF(x + 1.2, top + 16));
    for (int i = 0; i < 4; ++i) {
        const qreal w = 2 * pr / 7;
        QPainterPath merlon;
        merlon.addRect(QRectF(cx - pr + (2 * i) * w, top - 1, w, 5.5));
        fillAndStroke(p, merlon, stone, line, 0.7);
    }

    // narrow windows
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(35, 30, 28));
    for (qreal y = top + 30; y < bottom - 20; y += 28)
        p.drawRoundedRect(QRectF(cx - 1.6 - radius * 0.15, y, 3.2, 8), 1.2, 1.2);
}

// A stretch of curtain wall between two towers.
void drawWall(QPainter &p, qreal left, qreal right, qreal top, qreal bottom)
{
    const QColor line(62, 56, 50);
    QLinearGradient stone(0, top, 0, bottom);
    stone.setColorAt(0.0, QColor(150, 140, 124));
    stone.setColorAt(1.0, QColor(118, 108, 96));
    QPainterPath wall;
    wall.addRect(QRectF(left, top + 4, right - left, bottom - top - 4));
    fillAndStroke(p, wall, stone, line, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    for (qreal x = left + 2; x + 4 < right; x += 8)
        p.drawRect(QRectF(x, top, 4.5, 5));
    p.save();
    p.setClipPath(wall);
    p.setPen(QPen(QColor(70, 62, 54, 80), 0.6));
    for (qreal y = top + 11; y < bottom; y += 7)
        p.drawLine(QPointF(left, y), QPointF(right, y));
    p.restore();
}

// What a figure in the crowd carries.
enum class Carries { Pike, Musket, Axe, Banner, Nothing };

// One insurgent, seen small from behind or the side: hat or cap, coat, a raised arm.
void drawInsurgent(QPainter &p, qreal x, qreal base, qreal h, QColor coat, int hat, Carries carries,
    bool armUp, QColor bannerColour = QColor())
{
    const QColor skin(200, 156, 118);
    const QColor outline(40, 30, 26);
    const qreal headR = h * 0.11;
    const QPointF head(x, base - h + headR);
    const qreal shoulderY = base - h + 2 * headR + 1;
    const qreal hipY = base - h * 0.42;

    // legs: breeches and stockings
    p.setPen(QPen(QColor(62, 52, 44), h * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - h * 0.05, hipY), QPointF(x - h * 0.1, base));
    p.drawLine(QPointF(x + h * 0.05, hipY), QPointF(x + h * 0.12, base));

    // the coat
    QPainterPath body;
    body.moveTo(x - h * 0.13, shoulderY);
    body.lineTo(x + h * 0.13, shoulderY);
    body.lineTo(x + h * 0.17, hipY + h * 0.08);
    body.lineTo(x - h * 0.17, hipY + h * 0.08);
    body.closeSubpath();
    fillAndStroke(p, body, coat, outline, 0.6);

    // the arms: one raised with what it carries, one down
    const QPointF shoulder(x + h * 0.11, shoulderY + 1);
    const QPointF hand
        = armUp ? shoulder + QPointF(h * 0.12, -h * 0.3) : shoulder + QPointF(h * 0.1, h * 0.22);
    p.setPen(QPen(coat.darker(115), h * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, hand);
    p.drawLine(QPointF(x - h * 0.11, shoulderY + 1), QPointF(x - h * 0.16, shoulderY + h * 0.25));

    switch (carries) {
    case Carries::Pike: {
        const QPointF tip = hand + QPointF(h * 0.08, -h * 0.55);
        const QPointF butt = hand + QPointF(-h * 0.05, h * 0.35);
        p.setPen(QPen(QColor(96, 70, 44), 1.1));
        p.drawLine(butt, tip);
        QPainterPath blade;
        const QPointF dir = (tip - butt) / std::hypot(tip.x() - butt.x(), tip.y() - butt.y());
        const QPointF side(-dir.y(), dir.x());
        blade.moveTo(tip + dir * 6);
        blade.lineTo(tip + side * 1.6);
        blade.lineTo(tip - side * 1.6);
        blade.closeSubpath();
        fillAndStroke(p, blade, QColor(200, 200, 204), QColor(70, 70, 76), 0.5);
        break;
    }
    case Carries::Musket: {
        p.setPen(QPen(QColor(70, 48, 30), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hand + QPointF(-h * 0.06, h * 0.12), hand + QPointF(h * 0.12, -h * 0.32));
        p.setPen(QPen(QColor(60, 60, 66), 0.9));
        p.drawLine(hand + QPointF(h * 0.12, -h * 0.32), hand + QPointF(h * 0.16, -h * 0.42));
        break;
    }
    case Carries::Axe: {
        const QPointF top = hand + QPointF(h * 0.02, -h * 0.16);
        p.setPen(QPen(QColor(96, 70, 44), 1.2));
        p.drawLine(hand + QPointF(0, h * 0.05), top);
        QPainterPath head;
        head.moveTo(top);
        head.lineTo(top + QPointF(4.5, -2));
        head.lineTo(top + QPointF(4.5, 4));
        head.closeSubpath();
        fillAndStroke(p, head, QColor(190, 190, 194), QColor(70, 70, 76), 0.5);
        break;
    }
    case Carries::Banner: {
        const QPointF top = hand + QPointF(h * 0.04, -h * 0.75);
        p.setPen(QPen(QColor(96, 70, 44), 1.2));
        p.drawLine(hand + QPointF(-h * 0.02, h * 0.3), top);
        QPainterPath cloth;
        cloth.moveTo(top + QPointF(0.5, 1));
        cloth.cubicTo(top + QPointF(10, -3), top + QPointF(18, 5), top + QPointF(28, 1));
        cloth.lineTo(top + QPointF(26, 17));
        cloth.cubicTo(top + QPointF(17, 20), top + QPointF(9, 13), top + QPointF(0.5, 17));
        cloth.closeSubpath();
        fillAndStroke(p, cloth, bannerColour, QColor(60, 30, 30), 0.6);
        p.save();
        p.setClipPath(cloth);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 30, 36));
        p.drawRect(QRectF(top.x() + 14, top.y() - 6, 20, 30));
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 30, 30), 0.6));
        p.drawPath(cloth);
        break;
    }
    case Carries::Nothing:
        break;
    }

    // the head, seen from behind, and what is on it
    p.setPen(QPen(outline, 0.5));
    p.setBrush(skin);
    p.drawEllipse(head, headR, headR);
    QPainterPath hair;
    hair.addEllipse(head + QPointF(0, -headR * 0.15), headR * 1.02, headR * 0.92);
    fillAndStroke(p, hair, hat == 2 ? QColor(70, 48, 32) : QColor(96, 72, 50), outline, 0.4);
    if (hat == 0) { // a black tricorne
        QPainterPath t;
        t.moveTo(head + QPointF(-headR * 1.7, -headR * 0.2));
        t.quadTo(head + QPointF(0, -headR * 2.4), head + QPointF(headR * 1.7, -headR * 0.2));
        t.quadTo(head + QPointF(0, -headR * 0.9), head + QPointF(-headR * 1.7, -headR * 0.2));
        fillAndStroke(p, t, QColor(30, 28, 30), outline, 0.5);
    } else if (hat == 1) { // a red woollen cap falling forward
        QPainterPath c;
        c.moveTo(head + QPointF(-headR, -headR * 0.1));
        c.cubicTo(head + QPointF(-headR, -headR * 2.0), head + QPointF(headR * 1.6, -headR * 2.2),
            head + QPointF(headR * 1.8, -headR * 0.6));
        c.lineTo(head + QPointF(headR, -headR * 0.1));
        c.closeSubpath();
        fillAndStroke(p, c, QColor(178, 34, 34), outline, 0.5);
    } else if (hat == 2) { // bare head with a queue tied by a ribbon
        p.setPen(QPen(QColor(60, 40, 26), headR * 0.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(head + QPointF(0, headR * 0.6), head + QPointF(0, headR * 1.5));
    } else { // a round hat
        p.setBrush(QColor(58, 50, 44));
        p.drawEllipse(head + QPointF(0, -headR * 0.6), headR * 1.6, headR * 0.45);
        p.drawRoundedRect(
            QRectF(head.x() - headR * 0.8, head.y() - headR * 1.7, headR * 1.6, headR * 1.2), 2, 2);
    }
}

// A field gun on its carriage, firing to the right.
void drawCannon(QPainter &p, QPointF axle, std::mt19937 &rng)
{
    const QColor outline(36, 28, 22);
    // the trail of the carriage resting on the ground
    QPainterPath trail;
    trail.moveTo(axle + QPointF(-34, 14));
    trail.lineTo(axle + QPointF(4, -4));
    trail.lineTo(axle + QPointF(8, 2));
    trail.lineTo(axle + QPointF(-32, 18));
    trail.closeSubpath();
    fillAndStroke(p, trail, QColor(120, 84, 50), outline, 0.8);

    // the barrel, bronze, pointing up towards the towers
    p.save();
    p.translate(axle + QPointF(0, -5));
    p.rotate(-14);
    QPainterPath barrel;
    barrel.moveTo(-22, -5.5);
    barrel.lineTo(30, -3.6);
    barrel.lineTo(30, 3.6);
    barrel.lineTo(-22, 5.5);
    barrel.quadTo(-28, 0, -22, -5.5);
    QLinearGradient bronze(0, -6, 0, 6);
    bronze.setColorAt(0.0, QColor(120, 96, 46));
    bronze.setColorAt(0.35, QColor(214, 180, 102));
    bronze.setColorAt(1.0, QColor(92, 70, 32));
    fillAndStroke(p, barrel, bronze, outline, 0.8);
    p.setPen(QPen(outline, 0.7));
    for (qreal x : {-12.0, 8.0, 27.0})
        p.drawLine(QPointF(x, -5.2 + (x + 22) * 0.035), QPointF(x, 5.2 - (x + 22) * 0.035));
    const QPointF muzzle = p.transform().map(QPointF(31, 0));
    p.restore();

    // the wheel
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 3.2));
    p.drawEllipse(axle, 12, 12);
    p.setPen(QPen(QColor(130, 92, 56), 2.0));
    p.drawEllipse(axle, 12, 12);
    p.setPen(QPen(QColor(100, 70, 42), 1.3));
    for (int a = 0; a < 360; a += 45)
        p.drawLine(axle, polar(axle, 11, a + 10));
    p.setBrush(QColor(60, 44, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(axle, 2.6, 2.6);

    // the flash and the smoke of the shot
    QRadialGradient flash(muzzle + QPointF(5, -1), 9);
    flash.setColorAt(0.0, QColor(255, 250, 200, 240));
    flash.setColorAt(0.5, QColor(255, 170, 40, 200));
    flash.setColorAt(1.0, QColor(255, 120, 0, 0));
    p.setBrush(flash);
    p.drawEllipse(muzzle + QPointF(5, -1), 9, 9);
    drawSmoke(p, muzzle + QPointF(22, -10), 20, 9, rng, QColor(215, 210, 200, 170));
}

void drawBastille(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    const qreal w = size.width();
    const QRectF scene(0, 0, w, 201);
    std::mt19937 rng(1789);

    p.save();
    p.setClipRect(scene);

    // a summer sky darkened by the smoke of the fighting
    QLinearGradient sky(0, 0, 0, 170);
    sky.setColorAt(0.0, QColor(112, 128, 150));
    sky.setColorAt(0.55, QColor(196, 186, 170));
    sky.setColorAt(1.0, QColor(238, 206, 160));
    p.fillRect(scene, sky);
    drawSmoke(p, QPointF(60, 30), 46, 14, rng, QColor(150, 146, 142, 120));
    drawSmoke(p, QPointF(250, 22), 40, 10, rng, QColor(168, 162, 156, 110));

    // the houses of the Faubourg Saint-Antoine far off on the left
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 154, 166));
    QPainterPath roofs;
    roofs.moveTo(0, 170);
    const qreal roofline[][2]
        = {{0, 120}, {14, 112}, {26, 120}, {26, 108}, {40, 100}, {54, 108}, {54, 118}, {64, 114}, {64, 170}};
    for (const auto &pt : roofline)
        roofs.lineTo(pt[0], pt[1]);
    roofs.closeSubpath();
    p.drawPath(roofs);
    p.setBrush(QColor(110, 114, 128));
    for (const QRectF &win : {QRectF(6, 126, 3, 4), QRectF(16, 126, 3, 4), QRectF(32, 116, 3, 4),
             QRectF(44, 116, 3, 4), QRectF(32, 130, 3, 4), QRectF(44, 130, 3, 4), QRectF(56, 124, 3, 4)})
        p.drawRect(win);

    // a glow of fire and smoke rising behind the walls
    QRadialGradient fire(QPointF(112, 92), 44);
    fire.setColorAt(0.0, QColor(255, 170, 70, 170));
    fire.setColorAt(1.0, QColor(255, 140, 40, 0));
    p.setBrush(fire);
    p.drawEllipse(QPointF(112, 92), 44, 44);
    drawSmoke(p, QPointF(118, 46), 30, 12, rng, QColor(92, 88, 86, 170));
    drawSmoke(p, QPointF(186, 40), 22, 8, rng, QColor(110, 104, 100, 150));

    // the fortress: eight towers, of which five face us, joined by high walls
    const qreal base = 168;
    drawWall(p, 84, 292, 60, base);
    const struct {
        qreal cx, top, r;
    } towers[] = {{84, 52, 17}, {138, 42, 19}, {198, 47, 18}, {252, 40, 19}, {298, 54, 16}};
    for (const auto &t : towers)
        drawTower(p, t.cx, t.top, base, t.r);
    // the garrison's guns answering from the tops of the towers
    for (const auto &t : {towers[1], towers[3]}) {
        const QPointF muzzle(t.cx - t.r - 2, t.top + 6);
        p.setPen(QPen(QColor(40, 36, 34), 3.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(muzzle + QPointF(8, 1), muzzle);
        drawSmoke(p, muzzle + QPointF(-10, -4), 13, 7, rng, QColor(226, 222, 214, 190));
    }

    // the gateway with its lowered drawbridge over the moat
    p.setPen(Qt::NoPen);
    QLinearGradient gate(0, 128, 0, base);
    gate.setColorAt(0.0, QColor(40, 34, 30));
    gate.setColorAt(1.0, QColor(24, 20, 18));
    p.setBrush(gate);
    QPainterPath arch;
    arch.moveTo(158, base);
    arch.lineTo(158, 140);
    arch.quadTo(167, 128, 176, 140);
    arch.lineTo(176, base);
    arch.closeSubpath();
    p.drawPath(arch);

    // the moat
    QLinearGradient water(0, base, 0, 182);
    water.setColorAt(0.0, QColor(60, 74, 84));
    water.setColorAt(1.0, QColor(96, 110, 116));
    p.fillRect(QRectF(70, base, w - 70, 14), water);
    p.setPen(QPen(QColor(170, 180, 184, 120), 0.7));
    for (qreal x = 80; x < w; x += 19)
        p.drawLine(QPointF(x, base + 6 + std::fmod(x, 3.0)), QPointF(x + 8, base + 6 + std::fmod(x, 3.0)));

    // the drawbridge and its chains
    QPainterPath bridge;
    bridge.moveTo(158, base);
    bridge.lineTo(176, base);
    bridge.lineTo(184, 186);
    bridge.lineTo(150, 186);
    bridge.closeSubpath();
    fillAndStroke(p, bridge, QColor(132, 96, 60), QColor(50, 36, 24), 0.8);
    p.setPen(QPen(QColor(80, 58, 36), 0.6));
    for (int i = 1; i < 5; ++i) {
        const qreal t = i / 5.0;
        p.drawLine(
            lerp(QPointF(158, base), QPointF(150, 186), t), lerp(QPointF(176, base), QPointF(184, 186), t));
    }
    p.setPen(QPen(QColor(40, 36, 34), 0.9, Qt::DotLine));
    p.drawLine(QPointF(157, 132), QPointF(151, 185));
    p.drawLine(QPointF(177, 132), QPointF(183, 185));

    // a cart of straw set on fire before the gate
    {
        const QPointF cart(192, 170);
        p.setPen(QPen(QColor(50, 36, 24), 0.8));
        p.setBrush(QColor(110, 78, 46));
        p.drawRect(QRectF(cart.x() - 12, cart.y() - 5, 24, 6));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(50, 36, 24), 1.6));
        p.drawEllipse(cart + QPointF(-6, 3), 4, 4);
        p.drawEllipse(cart + QPointF(7, 3), 4, 4);
        std::uniform_real_distribution<qreal> jitter(-1.0, 1.0);
        for (int i = 0; i < 7; ++i) {
            const qreal x = cart.x() - 11 + i * 3.6;
            const qreal h = 12 + 8 * (1 - std::abs(i - 3) / 3.0) + jitter(rng) * 2;
            QPainterPath flame;
            flame.moveTo(x - 3.5, cart.y() - 4);
            flame.cubicTo(
                x - 4, cart.y() - h * 0.5, x + jitter(rng) * 2, cart.y() - h * 0.8, x + 0.8, cart.y() - h);
            flame.cubicTo(x + 2, cart.y() - h * 0.6, x + 4, cart.y() - h * 0.4, x + 3.5, cart.y() - 4);
            flame.closeSubpath();
            QLinearGradient fl(0, cart.y() - 4, 0, cart.y() - h);
            fl.setColorAt(0.0, QColor(255, 236, 120));
            fl.setColorAt(0.5, QColor(255, 150, 30));
            fl.setColorAt(1.0, QColor(220, 60, 20, 180));
            p.setPen(Qt::NoPen);
            p.setBrush(fl);
            p.drawPath(flame);
        }
        drawSmoke(p, cart + QPointF(2, -34), 16, 8, rng, QColor(84, 80, 78, 170));
    }

    // the square in front, trodden earth
    QLinearGradient ground(0, 178, 0, 201);
    ground.setColorAt(0.0, QColor(150, 126, 92));
    ground.setColorAt(1.0, QColor(112, 90, 62));
    QPainterPath square;
    square.moveTo(0, 170);
    square.lineTo(70, 170);
    square.lineTo(70, 182);
    square.lineTo(w, 182);
    square.lineTo(w, 201);
    square.lineTo(0, 201);
    square.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawPath(square);

    // the gun of the insurgents, firing at the gate
    drawCannon(p, QPointF(40, 188), rng);

    // the crowd storming towards the bridge
    const QColor coats[] = {QColor(52, 70, 120), QColor(110, 70, 44), QColor(90, 88, 80), QColor(150, 40, 36),
        QColor(70, 92, 64), QColor(225, 220, 205), QColor(60, 54, 50)};
    struct Figure {
        qreal x, base, h;
        int coat, hat;
        Carries carries;
        bool armUp;
    };
    const Figure back[]
        = {{92, 186, 20, 2, 0, Carries::Pike, true}, {104, 185, 21, 0, 1, Carries::Musket, true},
            {118, 187, 20, 6, 3, Carries::Pike, true}, {130, 186, 21, 1, 0, Carries::Axe, true},
            {142, 188, 20, 4, 1, Carries::Pike, true}, {196, 190, 20, 2, 0, Carries::Musket, true},
            {210, 189, 21, 5, 2, Carries::Pike, true}, {226, 190, 20, 0, 1, Carries::Pike, true},
            {242, 189, 21, 1, 3, Carries::Musket, true}, {258, 190, 20, 3, 0, Carries::Pike, true},
            {274, 189, 21, 6, 1, Carries::Axe, true}, {290, 190, 20, 2, 2, Carries::Pike, true},
            {162, 181, 16, 0, 1, Carries::Pike, true}, {172, 180, 15, 3, 0, Carries::Axe, true}};
    const Figure front[] = {{78, 199, 28, 5, 1, Carries::Pike, true},
        {98, 201, 29, 0, 0, Carries::Banner, true}, {118, 200, 28, 3, 2, Carries::Musket, true},
        {140, 202, 29, 1, 1, Carries::Pike, true}, {170, 203, 30, 6, 0, Carries::Pike, true},
        {190, 201, 28, 4, 3, Carries::Axe, true}, {212, 203, 29, 0, 1, Carries::Musket, true},
        {234, 202, 28, 2, 0, Carries::Pike, true}, {256, 203, 30, 5, 2, Carries::Pike, true},
        {280, 202, 29, 1, 1, Carries::Musket, true}, {8, 203, 29, 0, 0, Carries::Nothing, false}};
    for (const Figure &f : back)
        drawInsurgent(p, f.x, f.base, f.h, coats[f.coat].darker(118), f.hat, f.carries, f.armUp);
    for (const Figure &f : front)
        drawInsurgent(p, f.x, f.base, f.h, coats[f.coat], f.hat, f.carries, f.armUp,
            QColor(28, 60, 150)); // the blue and red of Paris
    p.restore();

    // the dark edge of the picture and its caption below
    p.setPen(QPen(QColor(60, 44, 30), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(scene.adjusted(0.6, 0.6, -0.6, -0.6));
    const QRectF band(0, 201, w, size.height() - 201);
    paintParchment(p, band, 14);
    p.setPen(QPen(QColor(60, 44, 30), 1.2));
    p.drawLine(QPointF(0, 201), QPointF(w, 201));
    drawCaption(p, band.adjusted(0, 1, 0, 0), QStringLiteral("Взятие Бастилии 14 июля 1789 г."),
        serifFont(15, true, true), QColor(90, 30, 24));
    p.setPen(QPen(QColor(60, 44, 30), 1.2));
    p.drawRect(all.adjusted(0.6, 0.6, -0.6, -0.6));
}

// ---------------------------------------------------------------------------
// Maximilien Robespierre (results picture)
// ---------------------------------------------------------------------------

// One rolled curl of a powdered wig, lying across the side of the head.
void drawCurl(QPainter &p, QPointF centre, qreal halfWidth, qreal halfHeight)
{
    QRadialGradient powder(centre + QPointF(-halfWidth * 0.3, -halfHeight * 0.5), halfWidth * 1.3);
    powder.setColorAt(0.0, QColor(252, 252, 248));
    powder.setColorAt(0.7, QColor(214, 214, 210));
    powder.setColorAt(1.0, QColor(170, 170, 168));
    QPainterPath curl;
    curl.addRoundedRect(
        QRectF(centre.x() - halfWidth, centre.y() - halfHeight, 2 * halfWidth, 2 * halfHeight), halfHeight,
        halfHeight);
    fillAndStroke(p, curl, powder, QColor(130, 130, 128), 0.7);
    p.setPen(QPen(QColor(150, 150, 148), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - halfWidth * 0.8, centre.y() - halfHeight * 0.6, halfWidth * 1.6,
                  halfHeight * 1.3),
        200 * 16, 140 * 16);
}

void drawRobespierre(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    paintParchment(p, all, 94);
    drawDoubleFrame(p, all, QColor(120, 84, 42));

    const QPointF c(size.width() / 2, 96);
    const QRectF oval(c.x() - 64, c.y() - 82, 128, 164);
    QPainterPath medallion;
    medallion.addEllipse(oval);

    // the dark ground of the portrait, lighter behind the head
    QRadialGradient ground(c + QPointF(-10, -20), 100);
    ground.setColorAt(0.0, QColor(132, 122, 92));
    ground.setColorAt(1.0, QColor(42, 38, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawPath(medallion);

    p.save();
    p.setClipPath(medallion);
    const qreal cx = c.x();
    const QColor outline(20, 26, 22);

    // the coat: dark olive cloth with faint stripes, a high collar and broad lapels
    QPainterPath coat;
    coat.moveTo(cx - 72, 200);
    coat.lineTo(cx - 68, 160);
    coat.cubicTo(cx - 60, 140, cx - 40, 134, cx - 20, 128);
    coat.lineTo(cx + 20, 128);
    coat.cubicTo(cx + 40, 134, cx + 60, 140, cx + 68, 160);
    coat.lineTo(cx + 72, 200);
    coat.closeSubpath();
    QLinearGradient cloth(cx - 60, 0, cx + 60, 0);
    cloth.setColorAt(0.0, QColor(32, 44, 38));
    cloth.setColorAt(0.35, QColor(74, 96, 80));
    cloth.setColorAt(1.0, QColor(28, 38, 32));
    fillAndStroke(p, coat, cloth, outline, 0.9);
    p.save();
    p.setClipPath(coat, Qt::IntersectClip);
    p.setPen(QPen(QColor(130, 150, 118, 55), 1.0));
    for (qreal x = cx - 76; x < cx + 76; x += 4)
        p.drawLine(QPointF(x, 124), QPointF(x + (x - cx) * 0.08, 200));
    p.restore();
    // the collar standing up behind the neck
    QPainterPath collar;
    collar.moveTo(cx - 24, 132);
    collar.cubicTo(cx - 26, 122, cx - 22, 112, cx - 17, 106);
    collar.lineTo(cx + 17, 106);
    collar.cubicTo(cx + 22, 112, cx + 26, 122, cx + 24, 132);
    collar.closeSubpath();
    QLinearGradient collarFill(cx - 24, 0, cx + 24, 0);
    collarFill.setColorAt(0.0, QColor(40, 54, 46));
    collarFill.setColorAt(0.5, QColor(84, 106, 90));
    collarFill.setColorAt(1.0, QColor(36, 48, 40));
    fillAndStroke(p, collar, collarFill, outline, 0.8);
    for (int side : {-1, 1}) {
        QPainterPath lapel;
        lapel.moveTo(cx + side * 16, 130);
        lapel.lineTo(cx + side * 44, 142);
        lapel.lineTo(cx + side * 34, 158);
        lapel.lineTo(cx + side * 42, 163);
        lapel.lineTo(cx + side * 18, 198);
        lapel.lineTo(cx + side * 8, 152);
        lapel.closeSubpath();
        QLinearGradient lf(cx + side * 10, 130, cx + side * 40, 170);
        lf.setColorAt(0.0, QColor(96, 118, 100));
        lf.setColorAt(1.0, QColor(52, 68, 58));
        fillAndStroke(p, lapel, lf, outline, 0.8);
    }
    // the waistcoat between the lapels
    QPainterPath waistcoat;
    waistcoat.moveTo(cx - 9, 150);
    waistcoat.lineTo(cx + 9, 150);
    waistcoat.lineTo(cx + 16, 198);
    waistcoat.lineTo(cx - 16, 198);
    waistcoat.closeSubpath();
    fillAndStroke(p, waistcoat, QColor(200, 182, 136), QColor(90, 76, 50), 0.7);
    p.setBrush(QColor(150, 120, 60));
    p.setPen(Qt::NoPen);
    for (qreal y : {164.0, 174.0})
        p.drawEllipse(QPointF(cx, y), 1.4, 1.4);

    // the neck, shaded under the chin
    QLinearGradient neckShade(0, 108, 0, 124);
    neckShade.setColorAt(0.0, QColor(190, 140, 114));
    neckShade.setColorAt(1.0, QColor(226, 186, 158));
    p.setBrush(neckShade);
    p.drawRect(QRectF(cx - 11, 106, 22, 18));

    // the powdered wig: its mass behind the face, from the crown to the nape
    const QColor powderLine(138, 138, 134);
    QLinearGradient powder(cx - 30, 0, cx + 30, 0);
    powder.setColorAt(0.0, QColor(186, 186, 182));
    powder.setColorAt(0.4, QColor(246, 246, 242));
    powder.setColorAt(1.0, QColor(172, 172, 168));
    QPainterPath wig;
    wig.moveTo(cx - 22, 110);
    wig.cubicTo(cx - 30, 96, cx - 31, 74, cx - 28, 62);
    wig.cubicTo(cx - 25, 45, cx - 13, 39, cx, 39);
    wig.cubicTo(cx + 13, 39, cx + 25, 45, cx + 28, 62);
    wig.cubicTo(cx + 31, 74, cx + 30, 96, cx + 22, 110);
    wig.closeSubpath();
    fillAndStroke(p, wig, powder, powderLine, 0.8);
    // strands combed up and back from the forehead
    p.save();
    p.setClipPath(wig, Qt::IntersectClip);
    p.setPen(QPen(QColor(184, 184, 180), 0.6));
    p.setBrush(Qt::NoBrush);
    for (int i = -4; i <= 4; ++i) {
        QPainterPath strand;
        strand.moveTo(cx + i * 4.4, 62);
        strand.cubicTo(cx + i * 4.8, 54, cx + i * 5.0, 48, cx + i * 4.2, 40);
        p.drawPath(strand);
    }
    p.restore();

    // the face: long and pale, with a narrow chin; the powdered hair is
    // combed back from a high, rounded hairline
    QPainterPath face;
    face.moveTo(cx - 22, 78);
    face.cubicTo(cx - 21, 66, cx - 12, 60, cx, 60);
    face.cubicTo(cx + 12, 60, cx + 21, 66, cx + 22, 78);
    face.cubicTo(cx + 22.5, 96, cx + 15, 112, cx, 118);
    face.cubicTo(cx - 15, 112, cx - 22.5, 96, cx - 22, 78);
    QRadialGradient skin(QPointF(cx - 6, 82), 32);
    skin.setColorAt(0.0, QColor(252, 228, 208));
    skin.setColorAt(0.7, QColor(236, 198, 170));
    skin.setColorAt(1.0, QColor(206, 158, 130));
    fillAndStroke(p, face, skin, QColor(150, 104, 80), 0.8);
    p.setPen(Qt::NoPen);
    for (int side : {-1, 1})
        paintGlow(p, QPointF(cx + side * 12, 99), 7, QColor(224, 136, 116, 70));
    // the eyes under light brows, calm and watchful
    for (int side : {-1, 1}) {
        const QPointF eye(cx + side * 9, 86);
        QPainterPath white;
        white.moveTo(eye + QPointF(-5, 0));
        white.quadTo(eye + QPointF(0, -3.8), eye + QPointF(5, 0));
        white.quadTo(eye + QPointF(0, 3), eye + QPointF(-5, 0));
        fillAndStroke(p, white, QColor(248, 246, 240), QColor(120, 86, 68), 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(84, 106, 92));
        p.drawEllipse(eye + QPointF(-side * 0.5, -0.3), 2.0, 2.0);
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(eye + QPointF(-side * 0.5, -0.3), 0.9, 0.9);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(eye + QPointF(-side * 0.5 + 0.7, -1.0), 0.45, 0.45);
        p.setPen(QPen(QColor(92, 62, 48), 0.9));
        p.setBrush(Qt::NoBrush);
        QPainterPath lid;
        lid.moveTo(eye + QPointF(-5.3, 0.3));
        lid.quadTo(eye + QPointF(0, -4.4), eye + QPointF(5.3, 0.3));
        p.drawPath(lid);
        p.setPen(QPen(QColor(190, 150, 126), 0.6));
        QPainterPath fold;
        fold.moveTo(eye + QPointF(-4.5, -2.8));
        fold.quadTo(eye + QPointF(0, -5.6), eye + QPointF(4.5, -2.8));
        p.drawPath(fold);
        p.setPen(QPen(QColor(150, 130, 112), 1.3, Qt::SolidLine, Qt::RoundCap));
        QPainterPath b;
        b.moveTo(eye + QPointF(-side * 5, -6.5));
        b.quadTo(eye + QPointF(0, -9), eye + QPointF(side * 6, -6));
        p.drawPath(b);
    }

    // the nose, long and straight, shaded on one side
    p.setPen(Qt::NoPen);
    QLinearGradient noseShade(cx, 0, cx + 5, 0);
    noseShade.setColorAt(0.0, QColor(200, 146, 120, 110));
    noseShade.setColorAt(1.0, QColor(200, 146, 120, 0));
    p.setBrush(noseShade);
    QPainterPath ridge;
    ridge.moveTo(cx + 0.5, 86);
    ridge.lineTo(cx + 4.5, 98);
    ridge.lineTo(cx + 1, 100);
    ridge.closeSubpath();
    p.drawPath(ridge);
    p.setPen(QPen(QColor(170, 116, 92), 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath nostrils;
    nostrils.moveTo(cx - 4.5, 99);
    nostrils.quadTo(cx - 3, 101.5, cx - 1, 100.6);
    nostrils.moveTo(cx + 1, 100.6);
    nostrils.quadTo(cx + 3, 101.5, cx + 4.5, 99);
    p.drawPath(nostrils);
    p.drawLine(QPointF(cx - 1.2, 88), QPointF(cx - 2.4, 97));

    // the thin, firmly closed mouth
    QPainterPath lips;
    lips.moveTo(cx - 6.5, 107.5);
    lips.quadTo(cx, 105.3, cx + 6.5, 107.5);
    lips.quadTo(cx, 110.6, cx - 6.5, 107.5);
    fillAndStroke(p, lips, QColor(198, 114, 102), QColor(156, 86, 74), 0.5);
    p.setPen(QPen(QColor(120, 62, 54), 0.8));
    p.drawLine(QPointF(cx - 6.5, 107.5), QPointF(cx + 6.5, 107.5));
    p.setPen(QPen(QColor(200, 150, 126), 0.6));
    p.drawArc(QRectF(cx - 4, 111, 8, 4), 20 * 16, 140 * 16);

    // the rolled curls over the ears, two on each side
    for (int side : {-1, 1}) {
        drawCurl(p, QPointF(cx + side * 25, 84), 8.5, 5.6);
        drawCurl(p, QPointF(cx + side * 25.5, 96), 9, 5.6);
    }

    // the high white stock and the lace jabot
    QPainterPath stock;
    stock.moveTo(cx - 15, 113);
    stock.cubicTo(cx - 8, 119, cx + 8, 119, cx + 15, 113);
    stock.lineTo(cx + 17, 128);
    stock.cubicTo(cx + 8, 133, cx - 8, 133, cx - 17, 128);
    stock.closeSubpath();
    QLinearGradient linen(cx - 17, 0, cx + 17, 0);
    linen.setColorAt(0.0, QColor(200, 200, 196));
    linen.setColorAt(0.45, QColor(255, 255, 252));
    linen.setColorAt(1.0, QColor(196, 196, 192));
    fillAndStroke(p, stock, linen, QColor(140, 140, 136), 0.7);
    p.setPen(QPen(QColor(176, 176, 172), 0.6));
    p.drawLine(QPointF(cx - 14, 120), QPointF(cx + 14, 120));
    p.drawLine(QPointF(cx - 15, 125), QPointF(cx + 15, 125));
    QPainterPath jabot;
    jabot.moveTo(cx - 6, 128);
    jabot.cubicTo(cx - 16, 136, cx - 12, 146, cx - 14, 156);
    jabot.cubicTo(cx - 6, 160, cx + 6, 160, cx + 14, 156);
    jabot.cubicTo(cx + 12, 146, cx + 16, 136, cx + 6, 128);
    jabot.closeSubpath();
    fillAndStroke(p, jabot, linen, QColor(140, 140, 136), 0.7);
    p.setPen(QPen(QColor(170, 170, 166), 0.6));
    for (int i = -2; i <= 2; ++i) {
        QPainterPath fold;
        fold.moveTo(cx + i * 2.5, 131);
        fold.cubicTo(cx + i * 5, 140, cx + i * 3, 148, cx + i * 5, 157);
        p.drawPath(fold);
    }
    p.restore();

    // the gilded frame of the medallion
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 48, 20), 6.5));
    p.drawEllipse(oval);
    p.setPen(QPen(goldGradient(oval.topLeft(), oval.bottomRight()), 4.5));
    p.drawEllipse(oval);
    p.setPen(QPen(QColor(90, 62, 24), 0.8));
    p.drawEllipse(oval.adjusted(-2.6, -2.6, 2.6, 2.6));

    // the name and the years of his life
    drawCaption(p, QRectF(8, 182, size.width() - 16, 22), QStringLiteral("М. Робеспьер"),
        serifFont(16, true, true), QColor(90, 30, 24));
    drawCaption(p, QRectF(8, 202, size.width() - 16, 14), QStringLiteral("1758–1794"),
        serifFont(12, false, true), QColor(90, 60, 36));
}

const RegisterPictures registered {{
    {"tests/marivel_6/title.jpg", 303, 227, drawBastille},
    {"tests/marivel_6/results.jpg", 163, 227, drawRobespierre},
}};

} // namespace
