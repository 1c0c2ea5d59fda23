/*
 * Runs a paint callback off screen, into an image or into a PNG or SVG file. The scene functions
 * wrap PaintPlane in such a callback and pass it on, so they share the sizing and file handling
 * here. PNG files reuse the image path, while SVG gives the callback a painter on a generator.
 */
#include "ui/plane/PlanePicture.h"

#include <QBuffer>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "ui/plane/PlanePainter.h"
#include "ui/plane/PlaneScene.h"

QImage PictureImage(const TPicturePainter& paint, QSize size, qreal devicePixelRatio) {
    // At ratio 2, a size of 400 x 300 gives 800 x 600 pixels, while paint still works in 400 x
    // 300. The pixels start uninitialised, so paint must cover the whole of bounds.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(), QSizeF(size)));
    painter.end();
    return image;
}

QImage PlaneImage(const TPlaneScene& scene, QSize size, qreal devicePixelRatio, const QFont& font) {
    return PictureImage(
        [&](QPainter& painter, const QRectF& bounds) { PaintPlane(painter, bounds, scene, font); },
        size, devicePixelRatio);
}

bool SavePicture(const QString& path, TPictureFormat format, const TPicturePainter& paint,
                 QSize size, qreal devicePixelRatio) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (format == TPictureFormat::Png) {
        if (!PictureImage(paint, size, devicePixelRatio).save(&file, "PNG")) {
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
        paint(painter, QRectF(QPointF(), QSizeF(size)));
        // The generator completes the SVG when painting ends, so this has to come before the
        // commit.
        painter.end();
    }
    return file.commit();
}

bool SavePlanePicture(const QString& path, TPictureFormat format, const TPlaneScene& scene,
                      QSize size, qreal devicePixelRatio, const QFont& font) {
    return SavePicture(
        path, format,
        [&](QPainter& painter, const QRectF& bounds) { PaintPlane(painter, bounds, scene, font); },
        size, devicePixelRatio);
}
