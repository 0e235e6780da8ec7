#pragma once

#include "app/color_ref.h"
#include "app/multi_event.h"

class QPainter;

namespace rw {

class TPWRoom;

// An overlay shape drawn on top of a view: a brush outline, a selection frame, a marker. Its
// geometry is in the pixels of the view that shows it. Whoever creates a shape owns it; views
// only hold references and follow it through its two events.
class TVGObject {
public:
    TVGObject(const TVGObject&) = delete;
    TVGObject& operator=(const TVGObject&) = delete;
    // Fires OnDestroy first, so that views drop the shape while it is still a valid TVGObject.
    virtual ~TVGObject();

    // Owners call this once after changing any fields; the shape never calls it by itself.
    void Changed() { OnChange.Fire(*this); }

    // Draws nothing while hidden. Changes the painter's pen and brush without restoring them.
    void Draw(QPainter& canvas) const;

    bool Visible = true;
    TColorRef Color;
    // The room view draws the shape only while this room is shown; none means in every room.
    TPWRoom* Room = nullptr;
    TMultiEvent<TVGObject> OnChange;
    TMultiEvent<TVGObject> OnDestroy;

protected:
    explicit TVGObject(TColorRef color) : Color(color) {}

private:
    virtual void DrawShape(QPainter& canvas) const = 0;
};

}  // namespace rw
