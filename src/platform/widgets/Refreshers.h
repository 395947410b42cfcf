#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace olbrask::platform {

// What a window redraws after each handler, in the order it was added.
class Refreshers {
public:
    // A control widget, redrawn by its own refresh().
    template <typename Widget>
    Widget* follow(Widget* widget) {
        add([widget] { widget->refresh(); });
        return widget;
    }
    void add(std::function<void()> refresh) { refreshes_.push_back(std::move(refresh)); }
    void run() const {
        for (const auto& refresh : refreshes_)
            refresh();
    }

private:
    std::vector<std::function<void()>> refreshes_;
};

} // namespace olbrask::platform
