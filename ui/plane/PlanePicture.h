#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class TPlaneScene;

// The complex-plane picture outside the window: as an image, and as PNG or SVG
// files.

enum class TPictureFormat { Png, Svg };

// The picture at size (logical pixels) with devicePixelRatio physical pixels per
// logical one, so that a copy is as sharp as the window.
QImage PlaneImage(const TPlaneScene& scene, QSize size, qreal devicePixelRatio, const QFont& font);

// Writes the picture at size to path, replacing the file only once the whole
// picture is written. False when the file cannot be written; nothing else is
// touched.
bool SavePlanePicture(const QString& path, TPictureFormat format, const TPlaneScene& scene,
                      QSize size, qreal devicePixelRatio, const QFont& font);
