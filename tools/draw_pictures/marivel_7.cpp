// marivel_7 - the pictures of world-history test 7: the American stamp of
// 1907 for the three hundredth anniversary of Jamestown on the title page and
// the equestrian monument to Tadeusz Kosciuszko in Detroit on the results page.

#include "drawing_kit.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using namespace drawing;

// ---------------------------------------------------------------------------
// The Jamestown stamp (title picture)
// ---------------------------------------------------------------------------

const QColor kInk(172, 28, 52); // the carmine of the two-cent stamps
const QColor kStampPaper(252, 249, 240);

// Ink as an engraver's line of a given strength (0 faint, 1 full).
QColor ink(qreal strength)
{
    QColor c = kInk;
    c.setAlphaF(std::clamp(strength, 0.0, 1.0));
    return c;
}

// One sailing ship of 1607, hull and sails drawn in engraved lines, bow to the right.
void drawShip(QPainter &p, QPointF waterline, qreal scale)
{
    p.save();
    p.translate(waterline);
    p.scale(scale, scale);

    // the hull with its high stern castle on the left
    QPainterPath hull;
    hull.moveTo(-26, -12);
    hull.lineTo(-20, -12);
    hull.lineTo(-18, -7);
    hull.lineTo(16, -7);
    hull.lineTo(24, -11);
    hull.quadTo(20, -2, 14, 2);
    hull.lineTo(-18, 2);
    hull.quadTo(-25, -4, -26, -12);
    hull.closeSubpath();
    p.setPen(QPen(ink(1), 0.9 / scale));
    p.setBrush(ink(0.85));
    p.drawPath(hull);
    p.setPen(QPen(kStampPaper, 0.6 / scale));
    p.drawLine(QPointF(-20, -4), QPointF(15, -4));
    for (qreal x = -14; x < 14; x += 5)
        p.drawPoint(QPointF(x, -5.6));

    // masts, yards and the bowsprit
    p.setPen(QPen(ink(1), 1.0 / scale));
    p.drawLine(QPointF(-12, -7), QPointF(-12, -34));
    p.drawLine(QPointF(1, -7), QPointF(1, -44));
    p.drawLine(QPointF(13, -7), QPointF(13, -32));
    p.drawLine(QPointF(22, -10), QPointF(34, -20));

    // square sails bellied by the wind, shaded with hatching
    const struct {
        qreal x, top, bottom, half;
    } sails[]
        = {{1, -42, -28, 10}, {1, -26, -10, 12}, {13, -30, -19, 7}, {13, -17, -9, 8}, {-12, -32, -20, 7}};
    for (const auto &s : sails) {
        QPainterPath sail;
        sail.moveTo(s.x - s.half, s.top);
        sail.lineTo(s.x + s.half, s.top);
        sail.quadTo(s.x + s.half + 3, (s.top + s.bottom) / 2, s.x + s.half, s.bottom);
        sail.lineTo(s.x - s.half, s.bottom);
        sail.quadTo(s.x - s.half + 3, (s.top + s.bottom) / 2, s.x - s.half, s.top);
        p.setBrush(kStampPaper);
        p.setPen(QPen(ink(1), 0.8 / scale));
        p.drawPath(sail);
        p.save();
        p.setClipPath(sail);
        p.setPen(QPen(ink(0.6), 0.45 / scale));
        for (qreal x = s.x + s.half * 0.2; x < s.x + s.half + 3; x += 1.6)
            p.drawLine(QPointF(x, s.top), QPointF(x + 1, s.bottom));
        p.restore();
        p.setPen(QPen(ink(1), 0.9 / scale));
        p.drawLine(QPointF(s.x - s.half - 1, s.top), QPointF(s.x + s.half + 1, s.top));
    }
    // the spritsail under the bowsprit
    QPainterPath sprit;
    sprit.moveTo(24, -13);
    sprit.lineTo(32, -18);
    sprit.lineTo(31, -11);
    sprit.closeSubpath();
    p.setBrush(kStampPaper);
    p.setPen(QPen(ink(1), 0.7 / scale));
    p.drawPath(sprit);

    // pennants at the mastheads
    p.setBrush(ink(1));
    for (const auto &m : {QPointF(1, -44), QPointF(-12, -34), QPointF(13, -32)}) {
        QPainterPath flag;
        flag.moveTo(m);
        flag.lineTo(m + QPointF(-7, 1.5));
        flag.lineTo(m + QPointF(0, 3));
        flag.closeSubpath();
        p.drawPath(flag);
    }
    p.restore();
}

// The engraved picture in the middle of the stamp: the three ships in the
// James River and the settlers landing by the fort.
void drawLanding(QPainter &p, const QRectF &v)
{
    p.save();
    p.setClipRect(v);
    p.fillRect(v, kStampPaper);
    const qreal horizon = v.top() + v.height() * 0.6;

    // the sky: fine horizontal lines, closer together towards the top, broken by clouds
    const QRectF clouds[] = {QRectF(v.left() + 14, v.top() + 8, 46, 14),
        QRectF(v.left() + 96, v.top() + 4, 58, 16), QRectF(v.left() + 60, v.top() + 22, 40, 10)};
    for (qreal y = v.top() + 1; y < horizon; y += 1.0 + (y - v.top()) * 0.035) {
        const qreal strength = 0.75 - 0.45 * (y - v.top()) / (horizon - v.top());
        QPainterPath line;
        line.moveTo(v.left(), y);
        line.lineTo(v.right(), y);
        QPainterPath holes;
        for (const QRectF &c : clouds)
            holes.addEllipse(c);
        QPainterPath rest;
        rest.addRect(QRectF(v.left(), y - 0.3, v.width(), 0.6));
        rest = rest.subtracted(holes);
        p.setPen(Qt::NoPen);
        p.setBrush(ink(strength));
        p.drawPath(rest);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(0.7), 0.6));
    for (const QRectF &c : clouds)
        p.drawArc(c, 10 * 16, 160 * 16);

    // the wooded shore on the right: a bank of tree crowns, hatched darker than the sky
    const qreal shoreLeft = v.left() + v.width() * 0.7;
    QPainterPath shore;
    shore.moveTo(shoreLeft - 6, horizon + 3);
    shore.quadTo(shoreLeft - 2, horizon - 2, shoreLeft + 2, horizon - 3);
    const qreal crowns[][2] = {{6, 9}, {13, 15}, {20, 12}, {28, 20}, {36, 16}, {44, 22}, {52, 17}, {60, 21}};
    qreal x0 = shoreLeft + 2;
    for (const auto &cr : crowns) {
        const qreal x1 = shoreLeft + cr[0] * 1.0 + 4;
        shore.quadTo((x0 + x1) / 2, horizon - cr[1] - 6, x1, horizon - cr[1] * 0.7);
        x0 = x1;
    }
    shore.lineTo(v.right() + 1, horizon - 18);
    shore.lineTo(v.right() + 1, horizon + 3);
    shore.closeSubpath();
    p.setPen(QPen(ink(1), 0.7));
    p.setBrush(ink(0.55));
    p.drawPath(shore);
    p.save();
    p.setClipPath(shore);
    p.setPen(QPen(ink(0.9), 0.6));
    for (qreal x = shoreLeft - 10; x < v.right(); x += 1.8)
        p.drawLine(QPointF(x, horizon - 30), QPointF(x + 4, horizon + 4));
    p.restore();
    // the bank of earth where the boats land
    p.setPen(QPen(ink(1), 0.7));
    p.setBrush(ink(0.9));
    QPainterPath bank;
    bank.moveTo(shoreLeft - 10, horizon + 4);
    bank.quadTo(shoreLeft + 6, horizon - 1, v.right() + 1, horizon);
    bank.lineTo(v.right() + 1, horizon + 5);
    bank.closeSubpath();
    p.drawPath(bank);

    // the triangular fort of logs on the shore, a flag above it
    const QPointF fort(shoreLeft + 24, horizon - 1);
    QPainterPath palisade;
    palisade.moveTo(fort + QPointF(-13, 2));
    palisade.lineTo(fort + QPointF(-11, -8));
    palisade.lineTo(fort + QPointF(11, -8));
    palisade.lineTo(fort + QPointF(13, 2));
    palisade.closeSubpath();
    p.setBrush(kStampPaper);
    p.setPen(QPen(ink(1), 0.7));
    p.drawPath(palisade);
    for (qreal x = -10; x <= 10; x += 2)
        p.drawLine(fort + QPointF(x, -8.5), fort + QPointF(x * 1.15, 2));
    p.drawLine(fort + QPointF(0, -8), fort + QPointF(0, -20));
    p.setBrush(ink(1));
    p.drawRect(QRectF(fort.x(), fort.y() - 20, 7, 4));

    // the river: wavy lines, closer together in the distance
    p.setBrush(Qt::NoBrush);
    for (qreal y = horizon + 2; y < v.bottom(); y += 1.2 + (y - horizon) * 0.08) {
        const qreal strength = 0.4 + 0.4 * (y - horizon) / (v.bottom() - horizon);
        QPainterPath wave;
        wave.moveTo(v.left(), y);
        for (qreal x = v.left(); x < v.right(); x += 8)
            wave.quadTo(x + 2, y - 0.8, x + 4, y), wave.quadTo(x + 6, y + 0.8, x + 8, y);
        p.setPen(QPen(ink(strength), 0.5));
        p.drawPath(wave);
    }

    // the three ships: Susan Constant, Godspeed and Discovery
    drawShip(p, QPointF(v.left() + 104, horizon + 4), 0.4);
    drawShip(p, QPointF(v.left() + 76, horizon + 11), 0.6);
    drawShip(p, QPointF(v.left() + 31, horizon + 22), 0.9);

    // a boat of settlers rowing ashore
    const QPointF boat(shoreLeft + 20, horizon + 19);
    QPainterPath b;
    b.moveTo(boat + QPointF(-15, -3));
    b.lineTo(boat + QPointF(15, -4));
    b.quadTo(boat + QPointF(11, 3), boat + QPointF(-11, 3));
    b.closeSubpath();
    // two rowers leaning to their oars and a settler standing in the bow
    for (int i = 0; i < 3; ++i) {
        const bool standing = i == 2;
        const QPointF man = boat + QPointF(-9 + i * 8, -3.5);
        const qreal h = standing ? 9 : 5.5;
        const qreal lean = standing ? 0 : -1.8;
        p.setPen(QPen(ink(1), 0.9));
        if (!standing)
            p.drawLine(man + QPointF(lean, -h * 0.6), man + QPointF(-8, 7)); // the oar
        p.setPen(Qt::NoPen);
        p.setBrush(ink(1));
        QPainterPath body;
        body.moveTo(man + QPointF(-2.2, 0));
        body.lineTo(man + QPointF(lean - 1.5, -h));
        body.lineTo(man + QPointF(lean + 1.5, -h));
        body.lineTo(man + QPointF(2.2, 0));
        body.closeSubpath();
        p.drawPath(body);
        p.drawEllipse(man + QPointF(lean, -h - 2), 1.8, 1.8);
        p.drawRect(QRectF(man.x() + lean - 2.8, man.y() - h - 4.2, 5.6, 1.1)); // hat brim
        p.drawRect(QRectF(man.x() + lean - 1.5, man.y() - h - 6.2, 3.0, 2.2)); // hat crown
    }
    p.setPen(QPen(ink(1), 0.7));
    p.setBrush(ink(0.9));
    p.drawPath(b);
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(1), 1.2));
    p.drawRect(v);
}

// A small tablet of solid ink with words in the paper's colour.
void drawTablet(QPainter &p, const QRectF &box, const QString &text, const QFont &font)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink(1));
    p.drawRoundedRect(box, 2, 2);
    p.setFont(font);
    p.setPen(kStampPaper);
    p.drawText(box, Qt::AlignCenter, text);
}

void drawStamp(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    // the page of a stamp album
    paintParchment(p, all, 1907, QColor(244, 240, 228), QColor(226, 220, 202));
    p.setPen(QPen(QColor(150, 160, 170, 60), 0.5));
    for (qreal x = 6; x < size.width(); x += 12)
        p.drawLine(QPointF(x, 0), QPointF(x, size.height()));
    for (qreal y = 6; y < size.height(); y += 12)
        p.drawLine(QPointF(0, y), QPointF(size.width(), y));

    const QRectF stamp(23, 10, 240, 172);

    // the perforated paper of the stamp, lying on the page with a soft shadow
    const qreal hole = 3.0;
    const qreal pitch = 9.6;
    QPainterPath paper;
    paper.addRect(stamp);
    QPainterPath holes;
    for (qreal x = stamp.left() + pitch / 2; x < stamp.right(); x += pitch) {
        holes.addEllipse(QPointF(x, stamp.top()), hole, hole);
        holes.addEllipse(QPointF(x, stamp.bottom()), hole, hole);
    }
    for (qreal y = stamp.top() + pitch / 2 - 0.4; y < stamp.bottom(); y += pitch * 172 / 173.0) {
        holes.addEllipse(QPointF(stamp.left(), y), hole, hole);
        holes.addEllipse(QPointF(stamp.right(), y), hole, hole);
    }
    paper = paper.subtracted(holes);
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(80, 60, 30, 14));
        p.drawPath(paper.translated(1.0 + i * 0.8, 1.5 + i * 0.9));
    }
    p.setBrush(kStampPaper);
    p.drawPath(paper);

    // the engraved design
    const QRectF design = stamp.adjusted(11, 11, -11, -11);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(1), 1.8));
    p.drawRect(design);
    p.setPen(QPen(ink(1), 0.6));
    p.drawRect(design.adjusted(2.5, 2.5, -2.5, -2.5));

    // the band across the top
    const QRectF topBand(design.left() + 4, design.top() + 4, design.width() - 8, 17);
    drawTablet(p, topBand, QStringLiteral("UNITED STATES POSTAGE"), sansFont(11, true));

    // the side columns with the two years
    const qreal colW = 24;
    const QRectF leftCol(
        design.left() + 4, topBand.bottom() + 3, colW, design.bottom() - topBand.bottom() - 7);
    const QRectF rightCol(design.right() - 4 - colW, leftCol.top(), colW, leftCol.height());
    for (const QRectF &col : {leftCol, rightCol}) {
        p.setPen(QPen(ink(1), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(col);
        // a column of leaves, like a laurel
        p.setPen(Qt::NoPen);
        p.setBrush(ink(0.9));
        for (qreal y = col.top() + 24; y < col.bottom() - 30; y += 8) {
            p.drawPath(leafShape(QPointF(col.center().x(), y + 6), QPointF(col.center().x() - 8, y), 3.2, 1));
            p.drawPath(
                leafShape(QPointF(col.center().x(), y + 6), QPointF(col.center().x() + 8, y), 3.2, -1));
        }
        p.setPen(QPen(ink(1), 0.8));
        p.drawLine(QPointF(col.center().x(), col.top() + 22), QPointF(col.center().x(), col.bottom() - 30));
    }
    drawTablet(p, QRectF(leftCol.left() + 1, leftCol.top() + 3, colW - 2, 14), QStringLiteral("1607"),
        serifFont(10, true));
    drawTablet(p, QRectF(rightCol.left() + 1, rightCol.top() + 3, colW - 2, 14), QStringLiteral("1907"),
        serifFont(10, true));

    // the value in a circle at the foot of each column
    for (const QRectF &col : {leftCol, rightCol}) {
        const QPointF c(col.center().x(), col.bottom() - 13);
        p.setPen(QPen(ink(1), 0.8));
        p.setBrush(ink(1));
        p.drawEllipse(c, 11, 11);
        p.setPen(QPen(kStampPaper, 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 9, 9);
        p.setFont(serifFont(15, true));
        p.setPen(kStampPaper);
        p.drawText(QRectF(c.x() - 9, c.y() - 9, 18, 18), Qt::AlignCenter, QStringLiteral("2"));
    }

    // the picture and the name under it
    const QRectF vignette(
        leftCol.right() + 5, leftCol.top(), rightCol.left() - leftCol.right() - 10, leftCol.height() - 20);
    drawLanding(p, vignette);
    const QRectF nameBand(vignette.left(), vignette.bottom() + 3, vignette.width(), 15);
    drawTablet(p, nameBand, QStringLiteral("FOUNDING OF JAMESTOWN"), sansFont(10, true));

    // what the stamp is, written on the album page below it
    drawCaption(p, QRectF(0, 190, size.width(), 18), QStringLiteral("Марка США, 1907 г."),
        serifFont(14, true, true), QColor(90, 30, 24));
    drawCaption(p, QRectF(0, 206, size.width(), 16), QStringLiteral("к 300-летию основания Джеймстауна"),
        serifFont(12, false, true), QColor(70, 50, 36));
}

// ---------------------------------------------------------------------------
// The monument to Kosciuszko in Detroit (results picture)
// ---------------------------------------------------------------------------

// Weathered bronze, lit from the upper left.
QLinearGradient bronze(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(128, 146, 116));
    g.setColorAt(0.45, QColor(76, 90, 70));
    g.setColorAt(1.0, QColor(38, 46, 36));
    return g;
}

// A leg of the horse: thigh, cannon and hoof along the three points given.
QPainterPath horseLeg(QPointF hip, QPointF knee, QPointF hoof, qreal top, qreal bottom)
{
    QPainterPath upper;
    upper.moveTo(hip);
    upper.lineTo(knee);
    QPainterPath lower;
    lower.moveTo(knee);
    lower.lineTo(hoof);
    QPainterPath leg = strokeArea(upper, top).united(strokeArea(lower, bottom));
    QPainterPath h;
    h.addRoundedRect(QRectF(hoof.x() - bottom * 0.75, hoof.y() - 2.5, bottom * 1.6, 4), 1.2, 1.2);
    return leg.united(h);
}

void drawKosciuszko(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    const qreal w = size.width();
    std::mt19937 rng(1746);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);

    // a clear summer sky with a few clouds
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(92, 146, 206));
    sky.setColorAt(0.7, QColor(184, 214, 236));
    sky.setColorAt(1.0, QColor(222, 234, 240));
    p.fillRect(all, sky);
    p.setPen(Qt::NoPen);
    for (const QPointF &c : {QPointF(30, 30), QPointF(132, 20), QPointF(150, 70)}) {
        for (int i = 0; i < 6; ++i) {
            const QPointF at = c + QPointF((unit(rng) - 0.5) * 34, (unit(rng) - 0.5) * 8);
            paintGlow(p, at, 7 + unit(rng) * 7, QColor(255, 255, 255, 200));
        }
    }

    // the towers of downtown Detroit, hazy in the distance
    {
        const qreal towers[][3]
            = {{2, 24, 128}, {22, 16, 112}, {36, 20, 138}, {118, 18, 120}, {134, 14, 100}, {146, 22, 132}};
        for (const auto &t : towers) {
            const QRectF r(t[0], t[2], t[1], 200 - t[2]);
            p.setBrush(QColor(150, 172, 194));
            p.drawRect(r);
            p.setBrush(QColor(176, 196, 214));
            for (qreal y = r.top() + 4; y < r.bottom(); y += 6)
                for (qreal x = r.left() + 3; x + 2 < r.right(); x += 5)
                    p.drawRect(QRectF(x, y, 2, 3));
        }
    }

    // trees of the park behind, and the lawn
    for (int i = 0; i < 16; ++i) {
        const bool left = i % 2 == 0;
        const QPointF at(left ? 4 + unit(rng) * 34 : w - 4 - unit(rng) * 34, 150 + unit(rng) * 40);
        const qreal r = 12 + unit(rng) * 9;
        QRadialGradient g(at - QPointF(r * 0.3, r * 0.4), r * 1.3);
        g.setColorAt(0.0, QColor(110, 160, 84));
        g.setColorAt(1.0, QColor(40, 84, 40));
        p.setBrush(g);
        p.drawEllipse(at, r, r * 0.9);
    }
    QLinearGradient lawn(0, 196, 0, size.height());
    lawn.setColorAt(0.0, QColor(110, 156, 76));
    lawn.setColorAt(1.0, QColor(74, 120, 52));
    p.setBrush(lawn);
    p.drawRect(QRectF(0, 198, w, size.height() - 198));

    // the granite pedestal: cornice, shaft with the name, two steps
    const qreal cx = w / 2;
    const QColor stoneLine(70, 70, 74);
    QLinearGradient granite(cx - 44, 0, cx + 44, 0);
    granite.setColorAt(0.0, QColor(170, 168, 164));
    granite.setColorAt(0.4, QColor(212, 210, 204));
    granite.setColorAt(1.0, QColor(120, 118, 116));
    auto block = [&](const QRectF &r) {
        QPainterPath b;
        b.addRect(r);
        fillAndStroke(p, b, granite, stoneLine, 0.8);
    };
    block(QRectF(cx - 52, 206, 104, 8));
    block(QRectF(cx - 46, 199, 92, 8));
    block(QRectF(cx - 39, 137, 78, 63));
    block(QRectF(cx - 45, 129, 90, 9));
    block(QRectF(cx - 42, 124, 84, 6));
    // the polished panel and the inscription cut into it
    QPainterPath panel;
    panel.addRect(QRectF(cx - 32, 146, 64, 44));
    fillAndStroke(p, panel, QColor(154, 152, 150), stoneLine, 0.6);
    const QColor cut(46, 40, 30);
    drawCaption(p, QRectF(cx - 32, 149, 64, 14), QStringLiteral("Тадеуш"), serifFont(11, true), cut);
    drawCaption(p, QRectF(cx - 32, 162, 64, 16), QStringLiteral("КОСТЮШКО"), serifFont(10, true), cut);
    drawCaption(p, QRectF(cx - 32, 176, 64, 12), QStringLiteral("1746–1817"), serifFont(9, false, true), cut);

    // the bronze plinth under the hooves
    QPainterPath plinth;
    plinth.addRect(QRectF(cx - 38, 119, 76, 5));
    fillAndStroke(p, plinth, bronze(QPointF(cx - 38, 119), QPointF(cx + 38, 124)), QColor(28, 34, 26), 0.8);

    // the horse, walking to the left with its near foreleg raised
    const qreal x0 = cx + 8;
    auto at = [x0](qreal x, qreal y) { return QPointF(x0 + x, y); };
    const qreal hoofY = 117;
    QPainterPath horse;
    horse.moveTo(at(-32, 82));
    horse.cubicTo(at(-36, 74), at(-38, 66), at(-37, 60)); // the front of the neck
    horse.cubicTo(at(-42, 62), at(-47, 67), at(-52, 68)); // the throat and the jaw
    horse.quadTo(at(-58, 68), at(-58, 63)); // the muzzle
    horse.cubicTo(at(-56, 57), at(-48, 48), at(-44, 44)); // the face
    horse.lineTo(at(-40, 42)); // the poll
    horse.cubicTo(at(-34, 44), at(-24, 56), at(-16, 66)); // the crest of the neck
    horse.cubicTo(at(-6, 72), at(10, 72), at(22, 67)); // the back
    horse.cubicTo(at(30, 66), at(34, 72), at(33, 80)); // the croup
    horse.cubicTo(at(32, 88), at(28, 94), at(24, 96)); // the buttock
    horse.cubicTo(at(8, 98), at(-12, 98), at(-24, 95)); // the belly
    horse.cubicTo(at(-30, 92), at(-33, 86), at(-32, 82)); // the chest
    horse.closeSubpath();
    QPainterPath ear;
    ear.moveTo(at(-42, 44));
    ear.lineTo(at(-40, 35));
    ear.lineTo(at(-37, 43));
    ear.closeSubpath();
    horse = horse.united(ear);
    // the legs: the far pair is drawn darker behind the body
    const QPainterPath farLegs = horseLeg(at(-21, 92), at(-21, 105), at(-20, hoofY), 8, 4)
                                     .united(horseLeg(at(14, 92), at(18, 105), at(12, hoofY), 9, 4));
    fillAndStroke(p, farLegs, QColor(44, 54, 42), QColor(24, 30, 22), 0.8);
    horse = horse.united(horseLeg(at(-26, 92), at(-33, 101), at(-30, 110), 8.5, 4));
    horse = horse.united(horseLeg(at(22, 90), at(27, 105), at(23, hoofY), 11, 4.2));
    // the tail
    QPainterPath tail;
    tail.moveTo(at(31, 72));
    tail.cubicTo(at(40, 78), at(41, 94), at(38, 108));
    tail.lineTo(at(34, 108));
    tail.cubicTo(at(36, 96), at(35, 86), at(30, 80));
    tail.closeSubpath();
    horse = horse.united(tail);
    fillAndStroke(p, horse, bronze(at(-40, 44), at(30, 110)), QColor(24, 30, 22), 0.9);
    // modelling: light catching the neck, the shoulder and the haunch
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 170, 134, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    {
        QPainterPath lights;
        lights.moveTo(at(-34, 62));
        lights.cubicTo(at(-32, 56), at(-26, 58), at(-20, 66));
        lights.moveTo(at(-28, 84));
        lights.quadTo(at(-22, 76), at(-14, 78));
        lights.moveTo(at(14, 76));
        lights.quadTo(at(24, 72), at(28, 80));
        p.drawPath(lights);
    }
    // the mane, the eye, the nostril and the bridle
    p.setPen(QPen(QColor(30, 38, 28), 0.8));
    for (int i = 0; i < 7; ++i) {
        const QPointF m = lerp(at(-38, 44), at(-18, 64), i / 6.0);
        p.drawLine(m, m + QPointF(3.5, -1.5));
    }
    p.setBrush(QColor(22, 26, 20));
    p.drawEllipse(at(-45, 51), 1.3, 1.1);
    p.drawEllipse(at(-56, 64), 0.9, 0.9);
    p.setPen(QPen(QColor(30, 36, 28), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawLine(at(-53, 63), at(-41, 47));
    p.drawLine(at(-52, 65), at(-44, 60));

    // the rider in a general's coat and a cloak, sitting upright
    QPainterPath rider;
    QPainterPath cloak;
    cloak.moveTo(at(-6, 42));
    cloak.cubicTo(at(6, 44), at(14, 62), at(20, 86));
    cloak.lineTo(at(8, 88));
    cloak.cubicTo(at(6, 74), at(2, 60), at(-4, 52));
    cloak.closeSubpath();
    rider.addPath(cloak);
    QPainterPath torso;
    torso.moveTo(at(-9, 70));
    torso.cubicTo(at(-12, 62), at(-12, 52), at(-10, 46)); // the chest
    torso.quadTo(at(-9, 42), at(-5, 41)); // the near shoulder
    torso.lineTo(at(1, 41));
    torso.quadTo(at(5, 43), at(5, 50)); // the back
    torso.cubicTo(at(5, 58), at(6, 64), at(6, 70));
    torso.closeSubpath();
    rider = rider.united(torso);
    QPainterPath skirts;
    skirts.moveTo(at(-10, 64));
    skirts.lineTo(at(-17, 79));
    skirts.lineTo(at(8, 80));
    skirts.lineTo(at(6, 64));
    skirts.closeSubpath();
    rider = rider.united(skirts);
    QPainterPath leg;
    leg.moveTo(at(-2, 70));
    leg.lineTo(at(-13, 79));
    leg.lineTo(at(-11, 93));
    rider = rider.united(strokeArea(leg, 7.5));
    QPainterPath boot;
    boot.addRoundedRect(QRectF(x0 - 17, 91, 10, 4.5), 1.8, 1.8);
    rider = rider.united(boot);
    QPainterPath arm;
    arm.moveTo(at(-5, 45));
    arm.lineTo(at(-10, 56));
    arm.lineTo(at(-20, 60));
    rider = rider.united(strokeArea(arm, 5));
    QPainterPath headShape;
    headShape.addEllipse(at(-3, 35), 4.2, 5.2);
    headShape.addRect(QRectF(x0 - 5, 38, 4.5, 4)); // the neck
    QPainterPath nose;
    nose.moveTo(at(-7, 33));
    nose.lineTo(at(-9, 36.5));
    nose.lineTo(at(-6.5, 37));
    nose.closeSubpath();
    headShape = headShape.united(nose);
    rider = rider.united(headShape);
    // a peaked cap, the peak to the front
    QPainterPath hat;
    hat.moveTo(at(-8, 32));
    hat.cubicTo(at(-9, 27), at(-6, 24.5), at(-2, 24.5));
    hat.cubicTo(at(2, 24.5), at(3.5, 27), at(2.5, 32));
    hat.closeSubpath();
    QPainterPath peak;
    peak.moveTo(at(-7, 31));
    peak.quadTo(at(-11, 31), at(-12.5, 33));
    peak.lineTo(at(-7, 32.5));
    peak.closeSubpath();
    rider = rider.united(hat.united(peak));
    fillAndStroke(p, rider, bronze(at(-12, 26), at(18, 92)), QColor(24, 30, 22), 0.9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 170, 134, 150), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(-10, 50), at(-10, 62));
    p.drawLine(at(-6, 27), at(-3, 26));
    // the belt, the epaulette and the line of the coat's buttons
    p.setPen(QPen(QColor(28, 34, 26), 0.9));
    p.drawLine(at(-11, 63), at(6, 63));
    p.drawLine(at(-8, 32), at(2.5, 32));
    p.setBrush(QColor(110, 128, 98));
    p.drawEllipse(at(-3, 43.5), 3.2, 1.6);
    // the reins and the sabre at his side
    p.setPen(QPen(QColor(30, 36, 28), 0.9));
    p.drawLine(at(-20, 61), at(-52, 65));
    p.setPen(QPen(QColor(30, 36, 28), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(1, 68), at(12, 84));

    // the picture's edge
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 64), 1.2));
    p.drawRect(all.adjusted(0.6, 0.6, -0.6, -0.6));
}

const RegisterPictures registered {{
    {"tests/marivel_7/title.jpg", 286, 227, drawStamp},
    {"tests/marivel_7/results.jpg", 169, 227, drawKosciuszko},
}};

} // namespace
