#pragma once
// The toolkit's picture component. It shows bitmap data, a bitmap, an embedded picture
// resource or the picture at an address, loaded asynchronously and shared through the picture
// cache while DoroZO::useImageCache is on, drawn over its own area stretched ("scale"), at its
// natural size ("clip") or tiled ("repeat"), with rounded corners, or as a nine-slice grid.
//
// An address source is pending from the start of its load to its completion or failure; the
// previous picture stays drawn meanwhile. Item renderers change the sources of their images
// as they are reused, so a result is shown only while the address it was loaded for is still
// the image's source: committing another source abandons the load, a picture that arrives
// before that commit is cached under its own address but not shown, and a failure that comes
// late clears nothing.
#include "ui/component/ImageSource.h"
#include "ui/core/UIComponent.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace platform::display { class BitmapData; class Loader; }
namespace platform::events { class Event; class ErrorEvent; }

namespace pexo::component {

class Image : public core::UIComponent {
public:
    Image();
    ~Image() override;

    const ImageSource& source() const { return _source; }
    void setSource(const ImageSource& value);
    // The picture drawn; set from the source or directly. A picture set directly stays drawn
    // until the source changes or another one is set.
    const std::shared_ptr<platform::display::BitmapData>& bitmapdata() const { return _bitmapdata; }
    void setBitmapdata(const std::shared_ptr<platform::display::BitmapData>& value);
    // Left column width, top row height, right column width, bottom row height, in pixels of
    // the picture; absent (or not four values) draws the picture whole.
    const std::optional<std::vector<double>>& scaleGrid() const { return _scaleGrid; }
    void setScaleGrid(const std::optional<std::vector<double>>& value);
    // "scale", "clip" or "repeat".
    const QString& fillMode() const { return _fillMode; }
    void setFillMode(const QString& value);
    // The width and height of the corner ellipses: corners of radius radius / 2.
    double radius() const { return _radius; }
    void setRadius(double value);

    // The address of the load under way, absent when none is.
    const platform::core::MaybeText& loadingAddress() const { return _loadingAddress; }

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;

    virtual void loadBMDOk(platform::events::Event& event);
    virtual void loadBMDError(platform::events::ErrorEvent& event);
    // One bitmap-filled rectangle under the fill mode and corner rounding.
    virtual void drawBitmapdata(const std::shared_ptr<platform::display::BitmapData>& bitmapdata, double w, double h,
                                double x = 0, double y = 0);

private:
    void lookUpOrLoad(const QString& address);
    void abandonLoad();
    bool showsAddress(const QString& address) const;

    ImageSource _source;
    // The source is applied once per change; a picture set directly stays until the next one.
    bool _sourceChanged = false;
    std::shared_ptr<platform::display::BitmapData> _bitmapdata;
    std::optional<std::vector<double>> _scaleGrid;
    QString _fillMode = QStringLiteral("scale");
    double _radius = 0;

    std::shared_ptr<platform::display::Loader> _loader;
    platform::core::MaybeText _loadingAddress;
};

} // namespace pexo::component
