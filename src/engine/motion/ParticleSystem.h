#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Fields.h"

/// Throws small sprites, in bursts or steadily. Lengths are those of its node's space: units, or pixels on a canvas.
class ParticleSystem : public Graphic {
public:
    /// A value that each particle draws for itself: "0.4 0.8", or one number for no choice.
    struct Range {
        float low = 0;
        float high = 0;
    };

    Sprite sprite;

    /// Starts over; particles in the air stay. On an inactive node it starts at the next activation.
    void Play();
    /// Makes no more; those in the air live on.
    void Stop();
    void Clear();
    bool IsPlaying() const;

    int ParticleCount() const { return Count(particles); }

    void Paint(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation = 0;
        float spin = 0;
        float size = 0;
        float age = 0;
        float life = 0;
        Color color;
        int picture = 0;
        /// Where its node was when it was born, for a trail.
        Affine birthplace;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    void Emit(float seconds);
    void Spawn(int count);

    /// Each particle takes one of these in place of `sprite`.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    /// Thrown at the start of each round.
    int burst = 0;
    /// Thrown each second.
    float rate = 0;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    bool autoPlay = true;
    Range life{1, 1};
    Range speed;
    float angle = 90;
    /// The whole width of the fan around `angle`.
    float spread = 360;
    /// The size of the box in which they are born.
    Vec2 area;
    /// Downwards.
    float gravity = 0;
    /// How fast they lose speed; 1 leaves about a third after a second.
    float drag = 0;
    /// The length of the longer side.
    Range particleSize{1, 1};
    /// Factors of that size, spaced evenly over the life.
    std::vector<float> sizeOverLife;
    Range tilt;
    Range spin;
    /// The shares of the life spent appearing and disappearing.
    float fadeIn = 0;
    float fade = 0.3f;
    /// Particles stay behind when the node moves.
    bool trail = false;
    TEMPLATE_FIELDS(sprite, sprites, colors, burst, rate, delay, duration, loop, autoPlay, life, speed, angle, spread,
                    area, gravity, drag, particleSize, sizeOverLife, tilt, spin, fadeIn, fade, trail)

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float elapsed = 0;
    /// The fraction of a particle that the rate has left over.
    float owed = 0;
};

bool ParseValue(std::string_view text, ParticleSystem::Range& range);
