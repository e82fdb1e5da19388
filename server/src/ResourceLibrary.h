#pragma once
// The pictures the server hands out, kept under <data>/pictures: per hotel the full dish
// photos at the top and the thumbnails in "middlePic", the interface images in "app", and the
// resource package "assets.zip" built from them. A picture is drawn the first time it is
// needed (the server draws all of them at its first start) and kept on disk after that.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace catering {

class ResourceLibrary {
public:
    struct Dish {
        QString code;
        QString name;
        QString nameEn;
        QString category;
    };

    explicit ResourceLibrary(const QString& folder) : _folder(folder) {}

    // The dishes whose pictures this library serves, per hotel code.
    void setDishes(const QString& hotelCode, QList<Dish> dishes);
    // Draws every picture that is not on disk yet.
    void drawAll();

    // File names of the hotel's dish pictures ("1201.JPG", ...).
    QStringList pictureNames(const QString& hotelCode) const;
    // The bytes of one picture; none for a name that is not one of the hotel's.
    std::optional<QByteArray> picture(const QString& hotelCode, const QString& name, bool thumbnail);
    std::optional<QByteArray> interfaceImage(const QString& name);
    // The zip package of all pictures (the first hotel's dishes and the interface images).
    QByteArray package();

    // A plain file name: no folder separators, no parent steps, nothing but [A-Za-z0-9._-].
    static bool isPlainName(const QString& name);

private:
    std::optional<QByteArray> ensureDish(const QString& hotelCode, const Dish& dish, bool thumbnail);
    QString _folder;
    QHash<QString, QList<Dish>> _dishes;
    QStringList _hotelOrder;
    QByteArray _package;
};

} // namespace catering
