// marivel_3 - the pictures of world-history test 3, both on capitalism: on the
// title page a manufactory owner paying a worker his wage in front of the
// works, on the results page the works seen from the road, hired hands going
// in and the owner by his strongbox.

#include "drawing_kit.h"
#include "pictures.h"

#include <QtMath>

#include <random>

namespace {

using namespace drawing;

const QColor kInk(58, 40, 26);
const QColor kSkin(238, 200, 168);
const QColor kBrick(168, 78, 52);

// ---------------------------------------------------------------------------
// Pieces of a figure, in figure units: the feet stand at (0, 0), the top of
// the head is about 100 units up, and +x is the way the figure faces.
// ---------------------------------------------------------------------------

// A small gold coin seen face on.
void drawCoin(QPainter &p, QPointF c, qreal r)
{
    QPainterPath coin;
    coin.addEllipse(c, r, r);
    fillAndStroke(p, coin, goldGradient(c - QPointF(r, r), c + QPointF(r, r)), QColor(120, 80, 20), 0.7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 100, 30), 0.5));
    p.drawEllipse(c, r * 0.65, r * 0.65);
}

// A tied canvas money bag whose neck is at `neck`, `size` units high.
void drawMoneyBag(QPainter &p, QPointF neck, qreal size)
{
    const qreal w = size * 0.55;
    QPainterPath bag;
    bag.moveTo(neck + QPointF(-size * 0.1, 0));
    bag.cubicTo(neck + QPointF(-w * 0.6, size * 0.12), neck + QPointF(-w * 1.15, size * 0.4),
        neck + QPointF(-w * 1.0, size * 0.75));
    bag.cubicTo(neck + QPointF(-w * 0.9, size * 1.02), neck + QPointF(w * 0.9, size * 1.02),
        neck + QPointF(w * 1.0, size * 0.75));
    bag.cubicTo(neck + QPointF(w * 1.15, size * 0.4), neck + QPointF(w * 0.6, size * 0.12),
        neck + QPointF(size * 0.1, 0));
    bag.closeSubpath();
    QLinearGradient g(neck + QPointF(-w, 0), neck + QPointF(w, 0));
    g.setColorAt(0, QColor(214, 180, 120));
    g.setColorAt(1, QColor(160, 122, 70));
    fillAndStroke(p, bag, g, kInk, 0.9);
    // the gathered top and the string
    QPainterPath top;
    top.moveTo(neck + QPointF(-size * 0.1, 0));
    top.cubicTo(neck + QPointF(-size * 0.2, -size * 0.1), neck + QPointF(-size * 0.28, -size * 0.2),
        neck + QPointF(-size * 0.18, -size * 0.24));
    top.lineTo(neck + QPointF(size * 0.18, -size * 0.24));
    top.cubicTo(neck + QPointF(size * 0.28, -size * 0.2), neck + QPointF(size * 0.2, -size * 0.1),
        neck + QPointF(size * 0.1, 0));
    top.closeSubpath();
    fillAndStroke(p, top, QColor(200, 164, 104), kInk, 0.8);
    p.setPen(QPen(QColor(120, 40, 30), size * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(neck + QPointF(-size * 0.15, size * 0.02), neck + QPointF(size * 0.15, size * 0.02));
    drawCoin(p, neck + QPointF(0, size * 0.6), size * 0.2);
}

// The manufactory owner: powdered wig, tricorn, a long blue coat over a gold
// waistcoat; his back hand holds a money bag, and with `offersCoin` the front
// hand holds out a coin (otherwise that arm hangs).
void drawOwner(QPainter &p, QPointF feet, qreal scale, bool offersCoin)
{
    p.save();
    p.translate(feet);
    p.scale(scale, scale);
    const QColor coat(46, 62, 112);
    const QColor stocking(236, 232, 222);

    // legs and shoes
    drawLimb(p, polyline({{-6, -40}, {-7, -5}}), 7, stocking, kInk);
    drawLimb(p, polyline({{6, -40}, {7, -5}}), 7, stocking, kInk);
    for (qreal x : {-8.0, 9.0}) {
        QPainterPath shoe;
        shoe.addRoundedRect(QRectF(x - 6, -6, 13, 6), 3, 3);
        fillAndStroke(p, shoe, QColor(35, 30, 30), kInk, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 190, 80));
        p.drawRect(QRectF(x - 1.5, -5.5, 3, 2.2));
    }
    // breeches
    QPainterPath breeches;
    breeches.addRoundedRect(QRectF(-11, -55, 22, 19), 4, 4);
    fillAndStroke(p, breeches, QColor(70, 52, 44), kInk, 0.9);

    // the long coat, open in front, its skirts flaring
    QPainterPath body;
    body.moveTo(-15, -78);
    body.cubicTo(-8, -81, 8, -81, 15, -78);
    body.cubicTo(17, -68, 14, -60, 14, -56);
    body.cubicTo(18, -48, 21, -40, 22, -33);
    body.lineTo(-22, -33);
    body.cubicTo(-21, -40, -18, -48, -14, -56);
    body.cubicTo(-14, -60, -17, -68, -15, -78);
    body.closeSubpath();
    QLinearGradient cg(-20, 0, 22, 0);
    cg.setColorAt(0, coat.lighter(125));
    cg.setColorAt(1, coat.darker(120));
    fillAndStroke(p, body, cg, kInk, 1.0);
    // the waistcoat over a comfortable belly
    QPainterPath vest;
    vest.moveTo(-6, -77);
    vest.lineTo(6, -77);
    vest.cubicTo(12, -68, 12, -53, 7, -45);
    vest.lineTo(0, -42);
    vest.lineTo(-6, -45);
    vest.cubicTo(-9, -53, -9, -68, -6, -77);
    vest.closeSubpath();
    QLinearGradient vg(-8, -70, 10, -50);
    vg.setColorAt(0, QColor(236, 196, 96));
    vg.setColorAt(1, QColor(176, 124, 44));
    fillAndStroke(p, vest, vg, kInk, 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 20));
    for (qreal y = -72; y < -46; y += 5.5)
        p.drawEllipse(QPointF(1.5 + (y + 60) * (y + 60) * 0.004, y), 0.9, 0.9);
    // pocket flaps and the coat's edge lines
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 0.8));
    p.drawLine(QPointF(-19, -46), QPointF(-11, -46));
    p.drawLine(QPointF(12, -46), QPointF(20, -46));
    p.setPen(QPen(QColor(220, 180, 80), 0.9));
    p.drawLine(QPointF(-17, -38), QPointF(-17, -34));
    p.drawLine(QPointF(17, -38), QPointF(17, -34));

    // the back arm, hanging by his side, the money bag in its hand
    drawLimb(p, polyline({{-13, -75}, {-20, -62}, {-22, -50}}), 8, coat, kInk);
    drawMoneyBag(p, QPointF(-22.5, -42), 19);
    QPainterPath fist;
    fist.addEllipse(QPointF(-22.5, -46), 3.4, 3.6);
    fillAndStroke(p, fist, kSkin, kInk, 0.7);

    // the front arm
    if (offersCoin)
        drawLimb(p, polyline({{13, -75}, {23, -67}, {34, -66}}), 8, coat, kInk);
    else
        drawLimb(p, polyline({{13, -75}, {18, -61}, {19, -50}}), 8, coat, kInk);
    const QPointF handAt = offersCoin ? QPointF(38, -66) : QPointF(19.5, -46);
    QPainterPath cuff;
    cuff.addEllipse(handAt + (offersCoin ? QPointF(-4, 0) : QPointF(0, -3.5)), 2.4, 3.6);
    fillAndStroke(p, cuff, QColor(250, 248, 240), kInk, 0.7);
    QPainterPath hand;
    hand.addEllipse(handAt, 3.6, 3.2);
    fillAndStroke(p, hand, kSkin, kInk, 0.7);
    if (offersCoin)
        drawCoin(p, handAt + QPointF(3.2, 2.4), 2.8);

    // lace jabot at the throat
    QPainterPath jabot;
    jabot.moveTo(-4, -80);
    jabot.lineTo(4, -80);
    jabot.quadTo(3, -73, 0, -69);
    jabot.quadTo(-3, -73, -4, -80);
    fillAndStroke(p, jabot, QColor(252, 250, 244), kInk, 0.7);

    // wig behind the head, then the face, side curls, the tricorn
    QPainterPath wig;
    wig.addEllipse(QPointF(-4.5, -87.5), 7.5, 9);
    fillAndStroke(p, wig, QColor(232, 230, 224), kInk, 0.8);
    drawLimb(p, polyline({{-9, -84}, {-12, -78}}), 3.2, QColor(40, 35, 35), kInk); // the queue's ribbon
    drawThreeQuarterFace(p, QPointF(1.5, -88), 8.5, kSkin, kInk, 110, true);
    for (qreal y : {-85.0, -80.5}) {
        QPainterPath curl;
        curl.addEllipse(QPointF(-5.5, y), 3.2, 2.3);
        fillAndStroke(p, curl, QColor(238, 236, 230), kInk, 0.7);
    }
    QPainterPath hat;
    hat.moveTo(-15, -94);
    hat.cubicTo(-10, -104, 10, -106, 15, -95);
    hat.cubicTo(9, -92, 5, -94, 2, -92);
    hat.cubicTo(-3, -94, -9, -92, -15, -94);
    hat.closeSubpath();
    fillAndStroke(p, hat, QColor(36, 32, 34), kInk, 0.9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 172, 70), 0.9));
    QPainterPath trim;
    trim.moveTo(-14, -94.5);
    trim.cubicTo(-9, -92.5, -3, -94.5, 2, -92.8);
    trim.cubicTo(5, -94.5, 9, -92.5, 14.5, -95.3);
    p.drawPath(trim);
    p.restore();
}

// A hired worker facing -x: cap, shirt with rolled sleeves, leather apron;
// one hand held out (when `takesCoin`), the other holding a hammer.
void drawWorker(
    QPainter &p, QPointF feet, qreal scale, bool takesCoin, const QColor &shirt = QColor(236, 228, 206))
{
    p.save();
    p.translate(feet);
    p.scale(-scale, scale); // drawn facing +x, then mirrored to face -x
    const QColor breechesColour(112, 82, 54);
    const QColor stocking(150, 146, 140);

    drawLimb(p, polyline({{-5, -40}, {-6, -5}}), 6.5, stocking, kInk);
    drawLimb(p, polyline({{5, -40}, {6, -5}}), 6.5, stocking, kInk);
    for (qreal x : {-7.0, 8.0}) {
        QPainterPath shoe;
        shoe.addRoundedRect(QRectF(x - 6, -6, 13, 6), 3, 3);
        fillAndStroke(p, shoe, QColor(92, 60, 36), kInk, 0.8);
    }
    QPainterPath breeches;
    breeches.addRoundedRect(QRectF(-10, -56, 20, 20), 4, 4);
    fillAndStroke(p, breeches, breechesColour, kInk, 0.9);

    // the back arm, hanging, holding a hammer
    drawLimb(p, polyline({{-11, -74}, {-15, -62}}), 7, shirt, kInk);
    drawLimb(p, polyline({{-15, -62}, {-16, -50}}), 5.5, kSkin, kInk);
    drawLimb(p, polyline({{-16.5, -49}, {-17, -30}}), 2.4, QColor(150, 104, 60), kInk);
    QPainterPath hammerHead;
    hammerHead.addRoundedRect(QRectF(-23, -32, 12, 5), 1.2, 1.2);
    fillAndStroke(p, hammerHead, QColor(120, 124, 130), kInk, 0.8);
    QPainterPath fist;
    fist.addEllipse(QPointF(-16.3, -49), 3.3, 3.5);
    fillAndStroke(p, fist, kSkin, kInk, 0.7);

    // shirt, open waistcoat and leather apron
    QPainterPath torso;
    torso.moveTo(-12, -78);
    torso.cubicTo(-6, -80, 6, -80, 12, -78);
    torso.cubicTo(13, -68, 11, -60, 10, -52);
    torso.lineTo(-10, -52);
    torso.cubicTo(-11, -60, -13, -68, -12, -78);
    torso.closeSubpath();
    fillAndStroke(p, torso, shirt, kInk, 0.9);
    for (int side : {-1, 1}) {
        QPainterPath vest;
        vest.moveTo(side * 12, -78);
        vest.cubicTo(side * 13, -68, side * 11, -60, side * 10, -52);
        vest.lineTo(side * 5, -52);
        vest.lineTo(side * 4, -78);
        vest.closeSubpath();
        fillAndStroke(p, vest, QColor(128, 62, 44), kInk, 0.8);
    }
    QPainterPath apron;
    apron.moveTo(-7, -68);
    apron.lineTo(7, -68);
    apron.lineTo(10, -30);
    apron.lineTo(-10, -30);
    apron.closeSubpath();
    QLinearGradient ag(-10, 0, 10, 0);
    ag.setColorAt(0, QColor(176, 124, 78));
    ag.setColorAt(1, QColor(138, 94, 56));
    fillAndStroke(p, apron, ag, kInk, 0.9);
    p.setPen(QPen(kInk, 0.7));
    p.drawLine(QPointF(-6, -68), QPointF(-3, -79));
    p.drawLine(QPointF(6, -68), QPointF(3, -79));
    p.drawLine(QPointF(-9, -52), QPointF(9, -52));

    // the front arm: held out with an open palm, or hanging
    if (takesCoin) {
        drawLimb(p, polyline({{10, -75}, {18, -64}}), 7, shirt, kInk);
        drawLimb(p, polyline({{18, -64}, {29, -58}}), 5.5, kSkin, kInk);
        QPainterPath palm;
        palm.moveTo(27, -60);
        palm.cubicTo(30, -62.5, 35, -61.5, 36.5, -58.5);
        palm.cubicTo(33, -54.5, 29, -54.5, 27, -56);
        palm.closeSubpath();
        fillAndStroke(p, palm, kSkin, kInk, 0.7);
        drawCoin(p, QPointF(31.5, -60.5), 2.4);
    } else {
        drawLimb(p, polyline({{11, -75}, {15, -62}}), 7, shirt, kInk);
        drawLimb(p, polyline({{15, -62}, {16, -50}}), 5.5, kSkin, kInk);
        QPainterPath hand;
        hand.addEllipse(QPointF(16.3, -48.5), 3.2, 3.4);
        fillAndStroke(p, hand, kSkin, kInk, 0.7);
    }

    // head, short hair and a soft cap
    QPainterPath hair;
    hair.addEllipse(QPointF(-3.5, -88.5), 7.5, 8.5);
    fillAndStroke(p, hair, QColor(104, 70, 40), kInk, 0.8);
    drawThreeQuarterFace(p, QPointF(1.5, -88), 8.5, kSkin, kInk, 110, true);
    QPainterPath cap;
    cap.moveTo(-10, -91);
    cap.cubicTo(-11, -101, 4, -104, 10, -96);
    cap.cubicTo(12, -94, 12, -92, 10, -91.5);
    cap.cubicTo(3, -93, -4, -93, -10, -91);
    cap.closeSubpath();
    fillAndStroke(p, cap, QColor(90, 96, 84), kInk, 0.9);
    p.restore();
}

// ---------------------------------------------------------------------------
// The works
// ---------------------------------------------------------------------------

// A puff of chimney smoke drifting towards -x from `from`.
void drawSmoke(QPainter &p, QPointF from, qreal size, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const qreal t = i / 8.0;
        const QPointF c
            = from + QPointF(-t * size * 3.2, -t * size * 1.5 - size * 0.2 + unit(rng) * size * 0.2);
        const qreal r = size * (0.35 + t * 0.55);
        p.setBrush(QColor(110 + int(t * 60), 106 + int(t * 60), 104 + int(t * 60), int(200 - t * 140)));
        p.drawEllipse(c, r * 1.2, r);
    }
    p.restore();
}

// A window of small panes with a stone lintel, lit warmly from inside.
void drawWindow(QPainter &p, const QRectF &w)
{
    p.fillRect(w.adjusted(-1, -2.5, 1, 0), QColor(214, 200, 172));
    QLinearGradient g(w.topLeft(), w.bottomLeft());
    g.setColorAt(0, QColor(250, 220, 140));
    g.setColorAt(1, QColor(214, 160, 80));
    p.fillRect(w, g);
    p.setPen(QPen(QColor(70, 50, 36), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(w);
    p.drawLine(QPointF(w.center().x(), w.top()), QPointF(w.center().x(), w.bottom()));
    p.drawLine(QPointF(w.left(), w.center().y()), QPointF(w.right(), w.center().y()));
}

// A brick manufactory with a slate roof, rows of windows, a wide door and
// a tall chimney; `door` and `chimneyAt` tell where along the front (0-1)
// the door and the chimney stand.
void drawWorks(QPainter &p, const QRectF &front, int floors, qreal door, qreal chimneyAt, qreal chimneyHeight,
    unsigned seed)
{
    // chimney first, so the roof covers its foot
    const qreal cw = qMin(front.width() * 0.075, 10.0);
    const QRectF chimney(
        front.left() + front.width() * chimneyAt - cw / 2, front.top() - chimneyHeight, cw, chimneyHeight);
    const QColor chimneyBrick = kBrick.darker(108);
    drawBrickwork(p, chimney, chimneyBrick, QPen(chimneyBrick.darker(135), 0.5), 3.2, 7, false);
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(chimney);
    p.fillRect(QRectF(chimney.left() - 1.5, chimney.top(), chimney.width() + 3, 3), QColor(90, 50, 40));
    drawSmoke(p, QPointF(chimney.center().x(), chimney.top() - 2), cw * 1.6, seed);

    // roof
    QPainterPath roof;
    roof.moveTo(front.left() - 4, front.top());
    roof.lineTo(front.left() + front.width() * 0.1, front.top() - front.height() * 0.22);
    roof.lineTo(front.right() - front.width() * 0.1, front.top() - front.height() * 0.22);
    roof.lineTo(front.right() + 4, front.top());
    roof.closeSubpath();
    QLinearGradient rg(0, front.top() - front.height() * 0.22, 0, front.top());
    rg.setColorAt(0, QColor(92, 98, 110));
    rg.setColorAt(1, QColor(60, 64, 76));
    fillAndStroke(p, roof, rg, kInk, 0.9);

    drawBrickwork(p, front, kBrick, QPen(kBrick.darker(135), 0.5), 3.2, 7, false);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(front);

    // windows: floors rows of evenly spaced openings, none where the door is
    const int across = qMax(3, int(front.width() / 16));
    const qreal cell = front.width() / across;
    const qreal rowH = front.height() / floors;
    const int doorCell = int(door * across);
    for (int f = 0; f < floors; ++f)
        for (int i = 0; i < across; ++i) {
            if (f == floors - 1 && i == doorCell)
                continue;
            const QRectF w(front.left() + i * cell + cell * 0.28, front.top() + f * rowH + rowH * 0.28,
                cell * 0.44, rowH * 0.5);
            drawWindow(p, w);
        }
    // the arched door of the ground floor
    const QRectF d(
        front.left() + doorCell * cell + cell * 0.12, front.bottom() - rowH * 0.86, cell * 0.76, rowH * 0.86);
    QPainterPath arch;
    arch.moveTo(d.bottomLeft());
    arch.lineTo(d.left(), d.top() + d.width() / 2);
    arch.arcTo(QRectF(d.left(), d.top(), d.width(), d.width()), 180, -180);
    arch.lineTo(d.bottomRight());
    arch.closeSubpath();
    fillAndStroke(p, arch, QColor(70, 44, 30), kInk, 0.9);
    p.setPen(QPen(QColor(110, 74, 50), 0.6));
    p.drawLine(QPointF(d.center().x(), d.top() + 1), QPointF(d.center().x(), d.bottom()));
}

// Sky, far hills and the ground of a scene filling `r`, horizon at `horizon`.
void paintLandscape(QPainter &p, const QRectF &r, qreal horizon, qreal ground)
{
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), horizon));
    sky.setColorAt(0, QColor(168, 196, 214));
    sky.setColorAt(1, QColor(236, 230, 206));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), horizon - r.top() + 1), sky);
    // far hills
    QPainterPath hills;
    hills.moveTo(r.left(), horizon);
    hills.cubicTo(r.left() + r.width() * 0.2, horizon - 22, r.left() + r.width() * 0.35, horizon - 6,
        r.left() + r.width() * 0.5, horizon - 14);
    hills.cubicTo(r.left() + r.width() * 0.7, horizon - 26, r.left() + r.width() * 0.85, horizon - 8,
        r.right(), horizon - 16);
    hills.lineTo(r.right(), ground);
    hills.lineTo(r.left(), ground);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 170, 130));
    p.drawPath(hills);
    // the yard and road
    QLinearGradient yard(QPointF(0, ground - 8), QPointF(0, r.bottom()));
    yard.setColorAt(0, QColor(176, 160, 118));
    yard.setColorAt(1, QColor(150, 128, 90));
    p.fillRect(QRectF(r.left(), ground - 8, r.width(), r.bottom() - ground + 8), yard);
}

// A tree of round leafy masses on a trunk, standing at `foot`.
void drawTree(QPainter &p, QPointF foot, qreal height)
{
    drawLimb(
        p, polyline({foot, foot + QPointF(0, -height * 0.55)}), height * 0.09, QColor(110, 80, 50), kInk);
    const QPointF c = foot + QPointF(0, -height * 0.68);
    const qreal r = height * 0.3;
    QPainterPath crown;
    crown.setFillRule(Qt::WindingFill);
    crown.addEllipse(c + QPointF(-r * 0.5, r * 0.15), r * 0.7, r * 0.6);
    crown.addEllipse(c + QPointF(r * 0.5, r * 0.15), r * 0.7, r * 0.6);
    crown.addEllipse(c + QPointF(0, -r * 0.35), r * 0.75, r * 0.65);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
    g.setColorAt(0, QColor(140, 170, 90));
    g.setColorAt(1, QColor(80, 110, 60));
    fillAndStroke(p, crown.simplified(), g, QColor(60, 70, 40), 0.8);
}

// ---------------------------------------------------------------------------
// Title picture: the owner pays the worker in front of the manufactory
// ---------------------------------------------------------------------------

void drawWagesScene(QPainter &p, const QSizeF &size)
{
    paintPage(p, size, 113);

    const QRectF scene(14, 14, size.width() - 28, 180);
    QPainterPath clip;
    clip.addRoundedRect(scene, 6, 6);
    p.save();
    p.setClipPath(clip);
    paintLandscape(p, scene, 120, 170);
    drawTree(p, QPointF(34, 150), 54);
    drawTree(p, QPointF(62, 146), 40);
    drawWorks(p, QRectF(112, 92, 128, 70), 3, 0.82, 0.78, 52, 7);
    // cobbles of the yard
    std::mt19937 rng(21);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    p.setPen(QPen(QColor(120, 100, 70, 120), 0.6));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 70; ++i) {
        const QPointF c(scene.left() + unit(rng) * scene.width(), 168 + unit(rng) * 26);
        p.drawEllipse(c, 3.0, 1.3);
    }
    // bales of goods by the door
    for (const QPointF &at : {QPointF(200, 170), QPointF(212, 171), QPointF(206, 162)}) {
        QPainterPath bale;
        bale.addRoundedRect(QRectF(at.x() - 6, at.y() - 8, 12, 9), 2, 2);
        fillAndStroke(p, bale, QColor(214, 194, 150), kInk, 0.8);
        p.setPen(QPen(QColor(130, 90, 50), 0.7));
        p.drawLine(QPointF(at.x() - 2, at.y() - 8), QPointF(at.x() - 2, at.y() + 1));
        p.drawLine(QPointF(at.x() + 2, at.y() - 8), QPointF(at.x() + 2, at.y() + 1));
    }
    // shadows under the two men, then the men
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20, 60));
    p.drawEllipse(QPointF(78, 184), 22, 4);
    p.drawEllipse(QPointF(172, 184), 18, 4);
    drawOwner(p, QPointF(78, 184), 1.2, true);
    drawWorker(p, QPointF(172, 184), 1.16, true);
    p.restore();
    p.setPen(QPen(QColor(125, 85, 40), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);

    drawCaption(p, QRectF(10, 198, size.width() - 20, 32), QStringLiteral("Капитализм"), serifFont(27, true),
        QColor(92, 52, 20));
    p.setPen(QPen(QColor(125, 85, 40), 0.8));
    p.drawLine(QPointF(40, 231), QPointF(size.width() - 40, 231));
    drawCaption(p, QRectF(10, 233, size.width() - 20, 18), QStringLiteral("собственность и наемный труд"),
        serifFont(13, false, true), QColor(92, 60, 30));
}

// ---------------------------------------------------------------------------
// Results picture: the works from the road, hands going in, the owner
// ---------------------------------------------------------------------------

// A strongbox with its lid up and gold heaped inside, standing at `foot`.
void drawStrongbox(QPainter &p, QPointF foot, qreal w)
{
    const qreal h = w * 0.55;
    const QRectF box(foot.x() - w / 2, foot.y() - h, w, h);
    // the open lid behind
    QPainterPath lid;
    lid.moveTo(box.left() + 1, box.top());
    lid.lineTo(box.left() - 2, box.top() - h * 0.75);
    lid.lineTo(box.right() - 5, box.top() - h * 0.85);
    lid.lineTo(box.right() - 1, box.top());
    lid.closeSubpath();
    fillAndStroke(p, lid, QColor(104, 64, 36), kInk, 0.9);
    // the heap of coins
    std::mt19937 rng(5);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    for (int i = 0; i < 14; ++i) {
        const qreal x = box.left() + 4 + unit(rng) * (w - 8);
        const qreal y = box.top() + 1 - qSin((x - box.left()) / w * M_PI) * h * 0.35 + unit(rng) * 2;
        drawCoin(p, QPointF(x, y), w * 0.075);
    }
    QPainterPath chest;
    chest.addRect(box);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(150, 96, 54));
    g.setColorAt(1, QColor(104, 64, 36));
    fillAndStroke(p, chest, g, kInk, 0.9);
    // iron bands and lock
    p.setPen(QPen(QColor(60, 60, 64), 1.6));
    p.drawLine(QPointF(box.left() + w * 0.2, box.top()), QPointF(box.left() + w * 0.2, box.bottom()));
    p.drawLine(QPointF(box.right() - w * 0.2, box.top()), QPointF(box.right() - w * 0.2, box.bottom()));
    QPainterPath lock;
    lock.addRoundedRect(QRectF(box.center().x() - 2.5, box.top() + 2, 5, 6), 1, 1);
    fillAndStroke(p, lock, goldGradient(box.topLeft(), box.bottomRight()), kInk, 0.6);
}

void drawWorksScene(QPainter &p, const QSizeF &size)
{
    paintPage(p, size, 241);

    const QRectF scene(12, 12, size.width() - 24, 116);
    QPainterPath clip;
    clip.addRoundedRect(scene, 5, 5);
    p.save();
    p.setClipPath(clip);
    paintLandscape(p, scene, 76, 110);
    drawTree(p, QPointF(268, 98), 36);
    drawTree(p, QPointF(20, 100), 30);
    drawWorks(p, QRectF(34, 58, 140, 52), 3, 0.5, 0.82, 32, 11);
    // the name board on the ridge
    const QRectF board(56, 33, 80, 11);
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(board.left() + 8, board.bottom()), QPointF(board.left() + 8, 47));
    p.drawLine(QPointF(board.right() - 8, board.bottom()), QPointF(board.right() - 8, 47));
    QPainterPath plank;
    plank.addRoundedRect(board, 1.5, 1.5);
    fillAndStroke(p, plank, QColor(238, 224, 188), kInk, 0.9);
    drawCaption(
        p, board.translated(0, 0.3), QStringLiteral("МАНУФАКТУРА"), serifFont(9, true), QColor(110, 30, 20));
    // the road to the door
    QPainterPath road;
    road.moveTo(97, 110);
    road.lineTo(111, 110);
    road.lineTo(150, scene.bottom());
    road.lineTo(92, scene.bottom());
    road.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 180, 140));
    p.drawPath(road);
    // hired hands walking in to the shift
    const QColor shirts[] = {QColor(236, 228, 206), QColor(206, 214, 222), QColor(226, 210, 180)};
    const QPointF walkers[] = {QPointF(106, 114), QPointF(114, 120), QPointF(126, 127)};
    for (int i = 0; i < 3; ++i)
        drawWorker(p, walkers[i], 0.30 + i * 0.05, false, shirts[i]);
    // the owner by his strongbox, keeping the count
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20, 60));
    p.drawEllipse(QPointF(222, 126), 30, 3.5);
    drawStrongbox(p, QPointF(246, 126), 26);
    drawOwner(p, QPointF(212, 127), 0.78, false);
    p.restore();
    p.setPen(QPen(QColor(125, 85, 40), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);

    drawCaption(p, QRectF(10, 130, size.width() - 20, 24), QStringLiteral("Капитал и наемный труд"),
        serifFont(18, true), QColor(92, 52, 20));
}

const RegisterPictures registered {{
    {"tests/marivel_3/title.jpg", 248, 265, drawWagesScene},
    {"tests/marivel_3/results.jpg", 301, 163, drawWorksScene},
}};

} // namespace
