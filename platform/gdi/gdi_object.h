// The common base of everything a graphics handle names: device contexts,
// bitmaps, brushes, pens and fonts. Objects count the device contexts that have
// them selected, so that one still in use is not deleted under its user.
#pragma once

namespace platform::gdi {

enum class ObjectKind { DeviceContext, Bitmap, Brush, Pen, Font };

class GdiObject {
public:
    virtual ~GdiObject() = default;
    virtual ObjectKind kind() const = 0;

    bool is_stock() const { return stock_; }
    void make_stock() { stock_ = true; }
    bool is_selected() const { return selections_ > 0; }
    void on_select() { ++selections_; }
    void on_deselect() {
        if (selections_ > 0) --selections_;
    }

private:
    bool stock_ = false;
    int selections_ = 0;
};

}  // namespace platform::gdi
