#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

class TPlaneScene;

// The complex-plane picture outside the window: as an image, and as PNG or SVG
// files.

enum class TPictureFormat { Png, Svg };

// The picture at size (logical pixels) with devicePixelRatio physical pixels per
// logical one, so that a copy is as sharp as the window.
QImage PlaneImage(const TPlaneScene& scene, QSize size, qreal devicePixelRatio, const QFont& font);

// Draws a picture into the given bounds (logical pixels); the painter's device
// tells the resolution, and is an SVG generator for SVG files.
using TPicturePainter = std::function<void(QPainter& painter, const QRectF& bounds)>;

// The picture of `paint` at size, as PlaneImage.
QImage PictureImage(const TPicturePainter& paint, QSize size, qreal devicePixelRatio);

// Writes the picture of `paint` at size to path, replacing the file only once
// the whole picture is written: PNG at size times devicePixelRatio pixels, or
// SVG, where what `paint` draws as lines and texts stays vectors. False when
// the file cannot be written; nothing else is touched.
bool SavePicture(const QString& path, TPictureFormat format, const TPicturePainter& paint,
                 QSize size, qreal devicePixelRatio);

// Writes the scene's picture at size to path (SavePicture).
bool SavePlanePicture(const QString& path, TPictureFormat format, const TPlaneScene& scene,
                      QSize size, qreal devicePixelRatio, const QFont& font);
