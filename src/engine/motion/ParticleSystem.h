#pragma once

#include "engine/assets/Sprite.h"
#include "engine/draw/Graphic.h"

/// Throws small sprites, in bursts or steadily. Lengths are those of its node's space: units, or pixels on a canvas.
class ParticleSystem : public Graphic {
public:
    Sprite sprite;

    /// Starts over; particles in the air stay. On an inactive node it starts at the next activation.
    void Play();
    /// Makes no more; those in the air live on.
    void Stop();
    void Clear();
    bool IsPlaying() const;

    void Paint(Painter& painter) const override;
};
