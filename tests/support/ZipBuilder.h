#pragma once
// Builds a zip archive the way any tool would, names taken verbatim, for tests of code that
// unpacks archives: a name ending in "/" is a folder entry, `link` marks a symbolic link, and
// no items give an empty archive.
#include <QByteArray>
#include <vector>

struct ZipItem {
    QByteArray name;
    QByteArray content;
    bool link = false;
};

QByteArray buildZip(const std::vector<ZipItem>& items);
