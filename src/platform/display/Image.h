#pragma once

#include "platform/display/Node.h"

namespace mirrowen {

class Image : public Node {
public:
    /// `path` lies in the resource folder, unless it is absolute.
    Image(Platform& platform, const std::string& path);

    const Picture& picture() const { return *picture_; }
    Rect extent() const override;

protected:
    /// The part of the picture that is shown, in pixels.
    virtual Rect source() const { return {0, 0, picture_->pixels.width, picture_->pixels.height}; }
    void paintContent(const Brush& brush, DrawList& list) const override;

private:
    PicturePtr picture_;
};

}  // namespace mirrowen
