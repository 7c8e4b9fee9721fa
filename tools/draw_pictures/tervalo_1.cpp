// tervalo_1 - the pictures of the Belarus-history test: King Stefan Batory
// on the title page and the arms of the Union of Lublin on the results page.

#include "drawing_kit.h"
#include "pictures.h"

#include <QtMath>

#include <initializer_list>
#include <random>

namespace {

using namespace drawing;

// ---------------------------------------------------------------------------
// King Stefan Batory (title picture)
// ---------------------------------------------------------------------------

void drawBatoryPortrait(QPainter &p, const QSizeF &size)
{
    paintPage(p, size, 11);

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
    p.setPen(Qt::NoPen);
    for (int side : {-1, 1})
        paintGlow(p, QPointF(cx + side * 12, 112), 8, QColor(220, 120, 100, 70));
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
        p.setPen(Qt::NoPen);
        paintGlow(p, QPointF(cx + 2.5, 106), 5, QColor(170, 110, 80, 70), 5, 6);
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
// The charges of the Polish and Lithuanian arms
// ---------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------
// The Union of Lublin (results picture)
// ---------------------------------------------------------------------------

void drawUnionOfLublin(QPainter &p, const QSizeF &size)
{
    paintPage(p, size, 23);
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

const RegisterPictures registered {{
    {"tests/tervalo_1/title.jpg", 209, 265, drawBatoryPortrait},
    {"tests/tervalo_1/results.jpg", 371, 227, drawUnionOfLublin},
}};

} // namespace
