#pragma once
// Internals of the display objects' bitmap cache, shared with the drawing code that tells a
// picture being painted which bitmap data it is painted from.
#include "platform/display/DisplayObject.h"

#include <QImage>
#include <QPoint>
#include <memory>
#include <vector>

namespace platform::display {

class BitmapData;

struct DisplayObject::BitmapCache {
    // A picture of one run of the content (the own drawing and a run of children), or a
    // cacheExcluded child painted live between two runs.
    struct Layer {
        QImage picture;  // null when the run draws nothing
        // Device offset of the picture's top-left corner from the content's origin.
        QPoint origin;
        std::weak_ptr<const DisplayObject> live;
    };
    // Bitmap data painted into the pictures, with the pixel revision they were painted at.
    struct PictureUse {
        std::weak_ptr<const BitmapData> data;
        quint64 revision;
    };

    bool valid = false;
    // The content exceeds the picture limit, or a mask outside the subtree clips part of it:
    // it is painted directly until it changes.
    bool paintDirectly = false;
    double scaleX = 0, scaleY = 0;  // the device scale the pictures hold
    std::vector<Layer> layers;
    std::vector<PictureUse> uses;

    bool picturesChanged() const;
};

namespace detail {

// Notes that the picture being painted draws `data` (no-op when no picture is being painted).
void notePictureUse(const std::shared_ptr<BitmapData>& data);

} // namespace detail

} // namespace platform::display
