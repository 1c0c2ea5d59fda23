#include "ui/plane/PlanePicture.h"

#include <QBuffer>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "ui/plane/PlanePainter.h"
#include "ui/plane/PlaneScene.h"

QImage PlaneImage(const TPlaneScene& scene, QSize size, qreal devicePixelRatio, const QFont& font) {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    PaintPlane(painter, QRectF(QPointF(), QSizeF(size)), scene, font);
    painter.end();
    return image;
}

bool SavePlanePicture(const QString& path, TPictureFormat format, const TPlaneScene& scene,
                      QSize size, qreal devicePixelRatio, const QFont& font) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (format == TPictureFormat::Png) {
        if (!PlaneImage(scene, size, devicePixelRatio, font).save(&file, "PNG")) {
            file.cancelWriting();
            return false;
        }
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(QStringLiteral("Complex Plane"));
        QPainter painter(&svg);
        PaintPlane(painter, QRectF(QPointF(), QSizeF(size)), scene, font);
        painter.end();
    }
    return file.commit();
}
