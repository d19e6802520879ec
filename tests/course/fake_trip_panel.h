#pragma once
// A trip panel that only counts what the course asks of it, with a plain container.

#include <memory>
#include <vector>

#include "course/trip_panel.h"

namespace nf {

class FakeTripPanel final : public TripPanel {
public:
    explicit FakeTripPanel(int view = 0) : view(view) { addChild(cont_); }
    rt::DisplayObject& cont() override { return *cont_; }
    void update(Course&) override { ++updates; }
    void Setups(Course&, bool refresh) override { setups.push_back(refresh); }

    int view = 0;
    int updates = 0;
    std::vector<bool> setups;

private:
    std::shared_ptr<rt::Container> cont_ = std::make_shared<rt::Container>();
};

}  // namespace nf
