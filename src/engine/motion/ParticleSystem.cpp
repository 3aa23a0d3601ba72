/*
 * Emits, moves and paints short-lived sprites. `Play` arms a cycle; each step then ages and moves
 * the living particles, drops the dead ones and lets `Emit` decide how many to spawn. Emission and
 * particles end separately, so the system counts as playing until both are done. Random choices
 * are made at birth and kept in the particle, which leaves `Paint` without state of its own.
 */
#include "engine/motion/ParticleSystem.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(ParticleSystem)

namespace {

constexpr int MostParticles = 500;

float Pick(ParticleSystem::Range range) {
    return Flair().Between(range.low, range.high);
}

float AlongCurve(const std::vector<float>& points, float t) {
    // The points are spread evenly over the life, and none at all means no change. With 0, 1, 0 at
    // 0.75 the place is 1.5, half-way from the second point to the third, which gives 0.5. At 1
    // the next index is held at the last point.
    if (points.empty())
        return 1;
    const int last = Count(points) - 1;
    const float place = Clamp01(t) * static_cast<float>(last);
    const int index = Saturate(place);
    return Lerp(points[index], points[std::min(index + 1, last)], place - static_cast<float>(index));
}

float Ramp(float value, float length) {
    // A length of 0 means no ramp, and it must not be divided by.
    return length > 0 ? Clamp01(value / length) : 1;
}

} // namespace

bool ParseValue(std::string_view text, ParticleSystem::Range& range) {
    Vec2 ends;
    const bool valid = ParseValue(text, ends);
    // The ends may be written in either order.
    range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
    return valid;
}

void ParticleSystem::Play() {
    emitting = true;
    burstDue = true;
    // The delay is counted as time below 0, and `Emit` does nothing until it has passed.
    elapsed = -delay;
    owed = 0;
}

void ParticleSystem::Stop() {
    // Particles already in the air live out their lives; `Clear` is what removes them.
    emitting = false;
}

void ParticleSystem::Clear() {
    particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return emitting || !particles.empty();
}

void ParticleSystem::OnEnable() {
    if (autoPlay)
        Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Animate() {
    if (!IsPlaying())
        return;

    const float seconds = Time::Delta();
    // An exponential makes drag independent of the frame rate: two steps of 0.01 seconds keep as
    // much speed as one of 0.02.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2{0, gravity * seconds}) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Comes after the ageing, so new particles are first painted at age 0, where they were born.
    if (emitting)
        Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    elapsed += seconds;
    if (elapsed < 0)
        return;

    // Fractions are carried over: a rate of 50 over 0.03 seconds owes 1.5, so one is spawned now
    // and 0.5 waits. A frame longer than the whole duration is paid for one duration at most.
    owed += rate * std::min(seconds, duration);
    const int steady = Saturate(owed);
    owed -= static_cast<float>(steady);
    Spawn(steady + (std::exchange(burstDue, false) ? burst : 0));

    // The cycle is over, and the burst is armed again for the next one.
    if (elapsed >= duration) {
        elapsed = 0;
        burstDue = true;
    }
    // Without looping, an armed burst at this point means that the cycle has just ended. With no
    // steady rate there is nothing to wait for after the burst, so emission stops at once.
    emitting = loop || (rate > 0 && !burstDue);
}

void ParticleSystem::Spawn(int count) {
    // What exceeds the limit is dropped, not postponed: with 480 alive, a request for 50 spawns
    // 20.
    for (count = std::min(count, MostParticles - Count(particles)); count > 0; --count) {
        // The spread is the full opening, half of it to either side of the angle.
        const float heading = angle + Flair().Between(-spread, spread) / 2;
        particles.push_back({
            .position = area * Vec2{Flair().Between(-0.5f, 0.5f), Flair().Between(-0.5f, 0.5f)},
            .velocity = Affine::From({}, heading, {1, 1}).xAxis * Pick(speed),
            .rotation = Pick(tilt),
            .spin = Pick(spin),
            .size = Pick(particleSize),
            .life = Pick(life),
            .color = colors.empty() ? Color{} : colors[Flair().Exclusive(0, Count(colors))],
            .picture = Flair().Exclusive(0, Count(sprites)),
            .birthplace = trail ? GetNode().LocalToWorld() : Affine{},
        });
    }
}

void ParticleSystem::Paint(Painter& painter) const {
    // Trailing particles keep the node's transform from their birth, so they stay behind when it
    // moves. That transform already leads to the world, so the node's present one must not be
    // applied as well.
    if (trail)
        painter.UseWorldSpace();

    for (const Particle& particle : particles) {
        const Sprite& picture = sprites.empty() ? sprite : sprites[particle.picture];
        if (!picture)
            continue;
        const float lived = Clamp01(particle.age / particle.life);
        // The length of the axis brings the node's scale at birth into the size.
        const float side = particle.size * AlongCurve(sizeOverLife, lived) * particle.birthplace.yAxis.Length();
        const Vec2 shape = picture.Size();
        Color shade = color * particle.color;
        // Both fades are shares of the life: a `fade` of 0.25 covers the last half second of a
        // life of 2.
        shade.a *= Ramp(lived, fadeIn) * Ramp(1 - lived, fade);
        // The longer side of the picture gets the length `side` and the shape is kept: 64 by 32
        // with a side of 10 is drawn 10 by 5.
        painter.Draw(picture, particle.birthplace.Apply(particle.position), shape * (side / std::max(shape.x, shape.y)),
                     particle.rotation, shade);
    }
}
