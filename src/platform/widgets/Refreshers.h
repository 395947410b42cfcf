#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace olbrask::platform {

// What a window redraws after each handler, in the order it was added. Every list
// alive is also run before a message box, so that the windows behind the box show
// what it sums up.
class Refreshers {
public:
    Refreshers() { all().push_back(this); }
    ~Refreshers() { std::erase(all(), this); }
    Refreshers(const Refreshers&) = delete;
    Refreshers& operator=(const Refreshers&) = delete;

    static void runAll() {
        for (const Refreshers* list : std::vector<Refreshers*>(all()))
            list->run();
    }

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
    static std::vector<Refreshers*>& all() {
        static std::vector<Refreshers*> lists;
        return lists;
    }

    std::vector<std::function<void()>> refreshes_;
};

} // namespace olbrask::platform
