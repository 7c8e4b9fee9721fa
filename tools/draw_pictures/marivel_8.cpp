// marivel_8 - the pictures of world-history test 8: an oprichnik on
// horseback on the title page and the monument to Kuzma Minin in Nizhny
// Novgorod on the results page.

#include "drawing_kit.h"
#include "pictures.h"

#include <QList>

#include <random>

namespace {

using namespace drawing;

// Soft grass and earth strokes over a strip of ground.
void scatterGrass(QPainter &p, const QRectF &strip, unsigned seed, const QColor &light, const QColor &dark)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<qreal> ux(strip.left(), strip.right()), uy(strip.top(), strip.bottom());
    std::uniform_real_distribution<qreal> lean(-1.5, 1.5);
    const int blades = int(strip.width() * strip.height() / 18);
    for (int i = 0; i < blades; ++i) {
        const QPointF a(ux(rng), uy(rng));
        const qreal h = 2 + (a.y() - strip.top()) / strip.height() * 4;
        p.setPen(QPen(i % 3 ? light : dark, 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, a + QPointF(lean(rng), -h));
    }
}

// A small onion-domed church seen from afar, standing on `base`, `h` high.
void drawDistantChurch(QPainter &p, QPointF base, qreal h, const QColor &wall, const QColor &dome)
{
    const qreal w = h * 0.42;
    QPainterPath body;
    body.addRect(QRectF(base.x() - w / 2, base.y() - h * 0.5, w, h * 0.5));
    body.addRect(QRectF(base.x() - w * 0.28, base.y() - h * 0.68, w * 0.56, h * 0.2));
    fillAndStroke(p, body, wall, wall.darker(140), 0.6);
    // windows
    p.setPen(Qt::NoPen);
    p.setBrush(wall.darker(170));
    for (int i = -1; i <= 1; ++i)
        p.drawRoundedRect(QRectF(base.x() + i * w * 0.28 - 1, base.y() - h * 0.4, 2, 4), 1, 1);
    // the onion dome and its cross
    const QPointF dc(base.x(), base.y() - h * 0.77);
    const qreal r = w * 0.34;
    QPainterPath onion;
    onion.moveTo(dc.x(), dc.y() - r * 2.0);
    onion.cubicTo(dc.x() + r * 0.3, dc.y() - r * 1.2, dc.x() + r * 1.3, dc.y() - r * 0.8, dc.x() + r, dc.y());
    onion.lineTo(dc.x() - r, dc.y());
    onion.cubicTo(
        dc.x() - r * 1.3, dc.y() - r * 0.8, dc.x() - r * 0.3, dc.y() - r * 1.2, dc.x(), dc.y() - r * 2.0);
    onion.closeSubpath();
    fillAndStroke(p, onion, dome, dome.darker(150), 0.6);
    p.setPen(QPen(dome.darker(160), 0.8));
    const QPointF top(dc.x(), dc.y() - r * 2.0);
    p.drawLine(top, top - QPointF(0, h * 0.14));
    p.drawLine(top - QPointF(h * 0.05, h * 0.09), top - QPointF(-h * 0.05, h * 0.09));
}

// ---------------------------------------------------------------------------
// The oprichnik (title picture)
// ---------------------------------------------------------------------------

void drawOprichnik(QPainter &p, const QSizeF &size)
{
    paintPage(p, size, 81);

    const QRectF scene(13, 13, size.width() - 26, 170);
    QPainterPath sceneShape;
    sceneShape.addRoundedRect(scene, 6, 6);
    const qreal horizon = 138;
    const qreal ground = 174; // where the near hooves stand

    p.save();
    p.setClipPath(sceneShape);

    // a pale, overcast sky warming towards the horizon
    QLinearGradient sky(scene.topLeft(), QPointF(scene.left(), horizon));
    sky.setColorAt(0.0, QColor(150, 168, 184));
    sky.setColorAt(0.7, QColor(206, 208, 200));
    sky.setColorAt(1.0, QColor(232, 220, 190));
    p.fillRect(scene, sky);
    {
        // long soft clouds
        p.setPen(Qt::NoPen);
        std::mt19937 rng(4);
        std::uniform_real_distribution<qreal> ux(scene.left(), scene.right()), uy(24, 80), uw(30, 70);
        for (int i = 0; i < 9; ++i) {
            const QPointF c(ux(rng), uy(rng));
            paintFlatGlow(p, c, uw(rng), QColor(240, 238, 230, 110), 0.28);
        }
    }

    // distant hills and a town on them: a timber wall and churches
    QPainterPath hills;
    hills.moveTo(scene.left(), horizon - 6);
    hills.cubicTo(60, horizon - 18, 110, horizon - 2, 160, horizon - 8);
    hills.cubicTo(200, horizon - 14, 230, horizon - 4, scene.right(), horizon - 10);
    hills.lineTo(scene.right(), horizon + 10);
    hills.lineTo(scene.left(), horizon + 10);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 156, 146));
    p.drawPath(hills);
    {
        const QColor wall(170, 160, 140);
        p.setBrush(wall);
        p.setPen(QPen(wall.darker(130), 0.5));
        p.drawRect(QRectF(22, horizon - 24, 64, 12));
        for (int i = 0; i < 3; ++i) {
            // wooden towers with tent roofs
            const qreal x = 24 + i * 28;
            p.drawRect(QRectF(x, horizon - 30, 9, 18));
            QPolygonF roof;
            roof << QPointF(x - 1.5, horizon - 30) << QPointF(x + 4.5, horizon - 40)
                 << QPointF(x + 10.5, horizon - 30);
            p.setBrush(wall.darker(125));
            p.drawPolygon(roof);
            p.setBrush(wall);
        }
        drawDistantChurch(p, QPointF(44, horizon - 24), 34, QColor(226, 220, 204), QColor(196, 158, 70));
        drawDistantChurch(p, QPointF(66, horizon - 24), 26, QColor(220, 214, 198), QColor(110, 120, 132));
    }

    // the field
    QPainterPath field;
    field.moveTo(scene.left(), horizon);
    field.cubicTo(90, horizon - 4, 180, horizon + 2, scene.right(), horizon - 2);
    field.lineTo(scene.bottomRight());
    field.lineTo(scene.bottomLeft());
    field.closeSubpath();
    QLinearGradient fieldFill(QPointF(0, horizon), QPointF(0, scene.bottom()));
    fieldFill.setColorAt(0.0, QColor(168, 164, 112));
    fieldFill.setColorAt(1.0, QColor(120, 118, 70));
    p.setBrush(fieldFill);
    p.setPen(Qt::NoPen);
    p.drawPath(field);
    scatterGrass(p, QRectF(scene.left(), horizon + 8, scene.width(), scene.bottom() - horizon - 8), 17,
        QColor(184, 178, 120, 150), QColor(90, 88, 50, 150));

    // the horse's shadow on the ground
    paintFlatGlow(p, QPointF(146, ground + 1), 80, QColor(50, 44, 30, 110), 0.09);

    // --- the black horse, walking to the right ----------------------------
    const QColor coat(34, 31, 36);
    const QColor coatLine(12, 10, 14);
    const QColor farCoat(22, 20, 24);
    const QColor hoof(58, 50, 44);

    auto drawLeg = [&](const QList<QPointF> &pts, const QList<qreal> &ws, const QColor &fill) {
        fillAndStroke(p, taperedPath(pts, ws), fill, coatLine, 0.8);
        const QPointF end = pts.last();
        QPainterPath h;
        h.moveTo(end + QPointF(-4.2, -3));
        h.lineTo(end + QPointF(4.4, -3));
        h.lineTo(end + QPointF(5.6, 2));
        h.lineTo(end + QPointF(-4.6, 2));
        h.closeSubpath();
        fillAndStroke(p, h, hoof, coatLine, 0.7);
    };

    // far legs, in shadow
    drawLeg({{170, 126}, {171, 140}, {170, 152}, {168, 164}, {167, ground - 4}}, {16, 11, 8, 6, 6}, farCoat);
    drawLeg({{110, 124}, {112, 140}, {108, 152}, {112, 164}, {116, ground - 4}}, {20, 13, 8, 6, 6}, farCoat);

    // near legs: the foreleg stepping forward, the hind leg under the body
    drawLeg(
        {{182, 124}, {186, 138}, {190, 150}, {196, 164}, {199, ground - 4}}, {18, 12, 8.5, 6.5, 6.5}, coat);
    drawLeg({{98, 120}, {96, 136}, {88, 151}, {90, 164}, {93, ground - 4}}, {26, 17, 9.5, 6.5, 6.5}, coat);

    // tail
    QPainterPath tail;
    tail.moveTo(92, 100);
    tail.cubicTo(80, 104, 74, 122, 76, 150);
    tail.cubicTo(76, 158, 72, 164, 70, 168);
    tail.cubicTo(80, 162, 86, 150, 86, 136);
    tail.cubicTo(86, 122, 90, 112, 96, 106);
    tail.closeSubpath();
    fillAndStroke(p, tail, QColor(20, 18, 22), coatLine, 0.7);
    p.setPen(QPen(QColor(70, 66, 74, 150), 0.7));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        QPainterPath hair;
        hair.moveTo(88 - i * 2, 106 + i * 2);
        hair.cubicTo(80 - i, 120, 80 - i * 2, 140, 76 - i, 158);
        p.drawPath(hair);
    }

    // the body, neck and head in one outline
    QPainterPath horse;
    horse.moveTo(164, 96); // withers
    horse.cubicTo(148, 104, 120, 102, 100, 94); // back
    horse.cubicTo(86, 91, 81, 106, 85, 121); // croup and buttock
    horse.cubicTo(88, 132, 95, 139, 104, 141); // thigh
    horse.cubicTo(128, 147, 158, 145, 174, 136); // belly
    horse.cubicTo(186, 132, 193, 122, 192, 110); // chest
    horse.cubicTo(198, 100, 205, 91, 210, 84); // front of the neck
    horse.cubicTo(216, 92, 224, 100, 231, 103); // under the jaw
    horse.cubicTo(238, 104, 241, 97, 238, 92); // muzzle
    horse.cubicTo(230, 80, 220, 66, 212, 58); // face
    horse.cubicTo(206, 54, 200, 56, 196, 60); // poll
    horse.cubicTo(186, 70, 176, 86, 164, 96); // crest of the neck
    horse.closeSubpath();
    QLinearGradient coatFill(QPointF(0, 60), QPointF(0, 142));
    coatFill.setColorAt(0.0, QColor(56, 52, 60));
    coatFill.setColorAt(0.5, coat);
    coatFill.setColorAt(1.0, QColor(22, 20, 24));
    fillAndStroke(p, horse, coatFill, coatLine, 0.9);
    {
        // sheen along the back, the shoulder and the haunch
        p.save();
        p.setClipPath(horse);
        p.setPen(Qt::NoPen);
        for (const auto &[c, rx, ry] : {std::tuple {QPointF(112, 108), 16.0, 10.0},
                 std::tuple {QPointF(176, 108), 10.0, 14.0}, std::tuple {QPointF(208, 70), 6.0, 5.0}})
            paintFlatGlow(p, c, rx, QColor(120, 116, 128, 110), ry / rx);
        p.restore();
    }
    // nostril, eye and ear
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 6, 8));
    p.drawEllipse(QPointF(235.5, 95.5), 1.6, 1.2);
    p.setBrush(QColor(10, 8, 10));
    p.drawEllipse(QPointF(213, 68), 2.2, 1.7);
    p.setBrush(QColor(200, 190, 180));
    p.drawEllipse(QPointF(212.4, 67.4), 0.6, 0.6);
    QPainterPath ear;
    ear.moveTo(203, 58);
    ear.cubicTo(202, 52, 204, 47, 207, 44);
    ear.cubicTo(209, 49, 210, 54, 208, 58);
    ear.closeSubpath();
    fillAndStroke(p, ear, coat, coatLine, 0.8);
    // the mane along the crest
    QPainterPath mane;
    mane.moveTo(201, 56);
    mane.cubicTo(192, 62, 182, 78, 166, 92);
    mane.cubicTo(172, 92, 178, 90, 182, 86);
    mane.cubicTo(186, 82, 188, 80, 190, 80);
    mane.cubicTo(194, 72, 198, 66, 204, 61);
    mane.closeSubpath();
    fillAndStroke(p, mane, QColor(16, 14, 18), coatLine, 0.7);

    // bridle and reins
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(130, 30, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(206, 60), QPointF(226, 98)); // cheek strap
    p.drawLine(QPointF(220, 88), QPointF(236, 88)); // noseband
    p.drawLine(QPointF(206, 62), QPointF(212, 82)); // throat latch
    QPainterPath reins;
    reins.moveTo(227, 97);
    reins.cubicTo(200, 104, 178, 96, 160, 84);
    p.drawPath(reins);

    // the saddle cloth and the saddle
    QPainterPath cloth;
    cloth.moveTo(122, 98);
    cloth.lineTo(162, 97);
    cloth.lineTo(166, 120);
    cloth.lineTo(124, 122);
    cloth.closeSubpath();
    fillAndStroke(p, cloth, QColor(128, 28, 30), QColor(70, 14, 16), 0.8);
    p.setPen(QPen(QColor(214, 170, 80), 1.2));
    p.drawLine(QPointF(125, 119), QPointF(165, 117.4));
    QPainterPath saddle;
    saddle.moveTo(126, 92);
    saddle.cubicTo(130, 100, 150, 101, 160, 93);
    saddle.lineTo(162, 99);
    saddle.cubicTo(150, 104, 132, 104, 124, 99);
    saddle.closeSubpath();
    fillAndStroke(p, saddle, QColor(92, 58, 34), QColor(50, 30, 16), 0.8);

    // the broom, the oprichnik's sign, tied behind the saddle
    {
        const QPointF tie(122, 98);
        const QPointF end(96, 62);
        p.setPen(QPen(QColor(96, 66, 36), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tie + QPointF(4, 5), lerp(tie, end, 0.55));
        QPainterPath bristles;
        const QPointF root = lerp(tie, end, 0.5);
        bristles.moveTo(root + QPointF(2, 2));
        bristles.cubicTo(root + QPointF(-6, -2), end + QPointF(-8, 4), end + QPointF(-10, -4));
        bristles.cubicTo(end + QPointF(-2, -8), end + QPointF(6, -6), end + QPointF(8, -2));
        bristles.cubicTo(end + QPointF(6, 6), root + QPointF(6, -4), root + QPointF(2, 2));
        bristles.closeSubpath();
        fillAndStroke(p, bristles, QColor(176, 146, 78), QColor(110, 84, 40), 0.8);
        p.save();
        p.setClipPath(bristles);
        p.setPen(QPen(QColor(120, 92, 46, 170), 0.7));
        for (int i = -4; i <= 4; ++i)
            p.drawLine(root, end + QPointF(i * 2.4, i * 0.6 - 2));
        p.restore();
        p.setPen(QPen(QColor(90, 20, 20), 1.6));
        p.drawLine(root + QPointF(-2, -4), root + QPointF(5, -1));
    }

    // --- the rider ---------------------------------------------------------
    const QColor robeLine(8, 6, 10);
    QLinearGradient robeFill(QPointF(126, 0), QPointF(162, 0));
    robeFill.setColorAt(0.0, QColor(20, 18, 22));
    robeFill.setColorAt(0.6, QColor(54, 50, 58));
    robeFill.setColorAt(1.0, QColor(24, 22, 26));

    // the stirrup leather and the red boot below the skirt
    p.setPen(QPen(QColor(60, 40, 26), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(146, 100), QPointF(153, 134));
    QPainterPath boot;
    boot.moveTo(149, 114);
    boot.lineTo(158, 114);
    boot.lineTo(157, 128);
    boot.cubicTo(162, 129, 166, 131, 166, 135);
    boot.lineTo(150, 135);
    boot.closeSubpath();
    fillAndStroke(p, boot, QColor(156, 36, 30), QColor(80, 14, 12), 0.8);
    p.setPen(QPen(QColor(160, 160, 164), 1.3));
    p.drawLine(QPointF(148, 136), QPointF(165, 136));

    // the long black kaftan: the body, and the skirt over the thigh falling
    // down the horse's side
    QPainterPath kaftan;
    kaftan.moveTo(133, 56);
    kaftan.cubicTo(140, 52, 148, 54, 152, 60);
    kaftan.cubicTo(154, 70, 153, 80, 151, 88);
    kaftan.cubicTo(156, 92, 161, 96, 162, 102); // over the knee
    kaftan.cubicTo(163, 108, 162, 114, 160, 119); // the skirt's front edge
    kaftan.cubicTo(150, 122, 140, 124, 131, 124); // hem
    kaftan.cubicTo(129, 112, 127, 100, 128, 90);
    kaftan.cubicTo(128, 78, 129, 66, 133, 56);
    kaftan.closeSubpath();
    fillAndStroke(p, kaftan, robeFill, robeLine, 0.9);
    p.setPen(QPen(QColor(14, 12, 16), 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath fold;
    fold.moveTo(140, 94);
    fold.cubicTo(146, 98, 150, 108, 148, 121);
    p.drawPath(fold);
    QPainterPath thigh;
    thigh.moveTo(136, 92);
    thigh.cubicTo(146, 92, 154, 94, 160, 100);
    p.drawPath(thigh);
    // gold trim down the front and a red sash
    p.setPen(QPen(QColor(200, 160, 80), 1.0));
    p.drawLine(QPointF(150.5, 60), QPointF(151, 87));
    p.setPen(QPen(QColor(120, 30, 28), 2.6));
    p.drawLine(QPointF(129, 87), QPointF(151.5, 87));
    // the sabre's hilt at his hip and its scabbard behind the leg
    QPainterPath scabbard;
    scabbard.moveTo(131, 92);
    scabbard.cubicTo(124, 104, 116, 112, 106, 116);
    p.setPen(QPen(QColor(60, 40, 26), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(scabbard);
    p.setPen(QPen(QColor(210, 170, 90), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(130, 92), QPointF(135, 84));

    // the arm holding the reins
    fillAndStroke(p, taperedPath({{146, 62}, {152, 76}, {160, 84}}, {11, 9, 7}), robeFill, robeLine, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 168, 130));
    p.drawEllipse(QPointF(161, 84.5), 3.2, 3.0);

    // head: face in three-quarter profile to the right, dark beard, fur cap
    const QColor skin(214, 170, 132);
    QPainterPath face;
    face.moveTo(139, 36);
    face.cubicTo(146, 34, 152, 38, 152, 45);
    face.cubicTo(153, 45, 156, 47, 155, 48.5);
    face.lineTo(152, 50);
    face.cubicTo(152, 55, 148, 58, 142, 58);
    face.cubicTo(136, 56, 134, 48, 135, 42);
    face.closeSubpath();
    QRadialGradient skinFill(QPointF(146, 42), 14);
    skinFill.setColorAt(0.0, QColor(236, 196, 160));
    skinFill.setColorAt(1.0, skin.darker(115));
    fillAndStroke(p, face, skinFill, QColor(120, 80, 56), 0.7);
    QPainterPath beard;
    beard.moveTo(136, 48);
    beard.cubicTo(138, 52, 146, 53, 152, 51);
    beard.cubicTo(153, 58, 150, 66, 143, 70);
    beard.cubicTo(138, 66, 134, 58, 136, 48);
    beard.closeSubpath();
    fillAndStroke(p, beard, QColor(46, 32, 24), QColor(24, 16, 10), 0.7);
    // hair behind the ear, the ear, the moustache
    QPainterPath backHair;
    backHair.moveTo(135, 37);
    backHair.cubicTo(133, 42, 134, 47, 137, 50);
    backHair.lineTo(139, 38);
    backHair.closeSubpath();
    fillAndStroke(p, backHair, QColor(46, 32, 24), QColor(24, 16, 10), 0.5);
    QPainterPath riderEar;
    riderEar.addEllipse(QPointF(140.5, 43.5), 2.0, 3.0);
    fillAndStroke(p, riderEar, skin, QColor(120, 80, 56), 0.6);
    QPainterPath moustache;
    moustache.moveTo(149, 50.5);
    moustache.cubicTo(151, 49.5, 153.5, 50, 154, 51);
    moustache.cubicTo(152, 52, 150, 52.5, 147, 53);
    moustache.closeSubpath();
    fillAndStroke(p, moustache, QColor(46, 32, 24), QColor(24, 16, 10), 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 14));
    p.drawEllipse(QPointF(148, 42.5), 1.2, 1.0);
    p.setPen(QPen(QColor(46, 32, 24), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(145.5, 39.5), QPointF(150.5, 39.5));
    // the cap: a black crown with a band of dark fur
    QPainterPath cap;
    cap.moveTo(135, 36);
    cap.cubicTo(134, 26, 138, 19, 146, 18);
    cap.cubicTo(152, 19, 154, 26, 153, 36);
    cap.closeSubpath();
    fillAndStroke(p, cap, QColor(40, 36, 44), robeLine, 0.8);
    QPainterPath fur;
    fur.addRoundedRect(QRectF(133, 32, 22, 7), 3.5, 3.5);
    fillAndStroke(p, fur, QColor(64, 50, 40), QColor(30, 22, 16), 0.7);
    {
        p.save();
        p.setClipPath(fur);
        std::mt19937 rng(8);
        std::uniform_real_distribution<qreal> ux(133, 155), uy(32, 39);
        for (int i = 0; i < 40; ++i) {
            const QPointF a(ux(rng), uy(rng));
            p.setPen(QPen(i % 2 ? QColor(110, 90, 70, 150) : QColor(20, 14, 10, 150), 0.7));
            p.drawLine(a, a + QPointF(0.6, -1.8));
        }
        p.restore();
    }

    // the dog's head, the other sign, tied at the horse's neck: a pointed
    // ear, the muzzle hanging down, bared teeth
    {
        const QPointF c(190, 97);
        p.setPen(QPen(QColor(90, 20, 20), 1.4));
        p.drawLine(c + QPointF(-2, -8), c + QPointF(-10, -12)); // the cord
        QPainterPath head;
        head.moveTo(c + QPointF(-6, -7));
        head.cubicTo(c + QPointF(1, -10), c + QPointF(8, -6), c + QPointF(9, 0));
        head.cubicTo(c + QPointF(10, 6), c + QPointF(9, 12), c + QPointF(7, 19)); // front of the muzzle
        head.cubicTo(c + QPointF(6, 22), c + QPointF(2, 22), c + QPointF(1, 19));
        head.cubicTo(c + QPointF(-1, 12), c + QPointF(-7, 6), c + QPointF(-8, -1));
        head.closeSubpath();
        QLinearGradient furFill(c + QPointF(-8, 0), c + QPointF(9, 0));
        furFill.setColorAt(0.0, QColor(112, 92, 72));
        furFill.setColorAt(1.0, QColor(168, 142, 108));
        fillAndStroke(p, head, furFill, QColor(56, 40, 26), 0.8);
        QPainterPath dogEar;
        dogEar.moveTo(c + QPointF(-7, -4));
        dogEar.lineTo(c + QPointF(-14, -6));
        dogEar.lineTo(c + QPointF(-4, -8));
        dogEar.closeSubpath();
        fillAndStroke(p, dogEar, QColor(96, 76, 56), QColor(50, 36, 22), 0.7);
        // the open mouth with its white fangs
        QPainterPath mouth;
        mouth.moveTo(c + QPointF(1.5, 18));
        mouth.cubicTo(c + QPointF(0, 14), c + QPointF(-1, 11), c + QPointF(-2, 9));
        mouth.lineTo(c + QPointF(2, 12));
        mouth.closeSubpath();
        fillAndStroke(p, mouth, QColor(120, 30, 30), QColor(50, 20, 14), 0.6);
        p.setPen(QPen(QColor(250, 246, 236), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(0.6, 15.5), c + QPointF(-1.2, 15.0));
        p.drawLine(c + QPointF(-0.4, 12.2), c + QPointF(-2.0, 11.8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 14, 10));
        p.drawEllipse(c + QPointF(4.5, 20.5), 2.0, 1.6); // nose
        p.drawEllipse(c + QPointF(3.5, 1), 1.2, 1.0); // eye
    }

    p.restore();

    // the scene's frame
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 74, 36), 1.4));
    p.drawPath(sceneShape);

    drawCaption(p, QRectF(10, 186, size.width() - 20, 24), QStringLiteral("Опричник"), serifFont(21, true),
        QColor(92, 36, 20));
    drawCaption(p, QRectF(10, 207, size.width() - 20, 14), QStringLiteral("XVI век"),
        serifFont(12, false, true), QColor(110, 70, 40));
}

// ---------------------------------------------------------------------------
// The monument to Minin (results picture)
// ---------------------------------------------------------------------------

void drawMininMonument(QPainter &p, const QSizeF &size)
{
    paintPage(p, size, 83);

    const QRectF scene(13, 13, size.width() - 26, 176);
    QPainterPath sceneShape;
    sceneShape.addRoundedRect(scene, 6, 6);
    p.save();
    p.setClipPath(sceneShape);

    // summer sky
    QLinearGradient sky(scene.topLeft(), scene.bottomLeft());
    sky.setColorAt(0.0, QColor(112, 150, 196));
    sky.setColorAt(0.75, QColor(200, 216, 228));
    sky.setColorAt(1.0, QColor(228, 228, 216));
    p.fillRect(scene, sky);
    p.setPen(Qt::NoPen);
    for (const auto &[c, r] : {std::pair {QPointF(40, 40), 22.0}, std::pair {QPointF(62, 36), 16.0},
             std::pair {QPointF(132, 60), 18.0}})
        paintFlatGlow(p, c, r, QColor(255, 255, 255, 170), 0.45);

    // the red-brick wall of the Kremlin with swallow-tail merlons, and a tower
    const QColor brick(168, 74, 54);
    const QColor brickDark(120, 48, 36);
    const qreal wallTop = 120;
    p.setBrush(brick);
    p.setPen(QPen(brickDark, 0.6));
    p.drawRect(QRectF(scene.left() - 2, wallTop, scene.width() + 4, 60));
    for (qreal x = scene.left() + 2; x < scene.right(); x += 9) {
        QPolygonF merlon;
        merlon << QPointF(x, wallTop) << QPointF(x, wallTop - 6) << QPointF(x + 2.5, wallTop - 4)
               << QPointF(x + 3.5, wallTop - 4) << QPointF(x + 6, wallTop - 6) << QPointF(x + 6, wallTop);
        p.drawPolygon(merlon);
    }
    p.setPen(QPen(brickDark, 0.4));
    for (qreal y = wallTop + 5; y < wallTop + 60; y += 5)
        p.drawLine(QPointF(scene.left(), y), QPointF(scene.right(), y));
    // the tower
    const QRectF tower(108, 70, 36, 90);
    p.setPen(QPen(brickDark, 0.7));
    QLinearGradient towerFill(tower.topLeft(), tower.topRight());
    towerFill.setColorAt(0.0, QColor(186, 88, 64));
    towerFill.setColorAt(1.0, QColor(140, 58, 42));
    p.setBrush(towerFill);
    p.drawRect(tower);
    p.setBrush(brick);
    p.drawRect(QRectF(tower.left() - 3, tower.top() - 4, tower.width() + 6, 6));
    for (int i = 0; i < 5; ++i) {
        const qreal x = tower.left() - 3 + i * 9;
        QPolygonF merlon;
        merlon << QPointF(x, tower.top() - 4) << QPointF(x, tower.top() - 10)
               << QPointF(x + 2.4, tower.top() - 8) << QPointF(x + 3.6, tower.top() - 8)
               << QPointF(x + 6, tower.top() - 10) << QPointF(x + 6, tower.top() - 4);
        p.drawPolygon(merlon);
    }
    // the tower's green tent roof with a little lookout and a spire
    QPolygonF tent;
    tent << QPointF(tower.left() + 2, tower.top() - 10) << QPointF(tower.center().x(), 26)
         << QPointF(tower.right() - 2, tower.top() - 10);
    QLinearGradient roofFill(QPointF(tower.left(), 0), QPointF(tower.right(), 0));
    roofFill.setColorAt(0.0, QColor(86, 140, 104));
    roofFill.setColorAt(1.0, QColor(44, 88, 62));
    p.setBrush(roofFill);
    p.setPen(QPen(QColor(30, 60, 40), 0.7));
    p.drawPolygon(tent);
    p.setPen(QPen(QColor(30, 60, 40, 120), 0.5));
    for (int i = 1; i < 4; ++i) {
        const qreal t = i / 4.0;
        p.drawLine(lerp(tent[0], tent[1], t), lerp(tent[2], tent[1], t));
    }
    p.setPen(QPen(QColor(150, 120, 50), 1.0));
    p.drawLine(QPointF(tower.center().x(), 26), QPointF(tower.center().x(), 16));
    p.setBrush(goldGradient(QPointF(tower.center().x() - 2, 14), QPointF(tower.center().x() + 2, 18)));
    p.drawEllipse(QPointF(tower.center().x(), 16), 1.8, 1.8);
    // loopholes and windows
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 26, 20));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(tower.left() + 7 + i * 10, tower.top() + 12, 3, 7), 1.5, 1.5);
    for (int i = 0; i < 2; ++i)
        p.drawRoundedRect(QRectF(tower.left() + 12 + i * 10, tower.top() + 40, 3, 7), 1.5, 1.5);

    // lime trees along the foot of the wall
    for (const auto &[c, r] : {std::pair {QPointF(24, 150), 11.0}, std::pair {QPointF(40, 154), 9.0},
             std::pair {QPointF(98, 154), 9.0}, std::pair {QPointF(150, 152), 10.0}}) {
        p.setPen(QPen(QColor(80, 56, 36), 1.6));
        p.drawLine(c, c + QPointF(0, r + 6));
        QRadialGradient crown(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
        crown.setColorAt(0.0, QColor(132, 170, 92));
        crown.setColorAt(1.0, QColor(56, 96, 48));
        p.setPen(QPen(QColor(40, 70, 34), 0.6));
        p.setBrush(crown);
        p.drawEllipse(c, r, r * 0.9);
    }

    // paved square in front
    QLinearGradient square(QPointF(0, 166), QPointF(0, scene.bottom()));
    square.setColorAt(0.0, QColor(176, 170, 156));
    square.setColorAt(1.0, QColor(140, 134, 120));
    p.fillRect(QRectF(scene.left(), 166, scene.width(), scene.bottom() - 166), square);
    p.setPen(QPen(QColor(120, 114, 100, 120), 0.5));
    for (qreal y = 170; y < scene.bottom(); y += 6)
        p.drawLine(QPointF(scene.left(), y), QPointF(scene.right(), y));

    // --- the pedestal: a granite block on steps --------------------------
    const qreal cx = 66;
    QLinearGradient granite(QPointF(cx - 30, 0), QPointF(cx + 30, 0));
    granite.setColorAt(0.0, QColor(150, 140, 136));
    granite.setColorAt(0.45, QColor(118, 108, 106));
    granite.setColorAt(1.0, QColor(74, 68, 68));
    const QColor graniteLine(50, 44, 44);
    QPainterPath step1;
    step1.addRect(QRectF(cx - 32, 170, 64, 8));
    fillAndStroke(p, step1, granite, graniteLine, 0.7);
    QPainterPath step2;
    step2.addRect(QRectF(cx - 27, 163, 54, 7));
    fillAndStroke(p, step2, granite, graniteLine, 0.7);
    QPainterPath block;
    block.addRect(QRectF(cx - 20, 126, 40, 37));
    fillAndStroke(p, block, granite, graniteLine, 0.8);
    QPainterPath cornice;
    cornice.addRect(QRectF(cx - 23, 120, 46, 6));
    fillAndStroke(p, cornice, granite, graniteLine, 0.7);
    // the inscription
    p.setFont(serifFont(8, true));
    p.setPen(QColor(230, 206, 130));
    p.drawText(QRectF(cx - 20, 132, 40, 10), Qt::AlignCenter, QStringLiteral("КУЗЬМЕ"));
    p.drawText(QRectF(cx - 20, 142, 40, 10), Qt::AlignCenter, QStringLiteral("МИНИНУ"));

    // --- the bronze figure: Minin calling the people, his right arm raised ---
    QLinearGradient bronze(QPointF(cx - 20, 0), QPointF(cx + 20, 0));
    bronze.setColorAt(0.0, QColor(126, 120, 84));
    bronze.setColorAt(0.4, QColor(92, 88, 60));
    bronze.setColorAt(1.0, QColor(42, 42, 30));
    const QColor bronzeLine(26, 26, 18);
    // the bronze base slab
    QPainterPath slab;
    slab.addRect(QRectF(cx - 16, 116, 32, 4));
    fillAndStroke(p, slab, bronze, bronzeLine, 0.6);
    // boots
    for (const qreal x : {cx - 8.0, cx + 3.0}) {
        QPainterPath foot;
        foot.addRoundedRect(QRectF(x - 1, 111, 8, 5), 2, 2);
        fillAndStroke(p, foot, bronze, bronzeLine, 0.6);
    }
    // the long kaftan, wider at the hem, stepping forward
    QPainterPath kaftan;
    kaftan.moveTo(cx - 11, 56);
    kaftan.cubicTo(cx - 6, 51, cx + 6, 51, cx + 11, 56);
    kaftan.cubicTo(cx + 13, 68, cx + 13, 88, cx + 16, 112);
    kaftan.cubicTo(cx + 6, 114, cx - 6, 114, cx - 16, 112);
    kaftan.cubicTo(cx - 13, 88, cx - 13, 68, cx - 11, 56);
    kaftan.closeSubpath();
    fillAndStroke(p, kaftan, bronze, bronzeLine, 0.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 30, 20, 180), 0.8));
    for (const qreal dx : {-7.0, 2.0, 9.0}) {
        QPainterPath fold;
        fold.moveTo(cx + dx * 0.5, 80);
        fold.quadTo(cx + dx * 0.9, 96, cx + dx * 1.2, 111);
        p.drawPath(fold);
    }
    p.setPen(QPen(QColor(150, 142, 100, 160), 0.8));
    p.drawLine(QPointF(cx - 1, 58), QPointF(cx - 2.5, 112)); // the front edge
    p.setPen(QPen(bronzeLine, 2.0));
    p.drawLine(QPointF(cx - 11, 76), QPointF(cx + 11, 76)); // the sash
    // the left arm, bent, the hand on the chest
    fillAndStroke(
        p, taperedPath({{cx + 8, 58}, {cx + 12, 68}, {cx + 4, 72}}, {8, 7, 5.5}), bronze, bronzeLine, 0.7);
    // the right arm raised high, calling
    fillAndStroke(p, taperedPath({{cx - 8, 59}, {cx - 15, 50}, {cx - 19, 40}, {cx - 22, 30}}, {10, 8, 7, 6}),
        bronze, bronzeLine, 0.8);
    QPainterPath hand;
    hand.moveTo(cx - 25, 30);
    hand.cubicTo(cx - 26, 24, cx - 23, 20, cx - 20, 21);
    hand.cubicTo(cx - 18, 23, cx - 18, 28, cx - 19, 31);
    hand.closeSubpath();
    fillAndStroke(p, hand, bronze, bronzeLine, 0.6);
    // head: hair cut round, full beard, the face lit from the left
    QPainterPath head;
    head.addEllipse(QPointF(cx - 0.5, 41), 6.0, 7.4);
    QRadialGradient faceFill(QPointF(cx - 3, 39), 9);
    faceFill.setColorAt(0.0, QColor(168, 158, 112));
    faceFill.setColorAt(1.0, QColor(88, 84, 56));
    fillAndStroke(p, head, faceFill, bronzeLine, 0.7);
    QPainterPath hair;
    hair.moveTo(cx - 6.8, 42);
    hair.cubicTo(cx - 8, 31, cx + 7, 30, cx + 5.8, 42);
    hair.cubicTo(cx + 5, 37, cx + 2, 35.5, cx - 0.5, 35.5);
    hair.cubicTo(cx - 3, 35.5, cx - 6, 37, cx - 6.8, 42);
    hair.closeSubpath();
    fillAndStroke(p, hair, QColor(62, 58, 38), bronzeLine, 0.5);
    QPainterPath beard;
    beard.moveTo(cx - 6, 43);
    beard.cubicTo(cx - 6.5, 52, cx - 3, 57, cx - 0.5, 58);
    beard.cubicTo(cx + 2.5, 57, cx + 6, 52, cx + 5.5, 43);
    beard.cubicTo(cx + 4, 46.5, cx + 2, 47.5, cx - 0.5, 46.5);
    beard.cubicTo(cx - 3, 47.5, cx - 5, 46.5, cx - 6, 43);
    beard.closeSubpath();
    fillAndStroke(p, beard, QColor(70, 66, 44), bronzeLine, 0.6);
    p.setPen(QPen(QColor(40, 38, 26), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 4, 40), QPointF(cx - 1.8, 40)); // eyes under the brows
    p.drawLine(QPointF(cx + 0.8, 40), QPointF(cx + 3, 40));
    p.setPen(QPen(QColor(60, 56, 36), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 0.5, 41), QPointF(cx - 1.2, 44.5)); // nose
    p.setPen(QPen(QColor(120, 112, 76), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 3, 47.5), QPointF(cx + 2, 47.5)); // moustache
    // highlights of the lit side
    p.setPen(Qt::NoPen);
    paintGlow(p, QPointF(cx - 7, 70), 10, QColor(190, 180, 130, 90));

    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 74, 36), 1.4));
    p.drawPath(sceneShape);

    drawCaption(p, QRectF(8, 191, size.width() - 16, 18), QStringLiteral("Памятник Минину"),
        serifFont(14, true), QColor(92, 36, 20));
    drawCaption(p, QRectF(8, 207, size.width() - 16, 13), QStringLiteral("Нижний Новгород"),
        serifFont(11, false, true), QColor(110, 70, 40));
}

const RegisterPictures registered {{
    {"tests/marivel_8/title.jpg", 270, 227, drawOprichnik},
    {"tests/marivel_8/results.jpg", 163, 227, drawMininMonument},
}};

} // namespace
