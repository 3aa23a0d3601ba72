#pragma once

#include "engine/motion/Keyframes.h"
#include "engine/scene/Fields.h"

/// What a template says about an animator: its states, the ways between them and its skins.
struct AnimatorGraph {
    static constexpr int None = -1;

    struct Track : TemplateFields {
        Track();

        std::string target;
        /// A motion that many screens share may name nodes that some of them lack.
        bool optional = false;
        Keyframes keys;
        /// Its place among the animator's animated properties, once the target is found.
        int channel = None;
    };

    struct Event : TemplateFields {
        float at = 0;
        ActionName action;
        std::string argument;
        TEMPLATE_FIELDS(at, action, argument)
    };

    /// What a parameter is compared with; `true` is 1 and `false` is 0.
    struct Operand {
        float number;
    };

    /// Taken when all that it names holds.
    struct Transition : TemplateFields {
        std::string to;
        std::string trigger;
        std::string parameter;
        std::optional<Operand> equals;
        std::optional<Operand> differs;
        std::optional<Operand> above;
        std::optional<Operand> below;
        /// In normalised time.
        std::optional<float> exitTime;
        TEMPLATE_FIELDS(to, trigger, parameter, equals, differs, above, below, exitTime)

        bool Accepts(float value) const;
    };

    struct State : TemplateFields {
        State();

        std::string name;
        float seconds = 0;
        bool loop = false;
        std::string next;
        float speed = 1;
        std::string speedParameter;
        /// Leaves what earlier states animated where they left it.
        bool keepPose = false;
        std::vector<Track> tracks;
        std::vector<Event> events;
        std::vector<Transition> transitions;

        /// What normalised time counts in: a state without length counts seconds.
        float Period() const { return seconds > 0 ? seconds : 1; }
    };

    struct Wear : TemplateFields {
        std::string target;
        Sprite sprite;
        TEMPLATE_FIELDS(target, sprite)
    };

    struct Skin : TemplateFields {
        Skin();

        std::string name;
        std::vector<Wear> wears;
    };

    std::vector<State> states;
    std::vector<Transition> fromAnyState;
    std::vector<Skin> skins;

    /// Throws a `ContentError` when a state is named that does not exist.
    void Bind(FieldBinder& binder);
    int IndexOf(std::string_view state) const;
};

bool ParseValue(std::string_view text, AnimatorGraph::Operand& operand);
