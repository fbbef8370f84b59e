#pragma once

// The faults that tests have ordered, and which of them befalls a request.

#include "standin/Fault.h"
#include "standin/core/Target.h"

#include <optional>
#include <random>
#include <vector>

namespace standin {

class FaultPlan {
public:
    void add(const Target& target, const Fault& fault);
    void addRandom(const Target& target, unsigned seed, double share);
    // Removes the faults that wait for a release.
    void removeWaiting();
    void clear();

    // Uses up one of the fault's times.
    std::optional<Fault> take(const Request& request);

private:
    struct Rule {
        Target target;
        Fault fault;
    };
    struct Chance {
        Target target;
        std::mt19937 engine;
        double share;
    };

    std::optional<Fault> draw(const Request& request);

    // The newest comes first.
    std::vector<Rule> m_rules;
    std::optional<Chance> m_chance;
};

} // namespace standin
