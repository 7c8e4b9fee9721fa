// marivel_10 - the pictures of world-history test 10: an ikebana in a
// tokonoma on the title page and a tea ceremony on the results page.

#include "drawing_kit.h"
#include "pictures.h"

#include <random>

namespace {

using namespace drawing;

const QColor kInk(40, 30, 26);
const QColor kLacquer(120, 30, 24);

// A five-petalled plum blossom of radius `r`, turned by `turn` degrees.
void drawBlossom(QPainter &p, QPointF c, qreal r, qreal turn, const QColor &petal)
{
    p.save();
    for (int i = 0; i < 5; ++i) {
        const QPointF pc = polar(c, r * 0.55, turn + i * 72);
        QRadialGradient g(pc, r * 0.6);
        g.setColorAt(0.0, petal.lighter(118));
        g.setColorAt(1.0, petal);
        p.setBrush(g);
        p.setPen(QPen(petal.darker(140), 0.5));
        p.drawEllipse(pc, r * 0.52, r * 0.52);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 170, 60));
    p.drawEllipse(c, r * 0.24, r * 0.24);
    p.setPen(QPen(QColor(170, 90, 60), 0.5));
    for (int i = 0; i < 6; ++i)
        p.drawLine(polar(c, r * 0.22, i * 60 + turn), polar(c, r * 0.42, i * 60 + turn));
    p.restore();
}

// A round camellia in bloom, `r` in radius: two rings of petals and a gold heart.
void drawCamellia(QPainter &p, QPointF c, qreal r, qreal turn)
{
    const QColor red(196, 34, 44);
    for (int ring = 0; ring < 2; ++ring) {
        const qreal rr = ring ? r * 0.55 : r;
        for (int i = 0; i < 5; ++i) {
            const QPointF pc = polar(c, rr * 0.45, turn + i * 72 + ring * 36);
            QRadialGradient g(pc - QPointF(rr * 0.15, rr * 0.2), rr * 0.7);
            g.setColorAt(0.0, ring ? red.lighter(125) : red.lighter(112));
            g.setColorAt(1.0, red.darker(ring ? 110 : 130));
            p.setBrush(g);
            p.setPen(QPen(red.darker(170), 0.6));
            p.drawEllipse(pc, rr * 0.58, rr * 0.58);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(238, 200, 70));
    p.drawEllipse(c, r * 0.22, r * 0.22);
    p.setBrush(QColor(250, 232, 140));
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(polar(c, r * 0.16, i * 45), r * 0.06, r * 0.06);
}

// A dark glossy leaf with its midrib.
void drawGlossyLeaf(QPainter &p, QPointF root, QPointF tip, qreal width, qreal bend)
{
    QLinearGradient g(root, tip);
    g.setColorAt(0.0, QColor(40, 86, 48));
    g.setColorAt(1.0, QColor(74, 130, 70));
    fillAndStroke(p, leafShape(root, tip, width, bend), g, QColor(26, 56, 30), 0.6);
    p.setPen(QPen(QColor(140, 180, 110, 160), 0.6));
    p.drawLine(lerp(root, tip, 0.08), lerp(root, tip, 0.85));
}

// ---------------------------------------------------------------------------
// Ikebana (title picture)
// ---------------------------------------------------------------------------

void drawIkebana(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    paintParchment(p, all, 27, QColor(248, 243, 230), QColor(230, 218, 192));
    drawDoubleFrame(p, all, QColor(120, 60, 40));

    const QRectF scene(14, 14, size.width() - 28, 188);
    QPainterPath sceneShape;
    sceneShape.addRect(scene);
    p.save();
    p.setClipPath(sceneShape);

    // the alcove: a pale clay wall, a wooden post at the right, a polished floor board
    QLinearGradient wall(scene.topLeft(), scene.bottomLeft());
    wall.setColorAt(0.0, QColor(224, 212, 184));
    wall.setColorAt(1.0, QColor(238, 228, 204));
    p.fillRect(scene, wall);
    {
        std::mt19937 rng(6);
        std::uniform_real_distribution<qreal> ux(scene.left(), scene.right()),
            uy(scene.top(), scene.bottom());
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 260; ++i) {
            p.setBrush(i % 2 ? QColor(190, 170, 130, 40) : QColor(255, 250, 236, 50));
            p.drawEllipse(QPointF(ux(rng), uy(rng)), 0.8, 0.8);
        }
    }
    const qreal floorTop = 184;
    QLinearGradient board(QPointF(0, floorTop), QPointF(0, scene.bottom()));
    board.setColorAt(0.0, QColor(150, 96, 56));
    board.setColorAt(1.0, QColor(100, 60, 34));
    p.fillRect(QRectF(scene.left(), floorTop, scene.width(), scene.bottom() - floorTop), board);
    p.setPen(QPen(QColor(80, 46, 24, 120), 0.6));
    for (qreal y = floorTop + 4; y < scene.bottom(); y += 4)
        p.drawLine(QPointF(scene.left(), y), QPointF(scene.right(), y + 1));
    const QRectF post(scene.right() - 20, scene.top(), 14, floorTop - scene.top());
    QLinearGradient postFill(post.topLeft(), post.topRight());
    postFill.setColorAt(0.0, QColor(140, 96, 58));
    postFill.setColorAt(0.5, QColor(176, 128, 80));
    postFill.setColorAt(1.0, QColor(110, 72, 42));
    p.fillRect(post, postFill);
    p.setPen(QPen(QColor(96, 62, 36, 140), 0.6));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(post.left() + 3 + i * 2.2, post.top()),
            QPointF(post.left() + 2 + i * 2.4, post.bottom()));
    // the beam over the alcove
    p.fillRect(QRectF(scene.left(), scene.top(), scene.width(), 8), QColor(120, 80, 46));

    // the hanging scroll with an ink circle and a column of brush strokes
    const QRectF scroll(44, 24, 50, 150);
    p.setPen(QPen(QColor(40, 50, 46), 0.7));
    p.setBrush(QColor(70, 96, 92));
    p.drawRect(scroll);
    const QRectF paper = scroll.adjusted(6, 16, -6, -22);
    p.setBrush(QColor(244, 238, 222));
    p.drawRect(paper);
    p.setPen(QPen(QColor(40, 30, 20), 1.2));
    p.drawLine(
        QPointF(scroll.center().x(), scroll.top()), QPointF(scroll.center().x() - 10, scroll.top() - 10));
    p.drawLine(
        QPointF(scroll.center().x(), scroll.top()), QPointF(scroll.center().x() + 10, scroll.top() - 10));
    for (const qreal y : {scroll.top(), scroll.bottom()}) {
        QPainterPath rod;
        rod.addRoundedRect(QRectF(scroll.left() - 4, y - 2, scroll.width() + 8, 4), 2, 2);
        fillAndStroke(p, rod, QColor(60, 40, 28), QColor(30, 20, 12), 0.6);
    }
    {
        // the circle, one sweep of the brush thinning at its end
        const QPointF c(paper.center().x(), paper.top() + 22);
        for (int i = 0; i < 30; ++i) {
            const qreal a0 = 100 + i * 10.5;
            const qreal w = 3.6 - i * 0.1;
            p.setPen(QPen(QColor(30, 24, 20, 220), w, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(polar(c, 14, a0), polar(c, 14, a0 + 11));
        }
        p.setPen(QPen(QColor(30, 24, 20, 210), 1.6, Qt::SolidLine, Qt::RoundCap));
        qreal y = paper.top() + 46;
        std::mt19937 rng(12);
        std::uniform_real_distribution<qreal> u(0, 1);
        for (int i = 0; i < 6; ++i) {
            const qreal x = paper.center().x();
            p.drawLine(QPointF(x - 4 + u(rng) * 2, y), QPointF(x + 4 + u(rng) * 2, y + 1));
            p.drawLine(QPointF(x, y - 2), QPointF(x - 1 + u(rng) * 2, y + 6));
            if (i % 2)
                p.drawLine(QPointF(x + 2, y + 2), QPointF(x + 5, y + 6));
            y += 12;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 40, 36));
        p.drawRect(QRectF(paper.center().x() + 5, paper.bottom() - 12, 6, 6)); // the seal
    }

    // the arrangement, drawn a little larger than its plan around the foot of the stand
    const qreal vx = 190;
    p.save();
    p.translate(vx, 183);
    p.scale(1.18, 1.18);
    p.translate(-vx, -183);

    // the low lacquered stand
    QPainterPath stand;
    stand.addRoundedRect(QRectF(vx - 52, 176, 104, 7), 2, 2);
    QLinearGradient standFill(QPointF(0, 176), QPointF(0, 184));
    standFill.setColorAt(0.0, QColor(70, 30, 24));
    standFill.setColorAt(1.0, QColor(24, 10, 8));
    fillAndStroke(p, stand, standFill, QColor(10, 4, 4), 0.7);
    p.setPen(QPen(QColor(200, 120, 100, 120), 0.8));
    p.drawLine(QPointF(vx - 48, 177.5), QPointF(vx + 48, 177.5));

    // the celadon vase
    QPainterPath vase;
    vase.moveTo(vx - 8, 128);
    vase.lineTo(vx + 8, 128);
    vase.cubicTo(vx + 8, 136, vx + 6, 140, vx + 8, 144);
    vase.cubicTo(vx + 24, 150, vx + 24, 170, vx + 12, 176);
    vase.lineTo(vx - 12, 176);
    vase.cubicTo(vx - 24, 170, vx - 24, 150, vx - 8, 144);
    vase.cubicTo(vx - 6, 140, vx - 8, 136, vx - 8, 128);
    vase.closeSubpath();
    QLinearGradient glaze(QPointF(vx - 22, 0), QPointF(vx + 22, 0));
    glaze.setColorAt(0.0, QColor(110, 150, 136));
    glaze.setColorAt(0.35, QColor(178, 212, 190));
    glaze.setColorAt(1.0, QColor(70, 110, 98));
    fillAndStroke(p, vase, glaze, QColor(40, 70, 60), 0.8);
    p.setPen(QPen(QColor(60, 96, 84, 150), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(vx - 20, 150, 40, 12), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(vx - 9, 156), 2.5, 7);
    QPainterPath lip;
    lip.addEllipse(QPointF(vx, 128), 9, 2.4);
    fillAndStroke(p, lip, QColor(60, 90, 80), QColor(40, 70, 60), 0.6);

    // the three lines of the arrangement: heaven, man and earth
    const QColor bark(74, 50, 34);
    const QColor barkLine(40, 26, 16);
    const QPainterPath heaven = taperedPath(
        {{vx - 2, 130}, {vx - 8, 112}, {vx - 20, 94}, {vx - 30, 76}, {vx - 30, 62}, {vx - 40, 52}},
        {4.2, 3.6, 3.0, 2.4, 1.8, 1.0}, false);
    const QPainterPath man
        = taperedPath({{vx + 2, 130}, {vx + 14, 112}, {vx + 30, 100}, {vx + 46, 84}, {vx + 56, 80}},
            {3.6, 3.0, 2.4, 1.8, 1.0}, false);
    const QPainterPath earth = taperedPath(
        {{vx + 4, 132}, {vx + 22, 134}, {vx + 40, 142}, {vx + 56, 144}}, {3.0, 2.4, 1.8, 1.0}, false);
    const QPainterPath twig1
        = taperedPath({{vx - 20, 94}, {vx - 38, 90}, {vx - 50, 82}}, {2.0, 1.4, 0.8}, false);
    const QPainterPath twig2
        = taperedPath({{vx + 30, 100}, {vx + 36, 86}, {vx + 34, 74}}, {1.8, 1.2, 0.8}, false);
    for (const QPainterPath *b : {&heaven, &man, &earth, &twig1, &twig2})
        fillAndStroke(p, *b, bark, barkLine, 0.5);

    // iris leaves rising from the vase
    drawGlossyLeaf(p, QPointF(vx - 3, 128), QPointF(vx - 12, 78), 5, -2);
    drawGlossyLeaf(p, QPointF(vx + 1, 128), QPointF(vx + 8, 88), 5, 2);
    drawGlossyLeaf(p, QPointF(vx - 1, 128), QPointF(vx - 2, 100), 4.5, 1);

    // plum blossoms and buds along the branches
    const QColor pink(238, 150, 170);
    const QColor white(250, 236, 236);
    const struct {
        const QPainterPath *path;
        qreal at;
        qreal r;
        bool pale;
    } blossoms[] = {{&heaven, 0.38, 5.5, false}, {&heaven, 0.52, 5.0, true}, {&heaven, 0.66, 4.6, false},
        {&heaven, 0.8, 4.0, true}, {&heaven, 0.93, 3.2, false}, {&twig1, 0.5, 4.2, false},
        {&twig1, 0.9, 3.4, true}, {&man, 0.45, 5.0, true}, {&man, 0.62, 4.6, false}, {&man, 0.85, 3.8, false},
        {&twig2, 0.7, 3.6, true}, {&earth, 0.55, 4.4, false}, {&earth, 0.86, 3.6, true}};
    int turn = 0;
    for (const auto &b : blossoms) {
        // blossoms sit on the outline a little off the middle line of the branch
        const QPointF at = b.path->pointAtPercent(b.at * 0.5);
        drawBlossom(p, at, b.r, turn += 23, b.pale ? white : pink);
    }
    for (const auto &[path, t] : {std::pair {&heaven, 0.47}, std::pair {&man, 0.35}, std::pair {&earth, 0.34},
             std::pair {&heaven, 0.72}}) {
        const QPointF at = path->pointAtPercent(t);
        p.setPen(QPen(QColor(150, 60, 80), 0.5));
        p.setBrush(QColor(200, 90, 110));
        p.drawEllipse(at + QPointF(2, -2), 2.2, 2.2);
    }

    // camellias with their leaves at the mouth of the vase
    drawGlossyLeaf(p, QPointF(vx - 4, 126), QPointF(vx - 26, 116), 9, -2);
    drawGlossyLeaf(p, QPointF(vx + 4, 126), QPointF(vx + 24, 120), 8, 2);
    drawGlossyLeaf(p, QPointF(vx, 124), QPointF(vx + 8, 106), 7, 1);
    drawCamellia(p, QPointF(vx - 12, 118), 9, 10);
    drawCamellia(p, QPointF(vx + 10, 112), 7, 40);
    p.restore();

    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 60, 40), 1.2));
    p.drawRect(scene);

    drawCaption(p, QRectF(10, 206, size.width() - 20, 30), QStringLiteral("Икебана"), serifFont(22, true),
        QColor(110, 30, 24));
}

// ---------------------------------------------------------------------------
// The tea ceremony (results picture)
// ---------------------------------------------------------------------------

// One of the kneeling people of the tea ceremony, in profile.  `heel` is where
// the heels rest on the mat; `dir` is +1 facing right, -1 facing left.  In
// the figure's own frame x runs forwards and the floor is at y = 0.
struct Kneeler {
    QColor kimono;
    QColor collar;
    QColor sash;
    bool woman;
    bool whisking; // the hands held forward over a bowl; otherwise resting in the lap
};

void drawKneeler(QPainter &p, QPointF heel, int dir, const Kneeler &k)
{
    p.save();
    p.translate(heel);
    p.scale(dir, 1);
    const QColor line = k.kimono.darker(170);
    QLinearGradient cloth(QPointF(-8, 0), QPointF(44, 0));
    cloth.setColorAt(0.0, k.kimono.darker(125));
    cloth.setColorAt(0.55, k.kimono.lighter(112));
    cloth.setColorAt(1.0, k.kimono);

    // the shadow on the mat
    QRadialGradient shadow(QPointF(18, 0), 34);
    shadow.setColorAt(0.0, QColor(60, 50, 20, 90));
    shadow.setColorAt(1.0, QColor(60, 50, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.save();
    p.translate(18, 0);
    p.scale(1.0, 0.16);
    p.drawEllipse(QPointF(0, 0), 34, 34);
    p.restore();

    // the body: back, seat on the heels, knees and lap, chest
    QPainterPath body;
    body.moveTo(4, -71);
    body.cubicTo(-2, -62, -6, -44, -7, -26);
    body.cubicTo(-8, -16, -9, -6, -7, 0);
    body.lineTo(38, 0);
    body.cubicTo(45, 0, 46, -10, 40, -15);
    body.cubicTo(34, -19, 24, -20, 19, -22);
    body.cubicTo(18, -34, 19, -48, 17, -60);
    body.cubicTo(16, -66, 14, -70, 12, -72);
    body.closeSubpath();
    fillAndStroke(p, body, cloth, line, 0.8);
    if (k.woman) {
        // small pale flowers scattered over the silk
        p.save();
        p.setClipPath(body);
        std::mt19937 rng(31);
        std::uniform_real_distribution<qreal> ux(-8, 46), uy(-72, 0);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 26; ++i) {
            const QPointF c(ux(rng), uy(rng));
            p.setBrush(QColor(250, 226, 232, 190));
            for (int j = 0; j < 5; ++j)
                p.drawEllipse(polar(c, 1.3, j * 72 + i * 17), 0.9, 0.9);
            p.setBrush(QColor(230, 190, 90));
            p.drawEllipse(c, 0.5, 0.5);
        }
        p.restore();
    }
    // the folds over the thigh and the sash
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 0.7));
    QPainterPath thigh;
    thigh.moveTo(-4, -14);
    thigh.cubicTo(10, -18, 26, -16, 40, -10);
    p.drawPath(thigh);
    QPainterPath sash;
    sash.moveTo(-6, -40);
    sash.lineTo(19, -38);
    sash.lineTo(19, -28);
    sash.lineTo(-7, -30);
    sash.closeSubpath();
    fillAndStroke(p, sash, k.sash, k.sash.darker(150), 0.6);
    if (k.woman) {
        // the wide obi tied in a bow at the back
        QPainterPath bow;
        bow.addRoundedRect(QRectF(-14, -46, 12, 20), 4, 4);
        fillAndStroke(p, bow, k.sash, k.sash.darker(150), 0.6);
        p.setPen(QPen(k.sash.darker(140), 0.6));
        p.drawLine(QPointF(-13, -36), QPointF(-3, -36));
    }
    // the crossed collar at the neck
    p.setPen(QPen(k.collar, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, -70), QPointF(18, -52));
    p.setPen(QPen(k.collar.darker(130), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, -70), QPointF(16, -50));

    // the hanging sleeve and the forearm
    QPainterPath sleeve;
    sleeve.moveTo(6, -66);
    if (k.whisking) {
        sleeve.cubicTo(14, -64, 22, -48, 30, -38);
        sleeve.lineTo(33, -32);
        sleeve.cubicTo(22, -26, 10, -28, 4, -34);
        sleeve.cubicTo(0, -44, 0, -58, 6, -66);
    } else {
        sleeve.cubicTo(14, -62, 20, -44, 24, -30);
        sleeve.cubicTo(20, -22, 8, -20, 2, -26);
        sleeve.cubicTo(-1, -40, 0, -56, 6, -66);
    }
    sleeve.closeSubpath();
    fillAndStroke(p, sleeve, k.kimono.lighter(104), line, 0.8);
    const QColor skin(238, 206, 176);
    const QColor skinLine(150, 104, 76);
    if (k.whisking) {
        QPainterPath hand;
        hand.addEllipse(QPointF(37, -31), 4, 3);
        fillAndStroke(p, hand, skin, skinLine, 0.6);
    } else {
        QPainterPath hands;
        hands.addEllipse(QPointF(26, -25), 4.2, 3);
        fillAndStroke(p, hands, skin, skinLine, 0.6);
    }

    // the head in profile
    const QPointF hc(9, -81);
    QPainterPath face;
    face.moveTo(hc + QPointF(2, -9));
    face.cubicTo(hc + QPointF(7, -8), hc + QPointF(9, -4), hc + QPointF(9, -1));
    face.lineTo(hc + QPointF(11, 2)); // the nose
    face.lineTo(hc + QPointF(9, 3.5));
    face.cubicTo(hc + QPointF(9.5, 6), hc + QPointF(8, 8.5), hc + QPointF(5, 9)); // lips and chin
    face.cubicTo(hc + QPointF(0, 10), hc + QPointF(-5, 7), hc + QPointF(-7, 2));
    face.cubicTo(hc + QPointF(-8, -5), hc + QPointF(-4, -9), hc + QPointF(2, -9));
    face.closeSubpath();
    fillAndStroke(p, face, skin, skinLine, 0.7);
    // black hair, dressed up: a bun for the woman, a topknot for the man
    QPainterPath hair;
    hair.moveTo(hc + QPointF(7, -6));
    hair.cubicTo(hc + QPointF(4, -11), hc + QPointF(-4, -12), hc + QPointF(-7, -6));
    hair.cubicTo(hc + QPointF(-9, -2), hc + QPointF(-8, 4), hc + QPointF(-4, 7));
    hair.cubicTo(hc + QPointF(-2, 2), hc + QPointF(-2, -2), hc + QPointF(1, -4));
    hair.cubicTo(hc + QPointF(3, -5), hc + QPointF(6, -5), hc + QPointF(7, -6));
    hair.closeSubpath();
    fillAndStroke(p, hair, QColor(24, 20, 22), QColor(8, 6, 8), 0.6);
    if (k.woman) {
        QPainterPath bun;
        bun.addEllipse(hc + QPointF(-6, -11), 5.5, 4.5);
        fillAndStroke(p, bun, QColor(24, 20, 22), QColor(8, 6, 8), 0.6);
        p.setPen(QPen(QColor(214, 170, 80), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hc + QPointF(-13, -13), hc + QPointF(1, -9)); // the hairpin
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 50, 60));
        p.drawEllipse(hc + QPointF(-13, -13), 1.6, 1.6);
    } else {
        QPainterPath knot;
        knot.moveTo(hc + QPointF(-2, -10));
        knot.cubicTo(hc + QPointF(2, -14), hc + QPointF(8, -14), hc + QPointF(9, -12));
        knot.cubicTo(hc + QPointF(6, -11), hc + QPointF(2, -10), hc + QPointF(0, -8));
        knot.closeSubpath();
        fillAndStroke(p, knot, QColor(24, 20, 22), QColor(8, 6, 8), 0.6);
    }
    // the eye and the brow, looking down at the tea
    p.setPen(QPen(QColor(30, 20, 16), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hc + QPointF(4.2, -1.6), hc + QPointF(6.6, -1.0));
    p.setPen(QPen(QColor(30, 20, 16), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hc + QPointF(3.8, -4.2), hc + QPointF(7, -4.2));
    p.setPen(QPen(QColor(190, 80, 70), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hc + QPointF(8.4, 5.4), hc + QPointF(9.2, 5.4));
    p.restore();
}

// A tea bowl standing on the mat at `foot`, `w` wide, with frothy green tea.
void drawTeaBowl(QPainter &p, QPointF foot, qreal w, const QColor &glazeColour)
{
    const qreal h = w * 0.62;
    QPainterPath bowl;
    bowl.moveTo(foot + QPointF(-w / 2, -h));
    bowl.cubicTo(
        foot + QPointF(-w / 2, -h * 0.3), foot + QPointF(-w * 0.3, -h * 0.1), foot + QPointF(-w * 0.22, 0));
    bowl.lineTo(foot + QPointF(w * 0.22, 0));
    bowl.cubicTo(
        foot + QPointF(w * 0.3, -h * 0.1), foot + QPointF(w / 2, -h * 0.3), foot + QPointF(w / 2, -h));
    bowl.closeSubpath();
    QLinearGradient g(foot - QPointF(w / 2, 0), foot + QPointF(w / 2, 0));
    g.setColorAt(0.0, glazeColour.lighter(130));
    g.setColorAt(1.0, glazeColour.darker(130));
    fillAndStroke(p, bowl, g, glazeColour.darker(180), 0.7);
    QPainterPath tea;
    tea.addEllipse(QRectF(foot.x() - w / 2, foot.y() - h - w * 0.1, w, w * 0.2));
    fillAndStroke(p, tea, QColor(120, 170, 70), glazeColour.darker(180), 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 220, 140, 200));
    p.drawEllipse(QPointF(foot.x() + w * 0.08, foot.y() - h), w * 0.22, w * 0.05);
}

void drawTeaCeremony(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    paintParchment(p, all, 29, QColor(248, 243, 230), QColor(230, 218, 192));
    drawDoubleFrame(p, all, QColor(120, 60, 40));

    const QRectF scene(14, 14, size.width() - 28, 190);
    p.save();
    p.setClipRect(scene);
    const qreal matTop = 116;

    // --- the back wall: the alcove at the left, paper screens beyond ------
    const QRectF alcove(scene.left(), scene.top(), 96, matTop - scene.top());
    QLinearGradient clay(alcove.topLeft(), alcove.bottomLeft());
    clay.setColorAt(0.0, QColor(196, 176, 140));
    clay.setColorAt(1.0, QColor(214, 196, 160));
    p.fillRect(alcove, clay);
    // the scroll in the alcove: a branch painted in ink
    {
        const QRectF scroll(40, 22, 30, 74);
        p.setPen(QPen(QColor(40, 50, 46), 0.6));
        p.setBrush(QColor(120, 96, 60));
        p.drawRect(scroll);
        const QRectF paper = scroll.adjusted(4, 8, -4, -10);
        p.setBrush(QColor(244, 238, 222));
        p.drawRect(paper);
        p.setPen(QPen(QColor(40, 30, 24), 1.2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath twig;
        twig.moveTo(paper.left() + 3, paper.bottom() - 6);
        twig.cubicTo(paper.left() + 10, paper.bottom() - 20, paper.right() - 6, paper.top() + 22,
            paper.right() - 4, paper.top() + 6);
        p.setBrush(Qt::NoBrush);
        p.drawPath(twig);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 24, 200));
        for (const qreal t : {0.3, 0.5, 0.7, 0.88})
            p.drawEllipse(twig.pointAtPercent(t) + QPointF(2, 0), 1.6, 1.2);
        for (const qreal y : {scroll.top(), scroll.bottom()}) {
            QPainterPath rod;
            rod.addRoundedRect(QRectF(scroll.left() - 3, y - 1.5, scroll.width() + 6, 3), 1.5, 1.5);
            fillAndStroke(p, rod, QColor(60, 40, 28), QColor(30, 20, 12), 0.5);
        }
    }
    // a single flower in a bamboo vase on the alcove floor
    {
        QPainterPath vase;
        vase.addRoundedRect(QRectF(30, 90, 7, 20), 1.5, 1.5);
        fillAndStroke(p, vase, QColor(150, 150, 80), QColor(90, 90, 40), 0.6);
        p.setPen(QPen(QColor(60, 100, 50), 0.9));
        p.drawLine(QPointF(33.5, 90), QPointF(36, 76));
        drawGlossyLeaf(p, QPointF(34, 86), QPointF(26, 80), 4, 0);
        drawCamellia(p, QPointF(36, 74), 4.5, 0);
    }
    const QRectF alcoveFloor(scene.left(), matTop - 8, 96, 8);
    p.fillRect(alcoveFloor, QColor(110, 70, 40));
    // the alcove post
    const QRectF post(alcove.right(), scene.top(), 8, matTop - scene.top());
    QLinearGradient postFill(post.topLeft(), post.topRight());
    postFill.setColorAt(0.0, QColor(120, 80, 48));
    postFill.setColorAt(0.5, QColor(170, 124, 78));
    postFill.setColorAt(1.0, QColor(100, 64, 36));
    p.fillRect(post, postFill);

    // the sliding paper screens
    const QRectF screens(post.right(), scene.top(), scene.right() - post.right(), matTop - scene.top() - 4);
    p.fillRect(screens, QColor(246, 242, 228));
    {
        QRadialGradient light(QPointF(screens.center().x() + 40, screens.top() + 30), 160);
        light.setColorAt(0.0, QColor(255, 252, 236, 120));
        light.setColorAt(1.0, QColor(220, 210, 180, 60));
        p.fillRect(screens, light);
    }
    p.setPen(QPen(QColor(120, 84, 50), 1.0));
    for (qreal x = screens.left() + 14; x < screens.right(); x += 14)
        p.drawLine(QPointF(x, screens.top()), QPointF(x, screens.bottom()));
    for (qreal y = screens.top() + 16; y < screens.bottom(); y += 16)
        p.drawLine(QPointF(screens.left(), y), QPointF(screens.right(), y));
    p.setPen(QPen(QColor(96, 62, 34), 3.0));
    for (qreal x = screens.left() + 1.5; x < screens.right(); x += 84)
        p.drawLine(QPointF(x, screens.top()), QPointF(x, screens.bottom()));
    p.fillRect(QRectF(screens.left(), screens.bottom(), screens.width(), 4), QColor(110, 70, 40));
    p.fillRect(QRectF(scene.left(), scene.top(), scene.width(), 5), QColor(110, 70, 40));

    // --- the mats ----------------------------------------------------------
    const QRectF mats(scene.left(), matTop, scene.width(), scene.bottom() - matTop);
    QLinearGradient straw(mats.topLeft(), mats.bottomLeft());
    straw.setColorAt(0.0, QColor(206, 198, 140));
    straw.setColorAt(1.0, QColor(184, 176, 112));
    p.fillRect(mats, straw);
    p.setPen(QPen(QColor(160, 150, 90, 110), 0.5));
    for (qreal y = mats.top() + 2; y < mats.bottom(); y += 2.2)
        p.drawLine(QPointF(mats.left(), y), QPointF(mats.right(), y));
    p.setPen(QPen(QColor(40, 52, 40), 2.2));
    p.drawLine(QPointF(mats.left(), 150), QPointF(mats.right(), 150));
    p.drawLine(QPointF(150, mats.top()), QPointF(150, 150));
    p.drawLine(QPointF(260, mats.top()), QPointF(260, 150));
    p.drawLine(QPointF(206, 150), QPointF(206, mats.bottom()));

    const qreal floorY = 190;

    // --- the brazier and the iron kettle, with steam -------------------------
    {
        const qreal kx = 70;
        QPainterPath furo;
        furo.moveTo(kx - 20, floorY - 4);
        furo.lineTo(kx - 18, floorY - 30);
        furo.lineTo(kx + 18, floorY - 30);
        furo.lineTo(kx + 20, floorY - 4);
        furo.closeSubpath();
        QLinearGradient furoFill(QPointF(kx - 20, 0), QPointF(kx + 20, 0));
        furoFill.setColorAt(0.0, QColor(150, 110, 70));
        furoFill.setColorAt(0.4, QColor(190, 150, 100));
        furoFill.setColorAt(1.0, QColor(110, 76, 44));
        fillAndStroke(p, furo, furoFill, QColor(70, 46, 26), 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 46, 26));
        p.drawRoundedRect(QRectF(kx - 6, floorY - 20, 12, 8), 4, 4);
        p.setBrush(QColor(230, 110, 40));
        p.drawEllipse(QPointF(kx, floorY - 15), 3, 2);
        for (const qreal x : {kx - 18.0, kx + 14.0}) {
            QPainterPath leg;
            leg.addRect(QRectF(x, floorY - 5, 4, 5));
            fillAndStroke(p, leg, QColor(90, 60, 34), QColor(60, 40, 20), 0.5);
        }
        QPainterPath kettle;
        kettle.addEllipse(QPointF(kx, floorY - 44), 17, 15);
        QRadialGradient iron(QPointF(kx - 6, floorY - 50), 22);
        iron.setColorAt(0.0, QColor(110, 104, 100));
        iron.setColorAt(1.0, QColor(30, 28, 28));
        fillAndStroke(p, kettle, iron, QColor(16, 14, 14), 0.8);
        p.setPen(QPen(QColor(70, 66, 62), 0.6));
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 7; ++i)
                p.drawPoint(QPointF(kx - 11 + i * 3.6, floorY - 50 + r * 4));
        QPainterPath lid;
        lid.addEllipse(QPointF(kx, floorY - 58), 8, 2.4);
        fillAndStroke(p, lid, QColor(60, 56, 54), QColor(16, 14, 14), 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 36, 36));
        p.drawEllipse(QPointF(kx, floorY - 61), 2.4, 1.8);
        // steam rising from the spout of the lid
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            QPainterPath steam;
            steam.moveTo(kx - 3 + i * 3, floorY - 64);
            steam.cubicTo(
                kx - 10 + i * 4, floorY - 74, kx + 6 + i * 3, floorY - 84, kx - 2 + i * 4, floorY - 96);
            p.setPen(QPen(QColor(255, 255, 255, 150 - i * 30), 1.6 - i * 0.3, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(steam);
        }
    }
    // the cold-water jar behind the host and the tea caddy with its scoop
    {
        QPainterPath jar;
        jar.addRoundedRect(QRectF(100, floorY - 32, 22, 30), 6, 6);
        QLinearGradient jarFill(QPointF(100, 0), QPointF(122, 0));
        jarFill.setColorAt(0.0, QColor(90, 70, 56));
        jarFill.setColorAt(0.4, QColor(150, 120, 92));
        jarFill.setColorAt(1.0, QColor(70, 52, 40));
        fillAndStroke(p, jar, jarFill, QColor(50, 36, 26), 0.7);
        QPainterPath jarLid;
        jarLid.addRoundedRect(QRectF(99, floorY - 35, 24, 4), 2, 2);
        fillAndStroke(p, jarLid, QColor(30, 24, 20), QColor(10, 8, 6), 0.5);
    }

    // --- the host whisking the tea, the guest waiting for it -----------------
    drawKneeler(p, QPointF(144, floorY), 1,
        {QColor(70, 84, 110), QColor(232, 228, 216), QColor(60, 50, 40), false, true});
    // the bowl in front of the host and the whisk in his hand
    drawTeaBowl(p, QPointF(196, floorY), 18, QColor(70, 56, 46));
    {
        p.setPen(QPen(QColor(200, 180, 120), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(183, floorY - 31), QPointF(193, floorY - 16));
        p.setPen(QPen(QColor(226, 210, 150), 0.7));
        for (int i = -2; i <= 2; ++i)
            p.drawLine(QPointF(192.5, floorY - 17), QPointF(195 + i * 1.4, floorY - 11));
        QPainterPath caddy;
        caddy.addRoundedRect(QRectF(210, floorY - 11, 10, 11), 3.5, 3.5);
        fillAndStroke(p, caddy, QColor(30, 22, 20), QColor(10, 6, 6), 0.6);
        p.setPen(QPen(QColor(200, 120, 60), 0.6));
        p.drawLine(QPointF(210.5, floorY - 7), QPointF(219.5, floorY - 7));
        p.setPen(QPen(QColor(190, 170, 110), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(222, floorY - 2), QPointF(234, floorY - 3));
    }
    drawKneeler(p, QPointF(312, floorY), -1,
        {QColor(170, 70, 96), QColor(246, 240, 226), QColor(220, 180, 90), true, false});
    // a sweet on a small lacquer plate in front of the guest
    {
        QPainterPath plate;
        plate.addEllipse(QPointF(255, floorY - 2), 10, 2.8);
        fillAndStroke(p, plate, QColor(130, 30, 26), QColor(70, 14, 12), 0.6);
        QPainterPath sweet;
        sweet.addEllipse(QPointF(255, floorY - 5), 4.5, 3.2);
        fillAndStroke(p, sweet, QColor(244, 190, 204), QColor(180, 110, 130), 0.5);
    }

    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 60, 40), 1.2));
    p.drawRect(scene);

    drawCaption(p, QRectF(10, 206, size.width() - 20, 30), QStringLiteral("Чайная церемония"),
        serifFont(22, true), QColor(110, 30, 24));
}

const RegisterPictures registered {{
    {"tests/marivel_10/title.jpg", 331, 246, drawIkebana},
    {"tests/marivel_10/results.jpg", 369, 246, drawTeaCeremony},
}};

} // namespace
