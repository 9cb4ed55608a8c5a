#pragma once

#include <vector>

// Controls sharing one name, addressed by index from 0. The controls themselves are owned by
// the form or their picture box.
template <typename Control> class ControlArray {
public:
    void add(Control* member) { members_.push_back(member); }
    Control* operator()(int index) const { return members_.at(std::size_t(index)); }
    int count() const { return int(members_.size()); }

    // Creates member `index` at run time from member 0: same colour and width, hidden.
    void Load(int index)
    {
        if (index == count())
            members_.push_back(members_.front()->cloneHidden());
    }

private:
    std::vector<Control*> members_;
};
