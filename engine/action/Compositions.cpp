/*
 * Builds actions out of other actions. Lists become a Score, which starts each part at its own
 * moment; the other classes hold a single action and pass begin, seek and end on to it, changing
 * its progress, its node or the frames on which it shows. Containers drive what is inside them by
 * seek and never advance it, so each works out that progress itself. Cloning a container clones
 * the actions inside, so copies do not share a running one.
 */
#include <cmath>

#include "engine/action/Actions.hpp"
#include "engine/base/Clock.hpp"
#include "engine/scene/Node.hpp"

namespace engine::act {
namespace {

/// An action inside another. Copying it clones the action.
struct Inner : Ptr<Action> {
    Inner(Action* action) : Ptr(action) {}
    Inner(const Inner& other) : Ptr(other->clone()) {}  // NOLINT(bugprone-copy-constructor-init)
    // Writing the copy constructor suppresses the implicit move, so without this line a move would
    // clone the action.
    Inner(Inner&&) = default;
};

/// Actions that each start at their own moment.
class Score final : public Copyable<Score> {
public:
    struct Entry {
        Inner action;
        float start;
        bool begun = false;
    };

    Score(float seconds, std::vector<Entry> entries) : Copyable(seconds), entries_(std::move(entries)) {}

private:
    // Needed for every new run: a score that has run, or a clone of it, carries flags that are
    // already set.
    void onBegin() override {
        for (Entry& entry : entries_)
            entry.begun = false;
    }

    void update(float progress) override {
        const float now = progress * duration();
        // Entries stand in order of their start, so the first that is not yet due ends the pass.
        for (Entry& entry : entries_) {
            // An entry may have stopped the node's actions, this one among them.
            if (!isActive() || (progress < 1 && now + TimeTolerance < entry.start))
                return;
            if (!std::exchange(entry.begun, true))
                entry.action->begin(target());
            // With parts of 0.3 s and 0.7 s in sequence, progress 0.5 gives the first 0.5 s, which
            // ends it, and puts the second at 0.2 / 0.7, about 0.29. For a part already over this
            // does nothing.
            play(*entry.action, now - entry.start, progress >= 1);
        }
    }

    static void play(Action& action, float elapsed, bool last) {
        // A zero duration is always over, which keeps it out of the division below.
        const bool over = last || elapsed + TimeTolerance >= action.duration();
        action.seek(over ? 1 : std::max(elapsed, 0.0f) / action.duration());
        if (over)
            action.end();
    }

    void onEnd() override {
        for (const Entry& entry : entries_)
            entry.action->end();
    }

    std::vector<Entry> entries_;
};

class Forever final : public Copyable<Forever> {
public:
    explicit Forever(Action* action) : Copyable(action->duration()), action_(action) {}

    void advance(float seconds) override {
        intoRound_ += seconds;
        if (intoRound_ + TimeTolerance >= duration()) {
            // However long the frame was, only the round under way is played out.
            intoRound_ = duration() > 0 ? std::fmod(std::max(intoRound_, duration()), duration()) : 0;
            seek(1);
            action_->end();
            // The end of a round may have stopped this action, which must then not begin another.
            if (isActive())
                action_->begin(target());
        }
        if (duration() > 0)
            seek(intoRound_ / duration());
    }

private:
    void onBegin() override {
        intoRound_ = 0;
        action_->begin(target());
    }
    void update(float progress) override { action_->seek(progress); }
    void onEnd() override { action_->end(); }

    Inner action_;
    float intoRound_ = 0;
};

/// Another action, with its time bent by a curve or its node exchanged.
class Wrapper final : public Copyable<Wrapper> {
public:
    using Curve = std::function<float(float)>;

    Wrapper(Action* action, Curve curve, Node* node = nullptr)
        : Copyable(action->duration()), action_(action), curve_(std::move(curve)), node_(node) {}

private:
    void onBegin() override { action_->begin(node_ ? *node_ : target()); }
    // Ends at exactly 1 because a curve may not: elasticOut with a period of 0.3 gives about
    // 1.0005 there.
    void update(float progress) override { action_->seek(progress >= 1 ? 1 : curve_(progress)); }
    void onEnd() override { action_->end(); }

    Inner action_;
    Curve curve_;
    Ptr<Node> node_;
};

/// Another action, shown only on the frames that reach a new step of the engine's clock, and at its end.
class Paced final : public Copyable<Paced> {
public:
    Paced(Action* action, float stepsPerSecond)
        : Copyable(action->duration()), action_(action), stepsPerSecond_(stepsPerSecond) {}

private:
    void onBegin() override {
        // The current step counts as shown, so the first change waits for the next one.
        shownStep_ = stepNow();
        action_->begin(target());
    }

    void update(float progress) override {
        const std::int64_t step = stepNow();
        if (progress < 1 && step == shownStep_)
            return;
        shownStep_ = step;
        action_->seek(progress);
    }

    void onEnd() override { action_->end(); }

    /// Counted from the clock's start, so every action of one rate takes its steps on the same frames.
    std::int64_t stepNow() const {
        // At 10 steps a second, a clock of 1250000 is in step 12, and step 13 comes at 1300000.
        return static_cast<std::int64_t>(
            std::floor(static_cast<double>(clock::now()) * stepsPerSecond_ / 1e6));
    }

    Inner action_;
    float stepsPerSecond_;
    std::int64_t shownStep_ = 0;
};

/// A swing that dies away as `t` goes from 0 to 1.
float spring(float t, float period) {
    return std::exp2(-10 * t) * std::cos(radians(360) * t / period);
}

}  // namespace

Action* sequence(const std::vector<Action*>& actions) {
    std::vector<Score::Entry> entries;
    float end = 0;
    for (Action* action : actions) {
        entries.push_back({action, end});
        end += action->duration();
    }
    return make<Score>(end, std::move(entries));
}

Action* together(const std::vector<Action*>& actions) {
    std::vector<Score::Entry> entries;
    float end = 0;
    for (Action* action : actions) {
        entries.push_back({action, 0});
        end = std::max(end, action->duration());
    }
    return make<Score>(end, std::move(entries));
}

Action* repeat(Action* action, int times) {
    std::vector<Action*> rounds(std::max(times, 0));
    // Each round needs an object of its own. A negative count gives an empty sequence.
    std::ranges::generate(rounds, [action] { return action->clone(); });
    return sequence(rounds);
}

Action* forever(Action* action) {
    return make<Forever>(action);
}

Action* on(Node* node, Action* action) {
    return make<Wrapper>(action, std::identity{}, node);
}

Action* paced(Action* action, float stepsPerSecond) {
    return make<Paced>(action, stepsPerSecond);
}

Action* easeIn(Action* action) {
    return make<Wrapper>(action, [](float t) { return t * t; });
}

Action* easeOut(Action* action) {
    return make<Wrapper>(action, [](float t) { return t * (2 - t); });
}

Action* easeInOut(Action* action) {
    return make<Wrapper>(action, [](float t) { return t * t * (3 - 2 * t); });
}

Action* backOut(Action* action) {
    // Passes 1 once t exceeds 1 / 2.7: at 0.5 it gives 1.0875.
    return make<Wrapper>(action, [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * t - 1); });
}

Action* elasticOut(Action* action, float period) {
    return make<Wrapper>(action, [period](float t) { return 1 - spring(t, period); });
}

Action* elasticInOut(Action* action, float period) {
    return make<Wrapper>(action, [period](float t) {
        // The first half mirrors the second, and both meet at 0.5 in the middle.
        return t < 0.5f ? spring(1 - 2 * t, period) / 2 : 1 - spring(2 * t - 1, period) / 2;
    });
}

}  // namespace engine::act
