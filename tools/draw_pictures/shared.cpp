// shared - the pictures every program uses: the corner picture of the
// test window and the programs' desktop icon.

#include "drawing_kit.h"
#include "pictures.h"

namespace {

using namespace drawing;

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
    p.setPen(Qt::NoPen);
    paintGlow(p, QPointF(128, 228), 120, QColor(0, 0, 0, 70), 122, 18);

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

const RegisterPictures registered {{
    {"test_program/pictures/test_window.jpg", 38, 32, drawTestWindowCorner},
    {"programs/icon.png", 256, 256, drawProgramIcon},
}};

} // namespace
