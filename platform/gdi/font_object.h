// A logical font handle: the LOGFONT the program asked for, and the host font the
// font engine opened for it, opened on first use so that making a font is cheap.
#pragma once

#include <memory>

#include "platform/gdi/font_engine.h"
#include "platform/gdi/gdi_object.h"

namespace platform::gdi {

class FontObject : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Font;
    ObjectKind kind() const override { return kKind; }

    explicit FontObject(const LOGFONT& logical) : logical_(logical) {}

    const LOGFONT& logical() const { return logical_; }
    const Font& font() const;
    // Pixels of a font's character height at the platform's 96 dots per inch, rounded.
    static int points_to_pixels(int points) { return (points * 96 + 36) / 72; }

private:
    LOGFONT logical_;
    mutable std::shared_ptr<const Font> font_;
};

}  // namespace platform::gdi
