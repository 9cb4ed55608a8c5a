#pragma once

#include <functional>

// Tells the front end when an input has been handled: a user's click, a Value set from outside a
// handler, or a mouse event on a picture box, with every handler it runs nested inside. The
// entry points mark themselves running; the outermost one's end is the input's end. A picture
// box changed while no input runs is an input of its own.
class Inputs {
public:
    void onHandled(std::function<void()> handled) { handled_ = std::move(handled); }

    // Marks an entry point of `inputs` (none: nothing to tell) running while it lives.
    class Running {
    public:
        explicit Running(Inputs* inputs) : inputs_(inputs)
        {
            if (inputs_)
                ++inputs_->depth_;
        }
        ~Running()
        {
            if (inputs_ && --inputs_->depth_ == 0 && inputs_->handled_)
                inputs_->handled_();
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        Inputs* inputs_;
    };

private:
    int depth_ = 0;
    std::function<void()> handled_;
};
